/*
 * Joins the list of unprocessed orders to their saved order files and uses the result twice, for a
 * search by item number and for a full printout. Both go through forEachListedOrder, which reads
 * the list once, then opens one saved order at a time and hands entry, number and order to a
 * callback. The vendor and date shown come from the list entry, the item lines from the saved
 * order.
 */
#include "purchasing/items_on_order.h"

#include "core/fixedtext.h"
#include "core/numbers.h"
#include "platform/printer.h"
#include "platform/report_layout.h"

namespace purchasing {

namespace {

constexpr std::size_t kKey = 15;

using plat::ReportItem;
void line(plat::Printer& pr, const std::vector<ReportItem>& items) { plat::printReportLine(pr, items); }
void blankLine(plat::Printer& pr) { line(pr, {{1, " "}}); }

// Each listed order with its saved order, in list order; orders whose
// saved file is missing are left out.
template <class F> void forEachListedOrder(const core::Session& s, F&& f) {
    // ToTheEnd is 0 and no size is below it, so even a one-byte list is decoded instead of passing
    // for empty.
    for (const PendingPurchaseOrder& e : readPendingOrders(s, PendingListTest::ToTheEnd)) {
        const double number = pendingOrderNumber(e);
        if (std::optional<SavedPurchaseOrder> po = readSavedOrder(s, number)) f(e, number, *po);
    }
}

} // namespace

// With a five-digit number the vendor starts at column 17 and the date at column 61, for 70
// characters in all.
std::string itemOnOrderLine(const PendingPurchaseOrder& e) {
    std::string out = core::formatNumber(core::val(e.PoNumberText), "00000");
    out.append(11, ' ').append(core::padCut(e.VendorName, 25)).append(19, ' ').append(core::padCut(e.PoDate, 10));
    return out;
}

// Taken from the text as a Double because PoNumber is a Single: 123456789 would become 123456792
// there and name a different file.
double pendingOrderNumber(const PendingPurchaseOrder& e) { return core::val(e.PoNumberText); }

std::vector<ItemOnOrderRow> searchItemsOnOrder(const core::Session& s, std::string_view typed) {
    // Both sides are cut to 15, so a typed text of 18 characters still finds an item stored with
    // its first 15.
    const std::string_view key = typed.substr(0, std::min(typed.size(), kKey));
    std::vector<ItemOnOrderRow> rows;
    forEachListedOrder(s, [&](const PendingPurchaseOrder& e, double number, const SavedPurchaseOrder& po) {
        for (const SavedOrderLine& l : po.lines)
            if (std::string_view(l.ItemNumber).substr(0, std::min(l.ItemNumber.size(), kKey)) == key)
                rows.push_back({itemOnOrderLine(e), number});
    });
    return rows;
}

void printItemsOnOrder(plat::Printer& pr, const core::Session& s, const std::string& today) {
    blankLine(pr);
    pr.fontName = "courier new";
    pr.fontSize = 10;
    blankLine(pr);
    line(pr, {{1, std::string(23, ' ') + "PRINT-OUT OF ITEMS ON ORDER AS OF " + today}});
    blankLine(pr);
    forEachListedOrder(s, [&](const PendingPurchaseOrder& e, double, const SavedPurchaseOrder& po) {
        pr.fontBold = true;
        line(pr, {{3, "PO #:"},
                  {9, core::formatNumber(core::val(e.PoNumberText), "00000")},
                  {20, "VENDOR:"},
                  {28, core::padCut(e.VendorName, 25)},
                  {60, "PO DATE: " + core::padCut(e.PoDate, 10)}});
        blankLine(pr);
        pr.fontBold = false;
        line(pr, {{3, "ITEM #"}, {25, "DESCRIPTION"}, {60, "ON ORDER"}});
        blankLine(pr);
        // Slots without an item are skipped here, though the search can match them. The quantity
        // is cut to 6 because receiving saves it at whatever length it was held.
        for (const SavedOrderLine& l : po.lines)
            if (!l.ItemNumber.empty()) line(pr, {{3, l.ItemNumber}, {25, l.Description}, {62, l.Quantity.substr(0, 6)}});
        line(pr, {{1, std::string(79, '=') + " "}});
    });
    pr.endDoc();
}

} // namespace purchasing
