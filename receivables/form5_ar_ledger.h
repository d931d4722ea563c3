#pragma once
// "A/R Ledger": for the month and year typed, the printed A/R ledger of all
// customers, of one company or of a range of customer numbers, each ending
// with its past-due report (receivables/ar_ledger.h); the past-due report
// alone for a range of customers (receivables/past_due.h); and the A/R
// totals of all customers or one company shown in the four result boxes
// (receivables/ar_totals.h). The six check boxes act as push buttons: a
// press of any mouse button on one starts its run and sets the other five.
#include "platform/form.h"
#include "receivables/ar_ledger.h"

namespace receivables {

class Form5ArLedger : public plat::Form {
public:
    explicit Form5ArLedger(plat::Program& p) : Form(p, "Form5") {}
    void build() override;
    void Load() override;

private:
    void buildMonthFrame();
    void buildChoices();
    void buildResults();

    // Sets the five check boxes other than `own` to true.
    void pressBox(const char* own);
    // A refused run: the message, `own` set to true, the focus in `focus`.
    void refuseRun(const char* own, const char* text, const char* title, const char* focus);
    ChosenMonth typedMonth() const;
    // Refuses the run when the month or the year typed has no value.
    bool monthRefused(const char* own, ChosenMonth m);
    // SelectedMonth and SelectedYear: the values typed in plain digits.
    void selectMonth(ChosenMonth m);

    void printLedger(LedgerCustomers::Kind kind, const char* own);
    void printPastDue();
    void showTotals(bool byCompany);
    void refresh();
};

} // namespace receivables
