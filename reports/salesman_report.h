#pragma once
// The salesman report: the processed invoices of one salesperson, taken
// from the invoice transaction list ("INVOICE.DAT", World "INVOICEI01.DAT")
// in file order, each with the commission its customer earns the
// salesperson, and the sums of the totals and of the commissions.
//
// The code is the first two characters of the box, a shorter code filled
// with blanks ("J" finds the invoices coded "J", two blanks those without a
// code); an invoice is listed when its two-character salesperson equals it
// exactly, letter case counting. The commission percent is that of the
// first customer record whose 25-character name equals the invoice's (free
// slots compared like any); an invoice whose customer no record names earns
// nothing, and is still listed and summed. Commission: the total times the
// percent over 100, held in single precision; the commissions are summed in
// single precision, the totals in double. A commission or sum beyond its
// type refuses the report before anything is listed or printed ("Overflow:
// the total of the commissions does not fit a single-precision number;
// nothing was listed or printed"). A missing list or customer file reads as
// empty. Both files are read at their full paths, once a run.
//
// Screen row (160 characters, blank-filled): the number through "00000" (a
// text that is no number unchanged), 4 blanks, the date (10), 7 blanks,
// the name (25), 6 blanks, the total through "00000.00", 6 blanks, the
// commission through "00000.00"; the sum boxes through "#####.00".
// Printout, one job in the printer's face at 10 points, not bold:
//   " "; "LIST OF SALESMAN" at 17, "(" at 37, the box as typed at 38, ")"
//   at 41, " INVOICES AS OF " at 42 and the regional short date; " ";
//   "Invoice" at 2, " Date " at 10, " Name " at 27, " Total " at 61,
//   " Commish " at 77; " "; per invoice the number as read at 2, the date
//   at 10, the name at 27, the total at 61 and the commission at 79, both
//   through "00000.00"; " "; "TOTAL" at 54, "=" at 59, the sum at 61,
//   "COMM." at 72, "=" at 77, the commission sum at 79.
#include <string>
#include <string_view>
#include <vector>

#include "core/session.h"
#include "invoicing/invoice_transactions.h"

namespace plat {
class Printer;
}

namespace reports {

// The code compared: the box's first two characters, blank-filled to two.
std::string salesCodeKey(std::string_view typed);

struct SalesmanInvoice {
    invoicing::InvoiceTransaction invoice;
    float commission = 0;
};

struct SalesmanReport {
    std::vector<SalesmanInvoice> invoices;
    double total = 0;
    float commissionTotal = 0;
};

// The invoices of the code typed (salesCodeKey) with their commissions.
SalesmanReport salesmanReport(const core::Session& s, std::string_view typed);

std::string salesmanRow(const SalesmanInvoice& i);
// The sum boxes' text.
std::string salesmanSumText(double total);
std::string salesmanSumText(float total);

// Prints the report as one job and ends it; `typed` is the box as typed.
void printSalesmanReport(plat::Printer& pr, const core::Session& s, std::string_view typed, const SalesmanReport& r);

} // namespace reports
