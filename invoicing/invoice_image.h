#pragma once
// The invoice image: a plain-text copy of the invoice page, one file per
// processed invoice, "invimgs/<number>.inv" (World "invimgsI01"), named by
// every digit of the invoice number. Processing writes it after the saved
// invoice; the reprint, the recall screen (as invoice or packing slip) and
// the fax screen read it. It is written as laid out: no value is quoted.
//
// Its lines (p = the printed lines; columns from 1):
//   1 " "; 2 the title at 20; 3 to 5 " ";
//   6 the heading name, "DATE: " at 58; 7 the heading address,
//   "INVOICE # : " at 52; 8 the city line; 9 the phone, " P.O. # : " at 54;
//   10 a rule of 106 "="; 11 to 17 the customer block as on the page
//   ("CUSTOMER:", "SHIP TO:" at 35, "DELIVERY: " and "SALESMAN: " at 65);
//   18 a rule; 19 "TERMS: "; 20 a rule and a blank;
//   21, 22 the column headings and dashes (for other customers than those
//   who use SSPs "DESCRIPTION:" and its dashes at 11); 23 to 22 + p the
//   lines (an SSP of a customer who uses SSPs from the rounded SSP);
//   28 - p lines " "; 51 the invoice notes at 30; 52 a rule;
//   53 " PRODUCT WEIGHT= " with the weight and "POUNDS" at 24; 54 a rule;
//   the retail line at 61 when the retail total is above 0; " "; the
//   totals block (labels at 77, amounts "#####.00" at 92) under the
//   printed copy's conditions; the received line (22 dashes) with
//   "TOTAL NET DUE:" at 77 and the balance "#####.00" at 92; four blanks.
// Every line ends with CR LF. An item reaching past the next item's
// column moves that item to the same column of the next line (TabText),
// and every later line one down.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/session.h"
#include "core/write_step.h"
#include "invoicing/invoice_print.h"

namespace plat {
class Printer;
}

namespace invoicing {

// Lines of text built from items at tab columns: tab(n) fills with blanks
// up to column n; when the line already reaches past column n, the line
// ends and the next one is filled up to column n (a tab to the very column
// reached stays). Each ended line gets CR LF.
class TabText {
public:
    TabText& tab(int column);
    TabText& text(std::string_view s);
    TabText& endLine();
    // The ended lines, then what stands on the line not yet ended.
    std::string bytes() const { return out_ + line_; }

private:
    std::string out_, line_;
};

// The image of the page.
std::string invoiceImageBytes(const InvoicePage& page);

core::fs::path invoiceImageFolder(const core::Session& s);
// Writes invimgs/<fileName> anew through a temporary file, making the
// folder when it is missing: one write of `step`, or a step of its own.
void writeInvoiceImage(core::WriteStep& step, const core::Session& s, std::string_view fileName,
                       const InvoicePage& page);
void writeInvoiceImage(const core::Session& s, std::string_view fileName, const InvoicePage& page);

// The values of an image as the reprints read it: line by line as it was
// written, a line split at each comma, the blanks around each piece
// dropped (a line of blanks is one empty value). Nothing in an image is
// quoted, so a double quote is read as the text it is and never carries a
// value across line ends: invoice notes beginning with one print as typed,
// and every line after them still prints.
std::vector<std::string> imageValues(std::string_view bytes);

// Prints an image: one blank line in the font then in effect, then, in
// "courier new" of `fontSize` points, bold off, each value of the file
// (imageValues): the title (a value beginning "*****") at
// 30, a totals row (beginning "SUBTOTAL", "SALES TAX", "TAX EXEMPT",
// "SHIPPING", "DISCOUNT" or "AMT. TEND") at `totalColumn`, any other value
// from column 1, each ending its line. Ends the job. A line holding a comma
// thus prints as two lines. Order entry's reprint and the USA recall
// screen put the totals at 62, the World recall screen at 77, where the
// image itself has them.
inline constexpr int kReprintTotalColumn = 62;
void printInvoiceImage(plat::Printer& pr, std::string_view bytes, double fontSize,
                       int totalColumn = kReprintTotalColumn);

// The image of the invoice numbered by the value of `invoiceNumberText`
// (its plain digits name the file; the text itself never does), with the
// file's name; nullopt when there is no such image. Something at its path
// that cannot be read as a file throws, naming it.
struct InvoiceImageFile {
    std::string bytes, fileName;
};
std::optional<InvoiceImageFile> readInvoiceImage(const core::Session& s, std::string_view invoiceNumberText);

// Prints the image of the invoice numbered by the value of
// `invoiceNumberText` (its plain digits name the file; the text itself
// never does). False, with nothing printed, when there is no such image.
bool reprintInvoiceImage(const core::Session& s, plat::Printer& pr, std::string_view invoiceNumberText,
                         double fontSize, int totalColumn = kReprintTotalColumn);

} // namespace invoicing
