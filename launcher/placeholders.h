#pragma once
// Stand-ins for screens that are not built yet: one row a screen in one
// table, each registered under the screen's form name with the screen's
// caption. A built screen registered later takes the name. The stand-in's
// window says only that the screen is not available yet.
#include <string>
#include <vector>

#include "platform/form.h"

namespace launcher {

// Which programs register a row: the USA and World editions, the World
// edition only, or the payroll program only.
enum class PlaceholderEditions { Both, WorldOnly, PayrollOnly };

struct PlaceholderRow {
    std::string form;
    std::string caption;
    std::string worldCaption;  // empty: the same caption in the World edition
    PlaceholderEditions editions = PlaceholderEditions::Both;
};

// The rows that remain: every screen the launchers open that is not built yet.
const std::vector<PlaceholderRow>& placeholderRows();

inline constexpr const char* kPlaceholderText = "This screen is not available yet.";

class PlaceholderForm : public plat::Form {
public:
    PlaceholderForm(plat::Program& p, std::string name, std::string caption)
        : Form(p, std::move(name)), caption_(std::move(caption)) {}
    void build() override;

private:
    std::string caption_;
};

} // namespace launcher
