#pragma once
// The packing slip: the head, customer and item block of a processed
// invoice without its prices and totals, printed from the invoice's image
// (invoicing/invoice_image.h). Its first 54 values, as the reprints read
// them (imageValues: a value ends at a comma or the line end, the blanks
// around it dropped, a double quote plain text), each on a line of its
// own in "courier new" 10 points, bold off, with no blank line first:
//   1        as it stands (the blank first line)
//   2        its last two characters (of the title line)
//   3        "     *****  PACKING SLIP  ***** " at column 20 in its place
//   4 to 20  as they stand (heading, customer and ship-to blocks, terms)
//   21 to 49 their first 71 characters (column headings, dashes and item
//            lines up to the SKU: the price columns are cut off)
//   50 to 54 their first 62 characters (last body line, notes, rule,
//            weight, rule)
// An image of fewer values ends the slip where it ends. A line holding a
// comma is two values, so the slip then ends one image line sooner.
#include <string>
#include <string_view>

#include "core/session.h"

namespace plat {
class Printer;
}

namespace invoicing {

inline constexpr const char* kPackingSlipTitle = "     *****  PACKING SLIP  ***** ";

// Prints the slip of the image's bytes and ends the job.
void printPackingSlip(plat::Printer& pr, std::string_view imageBytes);

// Prints the slip of the invoice numbered by the value of
// `invoiceNumberText` (its plain digits name the image; the text itself
// never does). False, with nothing printed, when there is no such image.
bool printPackingSlipOf(const core::Session& s, plat::Printer& pr, std::string_view invoiceNumberText);

} // namespace invoicing
