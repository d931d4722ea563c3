#pragma once
// "A/P Ledger": for the month and year typed, the printed A/P ledger of
// all vendors, of one company or of a range of vendor numbers, each ending
// with its past-due report (payables/ap_ledger.h); the past-due report
// alone for a range of vendors; and the A/P totals of all vendors or one
// company shown in the four result boxes (payables/ap_totals.h). The six
// check boxes act as push buttons: a press of any mouse button on one
// starts its run and sets the other five.
#include "payables/ap_items.h"
#include "payables/ap_ledger.h"
#include "platform/form.h"

namespace payables {

class Form16ApLedger : public plat::Form {
public:
    explicit Form16ApLedger(plat::Program& p) : Form(p, "Form16") {}
    void build() override;

private:
    void buildMonthFrame();
    void buildChoices();
    void buildResults();
    void setTabOrder();

    // Sets the five check boxes other than `own` to true.
    void pressBox(const char* own);
    // A refused run: the message, `own` set to true, the focus in `focus`.
    void refuseRun(const char* own, const char* text, const char* title, const char* focus);
    ChosenMonth typedMonth() const;
    // Refuses the run when the month or the year typed has no value.
    bool monthRefused(const char* own, ChosenMonth m);
    // Refuses the run when either bound of a range has no value.
    bool rangeRefused(const char* own, const char* from, const char* to);

    void printLedger(LedgerVendors::Kind kind, const char* own);
    void printPastDue();
    void showTotals(bool byCompany);
    void refresh();
};

} // namespace payables
