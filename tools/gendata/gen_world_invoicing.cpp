// The World edition's processed invoices: every open item of a World
// customer in use (actsrecI01, written by gen_world.cpp) is a processed
// invoice of one to eight lines of "ItemI01.dat" at the customer's price
// level, each line taxed at one of the five item tax rates. "INVOICEI01.DAT"
// lists them; one in F (--invoice-files) keeps its saved file in
// invoicesI01 and its image in invimgsI01; each customer's item history in
// custhistI01 holds the lines' quantities and net money by month; each
// invoice's "SALES INVOICE" transaction is in "GLTRANSI01.dat"; and
// "INVSEQENI01.DAT" gives the number after the last one. Written only when
// World customers are asked for, after gen_world.cpp.
#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "core/fixedtext.h"
#include "core/numbers.h"
#include "core/open_items.h"
#include "core/recordscan.h"
#include "core/records.h"
#include "core/settings.h"
#include "gendata.h"
#include "item_history.h"
#include "invoicing/customer_history.h"
#include "invoicing/invoice_files.h"
#include "invoicing/invoice_image.h"
#include "invoicing/invoice_list.h"
#include "invoicing/invoice_processing.h"
#include "invoicing/invoice_transactions.h"
#include "ledger/gl_transactions.h"
#include "masters/customer_files.h"
#include "masters/item_files.h"
#include "masters/price_exceptions.h"

namespace gendata {

namespace {

using W = core::WorldCustomerRecord;

// Percentages, not fractions, so worldInvoiceLines divides by 100. The saved-invoice generator
// keeps the same five in its own kRates, so a change of rates belongs in both.
constexpr float kTaxRates[] = {0, 5, 10, 15, 20};

// One drawn invoice line. No tax rate is kept, because later steps take the tax as total minus
// net.
struct Line {
    core::ItemRecord record{};
    int quantity = 0;
    float price = 0;
    double net = 0, total = 0;  // the net amount and the amount with its tax
};

std::string amountText(double v) { return core::formatNumber(v, "0.00"); }
// Rounds by way of the printed text, so a sum uses exactly the amount that is shown and not a
// double with stray digits behind it.
double cents(double v) { return core::val(amountText(v)); }

// Draws the lines of one invoice from a generator seeded by its number, so they don't depend on
// which invoices were made before. The order of the draws (count, then item, quantity and rate for
// each line) is part of the result: moving one changes the data for the same seed.
std::vector<Line> worldInvoiceLines(const Request& req, long number, const W& c) {
    std::vector<Line> out;
    const int items = static_cast<int>(req.value("items"));
    // Leaves before the draw from 1 to items, which would have no valid range.
    if (items == 0) return out;
    const char l = c.PriceLevel.str()[0];
    // A level that doesn't start with a digit from 1 to 9 counts as level 1.
    const int level = l >= '1' && l <= '9' ? l - '0' : 1;
    Rng g = recordRng(req.seed, "world invoice lines", static_cast<std::uint64_t>(number));
    const int count = g.between(1, 8);
    for (int i = 0; i < count; ++i) {
        Line line;
        line.record = generatedItem(req, g.between(1, items));
        // An open slot is dropped and not drawn again, so count is an upper bound and the list can
        // even come back empty.
        if (masters::isOpenItemSlot(line.record)) continue;
        line.quantity = g.between(1, 20);
        line.price = line.record.price(level);
        line.net = cents(static_cast<double>(line.price) * line.quantity);
        // The tax is worked out on the rounded net and rounded again. For example, 3 at 3.35 give
        // a net of 10.05; at 15 % that is 11.5575, kept as 11.56, so the tax is 1.51.
        line.total = cents(line.net * (1 + g.pick(kTaxRates) / 100.0));
        out.push_back(line);
    }
    return out;
}

// The same invoice in two forms: screen can work out totals for the posting and the image, saved
// is what goes to the file. worldInvoice fills both, and they must agree.
struct Invoice {
    invoicing::InvoiceScreen screen;
    invoicing::SavedInvoice saved;
};

// The invoice as the boxes of order entry and its saved file hold it: the
// balance the open item's original amount, made up by shipping or discount.
Invoice worldInvoice(const W& c, long number, const core::CustomerOpenItem& item, const std::vector<Line>& lines) {
    Invoice out;
    double net = 0, tax = 0, weight = 0;
    invoicing::SavedInvoice& s = out.saved;
    for (const Line& l : lines) {
        invoicing::SavedInvoiceLine row;
        row.ItemNumber = l.record.ItemNumber.str();
        row.Description = l.record.Description.str();
        row.Product = core::padCut(l.record.ItemNumber.str(), 30);
        row.Quantity = core::padCut(std::to_string(l.quantity), 6);
        row.UnitPrice = core::padCut(amountText(l.price), 10);
        // The printed extension includes the tax, while the subtotal below adds up the net
        // amounts, so the extensions add up to subtotal plus sales tax.
        row.Extension = core::padCut(amountText(l.total), 10);
        s.lines.push_back(std::move(row));
        net += l.net;
        tax += l.total - l.net;
        weight += masters::itemNumberValue(l.record.Weight.str()) * l.quantity;
    }
    // The sum is rounded before it is compared with the balance, otherwise binary remainders in
    // the doubles could pass for a tiny shipping charge or discount.
    const double balance = item.OriginalAmount, before = cents(net + tax);
    invoicing::InvoiceScreen& inv = out.screen;
    inv.CustomerName = core::padCut(c.Name.str(), 25);
    inv.Address1 = c.Address1.str();
    inv.Address2 = c.Address2.str();
    inv.InvoiceDate = item.InvoiceDate;
    inv.InvoiceNumber = std::to_string(number);
    inv.Salesperson = c.SalesCode.str();
    inv.DeliveryMethod = c.DeliveryMethod.trimmed();
    inv.CustomerNotes = core::padCut(c.Notes.str(), 25);
    inv.SubTotal = amountText(net);
    inv.SalesTax = amountText(tax);
    // At most one of shipping and discount is above zero. With lines worth 110.00, a balance of
    // 125.00 gives 15.00 shipping, and a balance of 90.00 gives a 20.00 discount. An invoice
    // without lines has its whole balance as shipping.
    inv.Shipping = amountText(balance > before ? balance - before : 0);
    const double discount = balance < before ? before - balance : 0;
    inv.Discount = amountText(discount);
    // The discount is held both as text and as a fixed amount. Both come from the same number and
    // have to change together.
    inv.DiscountState = invoicing::InvoiceDiscount::fixed(discount);
    inv.AmountTendered = "0.00";
    inv.BalanceDue = amountText(balance);
    inv.TaxExempt = "0.00";
    // The saved form copies the finished texts of the screen instead of formatting again, so this
    // block has to stay after the boxes are filled.
    s.CustomerName = inv.CustomerName;
    s.Address = inv.Address1;
    s.Address2 = inv.Address2;
    s.InvoiceDate = inv.InvoiceDate;
    s.InvoiceNumber = inv.InvoiceNumber;
    s.Salesperson = inv.Salesperson;
    s.DeliveryMethod = inv.DeliveryMethod;
    s.CustomerNotes = inv.CustomerNotes;
    s.SubTotal = inv.SubTotal;
    s.Shipping = inv.Shipping;
    s.Discount = inv.Discount;
    s.SalesTax = inv.SalesTax;
    s.AmountTendered = inv.AmountTendered;
    s.BalanceDue = inv.BalanceDue;
    s.TaxExempt = inv.TaxExempt;
    s.Weight = core::formatNumber(core::toSingle(weight), "####.###");
    s.Terms = c.Terms.str();
    return out;
}

// Lays out the image from the saved form's texts and takes only the totals from the screen form,
// so the image shows what the saved file holds.
invoicing::InvoicePage worldImagePage(const core::CompanyHeadings& h, const W& c, const Invoice& inv,
                                      const std::string& note) {
    invoicing::InvoicePage p;
    p.HeadingName = h.CompanyName;
    p.HeadingAddress = h.CompanyAddress;
    p.HeadingCityStateZip = h.CompanyCityStateZip;
    p.HeadingPhone = h.CompanyPhone;
    const invoicing::SavedInvoice& s = inv.saved;
    p.InvoiceDate = s.InvoiceDate;
    p.InvoiceNumber = s.InvoiceNumber;
    p.DeliveryMethod = s.DeliveryMethod;
    p.Salesperson = s.Salesperson;
    p.CustomerName = s.CustomerName;
    p.Address1 = s.Address;
    p.InvoiceNotes = note;
    p.Customer = c;
    int slot = 0;
    for (const invoicing::SavedInvoiceLine& l : s.lines) {
        invoicing::InvoicePageLine line;
        // Slots count from 1.
        line.slot = ++slot;
        line.Quantity = core::trimBoth(l.Quantity);
        line.Description = l.Description;
        line.Product = l.Product.substr(0, 15);
        line.Sku = core::padCut("", 15);
        line.Price = l.UnitPrice;
        line.Extension = l.Extension;
        p.Lines.push_back(std::move(line));
    }
    // Read back from the saved text, so the image carries the weight already rounded to three
    // decimals.
    p.Weight = core::toSingle(core::val(s.Weight));
    // The totals as order entry works them out for the saved invoice.
    p.Totals = inv.screen.totals();
    return p;
}

// Makes the customers and their open items again from the request instead of reading their files,
// then derives every output from the same Invoice so that list, journal, history and images agree.
// The session passed in is unused, as the World files need a session of their own edition.
void writeWorldInvoicing(const Request& req, core::Session&) {
    const int customers = static_cast<int>(req.value("world-customers"));
    if (customers == 0) return;
    core::Session s(req.dir, core::Edition::World);
    const long every = req.value("invoice-files");
    const core::CompanyHeadings headings = core::readHeadingsFile(s, 1);
    const fs::path history = masters::customerFolder<W>(s, "custhist");
    // Both files are gathered in memory over all customers and written once after the loop, in
    // customer order.
    std::string transactions, journal;
    long last = 0;
    for (int n = 1; n <= customers; ++n) {
        const W c = makeWorldCustomer(req, n);
        if (masters::isOpenSlot(c)) continue;
        const std::vector<core::CustomerOpenItem> items = customerOpenItems(req, n);
        // These two start empty for each customer and are carried through all of that customer's
        // invoices, so amounts add up across invoices but never mix between customers.
        std::vector<core::CustomerItemHistoryRecord> records;
        std::map<std::string, std::size_t> at;
        for (std::size_t k = 0; k < items.size(); ++k) {
            const core::CustomerOpenItem& item = items[k];
            const long number = invoiceNumberOf(req, n, static_cast<long>(k + 1));
            // Takes the highest number seen, so the result doesn't rely on numbers rising from
            // customer to customer.
            last = std::max(last, number);
            const std::vector<Line> lines = worldInvoiceLines(req, number, c);
            const Invoice inv = worldInvoice(c, number, item, lines);
            transactions += invoicing::encodeInvoiceTransaction(
                {item.InvoiceNumber, item.InvoiceDate, inv.screen.CustomerName, inv.screen.BalanceDue,
                 c.SalesCode.str()});
            journal += ledger::transactionBytes(
                invoicing::invoicePosting(inv.screen.InvoiceDate, inv.screen.totals()).transaction);
            const int month = invoicing::invoiceMonth(item.InvoiceDate);
            addToItemHistory(records, at, lines, month, [](const Line& l) { return l.net; });
            // The test for zero comes first because the remainder by zero is undefined; zero keeps
            // no files. With 10, invoice 120 is kept and 121 is not.
            if (every > 0 && number % every == 0) {
                const std::string file = invoicing::savedInvoiceFileName(item.InvoiceNumber);
                invoicing::writeSavedInvoice(s, file, inv.saved);
                invoicing::writeInvoiceImage(s, file, worldImagePage(headings, c, inv, item.StatementNote));
            }
        }
        core::Bytes bytes;
        for (const auto& r : records) bytes += core::encodeRecord(r);
        // Written for every customer in use, even with no records, in which case the file is
        // empty.
        writeNewFile(history / core::accountFileName(n, ".txt"), bytes);
    }
    writeNewFile(invoicing::invoiceTransactionsPath(s), transactions);
    writeNewFile(ledger::transactionFilePath(s), journal);
    // With no invoices at all this writes 1. The saved-invoice generator starts from this number
    // or 5001, whichever is higher, so it has to run later.
    core::writeNextInvoiceNumber(s, std::to_string(last + 1));
}

// The World recall screen's list and the last invoice kept with its image.
void worldInvoicingFacts(const Request& req, const core::Session&, Facts& facts) {
    FactList f(facts);
    if (req.value("world-customers") == 0) return;
    core::Session s(req.dir, core::Edition::World);
    std::vector<invoicing::InvoiceListEntry> invoices;
    std::string recalled;
    // Reads the list back from disk, so these facts describe the files as written. Each invoice
    // with an image overwrites recalled, which leaves the last one in file order, or empty text if
    // there is none.
    for (const invoicing::InvoiceTransaction& t : invoicing::readInvoiceTransactions(s)) {
        invoices.push_back({t.InvoiceNumber, t.InvoiceDate, t.CustomerName, t.BalanceDue});
        if (core::fileExists(invoicing::invoiceImageFolder(s) / invoicing::savedInvoiceFileName(t.InvoiceNumber)))
            recalled = t.InvoiceNumber;
    }
    std::vector<int> rows(invoices.size());
    for (std::size_t i = 0; i < rows.size(); ++i) rows[i] = static_cast<int>(i);
    f.put("WORLD_INVOICE_ROWS", static_cast<long>(invoices.size()));
    f.ends("WORLD_INVOICE_ROW", rows,
           [&](int i) { return invoicing::invoiceListRow(invoices[static_cast<std::size_t>(i)]); });
    f.put("WORLD_INVOICE_ROW_TOTAL", invoicing::invoiceListTotalText(invoicing::invoiceListTotal(invoices)));
    f.put("WORLD_RECALL_NUMBER", recalled);

    // The World invoice of 24 lines: the last World customer that the
    // look-up by name finds and who has no price exceptions, one of each of
    // the 24 items of the USA invoice (INVOICE_ITEM_n) at its price level,
    // no rate chosen: its header as the World pick hands it over, its
    // balance and its entry appended to "INVOICEI01.DAT".
    const std::vector<W> cs = masters::readAllCustomers<W>(s);
    std::set<std::string> seen;
    int n = 0;
    for (std::size_t i = 0; i < cs.size(); ++i) {
        const int m = static_cast<int>(i + 1);
        // The insert has to stay first in the condition: it records every name, even of customers
        // that fail the other tests. If customers 3 and 9 share a name, 9 is never chosen, even
        // when 3 has price exceptions.
        if (seen.insert(cs[i].Name.str()).second && !masters::isOpenSlot(cs[i]) &&
            masters::readPriceExceptions(s, m).entries.empty())
            n = m;
    }
    // n counts from 1, and 0 means that no customer qualified; the facts then come from a blank
    // record.
    const W c = n ? cs[static_cast<std::size_t>(n - 1)] : W{};
    const char l = c.PriceLevel.str()[0];
    const int level = l >= '1' && l <= '9' ? l - '0' : 1;
    f.put("WORLD_INVOICE_CUSTOMER", c.Name.trimmed());
    f.put("WORLD_INVOICE_NAME", c.Name.str());
    f.put("WORLD_INVOICE_ADDRESS", c.Address1.str());
    f.put("WORLD_INVOICE_ADDRESS2", c.Address2.str());
    f.put("WORLD_INVOICE_ADDRESS3", c.Address3.str());
    f.put("WORLD_INVOICE_ALPHA", c.AlphaCode.str());
    f.put("WORLD_INVOICE_LEVEL", c.PriceLevel.str());
    f.put("WORLD_INVOICE_NOTES", c.Notes.str());
    f.put("WORLD_INVOICE_TERMS", c.Terms.str());
    f.put("WORLD_INVOICE_COMPANY", c.CompanyNumber.str());
    f.put("WORLD_INVOICE_DELIVERY", c.DeliveryMethod.trimmed());
    f.put("WORLD_INVOICE_SALES", c.SalesCode.str());
    // File length divided by record length gives the number of history records. Without a
    // customer, the file of customer 1 is used.
    f.put("WORLD_INVOICE_HISTORY",
          static_cast<long>(core::fileLength(masters::customerFolder<W>(s, "custhist") /
                                             core::accountFileName(std::max(n, 1), ".txt")) /
                            core::CustomerItemHistoryRecord::length));
    const std::vector<core::ItemRecord> items = core::readAllRecords<core::ItemRecord>(masters::itemFilePath(s));
    // Holds item numbers counted from 1, hence the minus one where items is indexed.
    std::vector<int> inUse;
    for (int m = 1; m <= static_cast<int>(items.size()); ++m)
        if (!masters::isOpenItemSlot(items[static_cast<std::size_t>(m - 1)])) inUse.push_back(m);
    double subtotal = 0;
    if (!inUse.empty()) {
        const std::size_t from = inUse.size() > 24 ? inUse.size() - 24 : 0;
        // Always adds 24 prices. With 30 items in use it takes positions 6 to 29; with 10 it
        // starts again at the first after the tenth. Each price is rounded before it is added, as
        // on a printed line.
        for (std::size_t k = 0; k < 24; ++k)
            subtotal += core::val(amountText(
                items[static_cast<std::size_t>(inUse[from + k % (inUse.size() - from)] - 1)].price(level)));
    }
    const std::string number = " " + core::readNextInvoiceNumber(s);
    f.put("WORLD_INVOICE_NUMBER", number);
    f.put("WORLD_INVOICE_BALANCE", amountText(subtotal));
    // The entry is only encoded here, not written. The present file length plus the entry length
    // gives the size to expect once it is appended.
    const std::string entry = invoicing::encodeInvoiceTransaction(
        {number, "12-17-2026", c.Name.str(), amountText(subtotal), c.SalesCode.str()});
    f.put("WORLD_INVOICE_DAT_BYTES", static_cast<long>(core::fileLength(invoicing::invoiceTransactionsPath(s))));
    f.put("WORLD_INVOICE_ENTRY_LENGTH", static_cast<long>(entry.size()));
    f.put("WORLD_INVOICE_ENTRY", entry);
}

} // namespace

// Adds no options of its own; it works from world-customers, items and invoice-files.
Area worldInvoicingArea() {
    return {"world-invoicing", {}, &writeWorldInvoicing, &worldInvoicingFacts};
}

} // namespace gendata
