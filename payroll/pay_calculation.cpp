/*
 * Turns an employee record, the typed amounts, the tax tables and the run options into one week's
 * held pay, then puts that pay into text lines, the record's current pay fields or a printed page.
 * The calculation runs top to bottom, and later steps reuse earlier results, so the order of its
 * statements is part of the result. Failure has two routes: a whole-dollar amount too large for 16
 * bits comes back as a refusal text, while the Single conversion throws. The functions that show
 * or store the pay do no tax arithmetic; they need the same whole-dollar flag the calculation
 * used, because it decides which of the two state fields is meant.
 */
#include "payroll/pay_calculation.h"

#include <cmath>

#include "core/numbers.h"
#include "platform/printer.h"

namespace payroll {

namespace {

// A step's result held as a Single.
float held(double v) { return core::toSingle(v); }

// The match is case-sensitive and an empty text never matches, so an empty rounding option leaves
// the state tax in whole dollars and an empty method option leaves that method off.
bool begins(const std::string& s, char c) { return !s.empty() && s[0] == c; }

// Only pads: a label and value longer than 50 characters together stay whole rather than being
// cut.
std::string line(const char* label, const std::string& value) {
    std::string l = std::string(label) + value;
    if (l.size() < 50) l.resize(50, ' ');
    return l;
}

std::string refusalFor(const char* what, double dollars) {
    return std::string(what) + " withholding of " + core::generalText(std::nearbyint(dollars)) +
           " dollars cannot be held - pay not calculated";
}

} // namespace

// --- The three roundings ----------------------------------------------------

float nearCentTruncation(double v) { return held(std::trunc(v * 100 + 0.05) / 100); }

float centRounding(double v) { return held(std::trunc(v * 100 + 0.5) / 100); }

std::optional<int16_t> wholeDollarRounding(double v) {
    // The range is tested after rounding, so 32767.4 still fits and 32767.5 does not. The negated
    // test also turns away a NaN, and it must come before the cast, which is undefined for a value
    // outside int16_t.
    const double r = std::nearbyint(v);  // the nearest, a half to the even one
    if (!(r >= -32768.0 && r <= 32767.0)) return std::nullopt;
    return static_cast<int16_t>(r);
}

double bracketAmount(double taxable, std::span<const TaxBracket> rows) {
    if (rows.empty() || !(taxable > rows[0].Over)) return 0;
    // Starts at the last row, so an amount above every Over needs no case of its own. An amount
    // equal to an Over stays in the row below: with Over 0 and 100, Percent .1 and .2, and Dollars
    // 10 on the second row, 100 gives 10 and 150 gives 50 x .2 + 10 = 20. Percent multiplies
    // directly, so the tables must hold it as a fraction.
    std::size_t taken = rows.size() - 1;
    for (std::size_t k = 1; k < rows.size(); ++k)
        if (!(taxable > rows[k].Over)) {
            taken = k - 1;
            break;
        }
    const TaxBracket& b = rows[taken];
    double amount = (taxable - b.Over) * static_cast<double>(b.Percent);
    if (taken > 0) amount += b.Dollars;
    return amount;
}

// --- The calculation --------------------------------------------------------

bool stateInWholeDollars(const PayrollRunOptions& o) { return !begins(o.StateTaxRoundedToDollars, 'N'); }

PayCalculation calculatePay(const core::EmployeeRecord& r, const TypedPay& typed, const PayTables& tables,
                            const PayrollRunOptions& options) {
    PayCalculation out;
    HeldPay p;
    const bool percent = r.DeductionKind == "%";
    const char marital = r.MaritalStatus.str()[0];
    const double exemptions = r.StateExemptions;

    // Holds one of two things: a fraction of wages for "%", or dollars otherwise. It must pass
    // through the step that sets d before it is subtracted from anything.
    const float factor = percent ? held(std::trunc(r.NonTaxDeduction) / 100) : r.NonTaxDeduction;
    p.hours = held(typed.hours);
    p.regularPay = held(static_cast<double>(p.hours) * r.HourlyRate);
    p.overtimeHours = held(typed.overtimeHours);
    p.overtimePay = held(static_cast<double>(p.overtimeHours) * r.OvertimeRate);
    p.taxedIncome = held(typed.taxedIncome);
    p.insurance = r.Insurance;
    p.otherDeductions = held(typed.otherDeductions);
    float wages = held(static_cast<double>(p.regularPay) + p.overtimePay + p.taxedIncome);
    // Wages do not yet include the non-taxed income, and insurance is still as the record has it.
    // Both change further down, so moving this below those steps would change the tax.
    float fica = held((static_cast<double>(wages) - p.insurance) * tables.federal.FicaRate);
    float medicare = held((static_cast<double>(wages) - p.insurance) * tables.federal.MedicareRate);
    // Stays untruncated while the taxable amounts are worked out; only the net pay and the result
    // lines see the truncated value.
    float d = percent ? held(static_cast<double>(wages) * factor) : factor;
    const float t = held(static_cast<double>(wages) - r.FedAllowanceAmount - d);

    float state = 0;
    if (marital != 'E') {
        const auto& federalRows = marital == 'S' ? tables.federal.Single : tables.federal.Married;
        const double bracket = bracketAmount(t, federalRows);
        // Rounds twice on purpose of the result: a bracket amount of 17.4 with .4 additional gives
        // 17, then 17.4, then 17, where one rounding of 17.8 would give 18.
        std::optional<int16_t> base = wholeDollarRounding(bracket);
        if (!base) return {HeldPay{}, {}, refusalFor("Federal", bracket)};
        const double withAdditional = static_cast<double>(*base) + r.AddFedWithholding;
        std::optional<int16_t> federal = wholeDollarRounding(withAdditional);
        if (!federal) return {HeldPay{}, {}, refusalFor("Federal", withAdditional)};
        p.federal = *federal;

        const float s = held(static_cast<double>(p.regularPay) + p.overtimePay + p.taxedIncome - d);
        if (!(s < 0)) {
            // Only a method the run options choose withholds: with neither
            // chosen there is no state withholding from the tables (taking
            // the taxable pay itself would withhold the whole pay).
            state = 0;
            if (begins(options.FlatStateTax, 'Y')) {
                const FlatStateTaxTable& f = tables.flat;
                state = held((static_cast<double>(s) - exemptions * f.WeeklyAllowancePerExemption) * f.StateTaxRate);
                if (state < 0) state = 0;
            }
            // Runs after the flat method and assigns rather than adds, so when both options begin
            // "Y" the graduated amount replaces the flat one.
            if (begins(options.GraduatedStateCharts, 'Y')) {
                const GraduatedStateTaxTable& g = tables.graduated;
                // Needs the federal withholding already set. Wages of 500 with 40 federal, no
                // deduction and no exemptions give 460 x 52 = 23920 for the year.
                const float annual = held((static_cast<double>(wages) - d - p.federal -
                                           exemptions * g.WeeklyAllowancePerExemption) *
                                          52);
                const float amount =
                    held(bracketAmount(annual, marital == 'S' ? std::span<const TaxBracket>(g.Single)
                                                              : std::span<const TaxBracket>(g.Married)));
                // Back to one week before the credit comes off: a yearly 1040 is 20, and two
                // exemptions at a credit of 1.50 leave 17.
                state = held(static_cast<double>(amount) / 52 - exemptions * g.WeeklyCreditPerExemption);
                if (!(state > 0)) state = 0;
            }
        }
    }

    fica = nearCentTruncation(fica);
    medicare = nearCentTruncation(medicare);
    // Stands outside the marital status branch, so the additional state amount is also added for
    // "E" and when the state taxable pay is below zero. The additional federal amount is added
    // only inside that branch.
    state = held(static_cast<double>(state) + r.AddStateWithholding);
    const bool whole = stateInWholeDollars(options);
    if (whole) {
        std::optional<int16_t> w = wholeDollarRounding(state);
        if (!w) return {HeldPay{}, {}, refusalFor("State", state)};
        p.stateWhole = *w;
    } else {
        state = centRounding(state);
    }
    if (percent) d = nearCentTruncation(d);
    p.insurance = nearCentTruncation(p.insurance);
    p.otherDeductions = nearCentTruncation(p.otherDeductions);
    p.nonTaxedIncome = held(typed.nonTaxedIncome);
    // From here wages means the full pay; adding the non-taxed income this late keeps it out of
    // every tax above.
    wages = held(static_cast<double>(wages) + p.nonTaxedIncome);
    const double stateTaken = whole ? static_cast<double>(p.stateWhole) : static_cast<double>(state);
    // Subtracts the rounded amounts in double and converts once. Nothing holds the result at zero,
    // so deductions above the wages give a negative net pay.
    p.netPay = held(static_cast<double>(wages) - fica - medicare - p.federal - stateTaken - d - p.insurance -
                    p.otherDeductions);

    p.wages = wages;
    p.fica = fica;
    p.medicare = medicare;
    p.nonTaxDeduction = d;
    p.state = state;
    out.pay = p;
    out.lines = payLines(p, whole);
    return out;
}

// The flag must match the one used in the calculation: with cents, stateWhole is still 0, and with
// whole dollars, state is the unrounded amount.
std::vector<std::string> payLines(const HeldPay& p, bool stateWholeDollars) {
    auto money = [](float v) { return core::formatNumber(v, "$#####.00"); };
    return {
        line("Current Hours ===== ", core::signText(p.hours)),
        line("Current Ot. Hours = ", core::signText(p.overtimeHours)),
        line("Current Reg. Pay == ", money(p.regularPay)),
        line("Current Ot. Pay === ", money(p.overtimePay)),
        line("Add.Taxed Inc. ==== ", money(p.taxedIncome)),
        line("Add.NonTaxed Inc. = ", money(p.nonTaxedIncome)),
        line("Current Wages ===== ", money(p.wages)),
        line("Current F.I.C.A. == ", money(p.fica)),
        line("Current Medicare == ", money(p.medicare)),
        line("Current Non Tax Ded ", money(p.nonTaxDeduction)),
        line("Current Fed W/H === ", core::formatNumber(static_cast<int>(p.federal), "$#####")),
        line("Current State W/H = ", stateWholeDollars ? core::formatNumber(static_cast<int>(p.stateWhole), "$#####")
                                                       : money(p.state)),
        line("Current Insurance = ", money(p.insurance)),
        line("Current Ded. ====== ", money(p.otherDeductions)),
        line("Current Net Pay === ", money(p.netPay)),
    };
}

void putCurrentPay(core::EmployeeRecord& r, const HeldPay& p, bool stateWholeDollars) {
    r.CurrentHours = p.hours;
    r.CurrentRegularPay = p.regularPay;
    r.CurrentOvertimeHours = p.overtimeHours;
    r.CurrentOvertimePay = p.overtimePay;
    // The record has one field for both kinds of additional income, so the split cannot be read
    // back from it.
    r.CurrentAdditionalIncome = held(static_cast<double>(p.taxedIncome) + p.nonTaxedIncome);
    r.CurrentWages = p.wages;
    r.CurrentFica = p.fica;
    r.CurrentMedicare = p.medicare;
    r.CurrentNonTaxDeduction = p.nonTaxDeduction;
    r.CurrentFedWithholding = p.federal;
    r.CurrentStateWithholding = stateWholeDollars ? static_cast<float>(p.stateWhole) : p.state;
    r.CurrentOtherDeductions = p.otherDeductions;
    r.CurrentNetPay = p.netPay;
    r.CurrentInsurance = p.insurance;
}

// --- The quick print ---------------------------------------------------------

void printQuickPay(plat::Printer& pr, const QuickPrintHeader& h, const HeldPay& p, bool stateWholeDollars) {
    auto amount = [](float v) { return core::formatNumber(v, "#####.00"); };
    // Finishes whatever line is open, which lets the hours text and a pay amount share a line.
    auto at = [&pr](const char* label, const std::string& value) {
        pr.tab(35).text(label).tab(60).text(value).endLine();
    };
    pr.landscape = true;
    pr.fontSize = 10;
    pr.text(" ").endLine();
    pr.text(" ").endLine();
    pr.text("PAYCHECK INFORMATION FOR   ")
        .text(h.name)
        .text("   ")
        .text(h.todayShort)
        .text("  Employee # ")
        .number(h.employeeNumber)
        .text("   Status  ")
        .text(h.maritalStatus)
        .text("   Exemptions  ")
        .number(h.fedExemptions)
        .text("  Rate  ")
        .text(core::formatNumber(h.hourlyRate, "$###.00"))
        .endLine();
    pr.text(" ").endLine();
    // No endLine here: the regular pay that follows completes this line, as the overtime pay does
    // for the overtime hours.
    pr.text("hours-regular ").text(core::formatNumber(p.hours, " ##.##"));
    at("regular pay ", amount(p.regularPay));
    pr.text("hours-o/t ").text(core::formatNumber(p.overtimeHours, "##.##"));
    at("overtime pay ", amount(p.overtimePay));
    at("add.taxed inc. ", amount(p.taxedIncome));
    at("add.nontaxed inc. ", amount(p.nonTaxedIncome));
    at("wages ", amount(p.wages));
    at("F.I.C.A. deductions ", amount(p.fica));
    at("Medicare deductions ", amount(p.medicare));
    at("non taxable deductions ", amount(p.nonTaxDeduction));
    at("federal withholding ", core::formatNumber(static_cast<int>(p.federal), "#####"));
    at("state withholding ", stateWholeDollars ? core::formatNumber(static_cast<int>(p.stateWhole), "#####")
                                               : amount(p.state));
    at("insurance ", amount(p.insurance));
    at("other deductions ", amount(p.otherDeductions));
    at("net pay ", amount(p.netPay));
    pr.text(" ").endLine();
    pr.endDoc();
}

} // namespace payroll
