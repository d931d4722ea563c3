/*
 * Finds and prices an item for a customer, extends a quantity at a price, and sums columns of box
 * texts. priceLineItem goes from the item to the customer to the customer's price exceptions and
 * stops when the item or customer is not found. The session is only read here; results go back in
 * structs whose outcome tells the caller whether the figures count.
 */
#include "invoicing/line_pricing.h"

#include <cmath>

#include "core/errors.h"
#include "core/fixedtext.h"
#include "core/numbers.h"
#include "core/recordscan.h"
#include "masters/customer_files.h"
#include "masters/exception_entry.h"
#include "masters/item_files.h"

namespace invoicing {

// --- Look-up and pricing -----------------------------------------------------

bool isDeletedItemSlot(const core::ItemRecord& r) {
    const std::string& number = r.ItemNumber.str();
    if (number.find_first_not_of(' ') == std::string::npos) return true;
    // Both fields must say OPEN, so an item numbered OPEN with another description still counts as
    // an item.
    return r.ItemNumber == "OPEN" && r.Description.str().starts_with("OPEN");
}

int findLineItem(const core::Session& s, std::string_view typed, core::ItemRecord* found) {
    return masters::findItemByNumber(
        s, typed, [](const core::ItemRecord& r) { return !isDeletedItemSlot(r); }, found);
}

std::optional<float> ExceptionLookup::newPrice() const {
    // `matched` is tested first because it is set only once lastRead holds an entry. A new price
    // of 0 counts as none.
    if (!matched || lastRead->newPrice() == 0) return std::nullopt;
    return lastRead->newPrice();
}

ExceptionLookup findPriceException(const core::Session& s, int customer, std::string_view itemKey) {
    ExceptionLookup out;
    const std::string key = masters::exceptionItemKey(itemKey);
    for (masters::CustomerPriceException& e : masters::readPriceExceptions(s, customer).entries) {
        // Stored before the comparison, so without a match the last entry of the list remains
        // here; with one, the first match ends the search.
        out.lastRead = std::move(e);
        if (masters::exceptionItemKey(out.lastRead->ItemNumber) == key) {
            out.matched = true;
            break;
        }
    }
    return out;
}

LinePricing priceLineItem(const core::Session& s, std::string_view typed, std::string_view customerName,
                          std::string_view priceLevel) {
    LinePricing p;
    p.itemRecord = findLineItem(s, typed, &p.item);
    if (p.itemRecord == 0) return p;
    p.customer = masters::withCustomerRecord(
        s, [&]<class R>(std::type_identity<R>) { return masters::findCustomerByName<R>(s, customerName); });
    if (p.customer == 0) {
        p.outcome = LinePricing::Outcome::NoCustomer;
        return p;
    }
    p.outcome = LinePricing::Outcome::Priced;
    p.outOfStock = core::val(p.item.OnHand.str()) <= 0;
    p.exception = findPriceException(s, p.customer, typed);
    // The exception's new price wins; the level price is the fallback.
    p.price = p.exception.newPrice().value_or(masters::exceptionLevelPrice(p.item, std::string(priceLevel)));
    return p;
}

// --- Extension ---------------------------------------------------------------

LineFigures extendLine(std::string_view quantity, std::string_view unitPrice, std::string_view unitWeight,
                       std::string_view stock) {
    LineFigures f;
    try {
        f.quantity = core::val(quantity);
        if (f.quantity == 0) return f;
        // Set ahead of the checks, so the early returns below report a refusal, while a zero
        // quantity has already left with the initial outcome.
        f.outcome = LineFigures::Outcome::Refused;
        std::optional<double> price = core::wholeNumber(unitPrice), count = core::wholeNumber(quantity);
        if (!price || !count) return f;
        const double product = *price * *count;
        // Two finite doubles can multiply to infinity without raising an error, so this is checked
        // apart from the Overflow caught below.
        if (!std::isfinite(product)) return f;
        f.weight = core::toSingle(f.quantity * core::val(unitWeight));
        f.beyondStock = core::val(stock) < f.quantity;
        f.extension = core::formatNumber(product, "######.00");
    } catch (const core::RuntimeError& e) {
        // A figure beyond the range of its type.
        if (e.kind() != core::ErrorKind::Overflow) throw;
        // Weight or quantity may already be filled in; the outcome tells callers not to use them.
        f.outcome = LineFigures::Outcome::Refused;
        return f;
    }
    f.outcome = LineFigures::Outcome::Extended;
    return f;
}

// --- Page totals -------------------------------------------------------------

double extensionTotal(const std::vector<std::string>& texts) {
    double sum = 0;
    for (const std::string& t : texts) sum += core::val(t);
    return sum;
}

// Adds up in double and narrows once at the end, so the rows are not each rounded to a Single.
float weightTotal(const std::vector<std::string>& texts) { return core::toSingle(extensionTotal(texts)); }

} // namespace invoicing
