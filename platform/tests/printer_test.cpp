// The printer: the Tab(n) column model, pages, jobs and the font state.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "platform/printer.h"

namespace {

using plat::PrintJob;
using plat::Printer;

// Gathers finished jobs for the tests. The callback stores the address of this object, so a Jobs
// has to stay where it was constructed: a copy's printer would still append to the first one's
// list.
struct Jobs {
    Printer pr;
    std::vector<PrintJob> sent;
    Jobs() {
        pr.onJob = [this](const PrintJob& j) { sent.push_back(j); };
    }
};

// One row of the column table: print drives the printer, text is the whole job expected from it,
// and what is the rule shown when the row fails.
struct ColumnCase {
    const char* what;
    std::function<void(Printer&)> print;
    const char* text;
};

// Each row states one rule of the column model. Column 1 is the left edge, so in the first row
// tab(5) leaves three blanks between A in column 1 and B in column 5.
TEST(PrinterColumns, TheTabColumnModel) {
    const ColumnCase cases[] = {
        {"a tab pads with blanks to column n, counted from 1",
         [](Printer& p) { p.tab(1).text("A").tab(5).text("B").endLine(); }, "A   B\n"},
        {"items without a column follow one another directly",
         [](Printer& p) { p.text("AB").text("CD").tab(8).text("E").text("F").endLine(); }, "ABCD   EF\n"},
        {"a tab to a column already passed goes to that column of the next line",
         [](Printer& p) { p.tab(1).text("ABCDEF").tab(4).text("X").endLine(); }, "ABCDEF\n   X\n"},
        {"a tab to the very column reached stays on the line",
         [](Printer& p) { p.tab(1).text("ABC").tab(4).text("X").endLine(); }, "ABCX\n"},
        {"a rule printed staying on the line makes the next Tab(1) start a new line",
         [](Printer& p) { p.tab(1).text("-----").tab(1).text("ROW").endLine(); }, "-----\nROW\n"},
        {"numbers print as a sign place, the digits and one blank",
         [](Printer& p) { p.text("CUSTOMER # ").number(12).text("|").number(-3).text("|").number(0.5).text("|").endLine(); },
         "CUSTOMER #  12 |-3 | .5 |\n"},
        {"an empty line is a line", [](Printer& p) { p.text("A").endLine().endLine().text("B").endLine(); },
         "A\n\nB\n"},
        {"a line wider than the page is cut, never wrapped",
         [](Printer& p) { p.text(std::string(149, '=')).tab(1).text("NEXT").endLine(); },
         "================================================================================================\nNEXT\n"},
        {"print zones are 14 columns wide",
         [](Printer& p) { p.text(" 200 ").nextZone().text("X").nextZone().text("Y").endLine(); },
         " 200          X             Y\n"},
    };
    // A fresh printer for each row keeps the column reached and the font of one row out of the
    // next. The ASSERT on the count stops the test before sent[0] could be read from an empty
    // list.
    for (const ColumnCase& c : cases) {
        Jobs j;
        c.print(j.pr);
        j.pr.endDoc();
        ASSERT_EQ(j.sent.size(), 1u) << c.what;
        EXPECT_EQ(j.sent[0].text(), c.text) << c.what;
    }
}

// Tab(n) stands n - 1 character widths from the left, measured in the font size set at that
// moment. TITLE ends 15 widths of 14 points across; ten widths of 8 points fall short of that, so
// the second tab moves to the next line.
TEST(PrinterColumns, ColumnsAreCharacterWidthsOfTheFontSetBeforeTheItem) {
    Jobs j;
    j.pr.fontSize = 14;
    j.pr.tab(11).text("TITLE");
    j.pr.fontSize = 8;
    j.pr.tab(11).text("ROW");  // column 11 at 8 points lies left of the 14-point text's start
    j.pr.endLine();
    j.pr.endDoc();
    const auto& runs = j.sent.at(0).pages.at(0).runs;
    ASSERT_EQ(runs.size(), 2u);
    EXPECT_DOUBLE_EQ(runs[0].x, 10 * Printer::charWidth(14));
    EXPECT_EQ(runs[0].line, 0);
    EXPECT_DOUBLE_EQ(runs[1].x, 10 * Printer::charWidth(8));
    EXPECT_EQ(runs[1].line, 1);
    EXPECT_EQ(runs[1].size, 8);
    // column() counts from 0 where tab counts from 1, so tab(11) reads back as 10.
    EXPECT_EQ(runs[0].column(), 10);
}

// Prints three lines more than a page holds without calling newPage, so the break has to come from
// the printer: the first page is full and the second has exactly the three left over.
TEST(PrinterPages, AboutSeventyLinesOfTenPointFillAPageAndTheNextBreaksByItself) {
    EXPECT_GE(Printer::linesPerPage(10), 70);
    EXPECT_LE(Printer::linesPerPage(10), 72);
    Jobs j;
    int perPage = Printer::linesPerPage(10);
    for (int i = 0; i < perPage + 3; ++i) j.pr.tab(5).text("LINE " + std::to_string(i + 1)).endLine();
    j.pr.endDoc();
    const PrintJob& job = j.sent.at(0);
    ASSERT_EQ(job.pages.size(), 2u);
    EXPECT_EQ(job.pages[0].lines, perPage);
    EXPECT_EQ(job.pages[1].lines, 3);
    EXPECT_DOUBLE_EQ(job.pages[1].runs.at(0).x, 4 * Printer::charWidth(10));  // the column survives the break
    // The job's text marks a break with a line of its own before the second page. The four blanks
    // ahead of LINE on both sides come from tab(5).
    EXPECT_NE(job.text().find("    LINE " + std::to_string(perPage) + "\n<<page 2>>\n    LINE " +
                              std::to_string(perPage + 1) + "\n"),
              std::string::npos);
}

// The row sizes add up to 14 + 2 x 8 + 67 x 10 = 700, as much as seventy rows of 10 points, so the
// two small rows make up for the large one.
TEST(PrinterPages, AnInvoicePageOfSeventyLinesWithLargerTitleRowsFitsOnePage) {
    Jobs j;
    for (int i = 0; i < 70; ++i) {
        j.pr.fontSize = (i == 2) ? 14 : (i == 3 || i == 4) ? 8 : 10;
        j.pr.tab(1).text("ROW").endLine();
    }
    j.pr.endDoc();
    EXPECT_EQ(j.sent.at(0).pages.size(), 1u);
}

// Sixty lines in all, the rule and 59 rows, are more than one landscape page takes but fewer than
// a portrait page would, so the second page shows that the lower height is in force.
TEST(PrinterPages, ALandscapeJobIsWiderAndShorterAndTheNextIsPortraitAgain) {
    Jobs j;
    j.pr.landscape = true;
    j.pr.text(std::string(130, '=')).endLine();
    for (int i = 0; i < 59; ++i) j.pr.text("ROW").endLine();
    j.pr.endDoc();
    ASSERT_EQ(j.sent.size(), 1u);
    const PrintJob& wide = j.sent[0];
    EXPECT_TRUE(wide.landscape);
    EXPECT_EQ(wide.text().substr(0, 127), std::string(126, '=') + "\n");  // 126 columns of 10 points
    ASSERT_EQ(wide.pages.size(), 2u);                                      // 576 points of lines a page
    // The small allowance keeps a last line that fits exactly from being lost when the division
    // comes out a hair under a whole number.
    EXPECT_EQ(wide.pages[0].lines, static_cast<int>((Printer::kLandscapeHeight + 0.01) / Printer::lineHeight(10)));
    // endDoc puts the orientation back, unlike the font, which carries over. The same 130 signs
    // are therefore cut at 96 columns in the second job.
    EXPECT_FALSE(j.pr.landscape);
    j.pr.text(std::string(130, '=')).endLine();
    j.pr.endDoc();
    EXPECT_FALSE(j.sent.at(1).landscape);
    EXPECT_EQ(j.sent[1].text(), std::string(96, '=') + "\n");
}

TEST(PrinterPages, NewPageAndTheEmptyTrailingPage) {
    Jobs j;
    j.pr.text("STATEMENT 1").endLine();
    j.pr.newPage();
    j.pr.text("STATEMENT 2").endLine();
    j.pr.newPage();  // follows the last statement: dropped while still empty
    j.pr.endDoc();
    ASSERT_EQ(j.sent.size(), 1u);
    EXPECT_EQ(j.sent[0].pages.size(), 2u);
    EXPECT_EQ(j.sent[0].text(), "STATEMENT 1\n<<page 2>>\nSTATEMENT 2\n");
    EXPECT_EQ(j.sent[0].title, "STATEMENT 1");

    // A page holding only an empty line is printed.
    j.pr.text("A").endLine();
    // Ending a line counts as content even when the line is blank, so this second page stays,
    // where a page opened by newPage alone at the end of a job is dropped.
    j.pr.newPage();
    j.pr.endLine();
    j.pr.endDoc();
    EXPECT_EQ(j.sent.at(1).pages.size(), 2u);
}

// Opening a job and having something to send are separate: newPage opens one, yet endDoc closes it
// without calling onJob because no line was placed on either page.
TEST(PrinterPages, AJobThatPrintedNothingSendsNothing) {
    Jobs j;
    j.pr.endDoc();  // no job open
    j.pr.newPage();
    j.pr.newPage();
    EXPECT_TRUE(j.pr.jobOpen());
    j.pr.endDoc();  // copies 0: the job is still ended
    EXPECT_FALSE(j.pr.jobOpen());
    j.pr.fontSize = 12;  // setting the font opens no job
    EXPECT_FALSE(j.pr.jobOpen());
    j.pr.endDoc();
    EXPECT_TRUE(j.sent.empty());
}

// Only the weight is changed between the jobs, so the name and the size seen in the second job
// must have come over from the first.
TEST(PrinterFont, TheFontStatePersistsAcrossJobs) {
    Jobs j;
    j.pr.fontName = "Courier New";
    j.pr.fontSize = 9;
    j.pr.fontBold = true;
    j.pr.text("FIRST").endLine();
    j.pr.endDoc();
    j.pr.endLine();  // the next report begins with a blank line in the font then in effect
    j.pr.fontBold = false;
    j.pr.text("SECOND").endLine();
    j.pr.endDoc();
    ASSERT_EQ(j.sent.size(), 2u);
    const auto& run = j.sent[1].pages[0].runs.at(0);
    EXPECT_EQ(run.size, 9);
    EXPECT_FALSE(run.bold);
    EXPECT_EQ(run.line, 1);
    EXPECT_EQ(run.font, "Courier New");
    // A run keeps the weight it was printed with; switching bold off later does not reach back
    // into it.
    EXPECT_TRUE(j.sent[0].pages[0].runs.at(0).bold);
    EXPECT_EQ(j.sent[1].text(), "\nSECOND\n");
}

} // namespace

namespace streaming {

// A job handed on page by page, gathered back into a whole one; at each
// page handed on, the pages the printer still held.
struct Streamed {
    Printer pr;
    std::vector<PrintJob> sent;
    PrintJob open;
    std::size_t mostHeld = 0;
    int pagesWhileOpen = 0;
    Streamed() {
        pr.onPage = [this](const plat::PrintJobHeader& h, plat::PrintPage&& p) {
            // Taken again with every page because the title can still be missing on the first one,
            // as in the LATE TITLE job below. The cast assigns the header part alone and leaves
            // the pages gathered so far in place.
            static_cast<plat::PrintJobHeader&>(open) = h;
            open.pages.push_back(std::move(p));
            mostHeld = std::max(mostHeld, pr.heldPages());
            // The last page is handed on by endDoc when the job no longer counts as open, so this
            // count ends one below the number of pages.
            if (pr.jobOpen()) ++pagesWhileOpen;
        };
        pr.onEnd = [this](const plat::PrintJobHeader&) {
            sent.push_back(std::move(open));
            // A moved-from job has no dependable content, so the next one starts from a new
            // object.
            open = PrintJob{};
        };
    }
};

// Runs each job through a printer that sends it whole and one that sends it by pages, and expects
// the same title, page count and text from both.
TEST(PrinterStreaming, PagesGoOnAsTheyFillAndMakeTheSameJob) {
    const int perPage = Printer::linesPerPage(10);
    const std::function<void(Printer&)> jobs[] = {
        [](Printer& p) { p.text("ONE LINE").endLine(); },
        [&](Printer& p) {  // three pages and a bit, breaking by themselves
            for (int i = 0; i < 3 * perPage + 5; ++i) p.tab(5).text("LINE " + std::to_string(i)).endLine();
        },
        [](Printer& p) {  // empty pages inside the job stay; the last ones go
            // STATEMENT 2 lands on page 3 behind an empty page 2. Whether an empty page belongs to
            // the job shows only when something follows it, so it cannot go on at once.
            p.text("STATEMENT 1").endLine();
            p.newPage();
            p.newPage();
            p.text("STATEMENT 2").endLine();
            p.newPage();
            p.newPage();
        },
        [](Printer& p) {  // blank lines first: the title comes later
            p.endLine();
            p.newPage();
            p.text("LATE TITLE").endLine();
        },
        [](Printer& p) {  // blank lines only: a page, no title
            p.endLine().endLine();
        },
        [](Printer& p) { p.newPage(); },  // nothing placed: nothing sent
    };
    for (std::size_t i = 0; i < std::size(jobs); ++i) {
        Jobs whole;
        Streamed s;
        jobs[i](whole.pr);
        whole.pr.endDoc();
        jobs[i](s.pr);
        s.pr.endDoc();
        ASSERT_EQ(s.sent.size(), whole.sent.size()) << i;
        // The job that placed nothing has no first entry to compare; equal counts of zero are the
        // whole check for it.
        if (whole.sent.empty()) continue;
        EXPECT_EQ(s.sent[0].title, whole.sent[0].title) << i;
        EXPECT_EQ(s.sent[0].pages.size(), whole.sent[0].pages.size()) << i;
        EXPECT_EQ(s.sent[0].text(), whole.sent[0].text()) << i;
    }

    // A long report: each page goes on while the job is open, and the
    // printer holds one page at a time.
    Streamed s;
    // The lines fill 400 pages to the last line, which also shows that a full last page brings no
    // empty page 401 after it.
    for (int i = 0; i < 400 * perPage; ++i) s.pr.tab(5).text("LINE").tab(40).number(i).endLine();
    s.pr.endDoc();
    ASSERT_EQ(s.sent.size(), 1u);
    EXPECT_EQ(s.sent[0].pages.size(), 400u);
    EXPECT_EQ(s.pagesWhileOpen, 399);
    EXPECT_EQ(s.mostHeld, 1u);
    EXPECT_EQ(s.pr.heldPages(), 0u);
}

} // namespace streaming
