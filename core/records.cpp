/*
 * Picks an item's price member by level for the mutable and const accessors, which share one
 * switch and its range check.
 */
#include "core/records.h"

#include <stdexcept>
#include <string>

namespace core {

namespace {

// Item deduces as const for the const overload, so auto& yields float& or const float& as needed.
template <class Item> auto& priceOf(Item& item, int level) {
    switch (level) {
    case 1: return item.Price1;
    case 2: return item.Price2;
    case 3: return item.Price3;
    case 4: return item.Price4;
    case 5: return item.Price5;
    case 6: return item.Price6;
    case 7: return item.Price7;
    case 8: return item.Price8;
    case 9: return item.Price9;
    default: throw std::out_of_range("price level " + std::to_string(level) + " is not 1 to 9");
    }
}

} // namespace

float& ItemRecord::price(int level) { return priceOf(*this, level); }
float ItemRecord::price(int level) const { return priceOf(*this, level); }

} // namespace core
