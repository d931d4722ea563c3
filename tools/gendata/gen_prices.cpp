// Customer price exceptions: every tenth customer (free slots aside) has E
// entries in "custwks/<n>.txt", each an item of the item file with the
// customer's own price, suggested selling price or SKU, in the masked form
// every rewrite of the exception screen uses.
#include <string>

#include "core/numbers.h"
#include "core/recordscan.h"
#include "core/records.h"
#include "gendata.h"
#include "masters/customer_files.h"
#include "masters/exception_entry.h"
#include "masters/exception_report.h"
#include "masters/item_files.h"
#include "masters/price_exceptions.h"

namespace gendata {

namespace {

std::vector<masters::CustomerPriceException> priceExceptionsOf(const Request& req, int n) {
    std::vector<masters::CustomerPriceException> out;
    const int items = static_cast<int>(req.value("items"));
    const long count = req.value("exceptions");
    Rng g = recordRng(req.seed, "price exceptions", static_cast<std::uint64_t>(n));
    if (items == 0 || count == 0 || n % 10 != 0) return out;
    const core::CustomerRecord c = makeCustomer(req, n);
    if (masters::isOpenSlot(c)) return out;
    const int level = c.PriceLevel.str()[0] >= '1' && c.PriceLevel.str()[0] <= '9' ? c.PriceLevel.str()[0] - '0' : 1;
    for (long k = 0; k < count; ++k) {
        const int m = g.between(1, items);
        const core::ItemRecord item = generatedItem(req, m);
        if (masters::isOpenItemSlot(item)) continue;
        masters::CustomerPriceException e;
        e.ItemRecordNumber = std::to_string(m);
        e.ItemNumber = item.ItemNumber.trimmed();
        e.Description = item.Description.trimmed();
        const long price = static_cast<long>(item.price(level) * 100.0f + 0.5f);
        e.Price = moneyText(price);
        e.NewPrice = g.oneIn(2) ? moneyText(price * g.between(80, 98) / 100) : "0";
        e.SSP = g.oneIn(3) ? moneyText(price * g.between(110, 140) / 100) : "0";
        if (g.oneIn(4)) e.SKU = "C" + std::to_string(n) + "-" + g.digits(4);
        out.push_back(std::move(e));
    }
    return out;
}

void writePrices(const Request& req, core::Session& s) {
    const int customers = static_cast<int>(req.value("customers"));
    for (int n = 1; n <= customers; ++n) {
        std::string bytes;
        for (const auto& e : priceExceptionsOf(req, n)) bytes += encodePriceException(e, masters::ExceptionForm::Masked);
        if (!bytes.empty()) masters::writePriceExceptions(s, n, bytes);
    }
}

// --- Facts ------------------------------------------------------------------
// The exception screen's pick of the last customer who has exceptions, the
// report's customer list and the report over every customer.
void pricesFacts(const Request&, const core::Session& s, Facts& facts) {
    using C = core::CustomerRecord;
    const std::vector<C> cs = core::readAllRecords<C>(masters::customerFilePath<C>(s));
    const std::vector<core::ItemRecord> items = core::readAllRecords<core::ItemRecord>(masters::itemFilePath(s));
    auto customer = [&cs](int n) -> const C& { return cs[static_cast<std::size_t>(n - 1)]; };
    FactList f(facts);

    // Customers whose file holds entries (the report prints those of more
    // than ten bytes), in record order.
    std::vector<int> with;
    for (int n = 1; n <= static_cast<int>(cs.size()); ++n)
        if (masters::readPriceExceptions(s, n).length > 10) with.push_back(n);
    f.put("EXCEPTION_CUSTOMERS", static_cast<long>(with.size()));
    f.ends("EXCEPTION_REPORT", with, [&](int n) {
        return "CUSTOMER NUMBER = " + core::printedNumber(n) + "   " + customer(n).Name.trimmed();
    });

    // The pick: the customers in use of the picked one's letter, in record order.
    const int picked = with.empty() ? 0 : with.back();
    const std::string letter = picked ? customer(picked).AlphaCode.str() : "A";
    int row = 0, ofLetter = 0;
    for (int n = 1; n <= static_cast<int>(cs.size()); ++n) {
        if (masters::isOpenSlot(customer(n)) || customer(n).AlphaCode.str() != letter) continue;
        if (n == picked) row = ofLetter;
        ++ofLetter;
    }
    f.put("PICK_LETTER", letter);
    f.put("PICK_COUNT", ofLetter);
    f.put("PICK_ROW", row);
    f.put("PICK_NAME", picked ? customer(picked).Name.str() : std::string());
    // The row of the item of the customer's first entry.
    std::string key, line;
    if (picked) {
        const masters::CustomerPriceException e = masters::readPriceExceptions(s, picked).entries.front();
        const int m = e.itemRecord();
        const core::ItemRecord& item = items[static_cast<std::size_t>(m - 1)];
        masters::ExceptionRow r;
        r.record = m;
        r.itemNumber = item.ItemNumber.str();
        r.description = item.Description.str();
        r.levelPrice = masters::exceptionLevelPrice(item, customer(picked).PriceLevel.str());
        r.newPrice = e.newPrice();
        r.ssp = e.ssp();
        r.sku = masters::shownExceptionSku(e.SKU, item.SKU.str());
        key = fourDigits(m) + "  " + r.itemNumber;
        line = masters::exceptionRowLine(r);
    }
    f.put("PICK_ITEM_KEY", key);
    f.put("PICK_ITEM_ROW", line);

    // The report's customer list: the letter passes A to Z, record order in
    // each, free slots left out.
    std::vector<int> alpha;
    for (char a = 'A'; a <= 'Z'; ++a)
        for (int n = 1; n <= static_cast<int>(cs.size()); ++n)
            if (!masters::isOpenSlot(customer(n)) && customer(n).AlphaCode.str() == std::string(1, a))
                alpha.push_back(n);
    f.put("EXCEPTION_LIST_COUNT", static_cast<long>(alpha.size()));
    f.ends("EXCEPTION_LIST", alpha, [&](int n) {
        return masters::exceptionCustomerRow(customer(n).AlphaCode.str(), n, customer(n).Name.str(), 6, 4);
    });
}

} // namespace

Area pricesArea() {
    return {"prices", {{"exceptions", "price exceptions of every tenth customer", 0, 1000}},
            &writePrices, &pricesFacts};
}

} // namespace gendata
