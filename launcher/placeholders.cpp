#include "launcher/placeholders.h"

#include "launcher/register.h"
#include "platform/program.h"

namespace launcher {

const std::vector<PlaceholderRow>& placeholderRows() {
    using E = PlaceholderEditions;
    static const std::vector<PlaceholderRow> rows = {
        // Sell items (the World edition's invoice screens are not built yet)
        {"Form28", "Recall Invoices", "", E::WorldOnly},
        {"Form53", "Saved Invoices", "", E::WorldOnly},
        // Opened by order entry
        {"Form8", "Order Entry", "", E::WorldOnly},
        // Buy inventory
        {"Form55", "Vendor cash purchases  ", "", E::Both},
        // Fax functions
        {"Form54", "Fax Past Invoice", "", E::WorldOnly},
        // Reports
        {"Form12", "Sales & Inventory Report", "", E::Both},
        {"Form41", "Inventory Adjustment Report", "", E::Both},
        {"Form40", "Item Sales Ranking", "", E::Both},
        {"Form47", "Customer Item Count and Sales Ranking", "", E::Both},
        {"Form48", "Report of Customers Who Have Not Bought In Selected Months", "", E::Both},
        {"Form30", "Invoice Transactions", "", E::WorldOnly},
        {"Form39", "Salesman Report", "", E::Both},
        // Processing
        {"Form37", "Zero Invoice Transaction File", "", E::WorldOnly},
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
