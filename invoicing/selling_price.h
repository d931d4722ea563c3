#pragma once
// The suggested selling price (SSP) of an item for a customer: the item's
// level-1 price raised by the customer's mark-up percent, left as computed
// (plain) or moved to end in 9 cents. The printed invoice uses it for the
// lines of a customer who shows SSPs and has no SSP of its own for the item.
//
// Mark-up: the whole-number percent is 0 for a price of 0, else the
// customer's percent rounded to the nearest whole number, a half to the
// even neighbour (32.5 gives 32, 33.5 gives 34); MarkupPer = percent x 0.01,
// MarkupSubTotal = price x MarkupPer, TotalSSP = MarkupSubTotal + price,
// each stored as a Single before the next step.
//
// Plain: TotalSSP through its 7-digit text and back (13.5).
// Round to nine: TotalSSP with two decimals (".00"); by its last digit
//   0       one cent down (less 0.1, then plus 0.09): 13.50 gives 13.49;
//   1 to 4  less 0.1, then plus 0.08 ... 0.05 by the last digit of that
//           amount's text: 12.31 to 12.34 give 12.29;
//   5 to 8  plus 0.04 ... 0.01: 12.35 to 12.38 give 12.39;
//   9       unchanged.
// Each sum or difference is stored as a Single; the result is read back
// from its text. The mask rounds the amount held (core/numbers.h) and the
// texts have the digits that hold the cents (the legacy seven, eight for
// six whole digits), so a price of six whole digits ends in 9 too:
// 123456.71 gives 123456.69. A result below 0 (a price of 0, or totals
// under 0.10) is 0: no SSP.
//
// This is the invoice's own rounding; the price lists keep theirs.
#include <string>

namespace invoicing {

struct SspResult {
    float MarkupPer = 0, MarkupSubTotal = 0, TotalSSP = 0;
    float SspValue = 0;  // the suggested selling price
};

SspResult GetPlainSSP(float price1, float sspPercent);
// `resultText` is the rounding's result text; it keeps its value when the
// two-decimal text ends in no digit (then the result is read from it as it
// stood after the call before).
SspResult RoundSSPToNine(float price1, float sspPercent, std::string& resultText);

} // namespace invoicing
