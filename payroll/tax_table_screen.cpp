/*
 * Builds, fills and saves a tax table screen from its TableScreenDesign. The list from
 * boxesInFileOrder joins the steps: build chains the Enter key along it, Load puts value i into
 * box i, and save collects the values in the same order for the file. build has to run before Load
 * and save, because both look up by name the boxes it creates.
 */
#include "payroll/tax_table_screen.h"

#include "core/errors.h"
#include "core/numbers.h"
#include "core/session.h"
#include "core/write_step.h"
#include "platform/keys.h"
#include "platform/program.h"

namespace payroll {

namespace {
constexpr int kRed = 0x0000FF;        // &HBBGGRR: the step digits
constexpr int kLightRed = 0xC0C0FF;   // the band behind the tables' heading
constexpr int kBoxHeight = 315;
constexpr int kSingleRow = 720;       // distance of two single-value rows
constexpr int kBracketRow = 360;      // distance of two bracket rows
constexpr int kColumn = 1560;         // distance of a table's columns
constexpr int kSingleTable = 600, kMarriedTable = 6000;  // left edges of the two tables
constexpr int kWidth = 13200;

const char* kFixedPitch = "Courier New";
} // namespace

// The singles come first, then the whole single table, then the whole married table, row by row.
// The number of names must equal the number of values in design_.shape: with too few, writing the
// table throws, and values beyond the shape are not written.
std::vector<std::string> TaxTableScreen::boxesInFileOrder() const {
    std::vector<std::string> out;
    for (const auto& v : design_.singles) out.push_back(v.box);
    for (const auto* rows : {&design_.singleRows, &design_.marriedRows})
        for (const auto& r : *rows) out.insert(out.end(), {r.over, r.dollars, r.percent});
    return out;
}

void TaxTableScreen::build() {
    caption = design_.caption;
    width = kWidth;

    // An empty digit creates no label, so a design can leave out a step number without a special
    // case at the call.
    auto stepDigit = [this](const std::string& name, const char* digit, plat::Rect r) {
        if (digit[0] == '\0') return;
        plat::Control& d = label(name, digit, r);
        d.fontSize = 24;
        d.fontBold = true;
        d.foreColour = kRed;
    };

    // The single values, one a row.
    int y = 480;
    int n = 0;
    for (const auto& v : design_.singles) {
        ++n;
        label("Label" + std::to_string(n), v.label, {240, y, 5640, 600});
        plat::Control& box = textBox(v.box, {6000, y, 1800, kBoxHeight});
        box.fontName = kFixedPitch;
        stepDigit("lblStep" + std::to_string(n), v.step, {8040, y - 120, 480, 600});
        y += kSingleRow;
    }

    // The two tables of brackets side by side.
    if (!design_.singleRows.empty()) {
        // The single rows decide whether either table is drawn, so a design with married rows
        // needs single rows too.
        plat::Control& band = label("lblHeading", design_.tablesHeading, {240, y, kWidth - 2280, 360});
        band.backColour = kLightRed;
        band.fontBold = true;
        y += 480;
        struct Table {
            const char* title;
            int left;
            const std::vector<TableScreenDesign::Row>* rows;
            const char* step;
        } tables[] = {{" Single   Tables", kSingleTable, &design_.singleRows, design_.singleStep},
                      {" Married   Tables", kMarriedTable, &design_.marriedRows, design_.marriedStep}};
        int t = 0;
        int bottom = y;
        for (const Table& table : tables) {
            ++t;
            std::string k = std::to_string(t);
            label("lblTable" + k, table.title, {table.left, y, 3000, 300}).fontBold = true;
            label("lblOver" + k, " Over", {table.left, y + 330, 1400, 285});
            label("lblDollars" + k, " Dollars", {table.left + kColumn, y + 330, 1400, 285});
            label("lblPercent" + k, " %", {table.left + 2 * kColumn, y + 330, 1400, 285});
            int ry = y + 660;
            for (const auto& r : *table.rows) {
                textBox(r.over, {table.left, ry, 1440, kBoxHeight});
                textBox(r.dollars, {table.left + kColumn, ry, 1440, kBoxHeight});
                textBox(r.percent, {table.left + 2 * kColumn, ry, 1440, kBoxHeight}).fontName = kFixedPitch;
                ry += kBracketRow;
            }
            stepDigit("lblStepTable" + k, table.step, {table.left + kColumn, ry + 60, 480, 600});
            // Leaves room for the step digit under the last row. With six rows, ry goes from y +
            // 660 to y + 2820 and bottom becomes y + 3480.
            bottom = ry + 660;
        }
        y = bottom;
    }

    // Save beside its step digit; the exit button at the right.
    plat::Control& saveButton = button(plat::Kind::Button3D, design_.saveButton, "&Save", {9600, y + 120, 1800, 600});
    saveButton.tooltip = design_.saveTooltip;
    saveButton.picture = "save";
    saveButton.fontSize = 10;
    saveButton.fontBold = true;
    saveButton.Click = [this] { save(); };
    stepDigit("lblStepSave", design_.saveStep, {8880, y, 480, 600});
    height = y + 1500;

    plat::Control& exitButton = button(plat::Kind::CommandButton, "Command2", "E&xit", {11520, 360, 1320, 1320});
    exitButton.picture = "exit";
    exitButton.fontBold = true;
    exitButton.Click = [this] { Unload(); };

    // Enter moves along the boxes in file order; the last keeps the focus.
    std::vector<std::string> chain = boxesInFileOrder();
    // Comparing i + 1 with the size, instead of subtracting 1 from it, keeps an empty chain from
    // wrapping round to a huge unsigned bound.
    for (std::size_t i = 0; i + 1 < chain.size(); ++i) {
        plat::Control* next = &get(chain[i + 1]);
        get(chain[i]).KeyPress = [next](int& k) {
            if (k != plat::key::Enter) return;
            // Clearing the key code consumes the Enter, so the box being left does not also treat
            // it as typed input.
            k = 0;
            next->SetFocus();
        };
    }

    addMenu("mnuHelp", "&Help").Click = [this] { openHelpPage(design_.help); };
}

void TaxTableScreen::Load() {
    TableRead read = readTableValues(session(), design_.fileName, design_.shape);
    std::vector<std::string> boxes = boxesInFileOrder();
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        plat::Control& box = get(boxes[i]);
        // The values read may be fewer than the boxes: if reading stopped after 10 of 39, boxes 11
        // to 39 show 0.
        box.text = i < read.values.size() ? core::generalText(read.values[i]) : "0";
    }
    if (!read.missing && !read.whole(design_.shape)) {
        std::string why = read.problem.empty() ? design_.fileName + ": input past end of file" : read.problem;
        program().messageBox(why + ". The values it holds are shown, 0 for the rest; Save writes the whole table.",
                             "File Status Query");
    }
}

void TaxTableScreen::save() {
    // Every box is read before anything is written.
    std::vector<float> values;
    for (const std::string& name : boxesInFileOrder()) {
        plat::Control& box = get(name);
        try {
            // toSingle raises the error caught below when the number does not fit: 1E39 is
            // refused, since a Single ends near 3.4E38. The return leaves the file unwritten and
            // the form open.
            values.push_back(core::toSingle(core::val(box.text)));
        } catch (const core::RuntimeError&) {
            refuse("That number is too large to be saved", "Tax Table Query", &box);
            return;
        }
    }
    // The commit comes before Unload, so an error while writing skips the close and the typed
    // values stay on the screen.
    core::WriteStep step(session().root(), "Tax table save");
    writeTableValues(step, session(), design_.fileName, design_.shape, values);
    step.commit();
    Unload();
}

} // namespace payroll
