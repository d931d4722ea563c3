#pragma once
// The 24-month printouts of the company's item quantities and of the
// vendors' purchases, and the range their range screens read from two
// boxes. Each reads its file once, whole, before the heading is printed
// (a file that cannot be read prints nothing and is named), then prints
// the heading and a block for each entity whose 24 figures do not add up
// to 0, and ends the document. They write nothing. Files are reached at
// their full paths in the data folder, whatever folder is current.
#include <cstdint>
#include <optional>
#include <string_view>

#include "reports/history_printout.h"

namespace core { class Session; }
namespace plat { class Printer; }

namespace reports {

// The items of categories `from` to `to` (a record's category is its
// two-character text read as a number), category by category and in
// record order within a category: each item's twelve months sold this year
// and last year. `member` is CompanyItems or CompanyItemRange. A missing
// item file prints the heading alone.
void printCompanyItemHistory(plat::Printer& pr, const core::Session& s, HistoryMember member, int from, int to);

// The vendors numbered `from` to `to` that the vendor file holds (numbers
// below 1 or past its last record are not read), in number order: each
// vendor's purchases this year and last year. `member` is Vendors or
// VendorRange. A missing vendor file prints the heading alone.
void printVendorPurchases(plat::Printer& pr, const core::Session& s, HistoryMember member, int from, int to);

// The range typed in a range screen's two boxes: each box's leading number
// (blanks anywhere ignored, no number reads 0), to the nearest whole
// number, a half to the even neighbour. Nothing when a number lies outside
// -32768 to 32767, or the last is 32767 (the range's counter cannot step
// past it).
struct TypedRange {
    int16_t from = 0, to = 0;
};
std::optional<TypedRange> typedRange(std::string_view from, std::string_view to);
inline constexpr const char* kRangeOutOfBounds = "Range Out of Bounds";

} // namespace reports
