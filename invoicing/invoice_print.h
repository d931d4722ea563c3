#pragma once
// The printed invoice: the copies Print / Process prints, one page a copy,
// in one print job, and the page the invoice image repeats in its own
// layout (invoicing/invoice_image.h).
//
// InvoicePage holds what the page shows once the lines are settled (their
// SKU and, for a customer who uses SSPs, the suggested selling price; see
// invoicing/invoice_processing.h): the company's heading lines, the boxes
// of order entry, the customer's fields as the printing refreshed them,
// the printed lines (slots with a quantity other than 0, in slot order)
// and the totals. Texts of boxes are as they stand; the customer's fields
// print at their full stored width.
//
// The page, in "courier new" (columns are character positions from 1;
// "stays" means the print position stays on the line, so that the next
// row's column 1 starts a new line):
//   two blank rows in the size then in effect; the title at 20 in 14
//   points bold; "Powered by Corvex8 Accounting Software" at 42 and the
//   support line at 49 in 8 points italic; two blank rows in 10 points;
//   the heading name (bold) with "DATE: " at 70; the heading address with
//   "INVOICE # : " (bold) at 64; the city line; the phone with " P.O. # : "
//   at 66; a rule of 149 "=" (stays); "CUSTOMER:", "SHIP TO:" at 35 and
//   "DELIVERY: " at 65; the name with the ship-to name and "SALESMAN: ";
//   address 1 (the box) and the customer's four lines under it beside the
//   ship-to lines (CustomerBlock: address 2, city, state and zip; in the
//   World edition address lines 2 to 5); a rule; "TERMS: "; a rule; a
//   blank row;
//   the column headings and their dashes (9 points for a customer who uses
//   SSPs: an SSP column at 75, cost at 85, extension at 95; else cost at
//   75, extension at 86, and the "SKU" heading at 63 over values at 58);
//   the lines; 31 - lines - 3 blank rows;
//   the invoice notes at 22 (bold) and three blank rows; a rule; "PRODUCT
//   WEIGHT= " with the weight "####.###" and "POUNDS " at 24; a rule; the
//   retail total at 61 ("RETAIL= ", "####.00") for a customer who uses SSPs
//   when it is above 0; a blank row; the totals block (labels at 67,
//   amounts "#####.00" at 82, then "=========" at 82); the received line
//   with "TOTAL NET DUE:" (bold) at 67 and the balance "######.00" at 82.
// The totals block shows when the shipping or the sales tax is above 0,
// or a discount or an amount tendered is not 0; a tax-exempt amount alone
// does not bring it. Its rows: SUBTOTAL always, SALES TAX, TAX EXEMPT and
// SHIPPING when above 0, DISCOUNT and AMT. TEND when not 0. Every amount of
// the block and the TOTAL NET DUE are the invoice's totals
// (invoicing/invoice_totals.h), the amounts order entry shows and the
// posting posts: the DISCOUNT row is the discount amount, whether it was
// typed as a percent or money, and the rows add up to the total net due.
// The product weight is the page's Weight (settleInvoicePage).
#include <array>
#include <string>
#include <vector>

#include "core/records.h"
#include "invoicing/invoice_totals.h"

namespace plat {
class Printer;
}

namespace invoicing {

// The address printed under the "Powered by" line; the World program's
// copies print it after "email: ".
inline constexpr const char* kSupportLine = "Support: support@example.com";
inline constexpr const char* kWorldSupportLine = "email: support@example.com";

struct InvoicePageLine {
    int slot = 0;              // the line slot, 1 to 24
    std::string Quantity;      // as typed
    std::string Description;
    std::string Product;       // the found item number, or the saved product text
    std::string Sku;           // 15 characters
    float SspValue = 0;        // the SSP settled for the line (customers who use SSPs)
    float Ssp = 0;             // the same rounded to cents: what the saved file keeps
    std::string Price, Extension;
};

// The customer's block of the page as the printing refreshed it: the
// ship-to name, the four bill-to rows under the address box (column 1), the
// five ship-to rows beside the box and those rows (column 35), each at its
// field's full width, and the terms. The USA record gives address 2, city,
// state and zip beside the ship-to address 1, 2, city, state and zip; the
// World record its address lines 2 to 5 beside ship-to lines 1 to 5.
struct CustomerBlock {
    CustomerBlock() = default;
    CustomerBlock(const core::CustomerRecord& c);
    CustomerBlock(const core::WorldCustomerRecord& c);
    std::string ShipName;
    std::array<std::string, 4> BillTo;
    std::array<std::string, 5> ShipTo;
    std::string Terms;
};

struct InvoicePage {
    std::string HeadingName, HeadingAddress, HeadingCityStateZip, HeadingPhone;
    std::string InvoiceDate, InvoiceNumber, PoNumber, DeliveryMethod, Salesperson;
    std::string CustomerName;  // the first 25 characters of the name box
    std::string Address1;      // the first address box
    std::string InvoiceNotes;
    std::string SupportLine = kSupportLine;  // the line under "Powered by"
    CustomerBlock Customer;           // the bill-to rows under the address box, the ship-to block, terms
    bool SkuCustomer = false;         // the customer uses SSPs
    std::vector<InvoicePageLine> Lines;
    float Weight = 0;
    InvoiceTotals Totals;  // the amounts of the totals block and the total net due

    // The retail total of a customer who uses SSPs: each line's rounded SSP
    // times its quantity, in single precision; 0 for other customers.
    float retailTotal() const;
};

// A row of the totals block: its label and its amount through "#####.00".
struct TotalRow {
    std::string label;
    std::string amount;
};
// The rows of the totals block; none when the block does not show.
std::vector<TotalRow> totalRows(const InvoicePage& page);

// The page's title, as printed and as the image writes it.
inline constexpr const char* kInvoiceTitle = "     *****  INVOICE  ***** ";

// Prints `copies` copies, a new page between two, and ends the job. The
// font name is set once; each page ends in 10 points, bold and italic off.
void printInvoiceCopies(plat::Printer& pr, const InvoicePage& page, int copies);

} // namespace invoicing
