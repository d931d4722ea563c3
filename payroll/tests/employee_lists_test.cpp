// The pay history grid's map of boxes to history rows and columns, its
// box texts and readings; the rows of the employee lists on the screen and
// on paper and of the data printout, for an employee, an OPEN slot and a
// name of 19 characters.
#include <gtest/gtest.h>

#include <limits>
#include <set>
#include <string>
#include <vector>

#include "core/errors.h"
#include "payroll/employee_file.h"
#include "payroll/employee_lists.h"
#include "payroll/pay_history_grid.h"
#include "platform/printer.h"
#include "platform/report_layout.h"

namespace {

using core::EmployeeRecord;

TEST(PayHistoryGrid, EachOfThe36BoxesHoldsItsHistoryRowAndColumn) {
    // Box, history row, column (1 month, 2 quarter, 3 year to date), in the
    // screen's order: overtime second, insurance tenth.
    struct Case {
        const char* box;
        int row, column;
    };
    const Case cases[] = {
        {"Text3", 1, 1},   {"Text14", 1, 2},  {"Text25", 1, 3},   // regular pay
        {"Text4", 3, 1},   {"Text15", 3, 2},  {"Text26", 3, 3},   // overtime pay
        {"Text5", 4, 1},   {"Text16", 4, 2},  {"Text27", 4, 3},   // additional income
        {"Text6", 5, 1},   {"Text17", 5, 2},  {"Text28", 5, 3},   // wages
        {"Text7", 6, 1},   {"Text18", 6, 2},  {"Text29", 6, 3},   // F.I.C.A.
        {"Text34", 7, 1},  {"Text35", 7, 2},  {"Text36", 7, 3},   // Medicare
        {"Text1", 8, 1},   {"Text2", 8, 2},   {"Text12", 8, 3},   // non tax deduction
        {"Text8", 9, 1},   {"Text19", 9, 2},  {"Text30", 9, 3},   // federal withholding
        {"Text9", 10, 1},  {"Text20", 10, 2}, {"Text31", 10, 3},  // state withholding
        {"Text13", 2, 1},  {"Text23", 2, 2},  {"Text24", 2, 3},   // insurance
        {"Text10", 11, 1}, {"Text21", 11, 2}, {"Text32", 11, 3},  // other deductions
        {"Text11", 12, 1}, {"Text22", 12, 2}, {"Text33", 12, 3},  // net pay
    };
    std::set<std::pair<int, int>> cells;
    std::vector<std::string> inScreenOrder;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.box);
        EXPECT_EQ(payroll::historyCellOf(c.box), (payroll::HistoryCell{c.row, c.column}));
        cells.insert({c.row, c.column});
        inScreenOrder.push_back(c.box);
    }
    EXPECT_EQ(cells.size(), 36u);  // every value of the history, once
    std::vector<std::string> grid;
    for (const payroll::HistoryGridRow& r : payroll::kHistoryGrid)
        for (const char* b : r.boxes) grid.push_back(b);
    EXPECT_EQ(grid, inScreenOrder);
    EXPECT_EQ(payroll::historyCellOf("Text37"), std::nullopt);
    EXPECT_EQ(payroll::historyCellOf("List1"), std::nullopt);
    EXPECT_STREQ(payroll::kHistoryGrid[1].label, "   Overtime pay");
    EXPECT_STREQ(payroll::kHistoryGrid[9].label, "    Insurance");
    EXPECT_STREQ(payroll::kHistoryGrid[10].label, " Other Deductioins");
}

TEST(PayHistoryGrid, BoxesShowTwoDecimalsAndReadTheLeadingNumber) {
    const std::pair<float, const char*> shown[] = {
        {0.0f, ".00"}, {1234.5f, "1234.50"}, {-3.0f, "-3.00"}, {615.234f, "615.23"},
        {0.005f, ".01"}, {-0.25f, "-.25"},   {123456.0f, "123456.00"},
    };
    for (const auto& [v, text] : shown) EXPECT_EQ(payroll::historyBoxText(v), text) << v;

    const std::pair<const char*, float> read[] = {
        {"720", 720.0f}, {"", 0.0f},      {"abc", 0.0f},          {"12abc", 12.0f},
        {"-3", -3.0f},   {" 2 880.5", 2880.5f}, {"615.234", 615.234f}, {"1E38", 1e38f},
    };
    for (const auto& [text, v] : read) EXPECT_EQ(payroll::historyValueOf(text), v) << text;
    // Beyond a Single, or beyond any number: refused, never stored as infinity.
    for (const char* text : {"1E39", "-1E39", "1E400"}) {
        SCOPED_TRACE(text);
        EXPECT_THROW(payroll::historyValueOf(text), core::RuntimeError);
    }
}

TEST(PayHistoryGrid, TheListRowIsTheFirst12CharactersOfTheName) {
    EmployeeRecord lane, longman;
    lane.Name = "CHRISTOPHER LANE";
    longman.Name = "CHRISTOPHER LONGMAN";
    EXPECT_EQ(payroll::historyListRow(lane), "CHRISTOPHER " + std::string(38, ' '));
    EXPECT_EQ(payroll::historyListRow(longman), payroll::historyListRow(lane));
    EXPECT_EQ(payroll::historyListRow(payroll::openSlotOf(lane)), "OPEN" + std::string(46, ' '));
}

// --- The employee lists -------------------------------------------------------

EmployeeRecord hanna() {
    EmployeeRecord r;
    r.EmployeeNumber = 1;
    r.Name = "HANNA VOGEL";
    r.Address = "7 BIRCH LANE";
    r.CityStateZip = "AUSTIN TX 78702";
    r.SocialSecurityNumber = "412-55-0193";
    r.MaritalStatus = "S";
    r.Active = "Y";
    r.FedExemptions = 1;
    r.HourlyRate = 18;
    r.OvertimeRate = 27;
    return r;
}

EmployeeRecord longman() {
    EmployeeRecord r;
    r.EmployeeNumber = 7;
    r.Name = "CHRISTOPHER LONGMAN";
    r.Address = "88 OAK STREET AT THE CORNER OF";  // 30 characters
    r.CityStateZip = "ROUND ROCK TX 78664";
    r.SocialSecurityNumber = "530-11-2468";
    r.MaritalStatus = "M";
    r.Active = "Y";
    r.FedExemptions = 2;
    r.HourlyRate = 21.75f;
    r.OvertimeRate = 32.625f;
    return r;
}

// A line of items as the printer puts it on paper, at `size` points.
std::string printed(const std::vector<plat::ReportItem>& items, double size) {
    plat::Printer pr;
    std::string text;
    pr.onJob = [&text](plat::PrintJob&& j) { text = j.text(); };
    pr.fontSize = size;
    plat::printReportLine(pr, items);
    pr.endDoc();
    return text;
}

TEST(EmployeeLists, TheScreenRowOfAnEmployeeAnOpenSlotAndALongName) {
    const struct {
        EmployeeRecord r;
        int n;
        std::string row;
    } cases[] = {
        {hanna(), 1, "HANNA VOGEL           7 BIRCH LANE           AUSTIN TX 78702             001"},
        {payroll::openSlotOf(hanna()), 2, "OPEN" + std::string(69, ' ') + "002"},
        {longman(), 7, "CHRISTOPHER LONGMAN   88 OAK STREET AT THE   ROUND ROCK TX 78664         007"},
        {hanna(), 1234, "HANNA VOGEL           7 BIRCH LANE           AUSTIN TX 78702             1234"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.row);
        const std::string row = payroll::employeeScreenRow(c.r, c.n);
        EXPECT_EQ(row.size(), 130u);
        EXPECT_EQ(row.substr(0, c.row.size()), c.row);
        EXPECT_EQ(row.find_first_not_of(' ', c.row.size()), std::string::npos);
    }
}

TEST(EmployeeLists, TheListLineShowsTheWholeNameAndTheRecordNumber) {
    EXPECT_EQ(printed(payroll::employeeListItems(hanna(), 1), 10),
              "HANNA VOGEL              |7 BIRCH LANE                  |AUSTIN TX 78702               |001\n");
    EXPECT_EQ(printed(payroll::employeeListItems(payroll::openSlotOf(hanna()), 2), 10),
              "OPEN                     |                              |                              |002\n");
    EXPECT_EQ(printed(payroll::employeeListItems(longman(), 1234), 10),
              "CHRISTOPHER LONGMAN      |88 OAK STREET AT THE CORNER OF|ROUND ROCK TX 78664           |1234\n");
}

TEST(EmployeeLists, TheDataLineShowsTheStoredNumberAndCutsTheNameTo17) {
    EXPECT_EQ(printed(payroll::employeeDataItems(hanna()), 7),
              " 1    HANNA VOGEL        7 BIRCH LANE         AUSTIN TX 78702        412-55-0193   S       Y         1 "
              "       18        27\n");
    EXPECT_EQ(printed(payroll::employeeDataItems(payroll::openSlotOf(hanna())), 7),
              " 0    OPEN" + std::string(91, ' ') + "0        0         0\n");
    EXPECT_EQ(printed(payroll::employeeDataItems(longman()), 7),
              " 7    CHRISTOPHER LONGM  88 OAK STREET AT THE ROUND ROCK TX 78664    530-11-2468   M       Y         2 "
              "       21.75     32.625\n");
    // A stored number that is not the record's, and a negative rate.
    EmployeeRecord r = hanna();
    r.EmployeeNumber = -12;
    r.HourlyRate = -0.5f;
    const std::string line = printed(payroll::employeeDataItems(r), 7);
    EXPECT_EQ(line.substr(0, 4), "-12 ");
    EXPECT_EQ(line.substr(109, 5), "-.5  ");
    // A number of five digits runs past column 7: the name and the rest
    // go to the next line, at their columns.
    r = hanna();
    r.EmployeeNumber = 10000;
    EXPECT_EQ(printed(payroll::employeeDataItems(r), 7),
              " 10000\n      HANNA VOGEL        7 BIRCH LANE         AUSTIN TX 78702        412-55-0193   S       Y     "
              "    1        18        27\n");
}

} // namespace
