/*
 * Turns the entry screen's boxes and the shared line slots into a printed page, a saved order, a
 * vendor open item and a deposit posting. The checks come first and give a refusal or nothing.
 * Planning then builds the page and adds the file writes to the caller's step, and printing needs
 * nothing but the returned page. Clearing the order wipes the shared variables that the page and
 * the saved order are copied from, so it must come after both are made.
 */
#include "purchasing/po_print_save.h"

#include <algorithm>

#include "core/files.h"
#include "core/fixedtext.h"
#include "core/numbers.h"
#include "core/settings.h"
#include "invoicing/invoice_files.h"
#include "invoicing/invoice_print.h"
#include "platform/printer.h"
#include "platform/report_layout.h"

namespace purchasing {

namespace {

constexpr int kSlots = 24;
constexpr int kBodyLines = 33;
constexpr int kRuleLength = 149;
constexpr const char* kAmount = "#####.00";
constexpr const char* kTitle = "     *****  Purchase Order  ***** ";
constexpr const char* kPoweredBy = "Powered by Corvex8 Accounting Software";

bool isYes(const core::FixedText<1>& flag) { return flag.str()[0] == 'Y'; }

std::string first(const std::string& text, std::size_t n) { return text.substr(0, std::min(n, text.size())); }

float single(const std::string& box) { return core::toSingle(core::val(box)); }

} // namespace

bool savedOrderShown(const core::SharedVariables& v) { return isYes(v.SavedPoShownFlag); }

bool poNumberUsed(const core::Session& s, double number) {
    // The saved file is looked for first, so the pending list is read only when there is none.
    if (core::fileExists(savedOrderPath(s, number))) return true;
    // Whole numbers of up to 7 digits lie below 16,777,216, the limit to which a Single holds each
    // one exactly, so the == below cannot confuse two neighbouring order numbers.
    const float n = core::toSingle(number);
    for (const PendingPurchaseOrder& e : readPendingOrders(s, PendingListTest::List))
        if (e.PoNumber == n) return true;
    return false;
}

namespace {
const PoRefusal kNoNumber{"No PO Number", "PO Number Query", "Text7"};
}

std::optional<PoRefusal> checkPrintAndSave(const core::Session& s, const PurchaseOrderScreen& po) {
    if (core::val(po.PoNumber) <= 0) return kNoNumber;
    // A shown order already has its file and its number, so the remaining checks, the used-number
    // one above all, would refuse every reprint.
    if (savedOrderShown(s)) return std::nullopt;
    // The number an order is saved and listed under: a whole number, as an invoice's.
    if (!core::documentNumber(po.PoNumber)) return kNoNumber;
    if (s.VendorKey.trimmed().empty() || po.vendorRecord == 0)
        return PoRefusal{"No Vendor Chosen", "Vendor Choise Query", ""};
    return checkUnsavedOrderNumber(s, po);
}

std::optional<PoRefusal> checkUnsavedOrderNumber(const core::Session& s, const PurchaseOrderScreen& po) {
    const double number = core::val(po.PoNumber);
    // Both tests are repeated here because this check can also be called by itself, without the
    // ones in checkPrintAndSave.
    if (number <= 0 || !core::documentNumber(po.PoNumber)) return kNoNumber;
    if (poNumberUsed(s, number)) return PoRefusal{"PO Number Already Used", "PO Number Query", "Text7"};
    return std::nullopt;
}

// --- The printed order -----------------------------------------------------------

PurchaseOrderPage purchaseOrderPage(const core::SharedVariables& v, const PurchaseOrderScreen& po) {
    PurchaseOrderPage p;
    p.HeadingName = v.HeadingName;
    p.HeadingAddress = v.HeadingAddress;
    p.HeadingCityStateZip = v.HeadingCityStateZip;
    p.HeadingPhone = v.HeadingPhone;
    p.PoDate = po.PoDate;
    p.PoNumber = po.PoNumber;
    p.DeliveryMethod = po.DeliveryMethod;
    p.VendorName = v.VendorKey.str();
    p.VendorPhone = v.CurrentCustomer.Phone.str();
    p.VendorFax = po.Fax;
    p.VendorTerms = v.CurrentCustomer.Terms.str();
    p.Address = po.Address;
    p.CityStateZip = po.CityStateZip;
    // The slots count from 1, and the clamp keeps the loop within the 24 an order can have,
    // whatever count the screen gives.
    const int n = std::clamp(po.lineCount, 0, kSlots);
    for (int i = 1; i <= n; ++i) {
        const std::string& quantity = v.LineQuantity[static_cast<std::size_t>(i)];
        // "0" and a text with no leading number are left out, while "-2" stays in.
        if (quantity.empty() || core::val(quantity) == 0) continue;
        const auto at = static_cast<std::size_t>(i);
        // The cuts keep the columns apart: a product of 15 from column 11 ends at 25, before the
        // description at 30, which with 23 characters ends at 52, before the SKU at 55.
        p.Lines.push_back({quantity, first(v.LineFoundItem[at], 15), first(v.LineDescription[at], 23),
                           v.LineSku[at].str(), core::val(v.LinePrice[at]), core::val(v.LineExtension[at])});
    }
    p.SubTotal = core::val(po.SubTotal);
    p.Shipping = core::val(po.Shipping);
    p.DiscountAmount = core::val(po.DiscountAmount);
    p.DiscountPercent = core::val(po.DiscountPercent);
    p.DiscountPercentText = po.DiscountPercent;
    p.Deposit = single(po.Deposit);
    p.BalanceDue = core::val(po.BalanceDue);
    return p;
}

namespace {

using plat::ReportItem;

void line(plat::Printer& pr, std::vector<ReportItem> items) { plat::printReportLine(pr, items); }
void blankLine(plat::Printer& pr) { line(pr, {{1, " "}}); }
// Sets size 10 and no bold for itself and leaves them set, so the text after a rule prints that
// way too.
void rule(plat::Printer& pr) {
    pr.fontSize = 10;
    pr.fontBold = false;
    line(pr, {{1, std::string(kRuleLength, '=')}});
}
std::string money(double v) { return core::formatNumber(v, kAmount); }

void printTotals(plat::Printer& pr, const PurchaseOrderPage& p) {
    // Without any of these the subtotal would only repeat the balance due, so the whole block is
    // skipped. The deposit is tested against 0 rather than above it, so a negative one still
    // shows.
    if (!(p.Shipping > 0 || p.DiscountAmount > 0 || p.DiscountPercent > 0 || p.Deposit != 0)) return;
    line(pr, {{57, "SUBTOTAL:"}, {82, money(p.SubTotal)}});
    if (p.Shipping > 0) line(pr, {{57, "SHIPPING:"}, {82, money(p.Shipping)}});
    if (p.DiscountAmount > 0) line(pr, {{57, "DISCOUNT $:"}, {82, money(p.DiscountAmount)}});
    if (p.DiscountPercent > 0) line(pr, {{57, "DISCOUNT %:"}, {82, p.DiscountPercentText}});
    if (p.Deposit != 0) line(pr, {{57, "DEPOSIT:"}, {82, core::formatNumber(p.Deposit, kAmount)}});
    line(pr, {{82, "========="}});
}

} // namespace

void printPurchaseOrder(plat::Printer& pr, const PurchaseOrderPage& p) {
    pr.fontName = "courier new";
    // The first two lines in the size and style the printer has now.
    blankLine(pr);
    blankLine(pr);
    pr.fontSize = 14;
    pr.fontBold = true;
    line(pr, {{17, kTitle}});
    pr.fontBold = false;
    pr.fontSize = 8;
    pr.fontItalic = true;
    line(pr, {{42, kPoweredBy}});
    line(pr, {{49, invoicing::kSupportLine}});
    pr.fontItalic = false;
    pr.fontSize = 10;
    for (int i = 0; i < 4; ++i) blankLine(pr);

    // The company and the order.
    pr.fontBold = true;
    // The name is printed apart from the date so that bold can be switched off between them.
    pr.tab(1).text(p.HeadingName);
    pr.fontBold = false;
    line(pr, {{63, "DATE: "}, {0, p.PoDate}});
    line(pr, {{1, p.HeadingAddress}});
    line(pr, {{1, p.HeadingCityStateZip}});
    line(pr, {{1, p.HeadingPhone}, {62, " P.O. # : "}, {0, p.PoNumber}});
    rule(pr);

    // The vendor.
    line(pr, {{1, "VENDOR:"}, {50, "DELIVERY: "}, {0, p.DeliveryMethod}});
    line(pr, {{1, core::padCut(p.VendorName, 25)}, {50, "PHONE #: "}, {0, p.VendorPhone}});
    line(pr, {{1, p.Address}, {50, "FAX #: "}, {0, p.VendorFax}});
    line(pr, {{1, p.CityStateZip}});
    rule(pr);
    line(pr, {{1, "TERMS: "}, {0, p.VendorTerms}});
    rule(pr);
    blankLine(pr);

    // The lines.
    line(pr, {{1, "QUANT:"}, {11, "PRODUCT:"}, {30, "DESCRIPTION:"}, {55, "SKU:"}, {76, "COST:"}, {87, "EXTENSION:"}});
    line(pr, {{1, "------"},
              {11, "----------------"},
              {30, "--------------------"},
              {55, "---------------"},
              {76, "--------"},
              {87, "----------"}});
    for (const PurchaseOrderPageLine& l : p.Lines)
        line(pr, {{1, l.Quantity},
                  {11, l.Product},
                  {30, l.Description},
                  {55, core::padCut(l.Sku, 15)},
                  {76, money(l.Cost)},
                  {87, money(l.Extension)}});
    // Fills the body to a fixed height, so the rule below falls on the same row for each order: 5
    // item lines get 28 blank ones, and a full 24 get 9.
    for (int i = static_cast<int>(p.Lines.size()); i < kBodyLines; ++i) blankLine(pr);
    rule(pr);
    blankLine(pr);

    // The totals and the balance due.
    printTotals(pr, p);
    // The balance is the figure from the screen's box; it is not worked out again from the totals
    // above it.
    line(pr, {{1, "ORDER PLACED BY: ____________________________X"}, {57, "TOTAL NET DUE:"}, {82, money(p.BalanceDue)}});
    rule(pr);
    pr.endDoc();
}

// --- The files --------------------------------------------------------------------

SavedPurchaseOrder savedOrderOf(const core::SharedVariables& v, const PurchaseOrderScreen& po) {
    SavedPurchaseOrder out;
    out.VendorName = v.VendorKey.str();
    out.Address = po.Address;
    out.CityStateZip = po.CityStateZip;
    out.VendorInvoiceNumber = po.VendorInvoiceNumber;
    out.DeliveryMethod = po.DeliveryMethod;
    out.PoDate = po.PoDate;
    out.PoNumber = po.PoNumber;
    const int n = std::clamp(po.lineCount, 0, kSlots);
    for (int i = 1; i <= n; ++i) {
        const auto at = static_cast<std::size_t>(i);
        out.lines.push_back({v.LineItemNumber[at].str(), v.LineDescription[at], v.LineFoundItem[at],
                             v.LineQuantity[at], v.LinePrice[at], v.LineExtension[at]});
    }
    out.Notes = po.Notes;
    out.DueDate = po.DueDate;
    out.SubTotal = po.SubTotal;
    out.Shipping = po.Shipping;
    out.DiscountDollars = po.DiscountAmount;
    out.DiscountPercent = po.DiscountPercent;
    out.Deposit = po.Deposit;
    out.BalanceDue = po.BalanceDue;
    return out;
}

core::VendorOpenItem orderOpenItem(const PurchaseOrderScreen& po) {
    const double subtotal = core::val(po.SubTotal), shipping = core::val(po.Shipping);
    // The percentage is taken on subtotal plus shipping, before the money discount comes off. With
    // 100, 10, a discount of 5 and 10 percent this gives 110 - 5 - 11 = 94. The deposit is passed
    // on separately and does not lower this total.
    const double total = subtotal + shipping - core::val(po.DiscountAmount) -
                         (subtotal + shipping) * core::val(po.DiscountPercent) / 100;
    return core::purchaseOrderItem(po.PoDate, single(po.PoNumber), total, single(po.Deposit));
}

PoPosting depositPosting(std::string_view date, float deposit) {
    PoPosting p{ledger::newTransaction("GENJOUR", core::padCut(date, 11), "VENDOR DEPOSIT"), {}};
    // Every slot is blanked before two are filled; done afterwards, this would wipe the debit and
    // the credit. This kSlots is the ledger's own, not the 24 order lines.
    for (int slot = 1; slot <= ledger::kSlots; ++slot) ledger::setSlot(p.transaction, slot, " ", 0, 0);
    ledger::setSlot(p.transaction, 1, "D", 109, deposit);
    ledger::setSlot(p.transaction, 3, "C", 101, deposit);
    // Both changes carry the same positive amount and the sign gives the direction, so the journal
    // slots and the balances come from one figure.
    p.changes = {{109, deposit, ledger::PostSign::Add}, {101, deposit, ledger::PostSign::Subtract}};
    return p;
}

PurchaseOrderPage planPrintAndSave(core::WriteStep& step, core::Session& s, const PurchaseOrderScreen& po) {
    // Must run before the page is built, since the page copies the heading lines out of the
    // session.
    s.ReadHeadings();
    s.ReadRunOptions();
    const PurchaseOrderPage page = purchaseOrderPage(s, po);
    if (!savedOrderShown(s)) {
        const float number = single(po.PoNumber);
        const float deposit = single(po.Deposit);
        // Everything is worked out before the first write is planned.
        const core::VendorOpenItem item = orderOpenItem(po);
        const SavedPurchaseOrder saved = savedOrderOf(s, po);
        const double balance = core::val(po.BalanceDue);

        // When numbers are typed by hand the counter is left alone. Otherwise order 1042 sets it
        // to 1043, the number as read from the box plus 1.
        if (!core::numbersTypedByHand(s.PoNumberingSetting))
            core::writeNextPoNumber(step, s, core::toSingle(static_cast<double>(number) + 1));
        writeSavedOrder(step, s, core::val(po.PoNumber), saved);
        core::appendVendorOpenItem(step, s, po.vendorRecord, item);
        // Lists the order with the deposit and balance taken above, and runs for any deposit, zero
        // and negative included.
        appendPendingOrder(step, s, {po.PoNumber, po.PoDate, s.VendorKey.str(), deposit, balance});
        // The ledger is touched for a deposit above 0 only; one of 0 or less leaves the journal
        // and both account balances out of the step.
        if (deposit > 0) {
            const PoPosting posting = depositPosting(po.PoDate, deposit);
            ledger::postTransaction(step, s, posting.transaction, posting.changes);
        }
    }
    // Outside the test above, so a reprinted order empties the work files as well.
    emptyWorkFiles(step, s);
    s.GoToDataFolder();
    return page;
}

// Changes shared memory only and plans no write, so it needs no step. Once it has run,
// savedOrderShown answers no, because the flag it reads is blank.
void clearOrderInProgress(core::SharedVariables& v) {
    v.DocumentTotal = 0;
    v.Page1Subtotal = 0;
    v.Page2Subtotal = 0;
    v.PendingBalance = 0;
    v.PoDeposit = 0;
    v.OpenItem.PoNumber = 0;
    v.OpenItem.BalanceDue = 0;
    v.OpenItem.PaymentsToDate = 0;
    for (core::FixedText<3>* f : {&v.ItemsEnteredFlag, &v.SecondPageFlag, &v.ReloadItemsFlag}) *f = "";
    for (core::FixedText<1>* f : {&v.ReviewSavedPoFlag, &v.SavedPoShownFlag, &v.ItemsReviewedFlag, &v.NewPoFlag})
        *f = "";
    v.SavedPoFileName.clear();
    v.OpenItem.DueDate.clear();
    v.VendorKey = "";
    v.CurrentCustomer.Address1 = "";
    v.CurrentCustomer.City = "";
    v.CurrentCustomer.Notes = "";
    invoicing::clearLineSlots(v);
    // Clears slots 1 to 24 of the two arrays handled here; element 0 is not touched, as the order
    // lines count from 1.
    for (int i = 1; i <= kSlots; ++i) {
        v.SavedLineItemNumber[static_cast<std::size_t>(i)].clear();
        v.LineReceived[static_cast<std::size_t>(i)] = 0;
    }
}

} // namespace purchasing
