#pragma once
// Vendor cash purchases "Vendor cash purchases  ": a vendor invoice paid at
// once. The upper half takes the vendor (every record of the vendor file,
// OPEN slots too), the invoice header, the original amount and the payment,
// shows the three posting amounts (debit 410 the items, debit 512 the
// rest, credit 101 the payment; each may be typed over), sends the
// purchase to the item pages (Itemize: the header to "InputVend.Dat") and
// posts it (Add Entry: purchasing/cash_purchase_files.h). Five step ribbons
// blink in turn to show the step to do next. A purchase sent to the pages
// comes back when the screen opens again, with the items total of its
// lines. The lower half keeps the log "VendorCashPurch.Dat": an entry is
// picked, corrected (its entry number a whole number from 1 to 32767, else
// "Entry Number Must Be 1 to 32767" / "Entry Choice Query"), deleted (the
// log renumbered 1 to n), and the log is cleared or printed; none of these
// reverses a posting. Correct and Delete rewrite the log as it stands when
// they write (an entry another program added meanwhile is kept) and leave
// the purchase being entered on the upper half as it is. A damaged log, or
// lines of the purchase in progress that cannot be read, are named when
// the screen opens, which still lists the vendors, the entries before the
// damage and the dates.
//
// The screen's variables live as long as the program, so the vendor picked
// and the payment accepted before Itemize still count when the pages bring
// the screen back.
#include <cstdint>
#include <string>
#include <vector>

#include "ledger/expense_log.h"
#include "purchasing/cash_purchase_files.h"
#include "platform/form.h"

namespace purchasing {

class Form55CashPurchases : public plat::Form {
public:
    explicit Form55CashPurchases(plat::Program& p) : Form(p, "Form55") {}
    void build() override;
    void Load() override;
    // The purchase in progress taken up from its files (header and lines)
    // into the boxes, and the three posting boxes worked out from it: the
    // load does it, and so does Done on the item pages when the screen is
    // open already. Returns whether a purchase is in progress. Lines that
    // cannot be read are named: into `damage` when given, else at once.
    bool showPurchaseInProgress(std::vector<std::string>* damage = nullptr);

    // Form variables.
    int16_t VendorRecordNumber = 0;  // the vendor picked, 0 none
    std::string Payment;             // the payment accepted with Enter
    float Payment2 = 0;
    int16_t List2Click = 0;          // 1 while an entry is picked
    int16_t indexx = 0;              // the picked entry's position (from 1)

private:
    void buildAddSide();
    void buildLogSide();
    void buildMenus();
    plat::Control& heading(const std::string& name, const std::string& caption, plat::Rect r);
    plat::Control& picturedButton(const std::string& name, const std::string& caption, plat::Rect r,
                                  const std::string& tooltip, const std::string& picture);
    void enterMovesTo(const char* box, const char* next);
    // Ribbon k blinks and ribbon `still` (0 none) stops; with `only` every
    // other ribbon stops too.
    void blink(int k, int still, bool only = false);

    void listVendors();
    void listEntries();
    void emptyCorrectionRow();

    void pickVendor();
    void originalEntered();
    void paymentKey(int& k);
    void itemize();
    void addEntry();
    void refresh();
    void exitScreen();
    // Ends the purchase in progress: the payment and the pick dropped, the
    // hand-over files emptied ("importit.dat" and the document in memory
    // only while the cash purchase owns them), the pages closed.
    void endPurchase();
    void closePages();

    void pickEntry();
    void correctEntry();
    void deleteEntry();
    // The log as Correct or Delete left it listed; a refusal shown.
    void logChanged(CashLogChange change);
    void clearEntries();
    void printEntries();
    bool entryPicked() const;

    // The screen's own copy of its log: entry k of the file in element k-1,
    // with the bytes it was read from and the file's stamp, taken when it
    // was read or, after Add Entry, Correct or Delete, once the step wrote
    // it: a step that finds the file unchanged does not read it again.
    ledger::LogRead log_;
    // The log read again into the list; a damaged one is named.
    void readLog(std::vector<std::string>& damage);
};

} // namespace purchasing
