// The printed pay: one check page and the runs over every employee and a
// range; the summaries' lines, their selection, heading and totals.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/recordcodec.h"
#include "core/session.h"
#include "core/tests/test_support.h"
#include "payroll/check_page.h"
#include "payroll/payroll_reports.h"
#include "payroll/tests/pay_fixture.h"
#include "platform/printer.h"
#include "platform/report_layout.h"

namespace {

namespace fs = std::filesystem;
using core::EmployeeRecord;
using paytest::columns;

// HANNA's week as the calculation saves it, with a year of history before it.
EmployeeRecord hannaPaid() {
    EmployeeRecord r = paytest::hanna();
    r.EmployeeNumber = 1;
    r.CurrentHours = 40;
    // The figures agree with one another: 720 is 40 hours at 18, 94.5 is 3.5 hours at 27, and with
    // the 15 they make wages of 829.5. Less 49.72, 11.62, 24.43, 77, 34, 5 and the 12.5 of
    // insurance, that leaves the net of 615.23.
    r.CurrentRegularPay = 720;
    r.CurrentOvertimeHours = 3.5f;
    r.CurrentOvertimePay = 94.5f;
    r.CurrentAdditionalIncome = 15;
    r.CurrentWages = 829.5f;
    r.CurrentFica = 49.72f;
    r.CurrentMedicare = 11.62f;
    r.CurrentNonTaxDeduction = 24.43f;
    r.CurrentFedWithholding = 77;
    r.CurrentStateWithholding = 34;
    r.CurrentOtherDeductions = 5;
    r.CurrentNetPay = 615.23f;
    r.CurrentInsurance = 12.5f;
    return r;
}

// Gathers finished print jobs in memory so that a test can compare text, fonts and page counts. No
// Payroll.dat exists until a test calls putEmployees.
class Printouts : public ::testing::Test {
protected:
    void SetUp() override {
        session.setClock(std::make_shared<core::FixedClock>(core::Date{2026, 5, 22}));
        printer.onJob = [this](plat::PrintJob&& j) { jobs.push_back(std::move(j)); };
    }
    // Writes the records end to end, so a record's place in the vector, counted from 1, is its
    // place in the file.
    void putEmployees(const std::vector<EmployeeRecord>& rs) {
        std::string b;
        for (const EmployeeRecord& r : rs) b += core::encodeRecord(r);
        testsupport::put(root / "Payroll.dat", b);
    }

    // The order of declaration matters: root is taken from folder and session is built on root,
    // and members are initialised from top to bottom.
    testsupport::TempFolder folder{"payroll-printouts"};
    const fs::path root = folder.path();
    core::Session session{root, core::Edition::Usa};
    plat::Printer printer;
    std::vector<plat::PrintJob> jobs;
};

TEST_F(Printouts, OneCheckPage) {
    EmployeeRecord r = hannaPaid();
    // Column 3 holds the year so far, and the page adds this week to it: regular pay 720 + 720 =
    // 1440.00, net pay 624.48 + 615.23 = 1239.71, federal withholding 77 + 77 = 154. Rows not set
    // here show the week alone, such as 94.50 of overtime pay.
    r.history(EmployeeRecord::RegularPayRow, 3) = 720;
    r.history(EmployeeRecord::NetPayRow, 3) = 624.48f;
    r.history(EmployeeRecord::FedWithholdingRow, 3) = 77;
    r.history(EmployeeRecord::NetPayRow, 1) = 99;  // the month column is not printed
    // A font and weight the page must not keep: the checks on each run below fail unless
    // printCheckPage sets its own.
    printer.fontName = "Arial";
    printer.fontBold = true;
    printer.landscape = true;  // as the run sets the sheet
    payroll::printCheckPage(printer, r, "05-22-2026");
    printer.endDoc();
    ASSERT_EQ(jobs.size(), 1u);
    ASSERT_EQ(jobs[0].pages.size(), 1u);
    const std::string blank = "\n";
    // Insurance and the non-taxable deduction have no line of their own, though the net pay is
    // less both. Federal withholding prints without cents, in the week and in the year line.
    std::string want = blank + blank + "WEEK ENDING  PAYCHECK INFORMATION FOR HANNA VOGEL\n" + blank +
                       columns({{1, "hours-regular  40."}, {35, "regular pay"}, {60, "720.00"}}) +
                       columns({{1, "hours-o/t 3.5"}, {35, "overtime pay"}, {60, "94.50"}}) +
                       columns({{35, "total add. income"}, {60, "15.00"}}) +
                       columns({{35, "wages"}, {60, "829.50"}}) + columns({{35, "F.I.C.A."}, {60, "49.72"}}) +
                       columns({{35, "Medicare"}, {60, "11.62"}}) +
                       columns({{35, "federal withholding"}, {60, "77"}}) +
                       columns({{35, "state withholding"}, {60, "34.00"}}) +
                       columns({{35, "other deductions"}, {60, "5.00"}}) +
                       columns({{35, "net pay"}, {60, "615.23"}}) + blank +
                       "(YTD) SUM.   REG PAY.   O/T PAY   ADD. INC.    WAGES       FICA   Medicare   FED W/H    ST W/H"
                       "     OTHER DED.       NET PAY\n" +
                       std::string(189, '-') + "\n" +
                       columns({{15, "1440.00"}, {27, "94.50"}, {37, "15.00"}, {48, "829.50"}, {60, "49.72"},
                                {69, "11.62"}, {79, "154"}, {89, "34.00"}, {102, "5.00"}, {118, "1239.71"}});
    for (int i = 0; i < 12; ++i) want += blank;
    want += columns({{68, "05-22-2026"}, {99, "615.23"}});
    want += blank + blank + blank;
    want += columns({{10, "HANNA VOGEL"}});
    EXPECT_EQ(jobs[0].text(), want);
    // Courier new, regular weight; the sizes 10, 6.5, 10.
    for (const plat::PrintRun& run : jobs[0].pages[0].runs) {
        EXPECT_EQ(run.font, "courier new");
        EXPECT_FALSE(run.bold);
        // Lines count from 0: 15 is the year-to-date heading, 16 the row of dashes and 17 the
        // figures under it.
        EXPECT_EQ(run.size, run.line >= 15 && run.line <= 17 ? 6.5 : 10) << run.line << " " << run.text;
    }
}

// Six records, of which 1, 5 and 6 get a page. A net pay of zero, an Active of n or a name that
// begins with a blank leaves a record out; a negative net or a blank Active does not.
TEST_F(Printouts, TheRunsSelectAndNumberTheirPages) {
    EmployeeRecord noPay = hannaPaid();
    noPay.CurrentNetPay = 0;  // hours but no net: no page
    EmployeeRecord inactive = hannaPaid();
    inactive.Active = "n";
    EmployeeRecord blank = hannaPaid();
    blank.Name = " HIDDEN";
    EmployeeRecord negative = hannaPaid();
    negative.Name = "NEGATIVE";
    negative.CurrentNetPay = -27.06f;
    EmployeeRecord blankActive = hannaPaid();
    blankActive.Name = "BLANK ACTIVE";
    blankActive.Active = " ";
    putEmployees({hannaPaid(), noPay, inactive, blank, negative, blankActive});

    // The result is the number of pages. The run closes its own job, and the landscape sheet
    // belongs to that job alone: the printer's setting is off again afterwards.
    EXPECT_EQ(payroll::printChecks(printer, session, 1, 32767), 3);
    ASSERT_EQ(jobs.size(), 1u);
    ASSERT_EQ(jobs[0].pages.size(), 3u);
    EXPECT_TRUE(jobs[0].landscape);
    EXPECT_FALSE(printer.landscape);
    EXPECT_NE(jobs[0].pageText(1).find("FOR NEGATIVE"), std::string::npos);
    EXPECT_NE(jobs[0].pageText(1).find("-27.06"), std::string::npos);
    EXPECT_NE(jobs[0].pageText(2).find("FOR BLANK ACTIVE"), std::string::npos);

    // Ranges: within the file, past it, reversed, below 1.
    const struct {
        // These are places in the file, not stored employee numbers: all six records carry number
        // 1, yet 5 to 5 prints the page of NEGATIVE. A first below 1 starts at the first record,
        // and a last past the end stops at the end, so 6 to 9000 prints one page.
        int first, last;
        int pages;
    } ranges[] = {{5, 5, 1}, {2, 4, 0}, {5, 3, 0}, {-3, 1, 1}, {6, 9000, 1}, {7, 32768, 0}, {32768, 32768, 0}};
    for (const auto& r : ranges) {
        jobs.clear();
        EXPECT_EQ(payroll::printChecks(printer, session, r.first, r.last), r.pages) << r.first << " " << r.last;
        EXPECT_EQ(jobs.size(), r.pages ? 1u : 0u);
    }
    // No file: nothing printed.
    fs::remove(root / "Payroll.dat");
    jobs.clear();
    EXPECT_EQ(payroll::printChecks(printer, session, 1, 32767), 0);
    EXPECT_TRUE(jobs.empty());
}

// Text is read as far as it makes a number, so " 12x" gives 12 and "abc" gives 0. Halves go to the
// even neighbour: 4.5 to 4, 5.5 to 6. What does not fit a 16-bit integer gives 32768 whatever its
// sign, as -40000 does, and the test above shows that 32768 to 32768 prints nothing.
TEST(CheckRange, BoxesReadAsWholeNumbersHalfToEven) {
    const struct {
        const char* text;
        int number;
    } cases[] = {{"4.5", 4},      {"5.5", 6}, {"3.5", 4},  {"abc", 0},       {"", 0},         {" 12x", 12},
                 {"-2", -2},      {"32767", 32767},         {"32767.6", 32768}, {"40000", 32768}, {"-40000", 32768},
                 {"1E400", 32768}};
    for (const auto& c : cases) EXPECT_EQ(payroll::rangeNumber(c.text), c.number) << c.text;
}

TEST_F(Printouts, TheSummaryLinesAtTheirColumns) {
    printer.landscape = true;
    printer.fontSize = 6;
    plat::printReportLine(printer, payroll::currentSummaryLine(hannaPaid()));
    EmployeeRecord history = hannaPaid();
    using E = EmployeeRecord;
    // The year column gets the same amounts as the week, so apart from the name the first two
    // lines differ only in layout: the year line has pay, 00720.00, where the week has hours,
    // 040.00, and it pads the withholding to 00077 instead of 0077.
    const std::pair<int, float> year[] = {{E::RegularPayRow, 720},   {E::OvertimePayRow, 94.5f},
                                          {E::AdditionalIncomeRow, 15}, {E::WagesRow, 829.5f},
                                          {E::FicaRow, 49.72f},      {E::MedicareRow, 11.62f},
                                          {E::NonTaxDeductionRow, 24.43f}, {E::FedWithholdingRow, 77},
                                          {E::StateWithholdingRow, 34}, {E::InsuranceRow, 12.5f},
                                          {E::OtherDeductionsRow, 5}, {E::NetPayRow, 615.23f}};
    for (const auto& [row, v] : year) history.history(row, 3) = v;
    // At 18 characters the name is one too long: the line keeps 17 and drops the final N.
    history.Name = "A NAME LONGER THAN";
    plat::printReportLine(printer, payroll::periodReportLine(history, E::YearToDate));
    plat::printReportLine(printer, payroll::periodReportLine(history, E::MonthToDate));
    printer.endDoc();
    ASSERT_EQ(jobs.size(), 1u);
    EXPECT_EQ(jobs[0].text(),
              " 1    HANNA VOGEL         040.00   003.50     00015.00   00829.50   049.72   011.62     0024.43     "
              "0077      034.00    012.50   005.00     00615.23\n"
              " 1    A NAME LONGER THA   00720.00   094.50   00015.00   00829.50   049.72   011.62     0024.43       "
              "00077     034.00    012.50    005.00   00615.23\n"
              " 1    A NAME LONGER THA   00000.00   000.00   00000.00   00000.00   000.00   000.00     0000.00       "
              "0000      000.00    000.00    000.00   00000.00\n");
}

// Unlike the checks, a summary without a Payroll.dat still prints a job: the heading, the rules
// and totals of zero.
TEST_F(Printouts, ASummaryOfNoEmployeeAndOfSome) {
    payroll::printCurrentSummary(printer, session);
    ASSERT_EQ(jobs.size(), 1u);
    EXPECT_TRUE(jobs[0].landscape);
    const std::string heading =
        "EMP #  NAME               HOURS    O/T HRS    ADD. INC.    WAGES     FICA  Medicare  Non Tax Ded.   FED W/H   "
        "ST. W/H   INSUR.  OTHER DED.  NET PAY";
    // The "=" rule follows the "-" rule on its line and runs off the sheet.
    const std::string rules = std::string(192, '-') + std::string(210 - 192, '=');
    // With no employee line between them, the two rules share a line of 210 characters: 192 dashes
    // and the first 18 of the 156 equals signs.
    EXPECT_EQ(jobs[0].text(), "\n" + columns({{1, "WEEKLY PAYROLL"}, {40, "REPORT DATED  05-22-2026"}}) + "\n" +
                                  heading + "\n" + rules + "\n" +
                                  "      WEEKLY TOTALS       000.00   000.00     00000.00   00000.00   000.00   000.00"
                                  "     0000.00     0000      000.00    000.00   000.00     00000.00\n");
    const plat::PrintPage& page = jobs[0].pages[0];
    for (const plat::PrintRun& run : page.runs) {
        EXPECT_EQ(run.bold, run.line == 1 || run.line == 2) << run.text;  // the title and the blank line under it
        EXPECT_EQ(run.size, run.line <= 1 ? 10 : 6) << run.text;
        EXPECT_EQ(run.font, "courier new");
    }

    // Two employees listed, one inactive and an OPEN slot not; run twice,
    // the same totals.
    EmployeeRecord inactive = hannaPaid();
    inactive.Active = "N";
    EmployeeRecord second = hannaPaid();
    second.EmployeeNumber = 4;
    second.Name = "SECOND";
    EmployeeRecord open = hannaPaid();
    open.Name = "OPEN";
    putEmployees({hannaPaid(), inactive, open, second});
    jobs.clear();
    payroll::printCurrentSummary(printer, session);
    // Totals carried over from the first run would make the second text differ.
    payroll::printCurrentSummary(printer, session);
    ASSERT_EQ(jobs.size(), 2u);
    EXPECT_EQ(jobs[0].text(), jobs[1].text());
    const std::string text = jobs[0].text();
    // Only the first and last records count: 2 x 40 = 80 hours, 2 x 829.5 = 1659 in wages, 2 x
    // 615.23 = 1230.46 net. After employee lines the equals signs have a line to themselves.
    EXPECT_NE(text.find("\n" + std::string(156, '=') + "\n      WEEKLY TOTALS       080.00   007.00     00030.00   "
                                                           "01659.00   099.44   023.24     0048.86     0154      068.00"
                                                           "    025.00   010.00     01230.46\n"),
              std::string::npos)
        << text;
    EXPECT_NE(text.find(" 4    SECOND   "), std::string::npos);

    // A period report: its title, the blank line at 10 points, its totals
    // label at column 2 and the overtime total one column left.
    jobs.clear();
    // The four records are still in the file, but the test put nothing in their quarter column, so
    // the totals are zero.
    payroll::printPeriodReport(printer, session, EmployeeRecord::QuarterToDate);
    ASSERT_EQ(jobs.size(), 1u);
    const std::string quarter = jobs[0].text();
    const std::string title = "\n" + columns({{1, "QUARTERLY PAYROLL"}, {40, "REPORT DATED  05-22-2026"}}) + "\n";
    EXPECT_EQ(quarter.substr(0, title.size()), title);
    EXPECT_NE(quarter.find("\n QUARTERLY TOTALS         00000.00  0000.00   00000.00"), std::string::npos) << quarter;
    for (const plat::PrintRun& run : jobs[0].pages[0].runs) {
        if (run.line == 2) {
            EXPECT_EQ(run.size, 10);
        }
    }
}

} // namespace
