// Reports: no files of their own (the sales-history close and the 24-month
// histories work on the items, the customers' item histories and the
// vendors the other areas write). Their facts: what the monthly and the
// yearly close leave in a record of each file, and which items and vendors
// the two 24-month printouts print, how many and the first and last.
#include <string>
#include <vector>

#include "core/numbers.h"
#include "core/recordlayouts.h"
#include "core/recordscan.h"
#include "core/session.h"
#include "core/settings.h"
#include "gendata.h"
#include "masters/customer_files.h"
#include "masters/item_files.h"
#include "masters/vendor_files.h"
#include "platform/printer.h"
#include "reports/history_close.h"
#include "reports/customer_sales.h"
#include "reports/history_printout.h"

namespace gendata {

namespace {

// One member's line of record n as the `record` query shows it.
std::string memberLine(std::string_view fileName, const core::Bytes& bytes, int n, std::string_view member) {
    const auto fields = core::describeRecordFields(fileName, bytes, n);
    if (fields)
        for (const std::string& f : *fields)
            if (f.rfind(std::string(member) + "=[", 0) == 0) return f;
    return {};
}

// The line of an entity's block that holds its name, as the printout
// prints it (the first, unless a wide number carried the row on).
std::string blockLine(reports::HistoryMember member, const core::Session& s, const reports::HistoryEntity& e) {
    plat::Printer pr;
    std::string text;
    pr.onJob = [&text](plat::PrintJob&& j) { text = j.text(); };
    reports::HistoryPrintout out(pr, member, s);
    out.heading();
    out.block(e);
    out.end();
    const std::string name = "|" + std::string(e.name.substr(0, 10));
    std::size_t at = 0;
    for (int line = 0; line < 5; ++line) at = text.find('\n', at) + 1;  // past the heading
    while (at < text.size()) {
        const std::size_t end = text.find('\n', at);
        std::string line = text.substr(at, end - at);
        if (line.find(name) != std::string::npos) return line;
        at = end + 1;
    }
    return {};
}

// The customer sales reports: every customer's money by category, one
// month's money (March) of every customer, every customer's item counts.
void customerSalesFacts(const core::Session& s, FactList& f) {
    const int categories = core::readRunOptionsFile(s).CategoriesInUse;
    const std::vector<core::CustomerRecord> customers = masters::readAllCustomers(s);
    long headings = 0, blocks = 0, sections = 0, countLines = 0, monthRows = 0;
    float monthTotal = 0;
    std::string firstRow, lastRow;
    for (int n = 1; n <= static_cast<int>(customers.size()); ++n) {
        const std::string name = customers[static_cast<std::size_t>(n - 1)].Name.str();
        const std::vector<core::CustomerItemHistoryRecord> h =
            core::readAllRecords<core::CustomerItemHistoryRecord>(core::resolveName(
                masters::customerFolder(s, "custhist"), core::accountFileName(n, ".txt")));
        if (!reports::isOpenName(name)) {
            ++sections;
            for (int c = 1; c <= categories; ++c)
                for (const auto& r : h) countLines += reports::isOfCategory(r, c) && reports::yearCount(r) != 0;
        }
        if (reports::isSkippedName(name)) continue;
        ++headings;
        for (int c = 1; c <= categories; ++c) {
            const reports::CategoryMoney m = reports::categoryMoney(h, c, {"a month's sales money of a category", ""});
            blocks += reports::historyTotal(m.thisYear, m.lastYear, "") != 0;
        }
        float march = 0;
        for (const auto& r : h) march += r.SalesMoney[2];
        if (march == 0) continue;
        ++monthRows;
        monthTotal += march;
        lastRow = reports::monthlyMoneyRow(n, name, march);
        if (firstRow.empty()) firstRow = lastRow;
    }
    f.put("CUSTOMER_TOTALS_HEADINGS", headings);
    f.put("CUSTOMER_TOTALS_BLOCKS", blocks);
    f.put("MONTHLY_MONEY_ROWS", monthRows);
    f.put("MONTHLY_MONEY_TOTAL", core::formatNumber(monthTotal, "######.00"));
    f.put("MONTHLY_MONEY_PRINTED_TOTAL", core::formatNumber(monthTotal, "000000.00"));
    f.put("MONTHLY_MONEY_FIRST", firstRow);
    f.put("MONTHLY_MONEY_LAST", lastRow);
    f.put("COUNT_SECTIONS", sections);
    f.put("COUNT_BAR_LINES", sections + countLines);  // each section's heads and item lines
}

void reportsFacts(const Request&, const core::Session& s, Facts& facts) {
    FactList f(facts);
    // The monthly close: the first item's beginning inventory from its on-hand text.
    const core::Bytes items = core::readFileIfPresent(masters::itemFilePath(s)).value_or(core::Bytes());
    const core::Bytes monthly = reports::closedItemFile(masters::itemFilePath(s), items, reports::SalesClose::Monthly);
    f.put("MONTHLY_CLOSE_BEGIN", memberLine("Item.dat", monthly, 1, "BeginInventory"));
    f.put("MONTHLY_CLOSE_RECEIPTS", memberLine("Item.dat", monthly, 1, "Receipts"));
    // The yearly close: the last item's and the last vendor's December last
    // year, the last customer with a history the first month its first
    // record sold in last year: each this year's before.
    const core::Bytes yearly = reports::closedItemFile(masters::itemFilePath(s), items, reports::SalesClose::Yearly);
    const int itemCount = static_cast<int>(items.size() / core::ItemRecord::length);
    f.put("YEARLY_CLOSE_ITEM", itemCount);
    f.put("YEARLY_CLOSE_ITEM_DECEMBER", memberLine("Item.dat", yearly, itemCount, "LastYearMonthSales(12)"));
    const int customers = masters::customerCount(s);
    int withHistory = 0;
    core::Bytes history;
    for (int n = customers; n >= 1 && withHistory == 0; --n) {
        history = core::readFileIfPresent(core::resolveName(masters::customerFolder(s, "custhist"),
                                                            core::accountFileName(n, ".txt")))
                      .value_or(core::Bytes());
        if (history.size() >= core::CustomerItemHistoryRecord::length) withHistory = n;
    }
    f.put("YEARLY_CLOSE_CUSTOMER", withHistory);
    // The first month its first record sold in, last year's after the close.
    std::string month = "SalesMoneyLastYear(1)";
    if (withHistory) {
        const auto first = core::decodeRecord<core::CustomerItemHistoryRecord>(history);
        for (std::size_t m = 0; m < 12; ++m)
            if (first.SalesMoney[m] != 0) {
                month = "SalesMoneyLastYear(" + std::to_string(m + 1) + ")";
                break;
            }
    }
    f.put("YEARLY_CLOSE_HISTORY_MEMBER", month);
    f.put("YEARLY_CLOSE_HISTORY_MONTH",
          withHistory ? memberLine("custhist/1.txt", reports::rolledHistoryFile("custhist/1.txt", history), 1, month) : std::string());
    const core::Bytes vendors = core::readFileIfPresent(masters::vendorFilePath(s)).value_or(core::Bytes());
    const int vendorCount = static_cast<int>(vendors.size() / core::VendorRecord::length);
    f.put("YEARLY_CLOSE_VENDOR", vendorCount);
    f.put("YEARLY_CLOSE_VENDOR_DECEMBER",
          memberLine("VENDOR.dat", reports::rolledVendorFile(masters::vendorFilePath(s), vendors), vendorCount, "PurchasesLastYear(12)"));

    // The company item history: categories 1 to those in use, record order
    // within each, the items whose 24 quantities do not add up to 0.
    const std::vector<core::ItemRecord> records = core::readAllRecords<core::ItemRecord>(masters::itemFilePath(s));
    const int categories = core::readRunOptionsFile(s).CategoriesInUse;
    std::vector<int> printed;
    for (int c = 1; c <= categories; ++c)
        for (int n = 1; n <= static_cast<int>(records.size()); ++n) {
            const core::ItemRecord& r = records[static_cast<std::size_t>(n - 1)];
            if (core::val(r.Category.str()) == c && reports::historyTotal(r.MonthSales, r.LastYearMonthSales, "") != 0)
                printed.push_back(n);
        }
    f.put("ITEM_HISTORY_BLOCKS", static_cast<long>(printed.size()));
    f.ends("ITEM_HISTORY", printed, [&](int n) {
        const core::ItemRecord& r = records[static_cast<std::size_t>(n - 1)];
        return blockLine(reports::HistoryMember::CompanyItems, s,
                         {r.Category.str(), r.Description.str(), r.MonthSales, r.LastYearMonthSales});
    });
    // The vendor purchase history: every vendor whose 24 amounts do not add up to 0.
    const std::vector<core::VendorRecord> vendorRecords = masters::readAllVendors(s);
    std::vector<int> vendorsPrinted;
    for (int n = 1; n <= static_cast<int>(vendorRecords.size()); ++n) {
        const core::VendorRecord& v = vendorRecords[static_cast<std::size_t>(n - 1)];
        if (reports::historyTotal(v.PurchasesThisYear, v.PurchasesLastYear, "") != 0) vendorsPrinted.push_back(n);
    }
    f.put("VENDOR_HISTORY_BLOCKS", static_cast<long>(vendorsPrinted.size()));
    f.ends("VENDOR_HISTORY", vendorsPrinted, [&](int n) {
        const core::VendorRecord& v = vendorRecords[static_cast<std::size_t>(n - 1)];
        const std::string number = core::printedNumber(n);
        return blockLine(reports::HistoryMember::Vendors, s,
                         {number, v.Name.str(), v.PurchasesThisYear, v.PurchasesLastYear});
    });
    customerSalesFacts(s, f);
    salesReportFacts(s, facts);
}

void writeNothing(const Request&, core::Session&) {}

} // namespace

Area reportsArea() { return {"reports", {}, &writeNothing, &reportsFacts}; }

} // namespace gendata
