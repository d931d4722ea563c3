/*
 * Keeps a vendor cash purchase while it is being entered, takes it up again, and posts it. The
 * header lies in a file of its own and the item lines in the shared document, so cashDocument
 * decides whether those lines belong to this purchase before they are loaded or emptied. Posting
 * first works out amounts, stock and vendor totals, and can refuse; then it adds the log entry,
 * the ledger posting and the end of the document to one WriteStep owned by the caller. The
 * remaining functions correct, delete from and print the log.
 */
#include "purchasing/cash_purchase_files.h"

#include <cmath>

#include "core/errors.h"
#include "core/files.h"
#include "core/fixedtext.h"
#include "core/numbers.h"
#include "core/seqfile.h"
#include "invoicing/invoice_files.h"
#include "ledger/log_change.h"
#include "masters/item_files.h"
#include "masters/vendor_files.h"
#include "platform/printer.h"
#include "platform/report_layout.h"
#include "purchasing/po_receive.h"

namespace purchasing {

namespace {

// The line arrays are used from index 1 to 24; the loops here leave index 0 alone.
constexpr int kSlots = 24;
// The account credited with whatever part of a purchase stays unpaid.
constexpr float kPayables = 210;

std::string fileNameOf(const core::fs::path& p) { return core::messageName(p); }

// The leading number of a box; a number beyond the range of a double reads
// as the error it is, naming the box's meaning.
double value(const std::string& box) { return core::val(box); }
float single(const std::string& box) { return core::toSingle(core::val(box)); }

// The month of today's date "MM-DD-YYYY": 1 to 12, 0 for anything else.
int monthOf(const std::string& date) {
    // The digit tests let 00 to 19 through, so the range test below is still needed: a text
    // starting with 17 gives 17 and then 0. The size is tested first so that neither index runs
    // past a short text.
    if (date.size() < 2 || date[0] < '0' || date[0] > '1' || date[1] < '0' || date[1] > '9') return 0;
    const int m = (date[0] - '0') * 10 + (date[1] - '0');
    return m >= 1 && m <= 12 ? m : 0;
}

} // namespace

core::fs::path cashLogPath(const core::Session& s) { return s.dataPath("VendorCashPurch.Dat"); }
core::fs::path cashHeaderPath(const core::Session& s) { return s.dataPath("InputVend.Dat"); }

// --- "InputVend.Dat" ---------------------------------------------------------

std::string encodeCashHeader(const CashPurchaseHeader& h) {
    // The values have no names in the file, only their order, which readCashHeader repeats. A
    // change to one list has to be made in the other as well.
    core::SeqWriter w;
    w.text(core::padCut(h.VendorName, 25));
    for (const std::string* t :
         {&h.InvoiceNumber, &h.InvoiceDate, &h.DueDate, &h.OriginalAmount, &h.CurrentAmount, &h.Payment})
        w.text(*t);
    return w.bytes();
}

// A file of one byte or none counts as empty, the same limit readCashHeader uses.
bool holdsCashHeader(const core::Session& s) { return core::fileLength(cashHeaderPath(s)) > 1; }

std::optional<CashPurchaseHeader> readCashHeader(const core::Session& s) {
    const core::fs::path p = cashHeaderPath(s);
    // An absent file is read as no bytes and so ends as no header, not as an error.
    const core::Bytes bytes = core::readFileIfPresent(p).value_or(core::Bytes());
    if (bytes.size() <= 1) return std::nullopt;
    core::SeqReader r(bytes, fileNameOf(p));
    r.setMissingValuesEmpty();
    CashPurchaseHeader h;
    for (std::string* t : {&h.VendorName, &h.InvoiceNumber, &h.InvoiceDate, &h.DueDate, &h.OriginalAmount,
                           &h.CurrentAmount, &h.Payment})
        *t = r.readText();
    h.VendorName = core::padCut(h.VendorName, 25);
    return h;
}

void writeCashHeader(core::WriteStep& step, const core::Session& s, const CashPurchaseHeader& h) {
    step.rewrite(cashHeaderPath(s), encodeCashHeader(h));
}

// --- The document in progress ------------------------------------------------

bool holdsItemLines(const core::Session& s) { return core::fileLength(invoicing::itemLinesPath(s)) > 1; }

CashDocument cashDocument(const core::Session& s) {
    const core::DocumentInProgress d = s.documentInProgress();
    CashDocument c;
    // Set when a cash purchase is in progress but not held by this session. A document of another
    // road sets neither flag, so its item lines are left alone by the functions below.
    c.elsewhere = d.road == core::DocumentRoad::CashPurchase && !d.heldBy(core::DocumentRoad::CashPurchase);
    // A folder of an earlier version records no document: the header tells.
    c.owned = d.heldBy(core::DocumentRoad::CashPurchase) || (!d.road && holdsCashHeader(s));
    return c;
}

namespace {
// The purchase's lines into the shared document, each line's LineReceived
// its quantity's value.
void loadCashLines(core::Session& s) {
    // The quantities must be loaded first, since the loop derives the received amounts from them.
    s.LoadPendingItems(core::DocumentRoad::CashPurchase);
    for (int i = 1; i <= kSlots; ++i)
        s.LineReceived[static_cast<std::size_t>(i)] = single(s.LineQuantity[static_cast<std::size_t>(i)]);
}
} // namespace

CashInProgress takeUpCashPurchase(core::Session& s) {
    // Held until the function returns, so the header, the ownership and the lines are all read
    // from one state of the folder.
    core::DataFolderLock lock(s.root());
    const core::DocumentInProgress d = s.documentInProgress();
    if (!d.openTo(core::DocumentRoad::CashPurchase)) return {};
    CashInProgress c;
    c.header = readCashHeader(s);
    // All three are needed: without a header there is no purchase to resume, and lines that are
    // not owned may be another document's.
    if (c.header && cashDocument(s).owned && holdsItemLines(s)) {
        try {
            loadCashLines(s);
            c.lines = true;
        } catch (const core::RuntimeError& e) {
            // A load that fails partway can leave some slots filled, so they are all cleared. The
            // header is still returned, with the message telling what happened to the lines.
            clearCashDocument(s);
            c.damage = e.message();
        }
    }
    return c;
}

// Plans the end of the purchase and tells whether its lines were owned. With the purchase held
// elsewhere nothing is planned. Otherwise the header is emptied in every case, but the item lines
// only when owned, so ending a cash purchase leaves another road's lines standing.
bool planCashPurchaseEnd(core::WriteStep& step, core::Session& s) {
    const CashDocument c = cashDocument(s);
    if (c.elsewhere) return false;
    if (s.documentInProgress().heldBy(core::DocumentRoad::CashPurchase))
        s.endDocument(step, core::DocumentRoad::CashPurchase);
    if (c.owned) invoicing::emptyItemLines(step, s);
    step.empty(cashHeaderPath(s));
    return c.owned;
}

// Resets the values in memory only; the files are emptied by planCashPurchaseEnd.
void clearCashDocument(core::SharedVariables& v) {
    invoicing::clearLineSlots(v);
    for (int i = 1; i <= kSlots; ++i) v.LineReceived[static_cast<std::size_t>(i)] = 0;
    v.ItemsEnteredFlag = "";
    v.Page1Subtotal = v.Page2Subtotal = 0;
    v.Page1Sum = v.Page2Sum = 0;
    v.SecondPageFlag = "";
    v.ReloadItemsFlag = "";
}

// --- The posting boxes -------------------------------------------------------

std::string currentAmountText(const std::string& original, float payment) {
    // Rounding to cents removes what a single leaves behind when widened: 100 less 30.1 comes to
    // 69.8999996 and is rounded to 69.9.
    return core::generalText(core::toCents(value(original) - static_cast<double>(payment)));
}

PostingBoxes postingBoxes(double items, const std::string& heldPayment, const std::string& original,
                          const std::string& payment) {
    PostingBoxes b;
    b.credit101 = payment;
    b.debit410 = core::generalText(core::toCents(items));
    // The held payment, not the one now in the box, picks the case. Held 80 against items of 100
    // gives 0. Held 110 against items of 100 with an original amount of 120 gives 120 - 100 = 20.
    // With no items the whole payment goes to 512.
    if (value(heldPayment) < items)
        b.debit512 = "0";
    else if (items > 0)
        b.debit512 = core::generalText(core::toCents(value(original) - items));
    else
        b.debit512 = core::generalText(value(payment));
    return b;
}

// --- Add Entry ---------------------------------------------------------------

double cashUnpaid(const CashPurchase& p) {
    // The debits less the cash paid: 100 + 20 - 110 leaves 10. Rounding comes before the test so
    // that a stray fraction of a cent makes no payable, and a payment above the debits counts as
    // 0.
    const double left =
        core::toCents(static_cast<double>(single(p.debit410)) + single(p.debit512) - single(p.credit101));
    return left > 0 ? left : 0;
}

ledger::GlTransaction cashTransaction(const std::string& today, const CashPurchase& p) {
    ledger::GlTransaction t = ledger::newTransaction("DISBURS", core::padCut(today, 11), "VENDOR CASH PURCHASE");
    ledger::setSlot(t, 1, "C", 101, single(p.credit101));
    ledger::setSlot(t, 2, "D", 410, single(p.debit410));
    ledger::setSlot(t, 3, "D", 512, single(p.debit512));
    // Slots 4 to 6 are blanked first because slot 4 may then be overwritten with the unpaid part.
    // In the other order the blank would wipe it out, and the credits would no longer match the
    // debits.
    for (int slot = 4; slot <= 6; ++slot) ledger::setSlot(t, slot, "X", 0, 0);
    if (const double unpaid = cashUnpaid(p); unpaid > 0) ledger::setSlot(t, 4, "C", kPayables, core::toSingle(unpaid));
    return t;
}

std::vector<ledger::BalanceChange> cashBalanceChanges(const CashPurchase& p) {
    using ledger::PostSign;
    // Takes its amounts from the same boxes and the same cashUnpaid as cashTransaction, so
    // balances and transaction agree. A new slot there needs its change here.
    std::vector<ledger::BalanceChange> changes = {{410, single(p.debit410), PostSign::Add},
                                                  {101, single(p.credit101), PostSign::Subtract},
                                                  {512, single(p.debit512), PostSign::Add}};
    if (const double unpaid = cashUnpaid(p); unpaid > 0)
        changes.push_back({kPayables, core::toSingle(unpaid), PostSign::Add});
    return changes;
}

// Meant for a purchase with something left unpaid; planCashPurchase calls it only then, after
// making sure that the invoice number is not blank.
core::VendorOpenItem cashPayableItem(const CashPurchase& p) {
    return core::vendorInvoiceItem(p.entry.InvoiceDate.str(), 0, cashUnpaid(p), single(p.credit101),
                                   core::trimBoth(p.entry.InvoiceNumber.str()), core::trimBoth(p.entry.DueDate.str()));
}

// Plans everything a posted purchase writes, or returns a refusal with the message, its heading
// and the control it concerns. The checks stand ahead of the writes, so a refused purchase does
// not leave half of its changes in the step.
CashPosting planCashPurchase(core::WriteStep& step, core::Session& s, const CashPurchase& p,
                             const ledger::LogRead* shown) {
    s.GoToDataFolder();
    if (p.vendor == 0) return {{}, CashRefusal{"No Vendor Selected", "Vendor Selection Query", "List1"}};

    // Every value is worked out before the first write is planned.
    const ledger::GlTransaction t = cashTransaction(s.todayText(), p);
    const std::vector<ledger::BalanceChange> changes = cashBalanceChanges(p);
    const bool payable = cashUnpaid(p) > 0;
    // The open item carries this number, so a purchase paid in full may leave it blank but one
    // with a remainder may not.
    if (payable && core::trimBoth(p.entry.InvoiceNumber.str()).empty())
        return {{}, CashRefusal{"No Invoice Number For The Amount Left Unpaid", "Cash Purchase Query", "Text8"}};
    const CashDocument document = cashDocument(s);
    if (document.elsewhere)
        return {{}, CashRefusal{core::documentInProgressText(s.documentInProgress()), "Cash Purchase Query", ""}};
    const bool owned = document.owned;
    bool itemised = false;
    if (owned && holdsItemLines(s)) {
        loadCashLines(s);
        // Read after loadCashLines, which brings in the pending lines. Lines that are not owned
        // never get this far, so they change no stock.
        itemised = s.ItemsEnteredFlag.str().substr(0, 3) == "YES";
    }
    masters::StockUpdates stock;
    int vendor = 0;
    core::VendorRecord record;
    if (itemised) {
        const std::vector<masters::StockReceipt> receipts = lineReceipts(s, kSlots);
        std::vector<std::string> numbers;
        // Lines without a quantity change no stock, so their items are not looked up.
        for (const masters::StockReceipt& r : receipts)
            if (r.quantity != 0) numbers.push_back(r.itemNumber);
        stock = masters::receivedStockUpdates(masters::itemsByNumber(s, numbers), receipts);
        // One item whose new quantity is too wide refuses the whole purchase, while nothing has
        // been planned yet.
        if (!stock.misfit.empty())
            return {{},
                    CashRefusal{"The new quantity on hand of item " + stock.misfit + " will not fit in 6 characters",
                                "Quantity Query", ""}};
        vendor = masters::pickedVendor(s, s.VendorKey.str(), p.vendor);
        // Without a vendor record the yearly purchases are skipped and the posting still goes on.
        // The same holds for a purchase without item lines, which never reaches this point.
        if (vendor != 0) {
            record = masters::readVendor(s, vendor);
            if (const int month = monthOf(s.todayText())) {
                // Months count from 1 and the array from 0: a date starting with 12 adds the
                // payment to element 11. The sum is made in double and narrowed once.
                float& purchases = record.PurchasesThisYear[static_cast<std::size_t>(month - 1)];
                purchases = core::toSingle(static_cast<double>(purchases) + value(p.payment));
            }
        }
    }

    // Comes ahead of the other writes because it can still refuse: a full log returns here before
    // stock, vendor or ledger changes are added.
    std::optional<ledger::PlannedAppend> logged =
        ledger::planAppend(step, cashLogPath(s), p.entry, ledger::kMaxCashLogEntries, shown);
    if (!logged) return {{}, CashRefusal{"Cash Purchase Log Full", "Cash Purchase Query", "List1"}};
    for (const auto& [n, r] : stock.records) masters::writeItem(step, s, n, r);
    if (vendor != 0) masters::writeVendor(step, s, vendor, record);
    ledger::postTransaction(step, s, t, changes, ledger::AppendRule::AppendWhenNotEmpty);
    if (payable) core::appendVendorOpenItem(step, s, p.vendor, cashPayableItem(p));
    // Part of the same step as the posting, so the purchase does not stay in progress once it is
    // posted and cannot be taken up and posted again.
    planCashPurchaseEnd(step, s);
    return {std::move(*logged), std::nullopt, owned};
}

// --- The log kept ------------------------------------------------------------

ledger::LogRead readCashLog(const core::Session& s) { return ledger::readLogFile(cashLogPath(s)); }

namespace {

// Turns the ledger's result into this module's own. The log is passed on in both cases, so a
// caller whose pick no longer matches also receives it along with the refusal; position serves
// only the message.
CashLogChange cashLogChange(const core::Session& s, ledger::LogChange change, int position) {
    CashLogChange c;
    c.log = std::move(change.log);
    if (change.pickChanged)
        c.refusal = CashRefusal{ledger::pickChangedText(cashLogPath(s), position), "Entry Choice Query", "List2"};
    return c;
}

} // namespace

CashLogChange planCashLogCorrection(core::WriteStep& step, const core::Session& s, const ledger::LogRead& shown,
                                    int position, const ledger::ExpenseEntry& corrected) {
    return cashLogChange(s, ledger::planLogCorrection(step, cashLogPath(s), shown, position, corrected), position);
}

CashLogChange planCashLogDeletion(core::WriteStep& step, const core::Session& s, const ledger::LogRead& shown,
                                  int position, bool remove) {
    return cashLogChange(s, ledger::planLogDeletion(step, cashLogPath(s), shown, position, remove), position);
}

// --- The printed log ---------------------------------------------------------

void printCashLog(const core::Session& s, plat::Printer& pr) {
    const ledger::ExpenseLog log = ledger::readLog(cashLogPath(s));
    plat::ReportHeading h;
    h.blankLinesBeforeFont = 1;
    h.blankLinesAfterFont = 1;
    h.title = "          Cash purchases entry log for  " + s.todayText();
    h.headings = {{1, "Rec. #"}, {9, "Vendor"}, {30, "Inv. #"}, {51, "Inv. date"},
                  {62, "Due date"}, {74, "Orig. amt."}, {85, "Curr. amt."}};
    // No rule is drawn under the headings; the blank line set next separates them from the rows
    // instead.
    h.ruleLength = 0;
    h.blankLinesAfterHeadings = 1;
    plat::printReportHeading(pr, h);
    // Each entry is one ready-made text placed at column 1, so the heading columns above have to
    // be kept in step with kCashPrintRow by hand. An empty log prints the headings alone.
    for (const ledger::ExpenseEntry& e : log) plat::printReportLine(pr, {{1, ledger::logRow(e, ledger::kCashPrintRow)}});
    pr.endDoc();
}

} // namespace purchasing
