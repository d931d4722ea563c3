// Customer price exceptions: one customer in ten (free slots aside) has E
// entries in "custwks/<n>.txt", each an item of the item file with the
// customer's own price, suggested selling price or SKU, in the masked form
// every rewrite of the exception screen uses.
#include <string>

#include "core/records.h"
#include "gendata.h"
#include "masters/customer_files.h"
#include "masters/item_files.h"
#include "masters/price_exceptions.h"

namespace gendata {

namespace {

std::vector<masters::CustomerPriceException> priceExceptionsOf(const Request& req, int n) {
    std::vector<masters::CustomerPriceException> out;
    const int items = static_cast<int>(req.value("items"));
    const long count = req.value("exceptions");
    Rng g = recordRng(req.seed, "price exceptions", static_cast<std::uint64_t>(n));
    if (items == 0 || count == 0 || !g.oneIn(10)) return out;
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

} // namespace

Area pricesArea() {
    return {"prices", {{"exceptions", "price exceptions of each customer who has any (one in ten)", 0, 1000}},
            &writePrices, nullptr};
}

} // namespace gendata
