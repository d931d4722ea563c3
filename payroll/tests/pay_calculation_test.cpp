// The week's pay worked out step by step: the three roundings, the bracket
// look-up, a table of cases of every kind of employee and option (each
// worked by hand in single precision), the fifteen result lines and the
// quick print.
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "payroll/pay_calculation.h"
#include "payroll/tests/pay_fixture.h"
#include "platform/printer.h"

namespace {

using payroll::HeldPay;
using payroll::TypedPay;

TEST(PayRoundings, EachAsItIsNamed) {
    struct Case {
        double v;
        float truncated, rounded;
    } cases[] = {
        {32.7049, 32.70f, 32.70f}, {32.705, 32.70f, 32.71f}, {7.64875, 7.64f, 7.65f}, {12.3496, 12.35f, 12.35f},
        {3.625, 3.62f, 3.63f},     {24.435, 24.43f, 24.44f}, {0, 0, 0},               {-2.346, -2.34f, -2.34f},
    };
    for (const Case& c : cases) {
        EXPECT_FLOAT_EQ(payroll::nearCentTruncation(c.v), c.truncated) << c.v;
        EXPECT_FLOAT_EQ(payroll::centRounding(c.v), c.rounded) << c.v;
    }
    // Whole dollars go to the nearest, an exact half to the even one: 17.5 and 18.5 both give 18.
    // The range is tested on the rounded value, so -32768.5 still fits as -32768, while 32767.5
    // would become 32768 and yields no value.
    struct Whole {
        double v;
        std::optional<int16_t> dollars;
    } wholes[] = {
        {17.5, 18},     {18.5, 18},        {-0.5, 0},          {53.916, 54},  {76.8078, 77}, {-1.5, -2},
        {32767.4, 32767}, {32767.5, std::nullopt}, {-32768.5, -32768}, {-32768.6, std::nullopt}, {34403, std::nullopt},
    };
    for (const Whole& w : wholes) EXPECT_EQ(payroll::wholeDollarRounding(w.v), w.dollars) << w.v;
}

TEST(PayBrackets, AnAmountEqualToARowsOverFallsInTheRowBelow) {
    const auto rows = paytest::tablesT().federal.Single;  // 40/0/.10, 250/21/.12 ... 7000/1853/.35
    struct Case {
        double taxable, amount;
    } cases[] = {
        {-20, 0},                 // below row 1
        {40, 0},                  // equal to row 1's Over
        {250, 21},                // equal to row 2's: row 1, without its Dollars
        {250.01, 21.0012},        // above it: row 2
        {715.065, 76.8078},       // row 2
        {7000, 1853},             // equal to the last row's: row 5
        {100000, 34403},          // the last row is open upward
    };
    for (const Case& c : cases) EXPECT_NEAR(payroll::bracketAmount(c.taxable, rows), c.amount, 1e-3) << c.taxable;
    // Row 1's Dollars never counts.
    auto withDollars = rows;
    withDollars[0].Dollars = 500;
    EXPECT_NEAR(payroll::bracketAmount(100, withDollars), 6, 1e-6);
}

// The held values a case checks, by name.
float field(const HeldPay& p, const std::string& name) {
    // A new held member needs an entry here before a case can name it. A missing or misspelt name
    // makes at() throw, so the case fails instead of being compared with a default 0.
    const std::map<std::string, float> f = {
        {"regular", p.regularPay}, {"overtime", p.overtimePay}, {"wages", p.wages},
        {"fica", p.fica},          {"medicare", p.medicare},    {"D", p.nonTaxDeduction},
        {"federal", p.federal},    {"state", p.state},          {"stateWhole", p.stateWhole},
        {"insurance", p.insurance}, {"other", p.otherDeductions}, {"net", p.netPay},
    };
    return f.at(name);
}

// One employee, one typed week and the amounts expected of it; a member the case does not list is
// not checked there. The five typed numbers are regular hours, overtime hours, taxed income,
// non-taxed income and other deductions, in that order. The tables come last so that a case can
// leave them out and get the shared set.
struct PayCase {
    const char* what;
    core::EmployeeRecord employee;
    TypedPay typed;
    payroll::PayrollRunOptions options;
    std::vector<std::pair<const char*, float>> expected;
    payroll::PayTables tables = paytest::tablesT();
};

// The plain employee of the edge cases: single, no exemptions, deductions or insurance, so 40
// hours at 10 make a round 400. The change is a bare function pointer, which a lambda converts to
// as long as it captures nothing.
core::EmployeeRecord b(void (*change)(core::EmployeeRecord&) = nullptr) {
    core::EmployeeRecord r = paytest::employee("B", "S", 0, 0, " ", 0, 0, 10, 15);
    if (change) change(r);
    return r;
}

// The worked example's own tables and employee.
payroll::PayTables exampleTables() {
    payroll::PayTables t = paytest::tablesT();
    t.federal.Single = {{{50, 0, 0.10f}, {200, 15, 0.15f}, {700, 90, 0.25f}, {1500, 290, 0.28f}, {3000, 710, 0.33f},
                         {6000, 1700, 0.35f}}};
    t.flat.StateTaxRate = 0.039f;
    t.flat.WeeklyAllowancePerExemption = 67.31f;
    return t;
}
core::EmployeeRecord exampleEmployee() {
    core::EmployeeRecord r = paytest::employee("EXAMPLE", "S", 0, 1, "%", 2, 10, 12.5f, 18.75f, 5, 0);
    // With no federal exemptions the helper leaves this at 0, yet the federal look-up goes by this
    // amount and not by the count. Taxable pay is 537.50 - 10.75 - 67.31 = 459.44, the bracket
    // gives 15 + 259.44 x .15 = 53.916, and the additional 5 makes it 59. Left at 0 it would come
    // to 69.
    r.FedAllowanceAmount = 67.31f;
    return r;
}

// Regular pay, overtime and taxed income form the base. FICA and Medicare are taken on the base
// less insurance, a percent deduction on the base itself: for HANNA 802 x .062 = 49.724 is held as
// 49.72, and 3 per cent of 814.50 = 24.435 as 24.43. The federal look-up takes the base less the
// unrounded deduction and the allowance, with insurance left in: 715.065, giving 77. Net pay
// starts from wages, which include the non-taxed income.
std::vector<PayCase> payCases() {
    using paytest::options;
    const auto hanna = paytest::hanna(), marco = paytest::marco(), olga = paytest::olga(), tom = paytest::tom();
    // HANNA shows both state methods. Flat: (814.50 - 24.435 - 40) x .045 = 33.75. Graduated takes
    // the federal 77 off too: 814.50 - 24.435 - 38.46 - 77 = 674.605 a week, times 52 is 35079.46
    // a year. The row gives 1333.97, a 52nd of that is 25.65, and the credit of .90 leaves 24.75.
    // A result below zero counts as 0, and the additional state amount is withheld even when
    // neither method is chosen.
    return {
        {"the worked example", exampleEmployee(), {40, 2, 0, 20, 7.5}, options(),
         {{"regular", 500}, {"overtime", 37.5}, {"fica", 32.70f}, {"medicare", 7.64f}, {"D", 10.75f},
          {"federal", 59}, {"stateWhole", 18}, {"wages", 557.5f}, {"net", 411.91f}},
         exampleTables()},
        {"the worked example in cents", exampleEmployee(), {40, 2, 0, 20, 7.5}, options("Y", "N", "N"),
         {{"state", 17.92f}, {"net", 411.99f}}, exampleTables()},
        {"HANNA", hanna, {40, 3.5, 0, 15, 5}, options(),
         {{"regular", 720}, {"overtime", 94.5f}, {"wages", 829.5f}, {"fica", 49.72f}, {"medicare", 11.62f},
          {"D", 24.43f}, {"federal", 77}, {"stateWhole", 34}, {"insurance", 12.5f}, {"other", 5}, {"net", 615.23f}}},
        {"HANNA in cents", hanna, {40, 3.5, 0, 15, 5}, options("Y", "N", "N"), {{"state", 33.75f}, {"net", 615.48f}}},
        {"HANNA graduated, in cents", hanna, {40, 3.5, 0, 15, 5}, options("N", "Y", "N"),
         {{"state", 24.75f}, {"net", 624.48f}}},
        {"MARCO", marco, {40, 6, 60, 0, 8}, options(),
         {{"regular", 896}, {"overtime", 201.6f}, {"wages", 1157.6f}, {"fica", 69.91f}, {"medicare", 16.35f},
          {"D", 20}, {"federal", 97}, {"stateWhole", 50}, {"net", 866.34f}}},
        {"MARCO graduated, in cents", marco, {40, 6, 60, 0, 8}, options("N", "Y", "N"),
         {{"state", 32.73f}, {"net", 883.61f}}},
        {"OLGA exempt: no federal look-up nor its additional", olga, {32, 0, 0, 0, 0}, options(),
         {{"fica", 29.76f}, {"medicare", 6.96f}, {"federal", 0}, {"stateWhole", 2}, {"net", 441.28f}}},
        {"OLGA in cents", olga, {32, 0, 0, 0, 0}, options("Y", "N", "N"), {{"state", 1.75f}, {"net", 441.53f}}},
        {"TOM: T on row 2's Over", tom, {25, 0, 0, 0, 0}, options(),
         {{"federal", 21}, {"medicare", 3.62f}, {"stateWhole", 11}, {"net", 198.88f}}},
        {"B, additional federal 7.5", b([](core::EmployeeRecord& r) { r.AddFedWithholding = 7.5f; }),
         {3, 0, 0, 0, 0}, options(), {{"federal", 8}}},
        {"B, additional federal 8.5", b([](core::EmployeeRecord& r) { r.AddFedWithholding = 8.5f; }),
         {3, 0, 0, 0, 0}, options(), {{"federal", 8}}},
        {"B, 2.9 per cent deducts 2", b([](core::EmployeeRecord& r) { r.DeductionKind = "%", r.NonTaxDeduction = 2.9f; }),
         {40, 0, 0, 0, 0}, options(), {{"D", 8}, {"federal", 38}, {"stateWhole", 18}, {"net", 305.40f}}},
        {"B, small s: married", b([](core::EmployeeRecord& r) { r.MaritalStatus = "s"; }), {40, 0, 0, 0, 0},
         options(), {{"federal", 28}}},
        {"B, blank: married", b([](core::EmployeeRecord& r) { r.MaritalStatus = " "; }), {40, 0, 0, 0, 0},
         options(), {{"federal", 28}}},
        {"B, S: single", b(), {40, 0, 0, 0, 0}, options(), {{"federal", 39}}},
        {"B, a dollar deduction above the pay",
         b([](core::EmployeeRecord& r) {
             // A deduction of 60 against a pay of 40 leaves nothing to tax, so each withholding is
             // its additional amount alone: 2, and 1.5 rounded to 2. The deduction is still taken
             // whole, and net pay may go below zero: 40 - 60 - 2.48 - .58 - 2 - 2 = -27.06.
             r.DeductionKind = "$", r.NonTaxDeduction = 60, r.AddFedWithholding = 2, r.AddStateWithholding = 1.5f;
         }),
         {4, 0, 0, 0, 0}, options(), {{"stateWhole", 2}, {"federal", 2}, {"net", -27.06f}}},
        {"B, exemptions above the flat state pay", b([](core::EmployeeRecord& r) { r.StateExemptions = 3; }),
         {10, 0, 0, 0, 0}, options(), {{"stateWhole", 0}, {"net", 86.35f}}},
        {"B, graduated below the credit, in cents",
         b([](core::EmployeeRecord& r) { r.StateExemptions = 1, r.AddStateWithholding = 0.6f; }), {5, 0, 0, 0, 0},
         options("N", "Y", "N"), {{"federal", 1}, {"state", 0.6f}, {"net", 44.58f}}},
        {"B, graduated below the credit, whole dollars",
         b([](core::EmployeeRecord& r) { r.StateExemptions = 1, r.AddStateWithholding = 0.6f; }), {5, 0, 0, 0, 0},
         options("N", "Y", "Y"), {{"stateWhole", 1}, {"net", 44.18f}}},
        {"neither state method: HANNA", hanna, {40, 3.5, 0, 15, 5}, options(" ", "N", "Y"),
         {{"stateWhole", 0}, {"net", 649.23f}}},
        {"neither state method: MARCO", marco, {40, 6, 60, 0, 8}, options("X", "N", "Y"),
         {{"stateWhole", 2}, {"net", 914.34f}}},
        {"options by their first character exactly", hanna, {40, 3.5, 0, 15, 5}, options("y", "N", "n"),
         {{"stateWhole", 0}, {"net", 649.23f}}},
        {"B, a rate of 12.345 keeps its fraction of a cent",
         b([](core::EmployeeRecord& r) { r.HourlyRate = 12.345f; }), {38.5, 0, 0, 0, 0}, options(),
         {{"regular", 475.2825f}, {"wages", 475.2825f}, {"net", 369.9325f}}},
    };
}

TEST(PayCalculation, TheCasesOfEveryKind) {
    for (const PayCase& c : payCases()) {
        SCOPED_TRACE(c.what);
        const payroll::PayCalculation got = payroll::calculatePay(c.employee, c.typed, c.tables, c.options);
        // An assert ends the whole test, so the cases after a refused one do not run; the trace
        // names the case that stopped it.
        ASSERT_EQ(got.refusal, "");
        ASSERT_EQ(got.lines.size(), 15u);
        for (const auto& [name, value] : c.expected) EXPECT_FLOAT_EQ(field(got.pay, name), value) << name;
    }
}

// 10000 hours at 10 make 100000, whose bracket amount of 34403 is above the 32767 that 16 bits
// hold. The result then has no lines and a zero net pay, so a caller must look at the refusal
// before using the rest.
TEST(PayCalculation, AWholeDollarAmountBeyond16BitsIsRefusedWithNothingHeld) {
    const payroll::PayCalculation federal =
        payroll::calculatePay(b(), {10000, 0, 0, 0, 0}, paytest::tablesT(), paytest::options());
    EXPECT_EQ(federal.refusal, "Federal withholding of 34403 dollars cannot be held - pay not calculated");
    EXPECT_TRUE(federal.lines.empty());
    EXPECT_EQ(federal.pay.netPay, 0);
    // The state amount: an exempt employee escapes the federal look-up.
    core::EmployeeRecord exempt = b([](core::EmployeeRecord& r) { r.MaritalStatus = "E", r.AddStateWithholding = 40000; });
    EXPECT_EQ(payroll::calculatePay(exempt, {1, 0, 0, 0, 0}, paytest::tablesT(), paytest::options()).refusal,
              "State withholding of 40000 dollars cannot be held - pay not calculated");
    // In cents the same amount is held.
    EXPECT_EQ(payroll::calculatePay(exempt, {1, 0, 0, 0, 0}, paytest::tablesT(), paytest::options("Y", "N", "N"))
                  .pay.state,
              40000.0f);
}

TEST(PayCalculation, TheFifteenLinesOfAWeek) {
    const payroll::PayCalculation c =
        payroll::calculatePay(paytest::hanna(), {40, 3.5, 0, 15, 5}, paytest::tablesT(), paytest::options());
    const std::vector<std::string> want = {
        "Current Hours =====  40", "Current Ot. Hours =  3.5", "Current Reg. Pay == $720.00",
        "Current Ot. Pay === $94.50", "Add.Taxed Inc. ==== $.00", "Add.NonTaxed Inc. = $15.00",
        "Current Wages ===== $829.50", "Current F.I.C.A. == $49.72", "Current Medicare == $11.62",
        "Current Non Tax Ded $24.43", "Current Fed W/H === $77", "Current State W/H = $34",
        "Current Insurance = $12.50", "Current Ded. ====== $5.00", "Current Net Pay === $615.23",
    };
    ASSERT_EQ(c.lines.size(), want.size());
    for (std::size_t i = 0; i < want.size(); ++i) {
        EXPECT_EQ(c.lines[i].size(), 50u);
        EXPECT_EQ(c.lines[i].substr(0, want[i].size()), want[i]);
        // The wanted text is checked as a prefix and what follows it as blanks, which pins the
        // padding to 50 characters without writing it out in each string.
        EXPECT_EQ(c.lines[i].find_first_not_of(' ', want[i].size()), std::string::npos) << c.lines[i];
    }
    // Zero federal withholding shows the dollar sign alone; cents show two places.
    const payroll::PayCalculation olga =
        payroll::calculatePay(paytest::olga(), {32, 0, 0, 0, 0}, paytest::tablesT(), paytest::options("Y", "N", "N"));
    EXPECT_EQ(olga.lines[10].substr(0, 21), "Current Fed W/H === $");
    EXPECT_EQ(olga.lines[10].substr(21), std::string(29, ' '));
    EXPECT_EQ(olga.lines[11].substr(0, 25), "Current State W/H = $1.75");
}

// putCurrentPay fills the record's current block, which starts at byte 286, and its last argument
// picks the whole-dollar or the cent state amount. The history value of 100 lies before that
// block, so the byte comparison would show a copy that strayed into it.
TEST(PayCalculation, SaveWritesTheFourteenMembersOnly) {
    core::EmployeeRecord r = paytest::hanna();
    r.history(1, 3) = 100;
    const payroll::PayCalculation c =
        payroll::calculatePay(r, {40, 3.5, 0, 15, 5}, paytest::tablesT(), paytest::options());
    core::EmployeeRecord saved = r;
    payroll::putCurrentPay(saved, c.pay, true);
    EXPECT_EQ(saved.CurrentAdditionalIncome, 15.0f);  // taxed and non-taxed together
    EXPECT_EQ(saved.CurrentStateWithholding, 34.0f);
    EXPECT_EQ(saved.CurrentFedWithholding, 77);
    EXPECT_FLOAT_EQ(saved.CurrentNetPay, 615.23f);
    // In cents the cent-rounded state amount is the one held.
    const payroll::PayCalculation cents =
        payroll::calculatePay(r, {40, 3.5, 0, 15, 5}, paytest::tablesT(), paytest::options("Y", "N", "N"));
    payroll::putCurrentPay(saved, cents.pay, false);
    EXPECT_FLOAT_EQ(saved.CurrentStateWithholding, 33.75f);
    // Nothing before the block moves.
    EXPECT_EQ(core::encodeRecord(saved).substr(0, 286), core::encodeRecord(r).substr(0, 286));
}

TEST(QuickPrint, OnePageOfTheWeek) {
    const payroll::PayCalculation c =
        payroll::calculatePay(paytest::hanna(), {40, 3.5, 0, 15, 5}, paytest::tablesT(), paytest::options());
    plat::Printer pr;
    std::vector<plat::PrintJob> jobs;
    pr.onJob = [&jobs](plat::PrintJob&& j) { jobs.push_back(std::move(j)); };
    pr.fontName = "Arial";
    // A size other than the print's own 10, so the runs prove that the size was set and not
    // inherited.
    pr.fontSize = 14;
    payroll::printQuickPay(pr, {"HANNA VOGEL        ", "5/22/2026", 1, "S", 1, 18}, c.pay, true);
    ASSERT_EQ(jobs.size(), 1u);
    EXPECT_TRUE(jobs[0].landscape);
    // The print turns the page for its own job and leaves the printer's setting as it was, or the
    // next print would come out sideways too.
    EXPECT_FALSE(pr.landscape);
    const std::string header = "PAYCHECK INFORMATION FOR   HANNA VOGEL           5/22/2026  Employee #  1    Status  S"
                               "   Exemptions   1   Rate  $18.00";
    // Whole hours print with a bare point, 40., and amounts start at column 60. The two taxes
    // withheld in whole dollars show no cents, and a zero amount loses its leading digit: .00.
    EXPECT_EQ(jobs[0].text(), "\n\n" + header + "\n\n" +
                                  paytest::columns({{1, "hours-regular  40."}, {35, "regular pay"}, {60, "720.00"}}) +
                                  paytest::columns({{1, "hours-o/t 3.5"}, {35, "overtime pay"}, {60, "94.50"}}) +
                                  paytest::columns({{35, "add.taxed inc."}, {60, ".00"}}) +
                                  paytest::columns({{35, "add.nontaxed inc."}, {60, "15.00"}}) +
                                  paytest::columns({{35, "wages"}, {60, "829.50"}}) +
                                  paytest::columns({{35, "F.I.C.A. deductions"}, {60, "49.72"}}) +
                                  paytest::columns({{35, "Medicare deductions"}, {60, "11.62"}}) +
                                  paytest::columns({{35, "non taxable deductions"}, {60, "24.43"}}) +
                                  paytest::columns({{35, "federal withholding"}, {60, "77"}}) +
                                  paytest::columns({{35, "state withholding"}, {60, "34"}}) +
                                  paytest::columns({{35, "insurance"}, {60, "12.50"}}) +
                                  paytest::columns({{35, "other deductions"}, {60, "5.00"}}) +
                                  paytest::columns({{35, "net pay"}, {60, "615.23"}}) + "\n");
    // Size 10, the face as it was.
    for (const plat::PrintRun& r : jobs[0].pages[0].runs) {
        EXPECT_EQ(r.size, 10);
        EXPECT_EQ(r.font, "Arial");
    }
}

} // namespace
