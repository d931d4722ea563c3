/*
 * Shows a customer list in one of two orders, takes a customer range and prints the statements for
 * it. Load fills the list in alpha order, and the two sort buttons fill it again through fillList.
 * The list is there to look numbers up: print reads the range from the two text boxes, not from a
 * selected row. Buttons at rest hold kTrue, so the handlers set that value to release a button.
 */
#include "receivables/form45_print_statements.h"

#include "core/session.h"
#include "platform/keys.h"
#include "platform/program.h"
#include "receivables/screen_parts.h"

namespace receivables {

namespace {
// True is -1 here, with all bits set, and not the 1 of C++.
constexpr int kTrue = -1, kFalse = 0;
} // namespace

void Form45PrintStatements::build() {
    caption = "Print A/R Statements";
    width = 9600;
    height = 6600;

    // Left edge and character width are shared by the headings and the list, so that each heading
    // stands over its column.
    constexpr int listLeft = 240, charTwips = 105;  // Courier New 8.25
    addListHeads(*this, {{"Label1", " Alpha", 1}, {"Label2", "Cust #", 8}, {"Label3", "Customer", 17}},
                 {listLeft, 300, 1000, 255}, charTwips);
    plat::Control& list = listBox("List1", {listLeft, 570, 5400, 4560});
    list.fontName = "Courier New";
    list.fontSize = 8.25;

    // The three buttons act on the press of any mouse button.
    auto checkButton = [this](const char* name, const char* text, plat::Rect r, std::function<void()> press) {
        addPressBox(*this, name, text, r, 8, 10, std::move(press));
    };
    // The press releases the other sort button first, so the pair works as a choice of one, and
    // then fills the list in its own order.
    checkButton("AlphaSort", "Sort by Alpha", {5880, 600, 2760, 450}, [this] {
        get("NoSort").value = kTrue;
        fillList(StatementListOrder::Alpha, StatementListFill::ByButton);
    });
    checkButton("NoSort", "No Alpha Sort", {5880, 1140, 2760, 450}, [this] {
        get("AlphaSort").value = kTrue;
        fillList(StatementListOrder::File, StatementListFill::ByButton);
    });
    addStepNumber(*this, "Label4", "1", {8820, 720, 480, 600});

    label("Label5", "From #", {5880, 1920, 900, 255}).fontBold = true;
    plat::Control& from = textBox("Text7", {5880, 2190, 900, 315});
    from.multiLine = true;
    from.KeyPress = [this](int& k) {
        if (k != plat::key::Enter) return;
        // The box is multi-line, so an Enter let through could add a line break to the number;
        // setting the key to 0 drops it.
        k = 0;
        get("Text8").SetFocus();
    };
    label("Label6", "To #", {7200, 1920, 900, 255}).fontBold = true;
    textBox("Text8", {7200, 2190, 900, 315}).multiLine = true;
    label("Label7", "<Hit Enter>", {5880, 2580, 1100, 255}).fontSize = 7;
    addStepNumber(*this, "Label8", "2", {8820, 1980, 480, 600});

    checkButton("PrintByRange", "By range for chosen customers", {5880, 3120, 2760, 600}, [this] { print(); });
    addStepNumber(*this, "Label9", "3", {8820, 3120, 480, 600});

    addRefreshRibbon(*this, {5880, 4020, 2760, 450}, [this] { refresh(); });

    plat::Control& frame = add(plat::Kind::PictureBox, "Picture1");
    frame.rect = {5880, 4680, 2760, 840};
    plat::Control& exit = button(plat::Kind::CommandButton, "Command4", "E&xit", {5940, 4740, 2640, 720});
    // The button's place is still given in form coordinates: 5940 and 4740 lie 60 twips inside the
    // frame's 5880 and 4680, and its size leaves the same 60 at the right and bottom.
    exit.container = "Picture1";
    exit.picture = "exit";
    exit.tooltip = "Click to Exit";
    exit.Click = [this] { Unload(); };

    addMenu("customerlist", "&Customer list").Click = [this] { program().show("Form85"); };
    addMenu("help", "&Help").Click = [this] { openHelpPage("arprinterstate-1014.htm"); };
}

// Marks alpha order as the one in force by giving its button kFalse, then fills the list in that
// order. The fill is passed as AtLoad, apart from the ByButton of a later press.
void Form45PrintStatements::Load() {
    get("AlphaSort").value = kFalse;
    plat::Control& list = get("List1");
    for (const std::string& row : statementCustomerRows(session(), StatementListOrder::Alpha, StatementListFill::AtLoad))
        list.AddItem(row);
}

void Form45PrintStatements::fillList(StatementListOrder order, StatementListFill fill) {
    plat::Control& list = get("List1");
    // Emptied before the rows are read, so an error while reading leaves an empty list and not the
    // rows of the other order.
    list.Clear();
    for (const std::string& row : statementCustomerRows(session(), order, fill)) list.AddItem(row);
    get("Text7").SetFocus();
}

void Form45PrintStatements::print() {
    // An empty optional means the two boxes give no usable range. Nothing is printed then, the
    // button is released and the focus goes back to the first box.
    std::optional<StatementRange> range = statementRange(get("Text7").text, get("Text8").text);
    if (!range) {
        refuse("No Customer Range Entered", "Customer Range Query");
        get("PrintByRange").value = kTrue;
        get("Text7").SetFocus();
        return;
    }
    // The statements of every file that reads, in one job; the others are
    // named after it.
    const std::vector<std::string> skipped = printStatements(session(), program().printer(), *range);
    // The message waits until printStatements has returned, so a file that was left out does not
    // hold up the rest of the job.
    if (!skipped.empty()) refuse(statementsNotPrinted(skipped), "File Status Query");
}

void Form45PrintStatements::refresh() {
    // Releases all three buttons and empties the list as well as the range. The list stays empty
    // until a sort button is pressed.
    for (const char* b : {"AlphaSort", "NoSort", "PrintByRange"}) get(b).value = kTrue;
    get("List1").Clear();
    get("Text7").text.clear();
    get("Text8").text.clear();
    get("Text7").SetFocus();
}

} // namespace receivables
