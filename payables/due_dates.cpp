/*
 * Turns vendor open items into fixed-width rows for the screen and positioned lines for the
 * printer. vendorStatement and forEachDueItem apply the isListedDue test; the row and line
 * functions format whatever they are given. forEachDueItem hands each item to a callback, so a
 * screen listing and a printed one can share the same selection and order. A printout goes
 * heading, lines, total, with the sum kept by the caller.
 */
#include "payables/due_dates.h"

#include "core/numbers.h"
#include "masters/master_files.h"
#include "payables/ap_items.h"
#include "platform/printer.h"
#include "platform/report_layout.h"

namespace payables {

namespace {

constexpr std::size_t kRowWidth = 160;
constexpr const char* kAmountMask = "000000.00";

std::string invoiceNumberText(const core::VendorOpenItem& item) {
    return core::formatText(item.InvoiceNumber, "0000000");
}

// The blanks around the fourth column keep the balance at the same place in both kinds of row. A
// statement takes 7 + 9 + 17 = 33 characters there (an amount such as 000045.50 is 9), a listing 5
// + 15 + 13 = 33.
std::string row(const core::VendorOpenItem& item, std::string_view fourth, std::size_t before, std::size_t after) {
    return plat::screenRow({item.InvoiceDate, plat::blanks(3), invoiceNumberText(item), plat::blanks(4),
                            core::formatNumber(item.OriginalAmount, kAmountMask), plat::blanks(before), fourth,
                            plat::blanks(after), core::formatNumber(item.BalanceDue, kAmountMask), plat::blanks(6),
                            item.DueDate},
                           kRowWidth);
}

} // namespace

// The limit itself is out: a balance of 0.01 is not listed, 0.02 is.
bool isListedDue(const core::VendorOpenItem& item) { return item.BalanceDue != 0 && item.BalanceDue > 0.01; }

std::string statementRow(const core::VendorOpenItem& item) {
    return row(item, core::formatNumber(item.PaymentsToDate, kAmountMask), 7, 17);
}

std::string dueDateRow(const core::VendorOpenItem& item, const core::VendorRecord& vendor) {
    return row(item, std::string_view(vendor.Name.str()).substr(0, 15), 5, 13);
}

VendorStatement vendorStatement(const std::vector<core::VendorOpenItem>& items) {
    VendorStatement st;
    for (const core::VendorOpenItem& item : items) {
        if (!isListedDue(item)) continue;
        st.rows.push_back(statementRow(item));
        st.total += item.BalanceDue;
    }
    return st;
}

void forEachDueItem(const core::Session& s, const std::vector<core::VendorRecord>& vendors,
                    const std::function<void(const core::VendorRecord&, const core::VendorOpenItem&)>& f) {
    // The vendor number is the place in the vector plus 1, so the caller must pass the vendors in
    // record order with the OPEN slots still in; a filtered or sorted vector would pair names with
    // other vendors' files.
    for (std::size_t i = 0; i < vendors.size(); ++i) {
        const core::VendorRecord& v = vendors[i];
        // Skipped before the read, because a slot without a file would otherwise end the listing
        // with FileNotFound.
        if (masters::isOpenSlot(v)) continue;
        for (const core::VendorOpenItem& item :
             requiredVendorItems(s, static_cast<int>(i + 1), core::OpenItemLengthTest::None))
            if (isListedDue(item)) f(v, item);
    }
}

void printDueDateHeading(const core::Session& s, plat::Printer& pr) {
    plat::ReportHeading h;
    h.blankLinesBeforeFont = 1;
    h.fontSize = 9;
    h.blankLinesAfterFont = 1;
    h.title = "                              VENDOR BALANCES AND DUE DATES AS OF " + s.todayText();
    h.blankLinesAfterTitle = 2;
    // Each head after the first starts two columns before its data to make room for the "| ": 13
    // for the number printed at 15, 65 for the balance at 67.
    h.headings = {{1, "INV. DATE"},    {13, "| INV. NUM."},  {27, "| ORIG. AMT."},
                  {42, "| VENDOR NAME"}, {65, "| TOTAL DUE"}, {84, "| DUE DATE "}};
    h.ruleLength = 132;
    plat::printReportHeading(pr, h);
}

void printDueDateLine(plat::Printer& pr, const core::VendorRecord& vendor, const core::VendorOpenItem& item) {
    plat::printReportLine(pr, {{1, item.InvoiceDate},
                               {15, invoiceNumberText(item)},
                               {29, core::formatNumber(item.OriginalAmount, kAmountMask)},
                               {44, std::string(std::string_view(vendor.Name.str()).substr(0, 20))},
                               {67, core::formatNumber(item.BalanceDue, kAmountMask)},
                               {86, item.DueDate}});
}

void printDueDateTotal(plat::Printer& pr, double total) {
    plat::printReportLine(pr, {{1, " "}});
    plat::printReportLine(pr, {{1, " "}});
    plat::printReportLine(pr, {{74, "TOTAL DUE = " + core::formatNumber(total, kAmountMask)}});
}

} // namespace payables
