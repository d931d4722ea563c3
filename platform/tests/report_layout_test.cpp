// The shared report layout: the heading block's lines, fonts and weights,
// rows at columns with their rules, and the fixed-width screen rows.
#include <gtest/gtest.h>

#include "platform/report_layout.h"
#include "platform/printer.h"

namespace {

using plat::HeadingBold;
using plat::ReportHeading;

struct Printed {
    plat::PrintJob job;
    const plat::PrintRun* runAtLine(int line) const {
        for (const auto& r : job.pages.at(0).runs)
            if (r.line == line) return &r;
        return nullptr;
    }
};

Printed printHeading(const ReportHeading& h, bool boldBefore) {
    plat::Printer pr;
    Printed out;
    pr.onJob = [&out](const plat::PrintJob& j) { out.job = j; };
    pr.fontName = "Arial";
    pr.fontSize = 12;
    pr.fontBold = boldBefore;
    plat::printReportHeading(pr, h);
    plat::printReportRow(pr, {{1, "ROW"}, {10, "X"}}, h.ruleLength);
    pr.endDoc();
    return out;
}

ReportHeading sample(HeadingBold bold, int before, int after, bool boldOff) {
    ReportHeading h;
    h.blankLinesBeforeFont = before;
    h.fontName = "courier new";
    h.fontSize = 9;
    h.boldOffWithFont = boldOff;
    h.blankLinesAfterFont = after;
    h.titleColumn = 35;
    h.title = "TITLE 12-17-2026";
    h.bold = bold;
    h.headings = {{1, "NAME"}, {28, "PHONE"}};
    return h;
}

TEST(ReportLayout, HeadingBlockLinesFontsAndWeights) {
    struct Case {
        HeadingBold bold;
        bool boldBefore, boldOff;
        bool titleBold, headingsBold;
    };
    const Case cases[] = {
        {HeadingBold::FromTitle, false, false, true, true},    // the customer list
        {HeadingBold::AfterTitle, false, false, false, true},  // the vendor list
        {HeadingBold::TitleOnly, false, false, true, false},   // the payroll employee list
        {HeadingBold::TitleOnly, true, false, true, false},
        {HeadingBold::None, true, true, false, false},         // the sorts: bold off with the font
        {HeadingBold::None, false, true, false, false},
    };
    for (const Case& c : cases) {
        Printed p = printHeading(sample(c.bold, 1, 1, c.boldOff), c.boldBefore);
        ASSERT_EQ(p.job.text(),
                  "\n\n"
                  "                                  TITLE 12-17-2026\n"
                  "\n"
                  "NAME                       PHONE\n" +
                      std::string(106, '-') + "\nROW      X\n" + std::string(106, '-') + "\n");
        // The first blank line is in the font the printer had; the rest in the report font.
        EXPECT_EQ(p.runAtLine(0)->font, "Arial");
        EXPECT_EQ(p.runAtLine(0)->size, 12);
        EXPECT_EQ(p.runAtLine(1)->font, "courier new");
        EXPECT_EQ(p.runAtLine(2)->size, 9);
        EXPECT_EQ(p.runAtLine(2)->bold, c.titleBold);
        EXPECT_EQ(p.runAtLine(4)->bold, c.headingsBold);
        EXPECT_EQ(p.runAtLine(5)->bold, c.headingsBold);  // the rule under the headings
        EXPECT_FALSE(p.runAtLine(6)->bold);               // rows are regular
        EXPECT_FALSE(p.runAtLine(7)->bold);
    }
}

TEST(ReportLayout, BlankLinesBeforeAndAfterTheFontAndATitleWithoutColumn) {
    ReportHeading h = sample(HeadingBold::None, 2, 0, true);
    h.titleColumn = 0;
    h.title = "   Buy Code =A";
    Printed p = printHeading(h, false);
    EXPECT_EQ(p.job.text().substr(0, 22), "\n\n   Buy Code =A\n\nNAME");
    EXPECT_EQ(p.runAtLine(1)->font, "Arial");  // both blank lines precede the font
    EXPECT_EQ(p.runAtLine(2)->font, "courier new");
}

TEST(ReportLayout, HeadingsWithoutARuleAndBlankLinesAfterThem) {
    ReportHeading h = sample(HeadingBold::FromTitle, 1, 0, false);
    h.ruleLength = 0;
    h.blankLinesAfterHeadings = 1;
    Printed p = printHeading(h, false);
    EXPECT_EQ(p.job.text().substr(0, 98),
              "\n"
              "                                  TITLE 12-17-2026\n"
              "\n"
              "NAME                       PHONE\n"
              "\n"
              "ROW      X\n");
    EXPECT_FALSE(p.runAtLine(4)->bold);  // the blank line after the headings is regular
}

TEST(ReportLayout, TheRuleRunsPastTheEdgeOfThePageAndIsCut) {
    // 181 dashes; the Letter page holds 106 columns at 9 points and 96 at 10.
    for (double size : {9.0, 10.0}) {
        plat::Printer pr;
        plat::PrintJob job;
        pr.onJob = [&job](const plat::PrintJob& j) { job = j; };
        pr.fontSize = size;
        plat::printReportRule(pr, 181);
        pr.endDoc();
        EXPECT_EQ(job.pages.at(0).runs.at(0).text, std::string(size == 9.0 ? 106 : 96, '-'));
    }
}

TEST(ReportLayout, ScreenRowsAreFilledOrCutTo130) {
    EXPECT_EQ(plat::screenRow({"AB", plat::blanks(2), "C"}), "AB  C" + std::string(125, ' '));
    EXPECT_EQ(plat::screenRow({std::string(140, 'x')}).size(), 130u);
    EXPECT_EQ(plat::screenRow({"ABC"}, 2), "AB");
}

} // namespace
