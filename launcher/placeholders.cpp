#include "launcher/placeholders.h"

#include "launcher/register.h"
#include "platform/program.h"

namespace launcher {

const std::vector<PlaceholderRow>& placeholderRows() {
    using E = PlaceholderEditions;
    static const std::vector<PlaceholderRow> rows = {
        // Sell items (the World edition's invoice screens are not built yet)
        {"Form20", "Select Customers", "", E::WorldOnly},
        {"Form28", "Recall Invoices", "", E::WorldOnly},
        {"Form53", "Saved Invoices", "", E::WorldOnly},
        // Opened by order entry
        {"Form46", "Customer A/R", "", E::WorldOnly},
        {"Form6", "Enter SKU, SSP,  and price exceptions", "", E::WorldOnly},
        {"Form72", "SKU, SSP, and Price exception report", "", E::WorldOnly},
        // Buy inventory
        {"Form55", "Vendor cash purchases  ", "", E::Both},
        {"Form17", "Vendor Cost Exceptions", "", E::Both},
        {"Form49", "A/P Search for items on order", "", E::Both},
        {"Form51", "PO Worksheet Page 1", "", E::Both},
        // Fax functions
        {"Form54", "Fax Past Invoice", "", E::WorldOnly},
        // Reports
        {"Form74", "Item Price Lists", "", E::WorldOnly},
        {"Form12", "Sales & Inventory Report", "", E::Both},
        {"Form41", "Inventory Adjustment Report", "", E::Both},
        {"Form40", "Item Sales Ranking", "", E::Both},
        {"Form85", "Customer Lists ", "", E::WorldOnly},
        {"Form15", "Customer Sorts ", "", E::WorldOnly},
        {"Form47", "Customer Item Count and Sales Ranking", "", E::Both},
        {"Form48", "Report of Customers Who Have Not Bought In Selected Months", "", E::Both},
        {"Form50", "Display / Print item cost exceptions ", "", E::Both},
        {"Form30", "Invoice Transactions", "", E::WorldOnly},
        {"Form39", "Salesman Report", "", E::Both},
        // Accounting
        {"Form45", "Print A/R Statements", "", E::WorldOnly},
        {"Form43", "Customer Balances", "", E::WorldOnly},
        {"Form5", "A/R Ledger", "", E::WorldOnly},
        // Processing
        {"Form37", "Zero Invoice Transaction File", "", E::WorldOnly},
        // The Main Gate (the World edition's is not built yet)
        {"Form99", "Moonport-USA-Main Gate", "Moonport-World-Main Gate", E::WorldOnly},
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
