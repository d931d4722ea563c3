// Invoicing: every customer open item is a processed invoice. Each has one
// to eight lines of items at the customer's price level, its shipping or
// discount making the balance the open item's original amount.
// "INVOICE.DAT" lists them in number order; one in F keeps its saved file
// "invoices/<n>.inv" and image "invimgs/<n>.inv" (--invoice-files F, 0 for
// none); S more are saved and not processed ("invoices/<n>.inv" and
// "INVPRINT.DAT"); each customer's item history "custhist/<n>.txt" holds
// what the lines sold, by month, and last year's money; "INVSEQEN.DAT"
// gives the number after the last one. Lines need items: without them the invoices have none and the
// histories stay empty.
#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "core/files.h"
#include "core/numbers.h"
#include "core/open_items.h"
#include "core/recordscan.h"
#include "core/records.h"
#include "core/settings.h"
#include "gendata.h"
#include "item_history.h"
#include "invoicing/customer_history.h"
#include "invoicing/invoice_files.h"
#include "invoicing/form46_customer_open_items.h"
#include "invoicing/invoice_image.h"
#include "invoicing/invoice_list.h"
#include "invoicing/invoice_transactions.h"
#include "masters/customer_files.h"
#include "masters/item_files.h"
#include "masters/price_exceptions.h"
#include "platform/report_layout.h"

namespace gendata {

namespace {

constexpr const char* kNotes[] = {"", "", "", "THANK YOU FOR YOUR ORDER", "NET 30 DAYS", "CALL FOR PICKUP"};

struct Line {
    int item = 0;
    core::ItemRecord record{};
    int quantity = 0;
    float price = 0;
    double extension = 0;
};

int levelOf(const core::CustomerRecord& c) {
    const char l = c.PriceLevel.str()[0];
    return l >= '1' && l <= '9' ? l - '0' : 1;
}

// The lines of invoice `number` for customer c.
std::vector<Line> invoiceLines(const Request& req, long number, const core::CustomerRecord& c) {
    std::vector<Line> out;
    const int items = static_cast<int>(req.value("items"));
    if (items == 0) return out;
    Rng g = recordRng(req.seed, "invoice lines", static_cast<std::uint64_t>(number));
    const int count = g.between(1, 8);
    for (int i = 0; i < count; ++i) {
        Line l;
        l.item = g.between(1, items);
        l.record = generatedItem(req, l.item);
        if (masters::isOpenItemSlot(l.record)) continue;
        l.quantity = g.between(1, 20);
        l.price = l.record.price(levelOf(c));
        l.extension = core::toSingle(static_cast<double>(l.price) * l.quantity);
        out.push_back(l);
    }
    return out;
}

std::string amountText(double v) { return core::formatNumber(v, "0.00"); }

// The invoice as its saved file keeps it: the lines, the subtotal, and the
// shipping or discount that make the balance.
invoicing::SavedInvoice savedInvoice(const core::CustomerRecord& c, long number, const std::string& date,
                                     double balance, const std::vector<Line>& lines, bool processed) {
    invoicing::SavedInvoice inv;
    inv.CustomerName = core::padCut(c.Name.str(), 25);
    inv.Address = c.Address1.str();
    inv.Address2 = c.Address2.str();
    inv.InvoiceDate = date;
    inv.InvoiceNumber = std::to_string(number);
    inv.Salesperson = c.SalesCode.str();
    inv.DeliveryMethod = c.DeliveryMethod.trimmed();
    double subtotal = 0, weight = 0;
    for (const Line& l : lines) {
        invoicing::SavedInvoiceLine s;
        s.ItemNumber = l.record.ItemNumber.str();
        s.Description = l.record.Description.str();
        s.Product = processed ? core::padCut(l.record.ItemNumber.str(), 30) : l.record.ItemNumber.str();
        s.Quantity = processed ? core::padCut(std::to_string(l.quantity), 6) : std::to_string(l.quantity);
        s.UnitPrice = processed ? core::padCut(amountText(l.price), 10) : amountText(l.price);
        s.Extension = processed ? core::padCut(amountText(l.extension), 10) : amountText(l.extension);
        inv.lines.push_back(std::move(s));
        subtotal += l.extension;
        weight += masters::itemNumberValue(l.record.Weight.str()) * l.quantity;
    }
    inv.CustomerNotes = core::padCut(c.Notes.str(), 25);
    inv.SubTotal = amountText(subtotal);
    inv.Shipping = amountText(balance > subtotal ? balance - subtotal : 0);
    inv.Discount = amountText(balance < subtotal ? subtotal - balance : 0);
    inv.SalesTax = "0.00";
    inv.AmountTendered = "0.00";
    inv.BalanceDue = amountText(balance);
    inv.TaxExempt = "0.00";
    inv.Weight = core::formatNumber(core::toSingle(weight), "####.###");
    inv.Terms = c.Terms.str();
    return inv;
}

invoicing::InvoicePage imagePage(const core::Session& s, const core::CustomerRecord& c,
                                 const invoicing::SavedInvoice& inv, const std::string& note) {
    const core::CompanyHeadings h = core::readHeadingsFile(s, 1);
    invoicing::InvoicePage p;
    p.HeadingName = h.CompanyName;
    p.HeadingAddress = h.CompanyAddress;
    p.HeadingCityStateZip = h.CompanyCityStateZip;
    p.HeadingPhone = h.CompanyPhone;
    p.InvoiceDate = inv.InvoiceDate;
    p.InvoiceNumber = inv.InvoiceNumber;
    p.DeliveryMethod = inv.DeliveryMethod;
    p.Salesperson = inv.Salesperson;
    p.CustomerName = inv.CustomerName;
    p.Address1 = inv.Address;
    p.InvoiceNotes = note;
    p.Customer = c;
    int slot = 0;
    for (const invoicing::SavedInvoiceLine& l : inv.lines) {
        invoicing::InvoicePageLine line;
        line.slot = ++slot;
        line.Quantity = l.Quantity;
        line.Description = l.Description;
        line.Product = l.Product.substr(0, 15);  // the image prints the product's first 15 characters
        line.Sku = core::padCut("", 15);
        line.Price = l.UnitPrice;
        line.Extension = l.Extension;
        p.Lines.push_back(std::move(line));
    }
    p.Weight = core::toSingle(core::val(inv.Weight));
    // The totals as order entry works them out for the saved invoice.
    p.Totals = invoicing::invoiceTotals(
        {inv.SubTotal, inv.SalesTax, inv.TaxExempt, inv.Shipping, inv.Discount, inv.AmountTendered},
        invoicing::InvoiceDiscount::fixed(invoicing::savedInvoiceDiscount(
            inv.SubTotal, inv.SalesTax, inv.TaxExempt, inv.Shipping, inv.AmountTendered, inv.BalanceDue)));
    return p;
}

void writeInvoicing(const Request& req, core::Session& s) {
    using C = core::CustomerRecord;
    const int customers = static_cast<int>(req.value("customers"));
    const long every = req.value("invoice-files");
    std::string transactions;
    const fs::path history = masters::customerFolder<C>(s, "custhist");
    for (int n = 1; n <= customers; ++n) {
        const C c = makeCustomer(req, n);
        const std::vector<core::CustomerOpenItem> items = customerOpenItems(req, n);
        std::vector<core::CustomerItemHistoryRecord> records;
        std::map<std::string, std::size_t> at;
        for (std::size_t k = 0; k < items.size(); ++k) {
            const core::CustomerOpenItem& item = items[k];
            const long number = invoiceNumberOf(req, n, static_cast<long>(k + 1));
            const std::vector<Line> lines = invoiceLines(req, number, c);
            // One invoice in ten, none of those kept as files, is a credit.
            const double balance = number % 10 == 7 ? -item.OriginalAmount : item.OriginalAmount;
            transactions += invoicing::encodeInvoiceTransaction({item.InvoiceNumber, item.InvoiceDate,
                                                                 core::padCut(c.Name.str(), 25),
                                                                 amountText(balance), c.SalesCode.str()});
            addToItemHistory(records, at, lines, invoicing::invoiceMonth(item.InvoiceDate),
                             [](const Line& l) { return l.extension; });
            if (every > 0 && number % every == 0) {
                const std::string file = invoicing::savedInvoiceFileName(item.InvoiceNumber);
                const invoicing::SavedInvoice inv =
                    savedInvoice(c, number, item.InvoiceDate, item.OriginalAmount, lines, true);
                invoicing::writeSavedInvoice(s, file, inv);
                invoicing::writeInvoiceImage(s, file, imagePage(s, c, inv, item.StatementNote));
            }
        }
        if (records.empty()) continue;
        // Last year's money, as the year's close left it: most months sold.
        Rng lastYear = recordRng(req.seed, "history last year", static_cast<std::uint64_t>(n));
        for (core::CustomerItemHistoryRecord& r : records)
            for (float& m : r.SalesMoneyLastYear)
                m = lastYear.oneIn(3) ? 0.0f : static_cast<float>(lastYear.between(100, 50000)) / 100.0f;
        core::Bytes bytes;
        for (const auto& r : records) bytes += core::encodeRecord(r);
        writeNewFile(history / core::accountFileName(n, ".txt"), bytes);
    }
    writeNewFile(invoicing::invoiceTransactionsPath(s), transactions);

    // Invoices saved and not yet processed, numbered after the processed ones.
    long next = invoiceNumberOf(req, customers + 1, 1);
    for (long k = 1; k <= req.value("saved-invoices") && customers > 0; ++k, ++next) {
        Rng g = recordRng(req.seed, "saved invoice", static_cast<std::uint64_t>(k));
        const int n = g.between(1, customers);
        const C c = makeCustomer(req, n);
        if (masters::isOpenSlot(c)) continue;
        const std::string date = dateIn2026(g);
        const std::vector<Line> lines = invoiceLines(req, next, c);
        double total = 0;
        for (const Line& l : lines) total += l.extension;
        const invoicing::SavedInvoice inv = savedInvoice(c, next, date, total, lines, false);
        invoicing::writeSavedInvoice(s, invoicing::savedInvoiceFileName(inv.InvoiceNumber), inv);
        invoicing::appendPendingInvoice(s, {inv.InvoiceNumber, date, c.Name.str(), "0", inv.BalanceDue});
    }
    core::writeNextInvoiceNumber(s, std::to_string(next));
}

// --- Facts ------------------------------------------------------------------
// One invoice of 24 lines for the last customer that the look-up by name
// finds and who has no price exceptions: the last 24 items in use (taken
// again from the last when there are fewer), one of each, at the
// customer's price level; no tax, shipping or discount.
bool withoutExceptions(const core::Session& s, int n) { return masters::readPriceExceptions(s, n).entries.empty(); }

// The rows of a list of invoices and the total under it.
void invoiceListFacts(const std::string& name, const std::vector<invoicing::InvoiceListEntry>& entries, FactList& f) {
    std::vector<int> at(entries.size());
    for (std::size_t i = 0; i < at.size(); ++i) at[i] = static_cast<int>(i);
    f.put(name + "S", static_cast<long>(entries.size()));
    f.ends(name, at, [&](int i) { return invoicing::invoiceListRow(entries[static_cast<std::size_t>(i)]); });
    double total = 0;
    for (const invoicing::InvoiceListEntry& e : entries) total += e.BalanceDue;
    f.put(name + "_TOTAL", invoicing::invoiceListTotalText(total));
}

// The screens of the invoice road for customer n (the one of the invoice
// benchmark): the pick of its letter, its open items; the invoice lists;
// the last invoice kept with its image, for the recall's reprint.
void screenFacts(const core::Session& s, const std::vector<core::CustomerRecord>& cs, int n, FactList& f) {
    std::vector<int> ofLetter;
    for (int m = 1; m <= static_cast<int>(cs.size()); ++m) {
        const core::CustomerRecord& c = cs[static_cast<std::size_t>(m - 1)];
        if (n && !masters::isOpenSlot(c) && c.AlphaCode == cs[static_cast<std::size_t>(n - 1)].AlphaCode)
            ofLetter.push_back(m);
    }
    f.put("PICK20_COUNT", static_cast<long>(ofLetter.size()));
    f.put("PICK20_ROW", static_cast<long>(std::find(ofLetter.begin(), ofLetter.end(), n) - ofLetter.begin()));
    f.ends("PICK20", ofLetter, [&](int m) {
        const core::CustomerRecord& c = cs[static_cast<std::size_t>(m - 1)];
        return plat::screenRow({c.Name.str(), plat::blanks(2), c.Address1.str(), plat::blanks(2), c.City.str()});
    });
    const std::vector<core::CustomerOpenItem> items = n ? core::readOpenItems(s, n) : std::vector<core::CustomerOpenItem>{};
    std::vector<int> at(items.size());
    for (std::size_t i = 0; i < at.size(); ++i) at[i] = static_cast<int>(i);
    f.put("OPEN46_COUNT", static_cast<long>(items.size()));
    f.ends("OPEN46", at, [&](int i) { return invoicing::openItemRow(items[static_cast<std::size_t>(i)]); });

    std::vector<invoicing::InvoiceListEntry> invoices, saved;
    std::string recalled;
    for (const invoicing::InvoiceTransaction& t : invoicing::readInvoiceTransactions(s)) {
        invoices.push_back({t.InvoiceNumber, t.InvoiceDate, t.CustomerName, t.BalanceDue});
        if (core::fileExists(invoicing::invoiceImageFolder(s) / invoicing::savedInvoiceFileName(t.InvoiceNumber)))
            recalled = t.InvoiceNumber;
    }
    invoiceListFacts("INVOICE_ROW", invoices, f);
    for (const invoicing::PendingInvoice& p : invoicing::readPendingInvoices(s))
        saved.push_back({std::to_string(static_cast<long>(p.InvoiceNumber)), p.InvoiceDate, p.CustomerName, p.BalanceDue});
    invoiceListFacts("SAVED_ROW", saved, f);
    f.put("RECALL_NUMBER", recalled);
}

void invoicingFacts(const Request&, const core::Session& s, Facts& facts) {
    const std::vector<core::CustomerRecord> cs = storedCustomers(s);
    const std::vector<core::ItemRecord> items = core::readAllRecords<core::ItemRecord>(masters::itemFilePath(s));
    FactList f(facts);
    const int n = lastCustomerFoundByName(cs, &withoutExceptions, s);
    const core::CustomerRecord c = n ? cs[static_cast<std::size_t>(n - 1)] : core::CustomerRecord{};
    f.put("INVOICE_CUSTOMER", c.Name.trimmed());
    f.put("INVOICE_NAME", c.Name.str());
    f.put("INVOICE_ADDRESS", c.Address1.str());
    f.put("INVOICE_CITY", c.City.str());
    f.put("INVOICE_ALPHA", c.AlphaCode.str());
    f.put("INVOICE_LEVEL", c.PriceLevel.str());
    f.put("INVOICE_TERMS", c.Terms.str());
    f.put("INVOICE_COMPANY", c.CompanyNumber.str());
    f.put("INVOICE_DELIVERY", c.DeliveryMethod.trimmed());
    f.put("INVOICE_SALES", c.SalesCode.str());
    std::vector<int> inUse;
    for (int m = 1; m <= static_cast<int>(items.size()); ++m)
        if (!masters::isOpenItemSlot(items[static_cast<std::size_t>(m - 1)])) inUse.push_back(m);
    double subtotal = 0;
    for (std::size_t k = 0; k < 24; ++k) {
        std::string number;
        if (!inUse.empty()) {
            const std::size_t from = inUse.size() > 24 ? inUse.size() - 24 : 0;
            const core::ItemRecord& item =
                items[static_cast<std::size_t>(inUse[from + k % (inUse.size() - from)] - 1)];
            number = item.ItemNumber.trimmed();
            subtotal += core::val(amountText(item.price(levelOf(c))));
        }
        f.put("INVOICE_ITEM_" + std::to_string(k + 1), number);
    }
    const std::string number = " " + core::readNextInvoiceNumber(s);
    f.put("INVOICE_NUMBER", number);
    f.put("INVOICE_BALANCE", amountText(subtotal));
    // Its entry appended to the invoice list.
    const std::string entry = invoicing::encodeInvoiceTransaction(
        {number, "12-17-2026", c.Name.str(), amountText(subtotal), c.SalesCode.str()});
    f.put("INVOICE_DAT_BYTES", static_cast<long>(core::fileLength(invoicing::invoiceTransactionsPath(s))));
    f.put("INVOICE_ENTRY_LENGTH", static_cast<long>(entry.size()));
    f.put("INVOICE_ENTRY", entry);
    screenFacts(s, cs, n, f);
}

} // namespace

Area invoicingArea() {
    return {"invoicing",
            {{"invoice-files", "one processed invoice in F keeps its saved file and image (0: none)", 0, 1000000},
             {"saved-invoices", "invoices saved and not processed (INVPRINT.DAT)", 0, 5000}},
            &writeInvoicing,
            &invoicingFacts};
}

} // namespace gendata
