// The World edition's saved invoices: S invoices saved and not processed,
// each in "invoicesI01/<n>.inv" with its entry in "INVPRINTI01.DAT",
// numbered from 5001 or after the processed invoices of
// gen_world_invoicing.cpp, for World customers in use at their price levels,
// each line taxed at one of the five item tax rates (its extension the
// line's total with its tax, the sales tax the sum of the line taxes);
// "INVSEQENI01.DAT" gives the number after them. Written through the
// invoice file functions and the World tax arithmetic the screens use.
// Its facts cover the World order entry's new invoice for one customer
// (its header, a line taxed at 10 %, 24 lines and their totals, Save) and
// the recall of the last saved invoice.
#include <algorithm>

#include "core/numbers.h"
#include "core/records.h"
#include "core/session.h"
#include "core/settings.h"
#include "gendata.h"
#include "invoicing/invoice_files.h"
#include "masters/customer_files.h"
#include "masters/exception_entry.h"
#include "masters/item_files.h"
#include "masters/price_exceptions.h"
#include "world/line_taxes.h"

namespace gendata {

namespace {

using W = core::WorldCustomerRecord;

constexpr long kFirstNumber = 5001;
constexpr float kRates[] = {0, 5, 10, 15, 20};  // the rates the World area writes

std::string money(double v) { return core::formatNumber(v, "######.00"); }

// A line of `quantity` of item `item` at the customer's level, taxed at `rate`.
struct TaxedLine {
    core::ItemRecord item;
    std::string quantity, price;
    world::RateChoice choice;
};
TaxedLine taxedLine(const core::ItemRecord& item, const W& c, int quantity, float rate) {
    TaxedLine l{item, std::to_string(quantity), money(0), {}};
    l.price = core::formatNumber(masters::exceptionLevelPrice(item, c.PriceLevel.str()), ".00");
    l.choice = world::chooseRate(world::entryRate(world::rateEntry(rate)), l.quantity, l.price);
    return l;
}

// The saved file of an invoice of these lines, as Save writes it.
invoicing::SavedInvoice savedWorldInvoice(const W& c, long number, const std::string& date,
                                          const std::vector<TaxedLine>& lines) {
    invoicing::SavedInvoice inv;
    inv.CustomerName = core::padCut(c.Name.str(), 25);
    inv.Address = c.Address1.str();
    inv.Address2 = c.Address2.str();
    inv.InvoiceDate = date;
    inv.InvoiceNumber = " " + std::to_string(number);
    inv.Salesperson = c.SalesCode.str();
    inv.DeliveryMethod = c.DeliveryMethod.trimmed();
    double net = 0, tax = 0, weight = 0;
    for (const TaxedLine& l : lines) {
        invoicing::SavedInvoiceLine s;
        s.ItemNumber = l.item.ItemNumber.str();
        s.Description = l.item.Description.str();
        s.Product = l.item.ItemNumber.str();
        s.Quantity = l.quantity;
        s.UnitPrice = l.price;
        s.Extension = l.choice.extension;
        inv.lines.push_back(std::move(s));
        net += l.choice.net;
        tax += world::lineTax(l.choice.extension, l.choice.net);
        weight += core::val(l.item.Weight.str()) * core::val(l.quantity);
    }
    inv.CustomerNotes = core::padCut(c.Notes.str(), 25);
    inv.SubTotal = money(net);
    inv.SalesTax = core::formatNumber(core::toSingle(tax), "#####.00");
    inv.BalanceDue = money(net + core::toSingle(tax));
    inv.Weight = core::formatNumber(core::toSingle(weight), "####.###");
    inv.Terms = c.Terms.str();
    return inv;
}

bool isStoredWorldCustomer(const core::Session& s, int n, const W& c) {
    return !masters::isOpenSlot(c) && masters::findCustomerByName<W>(s, c.Name.str()) == n;
}

void writeWorldInvoices(const Request& req, core::Session&) {
    const long saved = req.value("world-saved-invoices");
    const int customers = static_cast<int>(req.value("world-customers"));
    const int items = static_cast<int>(req.value("items"));
    if (saved == 0 || customers == 0 || items == 0) return;
    core::Session s(req.dir, core::Edition::World);
    // Numbered after the processed invoices when there are any.
    long number = std::max(kFirstNumber, static_cast<long>(core::val(core::readNextInvoiceNumber(s))));
    for (long k = 1; k <= saved; ++k) {
        Rng g = recordRng(req.seed, "world saved invoice", static_cast<std::uint64_t>(k));
        const W c = makeWorldCustomer(req, g.between(1, customers));
        if (masters::isOpenSlot(c)) continue;
        std::vector<TaxedLine> lines;
        const int count = g.between(1, 24);
        for (int i = 0; i < count; ++i) {
            const core::ItemRecord item = generatedItem(req, g.between(1, items));
            if (masters::isOpenItemSlot(item)) continue;
            lines.push_back(taxedLine(item, c, g.between(1, 20), g.pick(kRates)));
        }
        const std::string date = dateIn2026(g);
        const invoicing::SavedInvoice inv = savedWorldInvoice(c, number, date, lines);
        invoicing::writeSavedInvoice(s, invoicing::savedInvoiceFileName(inv.InvoiceNumber), inv);
        invoicing::appendPendingInvoice(s, {inv.InvoiceNumber, date, c.Name.str(), "", inv.BalanceDue});
        ++number;
    }
    core::writeNextInvoiceNumber(s, std::to_string(number));
}

// --- Facts ------------------------------------------------------------------
void worldInvoiceFacts(const Request& req, const core::Session&, Facts& facts) {
    FactList f(facts);
    const int customers = static_cast<int>(req.value("world-customers"));
    if (customers == 0) return;
    core::Session s(req.dir, core::Edition::World);
    // The last World customer that the look-up by name finds and who has
    // no price exceptions.
    int n = 0;
    W c{};
    for (int m = customers; m >= 1 && n == 0; --m) {
        const W r = makeWorldCustomer(req, m);
        if (isStoredWorldCustomer(s, m, r) && masters::readPriceExceptions(s, m).entries.empty()) {
            n = m;
            c = r;
        }
    }
    f.put("WORLD_INVOICE_CUSTOMER", c.Name.trimmed());
    f.put("WORLD_INVOICE_NAME", c.Name.str());
    f.put("WORLD_INVOICE_ADDRESS1", c.Address1.str());
    f.put("WORLD_INVOICE_ADDRESS2", c.Address2.str());
    f.put("WORLD_INVOICE_ADDRESS3", c.Address3.str());
    f.put("WORLD_INVOICE_ALPHA", c.AlphaCode.str());
    f.put("WORLD_INVOICE_LEVEL", c.PriceLevel.str());
    f.put("WORLD_INVOICE_TERMS", c.Terms.str());
    f.put("WORLD_INVOICE_COMPANY", c.CompanyNumber.str());
    f.put("WORLD_INVOICE_DELIVERY", c.DeliveryMethod.trimmed());
    f.put("WORLD_INVOICE_SALES", c.SalesCode.str());

    // The last 24 items in use, one of each, each taxed at 10 % (the third
    // rate): the first line alone, then the totals of all 24.
    const std::vector<core::ItemRecord> all = core::readAllRecords<core::ItemRecord>(masters::itemFilePath(s));
    std::vector<const core::ItemRecord*> inUse;
    for (const core::ItemRecord& r : all)
        if (!masters::isOpenItemSlot(r)) inUse.push_back(&r);
    double net = 0, tax = 0;
    for (std::size_t k = 0; k < 24 && !inUse.empty(); ++k) {
        const std::size_t from = inUse.size() > 24 ? inUse.size() - 24 : 0;
        const core::ItemRecord& item = *inUse[from + k % (inUse.size() - from)];
        const TaxedLine l = taxedLine(item, c, 1, 10);
        if (k == 0) {
            f.put("WORLD_LINE_PRICE", l.price);
            f.put("WORLD_LINE_TOTAL", l.choice.extension);
        }
        net += l.choice.net;
        tax += world::lineTax(l.choice.extension, l.choice.net);
    }
    f.put("WORLD_INVOICE_SUBTOTAL", money(net));
    f.put("WORLD_INVOICE_TAX", core::formatNumber(core::toSingle(tax), "#####.00"));
    f.put("WORLD_INVOICE_BALANCE", money(net + core::toSingle(tax)));
    const std::string next = core::readNextInvoiceNumber(s);
    f.put("WORLD_INVOICE_NUMBER", core::signText(core::val(next)));
    f.put("WORLD_INVOICE_FILE", invoicing::savedInvoiceFileName(next));
    f.put("WORLD_INVOICE_NEXT", core::printedNumber(core::val(next) + 1));

    // The last saved invoice, recalled to be completed.
    const std::vector<invoicing::PendingInvoice> pending = invoicing::readPendingInvoices(s);
    std::string file, subtotal, salesTax, balance;
    if (!pending.empty()) {
        file = invoicing::savedInvoiceFileName(std::to_string(static_cast<long>(pending.back().InvoiceNumber)));
        if (auto inv = invoicing::readSavedInvoice(s, file)) {
            subtotal = money(core::toSingle(core::val(inv->SubTotal)));
            salesTax = core::formatNumber(core::toSingle(core::val(inv->SalesTax)), "#####.00");
            balance = money(core::val(inv->BalanceDue));
        }
    }
    f.put("WORLD_SAVED_FILE", file);
    f.put("WORLD_SAVED_SUBTOTAL", subtotal);
    f.put("WORLD_SAVED_TAX", salesTax);
    f.put("WORLD_SAVED_BALANCE", balance);
}

} // namespace

Area worldSavedInvoicesArea() {
    return {"world-saved-invoices",
            {{"world-saved-invoices", "World invoices saved and not processed (INVPRINTI01.DAT)", 0, 5000}},
            &writeWorldInvoices,
            &worldInvoiceFacts};
}

} // namespace gendata
