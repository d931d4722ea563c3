#include "payroll/form99_payroll_gate.h"

namespace payroll {

namespace {

using launcher::GateAction;
using launcher::GateBall;
using launcher::GateDesign;
using launcher::GateEntry;

GateBall showForm(std::string form, bool onMouseDown) {
    GateBall b;
    b.kind = GateBall::Kind::ShowForm;
    b.form = std::move(form);
    b.onMouseDown = onMouseDown;
    return b;
}

GateBall fill(std::vector<std::string> rows, int padTo, bool onMouseDown) {
    GateBall b;
    b.kind = GateBall::Kind::FillList;
    b.rows = std::move(rows);
    b.padTo = padTo;
    b.onMouseDown = onMouseDown;
    return b;
}

GateEntry show(std::string text, std::string form) {
    return {std::move(text), {GateAction::Kind::ShowForm, std::move(form), {}, {}}};
}

GateDesign makePayroll() {
    GateDesign d;
    d.caption = "Kelvarin Main Gate";
    d.returnCaption = "Use Kelvarin Interface";
    d.returnTooltip = "Old-School";
    // Captions by ribTravelVia index.
    d.groupCaptions = {"Tax tables", "Options",    "Print checks", "Pay history", "Database",
                       "Processing", "Reports",    "Run Payroll",  "Help"};
    // SSRibbon1: Pay history, on a press of any button; its sound comes
    // before its lit picture.
    d.balls[0] = showForm("Form54", true);
    d.balls[0].soundBeforePicture = true;
    // SSRibbon2: Reports, on a click.
    d.balls[1] = fill({"PAYROLL SUMMARIES", "EMPLOYEE LIST", "PRINT EMPLOYEE DATA"}, 40, false);
    // SSRibbon3: Tax tables, on a press.
    d.balls[2] = fill({"STATE ((FLAT PERCENT)) TABLES", "FEDERAL TABLES", "STATE ((GRADUATED)) TABLES"}, 30, true);
    // SSRibbon4: Options; SSRibbon5: Run Payroll; on a click.
    d.balls[3] = showForm("Form34", false);
    d.balls[4] = showForm("Form53", false);
    // SSRibbon6: Help, the main page from the current folder, on a press.
    d.balls[5].kind = GateBall::Kind::Help;
    d.balls[5].onMouseDown = true;
    d.balls[5].help = "hh indexPay.htm";
    // SSRibbon7: Database; SSRibbon8: Processing; SSRibbon9: Print checks;
    // on a press.
    d.balls[6] = showForm("Form79", true);
    d.balls[7] = showForm("Form55", true);
    d.balls[8] = showForm("Form56", true);
    // The entries of both groups, always walked: no group flags.
    d.blocks = {{"",
                 {show("PAYROLL SUMMARIES", "Form59"), show("EMPLOYEE LIST", "Form51"),
                  show("PRINT EMPLOYEE DATA", "Form62"), show("STATE ((FLAT PERCENT)) TABLES", "Form58"),
                  show("FEDERAL TABLES", "Form60"), show("STATE ((GRADUATED)) TABLES", "Form61")}}};
    return d;
}

} // namespace

const GateDesign& payrollGateDesign() {
    static const GateDesign d = makePayroll();
    return d;
}

Form99PayrollGate::Form99PayrollGate(plat::Program& p) : GateForm(p, "Form99", payrollGateDesign()) {}

} // namespace payroll
