#pragma once
// The files of a vendor cash purchase and its posting.
//
//   "VendorCashPurch.Dat" (World "VendorCashPurchI01.Dat")  the cash
//       purchase log: one entry of eight values per purchase posted, in the
//       layout of the expense tracker's log (ledger/expense_log.h); its
//       account value is 0. The screen keeps the whole log, up to
//       ledger::kMaxCashLogEntries entries.
//   "InputVend.Dat" (both editions)  the header of the one purchase in
//       progress while the screen is closed for the item pages: seven texts,
//       the vendor's name padded or cut to 25, then the invoice number,
//       invoice date, due date, original amount, current amount and payment
//       as typed. It holds a purchase when it is longer than 1 byte.
//   "importit.dat"  the lines of the document in progress
//       (invoicing/invoice_files.h). They are the cash purchase's only while
//       the document in progress is the cash purchase's (core/session.h:
//       held by this program, or left when its program ended; in a folder
//       of an earlier version, which records no document, while
//       "InputVend.Dat" holds a purchase); otherwise they belong to an
//       invoice or an order in progress and the cash road leaves them, and
//       the shared line arrays, alone.
//
// A missing file reads as empty and is made by its first write; a file that
// cannot be read is named.
#include <optional>
#include <string>
#include <vector>

#include "core/session.h"
#include "core/vendor_open_items.h"
#include "core/write_step.h"
#include "ledger/expense_log.h"
#include "ledger/gl_transactions.h"

namespace plat {
class Printer;
}

namespace purchasing {

core::fs::path cashLogPath(const core::Session& s);
core::fs::path cashHeaderPath(const core::Session& s);

// --- "InputVend.Dat" ---------------------------------------------------------
struct CashPurchaseHeader {
    std::string VendorName, InvoiceNumber, InvoiceDate, DueDate, OriginalAmount, CurrentAmount, Payment;
    bool operator==(const CashPurchaseHeader&) const = default;
};
std::string encodeCashHeader(const CashPurchaseHeader& h);
// Whether the file holds a purchase in progress (more than 1 byte).
bool holdsCashHeader(const core::Session& s);
// The purchase in progress; nullopt when the file holds none.
std::optional<CashPurchaseHeader> readCashHeader(const core::Session& s);
void writeCashHeader(core::WriteStep& step, const core::Session& s, const CashPurchaseHeader& h);

// --- The document in progress ------------------------------------------------
// Whether "importit.dat" holds lines (more than 1 byte).
bool holdsItemLines(const core::Session& s);
// Whose the document in progress is, for the cash road, read under the
// lock (in a step): the cash purchase's own (`owned`: its hand-over files
// are the purchase's), or a cash purchase another program holds
// (`elsewhere`: nothing of it may be touched).
struct CashDocument {
    bool owned = false;
    bool elsewhere = false;
};
CashDocument cashDocument(const core::Session& s);
// The purchase in progress as the screen takes it up when it opens, read
// under the lock: its header and, when the purchase owns them, its lines
// read into the shared document (each line's LineReceived its quantity's
// value). Nothing while the document in progress is another road's or
// another program's. Lines that cannot be read ("importit.dat" cut short
// or holding a value out of range) are named in `damage` and not taken
// up: the header is still shown, the shared document stays empty, and Add
// Entry refuses the purchase, naming the file, until its lines are mended
// or the purchase is ended.
struct CashInProgress {
    std::optional<CashPurchaseHeader> header;
    bool lines = false;
    std::string damage;
};
CashInProgress takeUpCashPurchase(core::Session& s);
// The end of the purchase in progress (the screen's Exit and Refresh),
// planned into `step`: "InputVend.Dat" emptied, and, when the purchase owns
// the document, "importit.dat" too and this program's hold on it ended; a
// cash purchase another program holds is left alone. Returns whether the
// purchase owned the document (the screen then empties the shared one).
bool planCashPurchaseEnd(core::WriteStep& step, core::Session& s);
// Empties the shared document: the 24 line slots, the page totals and sums,
// the entered flag and the two page flags.
void clearCashDocument(core::SharedVariables& v);

// --- The posting boxes -------------------------------------------------------
// The current amount the screen shows and logs: the original amount less
// the payment accepted, to the cent ("0" for 19.99 paid with 19.99).
std::string currentAmountText(const std::string& original, float payment);
// What the screen shows in the three posting boxes for an items total of
// `items`: debit 410 the items; debit 512 "0" when the payment of the
// purchase in progress (`heldPayment`, as "InputVend.Dat" holds it) is below
// the items, else the original less the items when there are items, else
// the payment; credit 101 the payment box as it stands. The amounts worked
// out are to the cent.
struct PostingBoxes {
    std::string debit410, debit512, credit101;
    bool operator==(const PostingBoxes&) const = default;
};
PostingBoxes postingBoxes(double items, const std::string& heldPayment, const std::string& original,
                          const std::string& payment);

// --- Add Entry ---------------------------------------------------------------
struct CashPurchase {
    int vendor = 0;             // the record number picked; 0 none
    ledger::ExpenseEntry entry; // the log entry (its number is given on the append)
    std::string payment;        // the payment box: the vendor's month purchases rise by it
    std::string debit410, debit512, credit101;  // the posting boxes as they stand
};
struct CashRefusal {
    std::string message, title, focus;
};

// What the purchase leaves unpaid: its debits (the 410 and 512 boxes) less
// the payment (the 101 box), to the cent; 0 when the payment covers them.
// It becomes a payable: credited to 210 and owed to the vendor on an open
// item (cashPayableItem).
double cashUnpaid(const CashPurchase& p);
// The journal transaction of a purchase: "DISBURS" of today, "VENDOR CASH
// PURCHASE", credit 101, debit 410, debit 512, credit 210 what is left
// unpaid (an empty slot when nothing is), two empty slots; and the balances
// it moves (410 and 512 up, 101 down, 210 up, each by its amount).
ledger::GlTransaction cashTransaction(const std::string& today, const CashPurchase& p);
std::vector<ledger::BalanceChange> cashBalanceChanges(const CashPurchase& p);
// The vendor invoice item of what the purchase leaves unpaid, which the A/P
// payment screen pays later: the invoice date, purchase order number 0 (no
// order), check numbers 0, the unpaid amount as its balance and original
// amount, no payment date, the payment made with the purchase as its
// payments (as an order's deposit), the invoice number and the due date.
core::VendorOpenItem cashPayableItem(const CashPurchase& p);

// Plans the posting of the purchase into `step`, every check made before the
// first write is planned; on a refusal nothing is planned. In order: the log
// entry appended (numbered the count of entries + 1); when the cash purchase
// owns lines flagged "YES", each line's item raised by its quantity
// (masters::receivedStockUpdates) and the month's purchases of the vendor
// named VendorKey raised by the payment (the vendor picked, read by its
// number while it bears that name: masters::pickedVendor); the journal and the accounts
// 410, 101, 512 and 210 (ledger::postTransaction, which refuses a posting
// that does not balance: a payment above the debits); what is left unpaid
// appended to the picked vendor's open items; "InputVend.Dat" emptied, and
// "importit.dat" too when its lines were the purchase's (the hold on the
// document then ends). Refusals:
//   no vendor: "No Vendor Selected" / "Vendor Selection Query" (List1);
//   something left unpaid and no invoice number to owe it on: "No Invoice
//   Number For The Amount Left Unpaid" / "Cash Purchase Query" (Text8);
//   the log full: "Cash Purchase Log Full" / "Cash Purchase Query" (List1);
//   an on-hand text that will not fit: "The new quantity on hand of item RF50
//   will not fit in 6 characters" / "Quantity Query".
// Returns the append planned to the log (ledger::planAppend: the entry as
// numbered, and the log as it will stand when the file is no longer as
// `shown`, the log as the screen read it, was read from it), or the
// refusal. While the file is unchanged since `shown` was read, the log is
// neither read nor copied to number the entry.
// The purchase posts its own document only: a cash purchase held by
// another program refuses the posting (its message); another road's
// document is left as it is, its lines and the shared line arrays
// (`tookDocument` false) included.
struct CashPosting {
    ledger::PlannedAppend log;
    std::optional<CashRefusal> refusal;
    bool tookDocument = false;  // the purchase's own document was posted and ended
};
CashPosting planCashPurchase(core::WriteStep& step, core::Session& s, const CashPurchase& p,
                             const ledger::LogRead* shown = nullptr);

// --- The log kept ------------------------------------------------------------
// The log as the screen lists it, read once: a damaged file gives the
// entries before the damage and names it in `damage`.
ledger::LogRead readCashLog(const core::Session& s);
// Correct and Delete plan their rewrite of the log as it stands under the
// step (ledger/log_change.h), so an entry another program appended since
// the screen listed the log is kept. The picked entry (its place `position`, from 1, as `shown`
// lists it) must still be there as listed; else nothing is planned and the
// refusal is "VendorCashPurch.Dat: entry 2 has changed since the log was
// listed - pick it again" / "Entry Choice Query" (List2), the log returned
// as it stands so that the screen lists it again. A damaged log refuses
// the rewrite (its damage thrown, nothing planned).
struct CashLogChange {
    ledger::LogRead log;  // as it will stand, or as it stands on a refusal
    std::optional<CashRefusal> refusal;
};
// The picked entry replaced by `corrected`.
CashLogChange planCashLogCorrection(core::WriteStep& step, const core::Session& s, const ledger::LogRead& shown,
                                    int position, const ledger::ExpenseEntry& corrected);
// The picked entry removed when `remove` (else none), the log numbered 1 to n.
CashLogChange planCashLogDeletion(core::WriteStep& step, const core::Session& s, const ledger::LogRead& shown,
                                  int position, bool remove);

// --- The printed log ---------------------------------------------------------
void printCashLog(const core::Session& s, plat::Printer& pr);

} // namespace purchasing
