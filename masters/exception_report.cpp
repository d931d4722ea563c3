/*
 * Lists customers in record or letter order and prints the price exceptions of a range of them.
 * Both jobs start from listedCustomers, which reduces either edition's records to name and alpha
 * code, so the rest does not depend on the record type. The report first collects each customer's
 * exceptions in memory and only then drives the printer, one printCustomer call per customer.
 */
#include "masters/exception_report.h"

#include <algorithm>

#include "core/fixedtext.h"
#include "core/numbers.h"
#include "masters/customer_files.h"
#include "masters/lists_records.h"
#include "masters/master_files.h"
#include "masters/price_exceptions.h"
#include "platform/printer.h"
#include "platform/report_layout.h"

namespace masters {

namespace {

// Files longer than this have a block in the report.
constexpr std::uintmax_t kPrintedFrom = 10;

const std::string& rule() {
    static const std::string r = std::string(96, '-') + " ";
    return r;
}

// One positive amount or a non-blank SKU is enough to print an entry; an entry with zero amounts
// and a blank SKU is skipped.
bool printsEntry(const CustomerPriceException& e) {
    return e.newPrice() > 0 || e.ssp() > 0 || e.SKU.find_first_not_of(' ') != std::string::npos;
}

// The name and alpha code of every customer of the edition's file, in file order.
struct ListedCustomer {
    std::string name, alpha;
};
// Open slots are kept, so element i is customer i + 1; callers rely on this to turn positions into
// customer numbers.
std::vector<ListedCustomer> listedCustomers(const core::Session& s) {
    return withCustomerRecord(s, [&]<class R>(std::type_identity<R>) {
        std::vector<ListedCustomer> out;
        for (const R& c : readAllCustomers<R>(s)) out.push_back({c.Name.str(), c.AlphaCode.str()});
        return out;
    });
}

struct ReportCustomer {
    int number = 0;
    std::string name;
    bool hasBlock = false;
    std::vector<CustomerPriceException> entries;
};

// The headings depend on hasBlock alone, so a customer whose entries all fail printsEntry still
// gets them. The closing rule is printed in either case.
void printCustomer(plat::Printer& pr, const ReportCustomer& c) {
    if (c.hasBlock) {
        plat::printReportLine(pr, {{0, "CUSTOMER NUMBER = " + core::printedNumber(c.number) + "   " + c.name}});
        plat::printReportLine(pr, {{0, " "}});
        plat::printReportLine(
            pr, {{0, "DESCRIPTION                       ITEM #           NEW PRICE            SSP            SKU"}});
        plat::printReportLine(
            pr, {{0, "-----------                       ------           ---------           -----     ----------------"}});
        for (const CustomerPriceException& e : c.entries) {
            if (!printsEntry(e)) continue;
            // Cutting the description to 24 characters from position 1 keeps it clear of the item
            // number at 35.
            plat::printReportLine(pr, {{1, e.Description.substr(0, 24)},
                                       {35, e.ItemNumber},
                                       {53, core::formatNumber(e.newPrice(), "####.00")},
                                       {72, core::formatNumber(e.ssp(), "####.00")},
                                       {82, e.SKU}});
        }
    }
    plat::printReportLine(pr, {{0, rule()}});
}

} // namespace

// With 3 and 2 blanks, alpha "A" and number 7 the row is "A", three blanks, "0007", two blanks and
// the name, 35 characters in all.
std::string exceptionCustomerRow(const std::string& alpha, int number, const std::string& name, int afterAlpha,
                                 int afterNumber) {
    return core::padCut(alpha, 1) + plat::blanks(static_cast<std::size_t>(afterAlpha)) +
           core::formatNumber(number, "0000") + plat::blanks(static_cast<std::size_t>(afterNumber)) +
           core::padCut(name, 25);
}

std::vector<std::string> exceptionCustomerRows(core::Session& s, bool alphaOrder, int afterAlpha, int afterNumber) {
    // The letters must be loaded into the session before the passes below compare against them.
    if (alphaOrder) readAlphaOrderLetters(s);
    const std::vector<ListedCustomer> all = listedCustomers(s);
    std::vector<std::string> out;
    auto add = [&](std::size_t i) {
        out.push_back(exceptionCustomerRow(all[i].alpha, static_cast<int>(i + 1), all[i].name, afterAlpha, afterNumber));
    };
    if (!alphaOrder) {
        for (std::size_t i = 0; i < all.size(); ++i) add(i);
        return out;
    }
    // Each pass walks all customers again, so those sharing a letter stay in record order. Pass
    // numbers index the letter table directly from 1, and a letter standing twice in the table
    // would list its customers twice.
    for (int pass = 1; pass <= 26; ++pass) {
        const core::FixedText<1>& letter = s.AlphaOrderLetters[static_cast<std::size_t>(pass)];
        for (std::size_t i = 0; i < all.size(); ++i)
            if (!isOpenSlot(std::string_view(all[i].name)) && all[i].alpha == letter.str()) add(i);
    }
    return out;
}

void printExceptionReport(core::Session& s, plat::Printer& pr, int from, int to) {
    const std::vector<ListedCustomer> all = listedCustomers(s);
    // The range is clamped to the file: 0 to 9999 with 120 customers becomes 1 to 120. If from is
    // above to, the loop does not run and only the report heading prints.
    const int first = std::max(from, 1), last = std::min(to, static_cast<int>(all.size()));
    // Everything is gathered before the first printer call, so an exception file that fails to
    // read stops the report with no half-printed job.
    std::vector<ReportCustomer> customers;
    for (int n = first; n <= last; ++n) {
        PriceExceptionFile f = readPriceExceptions(s, n);
        ReportCustomer c;
        c.number = n;
        c.name = all[static_cast<std::size_t>(n - 1)].name;
        // Strictly longer: 10 bytes gives no block, 11 bytes does.
        c.hasBlock = f.length > kPrintedFrom;
        if (c.hasBlock) c.entries = std::move(f.entries);
        customers.push_back(std::move(c));
    }

    pr.text(" ").endLine();
    pr.fontName = "courier new";
    pr.fontSize = 10;
    plat::printReportLine(pr, {{0, "            PRINT-OUT OF CUSTOMER PRICE, SSP, SKU'S AS OF " + s.todayShort()}});
    plat::printReportLine(pr, {{0, rule()}});
    plat::printReportLine(pr, {{0, " "}});
    for (const ReportCustomer& c : customers) printCustomer(pr, c);
    pr.endDoc();
    // Leaves the session in its data folder; a throw earlier in the function skips this.
    s.GoToDataFolder();
}

} // namespace masters
