#include "launcher/placeholders.h"

#include "launcher/register.h"
#include "platform/program.h"

namespace launcher {

const std::vector<PlaceholderRow>& placeholderRows() {
    // Every screen of the three programs is built: no stand-in is left.
    static const std::vector<PlaceholderRow> rows = {};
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
