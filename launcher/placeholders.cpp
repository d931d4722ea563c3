#include "launcher/placeholders.h"

#include "launcher/register.h"
#include "platform/program.h"

namespace launcher {

const std::vector<PlaceholderRow>& placeholderRows() {
    using E = PlaceholderEditions;
    static const std::vector<PlaceholderRow> rows = {
        // Buy inventory
        {"Form55", "Vendor cash purchases  ", "", E::Both},
        {"Form25", "Unprocessed Purchase Orders", "", E::Both},
        {"Form17", "Vendor Cost Exceptions", "", E::Both},
        {"Form49", "A/P Search for items on order", "", E::Both},
        {"Form51", "PO Worksheet Page 1", "", E::Both},
        // Reports
        {"Form12", "Sales & Inventory Report", "", E::Both},
        {"Form41", "Inventory Adjustment Report", "", E::Both},
        {"Form40", "Item Sales Ranking", "", E::Both},
        {"Form31", "Printer 24 Month Customer Item Sales Money", "", E::Both},
        {"Form58", "Monthly Customer Sales Money", "", E::Both},
        {"Form81", "Customer Item Sales Count", "", E::Both},
        {"Form47", "Customer Item Count and Sales Ranking", "", E::Both},
        {"Form48", "Report of Customers Who Have Not Bought In Selected Months", "", E::Both},
        {"Form50", "Display / Print item cost exceptions ", "", E::Both},
        {"Form39", "Salesman Report", "", E::Both},
        // Accounting
        {"Form36", "A/P Screen statements / Due dates", "", E::Both},
        {"Form44", "Vendor Balances", "", E::Both},
        {"Form16", "A/P Ledger", "", E::Both},
        // Processing
        // The payroll program: calculation, processing, checks and reports
        {"Form53", "Calculate Current Payroll", "", E::PayrollOnly},
        {"Form55", "Payroll Processing", "", E::PayrollOnly},
        {"Form56", "Print Payroll Checks", "", E::PayrollOnly},
        {"Form59", "Payroll Reports", "", E::PayrollOnly},
        // The payroll program: pay history and employee lists
        {"Form54", "Employee Pay History Change Screen", "", E::PayrollOnly},
        {"Form51", "Employee Lists ", "", E::PayrollOnly},
        {"Form62", "Payroll Employee Data", "", E::PayrollOnly},
    };
    return rows;
}

void PlaceholderForm::build() {
    caption = caption_;
    width = 6000;
    height = 2400;
    label("Label1", kPlaceholderText, {480, 840, 5040, 360});
}

void registerPlaceholders(plat::Program& p) {
    // The payroll program registers its own rows only; the editions skip them.
    bool payroll = p.id() == plat::ProgramId::Payroll;
    bool world = p.id() == plat::ProgramId::World;
    for (const PlaceholderRow& row : placeholderRows()) {
        if ((row.editions == PlaceholderEditions::PayrollOnly) != payroll) continue;
        if (row.editions == PlaceholderEditions::WorldOnly && !world) continue;
        std::string caption = world && !row.worldCaption.empty() ? row.worldCaption : row.caption;
        std::string name = row.form;
        p.registerForm(name, [name, caption](plat::Program& pr) {
            return std::make_unique<PlaceholderForm>(pr, name, caption);
        });
    }
}

} // namespace launcher
