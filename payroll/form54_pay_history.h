#pragma once
// Form54 of the payroll program, "Employee Pay History Change Screen":
// corrects the 36 pay history values (month, quarter and year to date of
// twelve rows) of one employee of "Payroll.dat".
//
// List1 holds every record in record order (OPEN slots and empty records
// too), each as the first 12 characters of its name, so a click on row r
// picks record r + 1 and fills the grid from its history. Save reads the
// 36 boxes (a box beyond a Single's range is refused, naming it, and
// nothing is written), writes them into the picked record's history in one
// step and closes the screen; with no pick it beeps and closes without
// writing. A Save whose write fails keeps the screen open as it was typed.
// The Enter key does nothing here.
#include <optional>
#include <string>

#include "core/records.h"
#include "platform/form.h"

namespace payroll {

inline constexpr const char* kPayHistoryQueryTitle = "Pay History Query";

class Form54PayHistory : public plat::Form {
public:
    explicit Form54PayHistory(plat::Program& p) : Form(p, "Form54") {}
    void build() override;
    void Load() override;

    // The record picked, 0 for none.
    int pick() const { return pick_; }

private:
    void pickEmployee();
    void save();
    // The 36 boxes as history values; nullopt after the refusal naming a box.
    std::optional<core::EmployeeRecord::History> typedHistory();

    int pick_ = 0;
    std::string pickedName_;  // the picked record's name as the pick read it
};

} // namespace payroll
