// The gate engine and the USA Main Gate's data: the row click's matching,
// every row of every group against the screen it must open, the opening
// animation on virtual time, the group flags and the way back to the menu.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <stdexcept>

#include "core/files.h"
#include "core/session.h"
#include "core/tests/test_support.h"
#include "launcher/form99_main_gate.h"
#include "launcher/gate_tables.h"
#include "launcher/register.h"
#include "platform/program.h"

namespace {

namespace fs = std::filesystem;
using launcher::GateAction;
using launcher::GateForm;

// Takes its keys from the USA design, so each flag is present in the map: "Y" for the one named,
// "" for the rest. A name the design does not list sets none, which leaves a map with every flag
// empty.
std::map<std::string, std::string> onlyFlag(const std::string& flag) {
    std::map<std::string, std::string> f;
    for (const auto& n : launcher::usaGateDesign().flags) f[n] = n == flag ? "Y" : "";
    return f;
}

// Reduces the actions to their targets, so that one comparison checks the number of actions, their
// order and what they open; an empty result means the click did nothing.
std::vector<std::string> targets(const std::vector<GateAction>& acts) {
    std::vector<std::string> out;
    for (const auto& a : acts) out.push_back(a.target);
    return out;
}

// Two rules that differ: clickedText always gives 40 characters, so 45 are cut to 40 and 2 are
// filled out with 38 blanks, while padRow only fills. "ABCDEF" padded to 5 keeps its six
// characters, and a width of 0 leaves the row as it is.
TEST(GateDispatch, ClickedTextIsCutAndFilledTo40) {
    EXPECT_EQ(launcher::clickedText(""), std::string(40, ' '));
    EXPECT_EQ(launcher::clickedText("AB"), "AB" + std::string(38, ' '));
    EXPECT_EQ(launcher::clickedText(std::string(45, 'x')), std::string(40, 'x'));
    EXPECT_EQ(launcher::padRow("AB", 5), "AB   ");
    EXPECT_EQ(launcher::padRow("ABCDEF", 5), "ABCDEF");
    EXPECT_EQ(launcher::padRow("AB", 0), "AB");
}

// Every row of every group, in list order, with what a click on it opens
// while the gate holds that group's flag alone ("" for a heading).
struct RowCase {
    // Counted from 1, as the SSRibbon controls are; the design's balls are indexed from 0, hence
    // the "ball - 1" wherever this is used.
    int ball;
    // The row exactly as the list holds it. Leading blanks, a trailing blank and letter case all
    // count, since the text is compared whole with the design's row and is also what gets
    // dispatched.
    const char* row;
    const char* opens;
};
// Within one ball the order must be the list's order, because the rows are gathered by ball and
// compared as whole lists. Balls 6 and 9 do not appear, as they have no rows. A row added to the
// USA design needs its line here, and the entry totals of 70 and 69 below change with it.
const RowCase kRows[] = {
    {1, "VENDOR CASH PURCHASES", "Form55"}, {1, "PURCHASE ORDERS", "Form10"},
    {1, "RECALL, PROCESS PO's", "Form25"}, {1, "VENDOR COST EXCEPTIONS", "Form17"},
    {1, "SEARCH FOR OPEN ITEMS", "Form49"}, {1, "PO WORKSHEET", "Form51"},
    {2, "ITEM SALES AND INFO", ""}, {2, "  Items list", "Form13"}, {2, "  Item price list", "Form74"},
    {2, "  Item search/low stock", "Form82"}, {2, "  Sales and inventory", "Form12"},
    {2, "  24 Month sales history", "Form29"}, {2, "  Adjustments to inventory", "Form41"},
    {2, "  Item sales ranking", "Form40"}, {2, "  Recall invoices", "Form28"},
    {2, "CUSTOMER SALES AND INFO", ""}, {2, "  Customer list", "Form85"}, {2, "  Customer sorts", "Form15"},
    {2, "  Item and total sales money", "Form31"}, {2, "  Monthly customer sales money", "Form58"},
    {2, "  Item sales count", "Form81"}, {2, "  Ranking of items sold", "Form47"},
    {2, "  Print SKU's, SSP's, & Price excep.", "Form72"}, {2, "  No buy report", "Form48"},
    {2, "VENDOR SALES AND INFO", ""}, {2, "  Vendor list", "Form11"}, {2, "  Print PO deposits", "Form25"},
    {2, "  Item purchase cost", "Form33"}, {2, "  Display/Print item cost excep.", "Form50"},
    {2, "INVOICE TRANSACTIONS", ""}, {2, "  Invoice transactions", "Form30"},
    {2, "SALESMAN REPORT", ""}, {2, "  Super Moonport Salesman Report", "Form39"},
    {3, "ACCOUNTS RECEIVABLE", ""}, {3, "  Payments", "Form19"}, {3, "  A/R Screen statements", "Form21"},
    {3, "  Print statements", "Form45"}, {3, "  Customer balances", "Form43"},
    {3, "  Fix entered invoices", "Form38"}, {3, "  A/R Ledger", "Form5"},
    {3, "  Daily payment data", "Form18"}, {3, "  Delete daily payment file", "Form4"},
    {3, "ACCOUNTS PAYABLE", ""}, {3, "  A/P Payments", "Form9"}, {3, "  Screen statements/Due dates", "Form36"},
    {3, "  Vendor balances", "Form44"}, {3, "  Print cost exceptions", "Form50"}, {3, "  A/P Ledger", "Form16"},
    {3, "GENERAL LEDGER", ""}, {3, "  Cash disbursements", "Form26"}, {3, "  Cash receipts", "Form64"},
    {3, "  General journal", "Form70"}, {3, "  Chart of accounts", "Form67"}, {3, "  Account display", "Form65"},
    {3, "  Income statement", "Form68"}, {3, "  Balance sheet", "Form69"},
    {3, "  Monthly transaction journal", "Form66"}, {3, "  Manually adjust GL balances", "Form42"},
    {3, "EXPENSE TRACKER", ""}, {3, "  Run tracker", "Form62"},
    {3, "MOONPORT PAYROLL", ""}, {3, "  Run payroll", "c:\\Corvex8\\kelvarin.exe"},
    {4, "SYSTEM RUN", "Form34"}, {4, "INTEGRATION OF GENERAL LEDGER", "Form7"},
    {5, "SELL ITEMS", ""}, {5, "  Select customer for invoice", "Form20"},
    {5, "  Recall invoices in invoicer", "Form28"}, {5, "  Saved invoices", "Form53"},
    {5, "  Enter SKU, SSP, & price excep.", "Form6"}, {5, "PRINT FUNCTIONS", ""},
    {5, "  Reprint invoice/packing slip", "Form28"}, {5, "  Print SKU's, SSP's & price excep.", "Form72"},
    {7, "CUSTOMERS", "Form75"}, {7, "ITEMS", "Form76"}, {7, "VENDORS", "Form77"},
    {7, "GENERAL LEDGER ", "Form78"}, {7, "STOCK BENCH", "Form60"},
    {8, "ZERO SALES HISTORY", "Form63"}, {8, "PURGE A/R PAID INVOICES", "Form2"},
    {8, "ZERO INVOICE TRANSACTION FILE", "Form37"}, {8, "A/P PROCESSING", "Form59"},
    {8, "G/L PROCESSING", "Form71"},
};

// Checks both directions: the design's rows are the table's rows, and each row, dispatched under
// its own group's flag, gives one action, or none for a heading.
TEST(GateDispatch, EveryRowOfEveryGroupStandsAndOpensItsOwnScreenOnce) {
    const auto& d = launcher::usaGateDesign();
    std::map<int, std::vector<std::string>> want;
    for (const auto& c : kRows) want[c.ball].push_back(c.row);
    for (int b : {1, 2, 3, 4, 5, 7, 8}) EXPECT_EQ(d.balls[static_cast<std::size_t>(b - 1)].rows, want[b]) << "ball " << b;
    EXPECT_TRUE(d.balls[5].rows.empty());
    EXPECT_TRUE(d.balls[8].rows.empty());

    // The table has 70 rows that open something (6, 22, 24, 2, 6, 5 and 5 for balls 1, 2, 3, 4, 5,
    // 7 and 8). Counting the entries catches a surplus one, which the row loop below could not see
    // because it only starts from rows.
    std::size_t entries = 0;
    for (const auto& b : d.blocks) entries += b.entries.size();
    EXPECT_EQ(entries, 70u);

    for (const auto& c : kRows) {
        auto acts = dispatchRow(d, onlyFlag(d.balls[static_cast<std::size_t>(c.ball - 1)].flag), c.row);
        if (std::string(c.opens).empty()) {
            EXPECT_TRUE(acts.empty()) << c.row;
        } else {
            // An ASSERT, not an EXPECT: acts[0] is read next and must exist.
            ASSERT_EQ(acts.size(), 1u) << c.row;
            EXPECT_EQ(acts[0].target, c.opens) << c.row;
            bool payroll = std::string(c.row) == "  Run payroll";
            EXPECT_EQ(acts[0].kind, payroll ? GateAction::Kind::StartProgram : GateAction::Kind::ShowForm);
        }
    }
}

// The World gate: the USA rows and entries less the payroll ones, rows
// filled out to the World widths, its own caption and help page.
TEST(GateDispatch, WorldGateIsTheUsaGateWithoutPayroll) {
    // The World design is compared with the USA one instead of with a second table, so a row
    // changed in one edition alone shows up here.
    const auto& usa = launcher::usaGateDesign();
    const auto& d = launcher::worldGateDesign();
    EXPECT_EQ(d.caption, "Moonport-World-Main Gate");
    EXPECT_EQ(d.balls[5].help, "hh indexI01.htm");
    EXPECT_EQ(d.groupCaptions, usa.groupCaptions);
    EXPECT_EQ(d.flags, usa.flags);
    // By ball, from ball 1; 0 means the rows are not filled out. Ball 8's 50 is wider than the 40
    // characters a click compares, so the blanks beyond 40 are cut off again before matching.
    const int widths[] = {0, 40, 30, 30, 40, 0, 20, 50, 0};
    for (std::size_t b = 0; b < 9; ++b) {
        std::vector<std::string> want;
        // The design keeps its rows unpadded and holds the width apart in padTo, so both editions'
        // rows can be compared directly. Only the payroll heading and its row are left out.
        for (const auto& r : usa.balls[b].rows)
            if (r != "MOONPORT PAYROLL" && r != "  Run payroll") want.push_back(r);
        EXPECT_EQ(d.balls[b].rows, want) << "ball " << b + 1;
        EXPECT_EQ(d.balls[b].padTo, widths[b]) << "ball " << b + 1;
        EXPECT_EQ(d.balls[b].kind, usa.balls[b].kind);
        EXPECT_EQ(d.balls[b].form, usa.balls[b].form);
    }
    // 29 USA accounting rows less the two payroll ones. The ASSERT also guards the back() that
    // follows, which needs a list that is not empty.
    ASSERT_EQ(d.balls[2].rows.size(), 27u);
    EXPECT_EQ(d.balls[2].rows.back(), "  Run tracker");
    std::size_t entries = 0;
    for (const auto& b : d.blocks)
        for (const auto& e : b.entries) {
            // The payroll row is the only one that starts a program, so without it each entry
            // shows a form and the total is 70 - 1 = 69.
            ++entries;
            EXPECT_EQ(e.action.kind, GateAction::Kind::ShowForm) << e.text;
        }
    EXPECT_EQ(entries, 69u);
    // Every row of the World lists opens what the USA row opens.
    for (const auto& c : kRows) {
        // Dispatched under the accounting flag, the one that would let it act, so the empty result
        // shows that the entry itself is gone and not merely held back by a flag.
        if (std::string(c.row) == "  Run payroll") {
            EXPECT_TRUE(dispatchRow(d, onlyFlag("CameFromAccounting"), c.row).empty());
            continue;
        }
        const auto& ball = d.balls[static_cast<std::size_t>(c.ball - 1)];
        // Padded as the World list shows it, so this also proves that the trailing blanks do not
        // spoil a match.
        auto acts = dispatchRow(d, onlyFlag(ball.flag), launcher::padRow(c.row, ball.padTo));
        EXPECT_EQ(targets(acts), std::string(c.opens).empty() ? std::vector<std::string>{}
                                                               : std::vector<std::string>{c.opens})
            << c.row;
    }
}

// An entry matches when the clicked text, cut or filled to 40, begins with the entry's text. A
// longer click can therefore match a shorter entry, but a shorter click cannot match a longer one.
TEST(GateDispatch, MatchingIsByPrefixOfTheClickedTextAndCaseSensitive) {
    const auto& d = launcher::usaGateDesign();
    auto sell = onlyFlag("CameFromEnterInvoices");
    auto reports = onlyFlag("CameFromReports");
    // The two spellings of the SKU row each match only their own entry.
    EXPECT_TRUE(dispatchRow(d, sell, "  Print SKU's, SSP's, & Price excep.").empty());
    EXPECT_TRUE(dispatchRow(d, reports, "  Print SKU's, SSP's & price excep.").empty());
    // "  Recall invoices" is not the invoicer's row: its text goes on in blanks.
    EXPECT_TRUE(dispatchRow(d, sell, "  Recall invoices").empty());
    EXPECT_TRUE(dispatchRow(d, onlyFlag("CameFromOptions"), "system run").empty());
    // Buy inventory rows act whatever the flags hold, and a row is cut at 40.
    EXPECT_EQ(targets(dispatchRow(d, {}, "PO WORKSHEET")), std::vector<std::string>{"Form51"});
    EXPECT_EQ(targets(dispatchRow(d, {}, "PO WORKSHEET and more text beyond forty characters")),
              std::vector<std::string>{"Form51"});
    // An empty click becomes 40 blanks, which must not match an entry, even among those that act
    // without a flag.
    EXPECT_TRUE(dispatchRow(d, {}, "").empty());
    // With every flag held the walk reaches other groups' entries and does
    // not stop at a match: why the gate keeps only the shown group's flag.
    std::map<std::string, std::string> all;
    // "  Recall invoices in invoicer" begins with the Reports entry "  Recall invoices" and also
    // matches its own Sell items entry, so Form28 comes out twice. "GENERAL LEDGER" gives Form78
    // alone, since the accounting heading of that name has no entry.
    for (const auto& n : d.flags) all[n] = "Y";
    EXPECT_EQ(targets(dispatchRow(d, all, "  Recall invoices in invoicer")),
              (std::vector<std::string>{"Form28", "Form28"}));
    EXPECT_EQ(targets(dispatchRow(d, all, "GENERAL LEDGER")), std::vector<std::string>{"Form78"});
}

// --- the gate on a running program -------------------------------------------

class StubForm : public plat::Form {
public:
    // Stands in for a real screen: it builds no controls, and Load only counts, so a test can tell
    // that a screen was opened and how often.
    StubForm(plat::Program& p, std::string n) : Form(p, std::move(n)) {}
    void build() override {}
    void Load() override { ++loads; }
    int loads = 0;
};

// Runs the real gate form on a program with stub screens around it. Clicks, hovers and time are
// driven through the program, and results are read from the controls, the program's log and the
// data folder. Each test gets its own folder and program.
class GateTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Values 1 to 4 of the run options: categories, invoice numbering, gate start and purchase
        // order numbering. Written before the session and program are made, so the file stands
        // when the gate loads.
        writeSysrun(" 1 \r\nY\r\nY\r\nN\r\n");
        session = std::make_shared<core::Session>(root, core::Edition::Usa);
        program = std::make_unique<plat::Program>(plat::ProgramId::Usa, session);
        // Stops at 98 so that Form99 is left for the real gate, registered after the loop. The
        // name is captured by copy because the loop's string is gone by the time a form is made.
        for (int n = 1; n <= 98; ++n) {
            std::string name = "Form" + std::to_string(n);
            program->registerForm(name, [name](plat::Program& p) { return std::make_unique<StubForm>(p, name); });
        }
        launcher::registerGateForms(*program);
        // Loading starts the opening, so each test begins at 0 ms of it with one sound already in
        // the log. Counts of sounds must allow for that one.
        program->show("Form99");
    }
    void writeSysrun(const std::string& bytes) { core::writeFileAtomic(root / "SYSRUN.DAT", bytes); }
    GateForm& gate() { return program->formAs<GateForm>("Form99"); }
    // An index of -1 is for a control that stands alone, such as "List1"; elements of a control
    // array, such as "Shape1", are asked for by their index from 0.
    plat::Control& ctl(const std::string& name, int index = -1) { return gate().get(name, index); }
    // The numbers of the green balls in ascending order, not in the order they were lit: ball 1
    // green together with ball 6 reads "16".
    std::string greenBalls() {
        std::string s;
        for (int n = 1; n <= 9; ++n)
            if (ctl("SSRibbon" + std::to_string(n)).picture == GateForm::kGreenBall) s += std::to_string(n);
        return s;
    }
    // The indexes, from 0, of the ovals on show, also ascending: "013" means ovals 0, 1 and 3.
    std::string ovalsShown() {
        std::string s;
        for (int i = 0; i < 6; ++i)
            if (ctl("Shape1", i).visible) s += std::to_string(i);
        return s;
    }
    std::vector<std::string> sounds() {
        std::vector<std::string> out;
        for (const auto& e : program->log())
            if (e.kind == "sound") out.push_back(e.text);
        return out;
    }

    testsupport::TempFolder folder{"gate-test"};  // goes last, after the program
    const fs::path root = folder.path();
    std::shared_ptr<core::Session> session;
    std::unique_ptr<plat::Program> program;
};

TEST_F(GateTest, LoadSetsUpStarsCaptionsAndHiddenOvals) {
    EXPECT_EQ(gate().caption, "Moonport-USA-Main Gate");
    EXPECT_TRUE(gate().maximized);
    EXPECT_EQ(ovalsShown(), "");
    EXPECT_EQ(greenBalls(), "");
    EXPECT_FALSE(ctl("SSRibbon16").visible);
    EXPECT_FALSE(ctl("SSRibbon17").visible);
    EXPECT_EQ(sounds(), std::vector<std::string>{"newemail.WAV"});
    const int delays[] = {350, 300, 175, 240, 400, 200};
    for (int i = 0; i < 6; ++i) {
        auto& s = ctl("SSRibbon" + std::to_string(10 + i));
        EXPECT_EQ(s.picture, GateForm::kWhiteStar);
        EXPECT_EQ(s.pictureFrames, 10);
        EXPECT_EQ(s.pictureAnimationDelay, delays[i]);
        EXPECT_TRUE(s.pictureAnimationEnabled);
    }
    for (int i = 0; i < 9; ++i) EXPECT_TRUE(ctl("ribTravelVia", i).visible) << i;
    EXPECT_EQ(ctl("ribTravelVia", 8).caption, "Help");
    EXPECT_EQ(ctl("ribTravelVia", 8).fontSize, 12);
    EXPECT_EQ(ctl("ribTravelVia", 3).fontSize, 9.75);
    EXPECT_EQ(ctl("RefreshRibbon").caption, "Use Corvex8 Interface");
    EXPECT_EQ(ctl("RefreshRibbon").tooltip, "Old-School");
    EXPECT_EQ(ctl("List1").rect.width, 3015);
    EXPECT_EQ(ctl("List1").rect.height, 4545);
}

TEST_F(GateTest, OpeningRunsOnceAtItsTimes) {
    struct Step {
        // Time to advance since the step before, not since the start: 999 and then 1 bring the
        // clock to 1000 ms, which fixes the first change to that very millisecond.
        int ms;
        const char* green;
        const char* ovals;
        bool redStar;
    };
    // Ball 1 turns green at 1 s, then 7, 8, 9, 4, 3, 2, 5 and 6 one second apart, each replacing
    // the one before, so ball 6 is reached at 9 s. The red star appears with ball 2 at 7 s. The
    // last line, a further minute, shows that the sequence does not start over.
    const Step steps[] = {
        {999, "", "", false},     {1, "1", "0", false},     {1000, "7", "01", false},
        {1000, "8", "013", false}, {1000, "9", "0134", false}, {1000, "4", "01345", false},
        {1000, "3", "012345", false}, {1000, "2", "012345", true}, {1000, "5", "012345", true},
        {1000, "6", "012345", true}, {1000, "6", "012345", true}, {1000, "6", "012345", true},
        {60000, "6", "012345", true},
    };
    long long t = 0;
    for (const auto& s : steps) {
        program->advance(s.ms);
        t += s.ms;
        EXPECT_EQ(greenBalls(), s.green) << "at " << t << " ms";
        EXPECT_EQ(ovalsShown(), s.ovals) << "at " << t << " ms";
        EXPECT_EQ(ctl("SSRibbon16").visible, s.redStar) << "at " << t << " ms";
    }
    auto& red = ctl("SSRibbon16");
    EXPECT_EQ(red.picture, GateForm::kRedStar);
    EXPECT_EQ(red.pictureFrames, 10);
    EXPECT_EQ(red.pictureAnimationDelay, 70);
    EXPECT_TRUE(red.pictureAnimationEnabled);
    for (int n = 2; n <= 11; ++n) EXPECT_FALSE(ctl("Timer" + std::to_string(n)).enabled) << n;
    EXPECT_EQ(sounds().size(), 1u);  // the opening plays nothing beyond its first sound
}

TEST_F(GateTest, BallsUsedDuringTheOpening) {
    // 4.5 s falls between two steps, with ball 9 green. The click leaves only ball 2 green but
    // does not stop the opening, whose later steps still run.
    program->advance(4500);
    program->click(ctl("SSRibbon2"));  // Reports, lit at 7 s and turned red at 8 s
    EXPECT_EQ(greenBalls(), "2");
    program->advance(1000);  // 5.5 s
    program->click(ctl("SSRibbon1"));  // Buy inventory: no later step touches it
    EXPECT_EQ(greenBalls(), "1");
    program->advance(6000);
    // At 11.5 s the opening has ended on ball 6. Ball 1 had its turn before the click, so it stays
    // green beside it, and the list still holds its six rows: the opening lights balls without
    // filling the list.
    EXPECT_EQ(greenBalls(), "16");
    EXPECT_EQ(ctl("List1").ListCount(), 6);
}

TEST_F(GateTest, GroupBallKeepsOnlyItsOwnFlagAndRowsActOnce) {
    program->click(ctl("SSRibbon7"));  // Databases
    EXPECT_EQ(gate().flag("CameFromDatabases"), "Y");
    program->click(ctl("SSRibbon2"));  // Reports
    EXPECT_EQ(gate().flag("CameFromDatabases"), "");
    EXPECT_EQ(gate().flag("CameFromReports"), "Y");
    program->click(ctl("SSRibbon3"));  // Accounting: its heading "GENERAL LEDGER" opens nothing
    auto& list = ctl("List1");
    // Rows count from 0: the receivable heading and its 8 rows, then the payable heading and its
    // 5, put this heading at 15. Had the Databases flag been left at "Y", the same text would have
    // opened Form78.
    program->selectRow(list, 15);
    ASSERT_EQ(list.listText(), "GENERAL LEDGER");
    EXPECT_FALSE(program->isLoaded("Form78"));
    program->click(ctl("SSRibbon2"));
    program->click(ctl("SSRibbon5"));  // Sell items
    // Reports was clicked just before Sell items, so a flag left over from it would make this row
    // match twice. One more sound and one load of Form28 show that it acted once.
    std::size_t before = sounds().size();
    program->selectRow(list, 2);
    ASSERT_EQ(list.listText(), "  Recall invoices in invoicer");
    EXPECT_EQ(sounds().size(), before + 1);
    EXPECT_EQ(program->formAs<StubForm>("Form28").loads, 1);
    // Help and Fax Invoice clear every flag and set none.
    program->click(ctl("SSRibbon9"));
    for (const auto& f : launcher::usaGateDesign().flags) EXPECT_EQ(gate().flag(f), "") << f;
    EXPECT_EQ(ctl("List1").ListCount(), 0);
    EXPECT_EQ(greenBalls(), "9");
    // The flags are the screen's own: they outlast a close and reopen.
    program->click(ctl("SSRibbon4"));
    program->unload("Form99");
    program->show("Form99");
    EXPECT_EQ(gate().flag("CameFromOptions"), "Y");
}

TEST_F(GateTest, SameBallTwiceGivesTheSameRowsAndTheBallSpringsBack) {
    program->click(ctl("SSRibbon8"));
    program->click(ctl("SSRibbon8"));
    // The second click must replace the rows; adding to them would give each row twice.
    EXPECT_EQ(ctl("List1").rows, launcher::usaGateDesign().balls[7].rows);
    EXPECT_EQ(ctl("SSRibbon8").value, 0);
    program->click(ctl("SSRibbon6"));  // Help acts on the press; the click leaves it up
    EXPECT_EQ(ctl("SSRibbon6").value, 0);
    EXPECT_EQ(ctl("List1").ListCount(), 0);
}

TEST_F(GateTest, WayBackRewritesTheRunOptionsAndHandsOverToTheMenu) {
    program->advance(4000);
    // Differs from the file the program started with in values 1 and 2. Finding " 3 " and "N" kept
    // afterwards proves that the gate reads the file again before it writes, and does not put back
    // the values of the start.
    writeSysrun(" 3 \r\nN\r\nY\r\nN\r\n");  // changed meanwhile on the run options screen
    program->click(ctl("RefreshRibbon"));
    // Only the third value changes, "Y" to "N". It is the gate start option, which runStartUp
    // consults to choose between the Main Gate and the menu.
    EXPECT_EQ(core::readFile(root / "SYSRUN.DAT"), " 3 \r\nN\r\nN\r\nN\r\n");
    EXPECT_FALSE(program->isLoaded("Form99"));
    EXPECT_TRUE(program->isLoaded("Form1"));
    EXPECT_EQ(program->frontForm()->name(), "Form1");
    EXPECT_EQ(sounds().back(), "LASER.WAV");
    // Four seconds of the opening had run, so balls 4, 3, 2, 5 and 6 were still due when the gate
    // closed.
    program->advance(20000);  // the steps still due never run
    program->show("Form99");   // a reopen plays the opening from the start
    EXPECT_EQ(greenBalls(), "");
    EXPECT_EQ(ovalsShown(), "");
    program->advance(1000);
    EXPECT_EQ(greenBalls(), "1");
}

TEST_F(GateTest, WayBackWithAMissingOrShortRunOptionsFileStaysInTheGate) {
    // The empty string stands for no file at all, not for an empty one; the other text ends after
    // two of the four values. The second pass clicks in the same gate, so it depends on the first
    // having left it open.
    for (const char* bytes : {"", " 1 \r\nY\r\n"}) {
        if (*bytes) writeSysrun(bytes);
        else fs::remove(root / "SYSRUN.DAT");
        std::size_t messages = 0;
        for (const auto& e : program->log()) messages += e.kind == "message";
        program->click(ctl("RefreshRibbon"));
        std::size_t after = 0;
        for (const auto& e : program->log()) after += e.kind == "message";
        // One message and no more, and the file as it was: a short one is not filled up or cut,
        // and a missing one is not created.
        EXPECT_EQ(after, messages + 1) << bytes;
        EXPECT_TRUE(program->isLoaded("Form99"));
        EXPECT_FALSE(program->isLoaded("Form1"));
        if (*bytes) {
            EXPECT_EQ(core::readFile(root / "SYSRUN.DAT"), bytes);
        } else {
            EXPECT_FALSE(fs::exists(root / "SYSRUN.DAT"));
        }
    }
}

TEST_F(GateTest, PayrollThatCannotBeStartedIsReported) {
    struct NoPrograms : plat::Backend {
        // The thrown text comes back at the end of the message expected below, so the user is told
        // the reason along with the program's name.
        void startProgram(const plat::ProgramStart&) override { throw std::runtime_error("file not found"); }
    } backend;
    program->setBackend(&backend);
    program->click(ctl("SSRibbon3"));
    // The last of the 29 accounting rows, counted from 0.
    program->selectRow(ctl("List1"), 28);
    ASSERT_EQ(ctl("List1").listText(), "  Run payroll");
    EXPECT_EQ(program->log().back().kind, "message");
    EXPECT_EQ(program->log().back().text,
              "Payroll Query: The payroll program (Kelvarin) could not be started: file not found.");
    EXPECT_EQ(sounds().back(), "COMPLETE.WAV");
    EXPECT_TRUE(program->isLoaded("Form99"));
    // The backend is local to this test, while the program lives until the fixture is torn down,
    // so it must be detached before it goes out of scope.
    program->setBackend(nullptr);
}

TEST_F(GateTest, HoverBlinksTheBallsOwnCaption) {
    auto& ball = ctl("SSRibbon8");  // Processing
    program->hover(ball);
    // The captions have an order of their own: ball 8 belongs to caption 5, not 7. The loop below
    // makes sure that no other caption blinks along with it.
    EXPECT_EQ(ctl("ribTravelVia", 5).marqueeStyle, 3);
    for (int i = 0; i < 9; ++i) EXPECT_EQ(ctl("ribTravelVia", i).marqueeStyle, i == 5 ? 3 : 0) << i;
    program->leave(ball);
    EXPECT_EQ(ctl("ribTravelVia", 5).marqueeStyle, 0);
    // Leaving must end the blinking with the caption on show, not hidden.
    EXPECT_TRUE(ctl("ribTravelVia", 5).visible);
    EXPECT_EQ(sounds().back(), "SBDRPITM.WAV");
    auto& back = ctl("RefreshRibbon");
    EXPECT_EQ(back.fontSize, 9.75);
    program->hover(back);
    EXPECT_EQ(back.fontSize, 12);
    program->leave(back);
    // Leaving sets 10, not the 9.75 the button has before the first hover.
    EXPECT_EQ(back.fontSize, 10);
}

} // namespace
