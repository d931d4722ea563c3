#pragma once
// One week's pay of one employee, as the "Calculate Current Payroll" screen
// works it out: a pure function of the employee record, the five values
// typed on the screen, the three tax tables and the run options. No file,
// no screen, no clock.
//
// Every step is evaluated in double precision from the values held so far
// and its result held as a Single, or as a 16-bit whole number where the
// pay is in whole dollars (the federal withholding; the state withholding
// unless the run options ask for cents). The steps, in their order:
//   factor    "%": the whole percent over 100 (2.9 gives .02); else the
//             dollar amount itself
//   regular   hours x rate; overtime pay = overtime hours x overtime rate
//   wages     regular + overtime + taxed income (the non-taxed income is
//             added at the end)
//   FICA, Medicare = (wages - insurance) x rate
//   D         "%": wages x factor; else the factor
//   T         wages - federal allowance - D
//   marital   first character "S" the single table, "E" no federal and no
//             state withholding (straight to the roundings), any other the
//             married table
//   federal   whole dollars of (whole dollars of the bracket amount of T +
//             the additional federal withholding)
//   S         regular + overtime + taxed income - D; below 0: no state
//             withholding; else flat "Y": (S - exemptions x allowance) x
//             rate, at least 0; then graduated "Y": the annual bracket amount
//             of A = (wages - D - federal - exemptions x allowance) x 52, over
//             52, less exemptions x credit, 0 when not above 0; neither: 0
//   then      FICA and Medicare near-cent truncated; state + its additional
//             withholding, whole dollars (or cent rounding when the
//             rounding option begins "N"); a "%" D near-cent truncated;
//             insurance and other deductions near-cent truncated; wages +
//             non-taxed income; net = wages less the seven deductions, not
//             rounded.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "core/records.h"
#include "payroll/payroll_options.h"
#include "payroll/tax_tables.h"

namespace plat {
class Printer;
}

namespace payroll {

// --- The three roundings ----------------------------------------------------
// Near-cent truncation: x 100, + .05, the fraction dropped toward zero, / 100
// (32.7049 stays 32.70, 7.64875 gives 7.64, 12.3496 gives 12.35).
float nearCentTruncation(double v);
// Cent rounding: the same with .5 in place of .05 (7.64875 gives 7.65).
float centRounding(double v);
// Whole-dollar rounding: the nearest whole number, a half to the even one
// (17.5 gives 18, 18.5 gives 18); nothing when it lies outside -32768 to
// 32767.
std::optional<int16_t> wholeDollarRounding(double v);

// The bracket amount of a taxable amount over a table's rows (ascending
// Over): not above row 1's Over gives 0; otherwise the row before the first
// row from row 2 whose Over the amount is not above, or the last row when
// there is none; (amount - Over) x Percent, plus the row's Dollars unless it
// is row 1. Evaluated in double.
double bracketAmount(double taxable, std::span<const TaxBracket> rows);

// --- The calculation --------------------------------------------------------

// What is typed into the five boxes, each read as the leading number of the
// box's text.
struct TypedPay {
    double hours = 0;            // Text2
    double overtimeHours = 0;    // Text3
    double taxedIncome = 0;      // Text4: additional taxed income
    double nonTaxedIncome = 0;   // Text6: additional non-taxed income
    double otherDeductions = 0;  // Text5
};

struct PayTables {
    FederalTaxTable federal;
    FlatStateTaxTable flat;
    GraduatedStateTaxTable graduated;
};

// The held pay values of one calculation.
struct HeldPay {
    float hours = 0;
    float regularPay = 0;
    float overtimeHours = 0;
    float overtimePay = 0;
    float taxedIncome = 0;
    float nonTaxedIncome = 0;
    float wages = 0;             // with the non-taxed income
    float fica = 0;
    float medicare = 0;
    float nonTaxDeduction = 0;   // D
    int16_t federal = 0;         // whole dollars
    float state = 0;             // dollars and cents (unrounded when held in whole dollars)
    int16_t stateWhole = 0;      // whole dollars, unless the rounding option begins "N"
    float insurance = 0;
    float otherDeductions = 0;
    float netPay = 0;
};

// Whether the state withholding is held in whole dollars: the rounding
// option does not begin "N".
bool stateInWholeDollars(const PayrollRunOptions& o);

struct PayCalculation {
    HeldPay pay;
    std::vector<std::string> lines;  // the fifteen result lines, each 50 characters
    // Not empty when a whole-dollar amount cannot be held in 16 bits: the
    // calculation is refused with this text and nothing else is set
    // ("Federal withholding of 34403 dollars cannot be held - pay not
    // calculated").
    std::string refusal;
};

// Throws core::RuntimeError(Overflow) when a value passes the range of a
// Single.
PayCalculation calculatePay(const core::EmployeeRecord& r, const TypedPay& typed, const PayTables& tables,
                            const PayrollRunOptions& options);

// The fifteen result lines of held pay: the label and the value (hours and
// overtime hours as numbers with the sign place, money under "$#####.00",
// the federal withholding under "$#####", the state withholding under
// "$#####" of the whole dollars or "$#####.00" of the cents), each padded
// to 50 characters.
std::vector<std::string> payLines(const HeldPay& p, bool stateWholeDollars);

// The current pay block of the record that Save writes: the fourteen
// members from the held pay (the additional income taxed and non-taxed
// together; the state withholding in whole dollars or in cents); the other
// members as they stand.
void putCurrentPay(core::EmployeeRecord& r, const HeldPay& p, bool stateWholeDollars);

// --- The quick print ---------------------------------------------------------

// What the quick print shows beside the held pay.
struct QuickPrintHeader {
    std::string name;          // the screen's name box as it stands
    std::string todayShort;    // M/D/YYYY
    int employeeNumber = 0;
    std::string maritalStatus;
    int fedExemptions = 0;
    float hourlyRate = 0;
};

// One page at size 10 in the printer's face, across a landscape sheet: two
// blank lines, "PAYCHECK INFORMATION FOR   " and the header, a blank line,
// the hours and pay lines with labels at column 35 and values at column 60,
// a blank line; then the job is ended.
void printQuickPay(plat::Printer& pr, const QuickPrintHeader& h, const HeldPay& p, bool stateWholeDollars);

} // namespace payroll
