/*
 * Lets the user pick an employee from a list, change the pay history in a grid of boxes and save
 * it in one write step. The table kHistoryGrid drives the building, filling and reading of the
 * grid, which keeps all three agreed on which box holds which value. pickEmployee remembers the
 * record number and the name it found there, and save hands both to planHistorySave with the typed
 * values.
 */
#include "payroll/form54_pay_history.h"

#include "core/errors.h"
#include "core/fixedtext.h"
#include "core/session.h"
#include "core/write_step.h"
#include "payroll/employee_file.h"
#include "payroll/pay_history_grid.h"
#include "platform/program.h"

namespace payroll {

namespace {
constexpr int kRed = 0x0000FF;  // &HBBGGRR
constexpr int kGridTop = 600, kRowStep = 405, kBoxHeight = 315;
constexpr int kLabelLeft = 3600, kLabelWidth = 1800;
// A column step of 1380 leaves 120 between boxes 1260 wide; the three columns start at 5460, 6840
// and 8220.
constexpr int kBoxLeft = 5460, kBoxWidth = 1260, kColumnStep = 1380;

plat::Control& stepDigit(plat::Form& f, const std::string& name, const char* digit, plat::Rect r) {
    plat::Control& d = f.label(name, digit, r);
    d.fontSize = 36;
    d.fontBold = true;
    d.foreColour = kRed;
    return d;
}
} // namespace

void Form54PayHistory::build() {
    caption = "Employee Pay History Change Screen";
    width = 11160;
    height = 7680;

    label("Label1", "  Employees:", {240, 300, 2400, 255}).fontBold = true;
    plat::Control& list = listBox("List1", {240, kGridTop, 2880, 5520});
    list.monospace = true;
    list.tooltip = "Click on employee to change";
    list.Click = [this] { pickEmployee(); };
    stepDigit(*this, "Label2", "1", {3180, kGridTop, 420, 840});

    for (std::size_t c = 0; c < kHistoryColumns.size(); ++c)
        label("lblColumn" + std::to_string(c + 1), kHistoryColumns[c],
              {kBoxLeft + static_cast<int>(c) * kColumnStep, kGridTop - 300, kBoxWidth, 255})
            .fontBold = true;
    int top = kGridTop;
    for (std::size_t i = 0; i < kHistoryGrid.size(); ++i) {
        const HistoryGridRow& row = kHistoryGrid[i];
        if (i + 1 == kHistoryGrid.size()) {
            // The red rule above net pay.
            plat::Control& rule = add(plat::Kind::Line, "Line1");
            // Reaches from the labels to the right edge of the third column: 5460 + 2 x 1380 +
            // 1260 - 3600 = 5880.
            rule.rect = {kLabelLeft, top - 45, kBoxLeft + 2 * kColumnStep + kBoxWidth - kLabelLeft, 0};
            rule.borderColour = kRed;
            top += 60;
        }
        label("lblRow" + std::to_string(i + 1), row.label, {kLabelLeft, top + 30, kLabelWidth, 255});
        for (std::size_t c = 0; c < row.boxes.size(); ++c)
            textBox(row.boxes[c], {kBoxLeft + static_cast<int>(c) * kColumnStep, top, kBoxWidth, kBoxHeight});
        top += kRowStep;
    }
    stepDigit(*this, "Label3", "2", {kBoxLeft + 3 * kColumnStep + 60, kGridTop, 600, 840});

    const int buttonsTop = top + 240;
    stepDigit(*this, "Label4", "3", {kBoxLeft - 600, buttonsTop - 120, 500, 840});
    plat::Control& save = button(plat::Kind::Button3D, "SaveButton", "&Save", {kBoxLeft, buttonsTop, 1800, 600});
    save.tooltip = "Click to save";
    save.picture = "save";
    save.fontSize = 10;
    // The local button variable hides the method of the same name, hence this->.
    save.Click = [this] { this->save(); };
    plat::Control& close =
        button(plat::Kind::CommandButton, "Command2", "E&xit", {kBoxLeft + 2 * kColumnStep, buttonsTop, 1260, 600});
    close.picture = "exit";
    close.Click = [this] { Unload(); };

    addMenu("mnuHelp", "&Help").Click = [this] { openHelpPage("ChangePayHist.htm"); };
}

void Form54PayHistory::Load() {
    // 0 stands for no pick; saving in that state only beeps and closes.
    pick_ = 0;
    get("List1").rows = historyListRows(session());
}

void Form54PayHistory::pickEmployee() {
    core::Session& s = session();
    // List rows are in record order, so row 0 is record 1. With no row selected the index is -1,
    // which gives 0 and ends the method.
    const int n = get("List1").listIndex + 1;
    if (n < 1) return;
    pick_ = n;
    // Cleared before the file is looked at, so a pick past the last record does not keep the name
    // of the employee picked before.
    pickedName_.clear();
    if (n > employeeCount(s)) return;  // not found: the grid keeps what it shows
    const core::EmployeeRecord r = readEmployee(s, n);
    pickedName_ = r.Name.str();
    // historyRow counts from 1 and the array from 0, so row 1 of the history is PayHistory[0]. The
    // row's place on the screen plays no part in this.
    for (const HistoryGridRow& row : kHistoryGrid)
        for (int c = 0; c < 3; ++c) {
            plat::Control& box = get(row.boxes[static_cast<std::size_t>(c)]);
            box.text = historyBoxText(r.PayHistory[static_cast<std::size_t>(row.historyRow - 1)]
                                                  [static_cast<std::size_t>(c)]);
        }
}

std::optional<core::EmployeeRecord::History> Form54PayHistory::typedHistory() {
    core::EmployeeRecord::History h{};
    for (const HistoryGridRow& row : kHistoryGrid)
        for (std::size_t c = 0; c < 3; ++c) {
            plat::Control& box = get(row.boxes[c]);
            // The first value that cannot be converted ends the reading. The message names its row
            // and column, the box is passed along with it, and no partly filled history gets out.
            try {
                h[static_cast<std::size_t>(row.historyRow - 1)][c] = historyValueOf(box.text);
            } catch (const core::RuntimeError&) {
                refuse(core::trimBoth(row.label) + " (" + core::trimBoth(kHistoryColumns[c]) +
                           ") is out of range - pay history not saved",
                       kPayHistoryQueryTitle, &box);
                return std::nullopt;
            }
        }
    return h;
}

void Form54PayHistory::save() {
    core::Session& s = session();
    if (pick_ > 0) {
        std::optional<core::EmployeeRecord::History> h = typedHistory();
        // The form stays open with the typed values, so that the one box can be corrected.
        if (!h) return;
        core::WriteStep step(s.root(), "Change pay history");
        // A false result leaves the step uncommitted and falls through to the beep, the same
        // ending as with no employee picked.
        if (planHistorySave(step, s, pick_, pickedName_, *h)) {
            step.commit();
            Unload();
            return;
        }
    }
    program().beep();
    Unload();
}

} // namespace payroll
