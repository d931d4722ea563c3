#pragma once
// Form79 of the payroll program, "Employees": adds, changes and deletes the
// employees of "Payroll.dat" on the tabbed pages "UpDate Employees", "Add",
// "Change" and "Delete".
//
// Both lists hold every record in record order (OPEN slots and empty
// records too), so a click on row r picks record r + 1: the second of two
// employees of one name is the one changed or deleted. The pick goes back
// to none at every page change, after each Change save and after each
// Delete. Add and Change read the federal table (Add the flat state table
// too) and convert every box before anything is written; a missing or
// incomplete table, or a number that cannot be held, refuses the save
// with the boxes as typed.
#include <array>
#include <optional>
#include <string>

#include "core/records.h"
#include "platform/form.h"

namespace payroll {

class Form79Employees : public plat::Form {
public:
    explicit Form79Employees(plat::Program& p) : Form(p, "Form79") {}
    void build() override;
    void Load() override;

    // The record picked for Change or Delete, 0 for none.
    int pick() const { return pick_; }

private:
    // The fourteen boxes of a page in member order: Name, Address,
    // CityStateZip, SocialSecurityNumber, MaritalStatus, Active,
    // FedExemptions, StateExemptions, NonTaxDeduction, Insurance,
    // HourlyRate, OvertimeRate, AddFedWithholding, AddStateWithholding.
    using PageBoxes = std::array<const char*, 14>;
    struct Typed {
        core::EmployeeRecord members;  // the fourteen members as typed
        double fedExemptions = 0;      // the exemptions as typed (".5" is a half)
        double deduction = 0;          // the non-taxable deduction as typed
    };

    void buildTitlePage();
    void buildAddPage();
    void buildChangePage();
    void buildDeletePage();
    plat::Control& onPage(plat::Control& c, int page);

    void choosePage(int page);
    void fillLists();
    void emptyBoxes(const PageBoxes& boxes);
    void clearOptions();
    void markDeleteStep(int step);
    // Reads the boxes of a page; nullopt after a refusal naming the box.
    std::optional<Typed> readBoxes(const PageBoxes& boxes);
    // The deduction typed into `box`; nullopt after a refusal naming it.
    std::optional<double> typedDeduction(const char* box);
    // A needed tax table's value, or nullopt after the refusal naming it.
    std::optional<float> tableValue(const std::string& fileName, float (*value)(const core::Session&));

    void pickForChange();
    void saveAdd();
    void saveChange();
    void pickForDelete();
    void deletePicked();

    int pick_ = 0;
};

} // namespace payroll
