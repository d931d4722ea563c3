#pragma once
// The work of order entry's two ribbons: Print / Process, which prints the
// copies of the invoice and processes it, and Save Only, which keeps it
// unprocessed for later. Order entry's handlers gather its boxes into an
// InvoiceScreen and call these functions; the forms are unloaded by them.
//
// Print / Process takes one of three roads (processRoad):
//   reprint    ReprintFromRecall or ReprintFromCustomerAr "Y": the invoice
//              is printed again from its image (invoicing/invoice_image.h)
//              and nothing else is printed or written;
//   closing    ProcessedInvoiceShown "Y": nothing is printed or written;
//   process    every other invoice, after the checks below.
// All three end with the closing steps (planProcessedInvoiceClosing, then
// finishProcessedInvoice once the step is written).
//
// Processing, in order, once the checks have passed:
//   the company headings (by the invoice's company, 1 to 5, any other 1)
//   and the run options are read; the lines are settled and the copies
//   printed (settleInvoicePage, invoicing/invoice_print.h); under
//   automatic numbering, unless a saved invoice is being completed,
//   "INVSEQEN.DAT" becomes the invoice's number + 1; the invoice joins
//   "INVOICE.DAT"; the item counters of the billed slots 1 to N move
//   (invoiceItemUpdates); the customer gets its open item
//   (core/open_items.h) and its item history for slots 1 to N
//   (invoicing/customer_history.h); the saved-invoice file is written, then
//   the image, after which the SSPs of the written lines are 0; last the
//   journal transaction "GENJOUR" "SALES INVOICE" is posted (credits 401
//   subtotal + tax exempt, 402 shipping, 213 sales tax; debits 110 balance
//   due, 511 the discount, 101 amount tendered; every slot written, each
//   amount added to both balances of its account, an account not on file
//   skipped). N is LineIndex - 1. Every amount printed, kept in the open
//   item and posted is the invoice's totals (InvoiceScreen::totals,
//   invoicing/invoice_totals.h), so the debits equal the credits to the
//   cent.
//
// The World program processes on its own files (the same names with I01:
// "CustomerI01.dat", "INVSEQENI01.DAT", "INVOICEI01.DAT", "ItemI01.dat",
// actsrecI01, custhistI01, invoicesI01, invimgsI01, "GLTRANSI01.dat",
// "GlI01.dat", "INVPRINTI01.DAT"), its customer in WorldCurrentCustomer.
//
// Print / Process on each road, with its closing steps, is one write step
// (core/write_step.h), and so is Save Only with its closing steps: the
// lock is taken before the checks read anything, every write is planned
// and checked before the first copy prints, and the writes are then made
// in the order above. A refused or failed step leaves the data folder byte
// for byte as it was and the invoice on the screen, to be processed again
// once the cause is mended; its one message names the file.
#include <optional>
#include <string>
#include <string_view>

#include "core/recordscan.h"
#include "core/session.h"
#include "core/write_step.h"
#include "invoicing/invoice_files.h"
#include "invoicing/invoice_print.h"
#include "invoicing/invoice_totals.h"
#include "ledger/gl_transactions.h"

namespace plat {
class Printer;
}

namespace invoicing {

// What order entry holds when a ribbon is pressed: the texts of its boxes
// and its form variables.
struct InvoiceScreen {
    std::string CustomerName;    // Text14
    std::string Address1;        // Text2
    std::string Address2;        // Text3
    std::string PoNumber;        // Text4
    std::string InvoiceDate;     // Text6
    std::string InvoiceNumber;   // Text7
    std::string Salesperson;     // Text9
    std::string DeliveryMethod;  // Text10
    std::string CustomerNotes;   // Text15
    std::string Copies;          // Text16
    std::string InvoiceNotes;    // Text18
    std::string SubTotal;        // Text68
    std::string Shipping;        // Text8
    std::string Discount;        // Text1, as typed: an amount or a percent
    std::string SalesTax;        // Text5
    std::string AmountTendered;  // Text69
    std::string BalanceDue;      // Text70
    std::string TaxExempt;       // Text11
    InvoiceDiscount DiscountState;  // whether and how the discount stands in the balance
    std::string CompanyNumber;   // the customer's company, "1" to "5"
    // The saved-invoice file a saved invoice being completed was opened
    // from ("1042.inv"); empty for any other invoice.
    std::string CompletedFileName;

    // The totals of the boxes and the discount (invoicing/invoice_totals.h):
    // what is checked, printed, put in the open item and posted.
    InvoiceTotals totals() const;
};

// A refused step: the message, its title and the box that gets the focus
// (empty: none).
struct Refusal {
    std::string text, title, focus;
    bool operator==(const Refusal&) const = default;
};

enum class ProcessRoad { Reprint, Closing, Process };
ProcessRoad processRoad(const core::SharedVariables& v);

// The line count N of the step: LineIndex - 1, within 0 to 24.
int invoiceLineCount(const core::SharedVariables& v);

// The checks of Print / Process, in order; the first that fails:
//   the number is not 1 to 7 digits (invoiceNumberValue), or is 0: "No
//     Invoice Number" / "Invoice Query" (focus Text7);
//   the copies round (halves to the even number) to less than 1: "No
//     Copies Number" / "Copies Query" (Text16);
//   the totals' subtotal and balance due are both 0: "INCOMPLETE ENTRIES" /
//     "FIELD ENTRIES QUERY" (Text4);
//   no customer carries the first 25 characters of the name: "Customer not
//     found" / "Customer Query" (Text14);
//   the number is used (numberInUse): "Invoice Number Already Used" /
//     "Invoice Query" (Text7);
//   an item's new on-hand quantity would not fit its six characters: "The
//     new quantity on hand of item W100 will not fit in 6 characters" /
//     "Quantity Query";
//   the customer's item history cannot take the records the invoice adds:
//     "The customer's item history is full" / "History Query".
// A completed saved invoice's entries in "INVPRINT.DAT" are checked with
// the planned closing writes, before the first copy prints: a damaged
// entry refuses the step, naming the file and the entry
// (removePendingInvoices).
std::optional<Refusal> checkInvoiceForProcessing(core::Session& s, const InvoiceScreen& inv);

// The checks of Save Only: the number and the totals as above; an invoice
// recalled for reprinting (ReprintFromRecall or ReprintFromCustomerAr "Y"):
// "Invoice Already Processed" / "Invoice Query"; a used number as above.
std::optional<Refusal> checkInvoiceForSaving(core::Session& s, const InvoiceScreen& inv);

// The number of an invoice-number box: the document-number rule
// (core::documentNumber): 1 to 7 digits, leading zeros aside, with blanks
// around them (" 0012" is 12); nullopt for anything else ("12.5", "12abc",
// "1e3", "12345678", an empty box).
std::optional<long> invoiceNumberValue(std::string_view text);

// Whether the invoice's number is used: its image exists; its saved-invoice
// file exists and is not the file of the saved invoice being completed; an
// entry of "INVOICE.DAT" carries it (value 1, " 1050", as a number); or an
// open item of the invoice's customer (when on file: the customer of the
// edition's customer file, findInvoiceCustomer) carries it (value 2, as a
// number).
bool numberInUse(const core::Session& s, const InvoiceScreen& inv);

// The copies to print: the value of the copies box rounded to a whole
// number, a half to the even neighbour (2.5 prints 2, 3.5 prints 4).
int copiesToPrint(const InvoiceScreen& inv);

// --- The printed lines ---------------------------------------------------------
// The page of the invoice with its lines settled, for slots 1 to lineCount
// whose quantity reads other than 0. For every printed line:
//   - the customer's price exceptions ("custwks/<n>.txt"; a missing file
//     has none) are searched in file order for the line's item: an entry
//     whose item number equals the found item number (both taken at 15
//     characters), or, when a saved invoice is being completed, the first
//     15 characters of the line's saved product text. A match gives the
//     line its SKU and its SSP; an empty file blanks the line's SKU;
//   - for a customer who uses SSPs (UseSsp "Y") and a line without an
//     exception SSP: the SSP of the item's level-1 price and the customer's
//     mark-up, rounded to nine when the customer's RoundToNine is "Y"
//     (invoicing/selling_price.h; `roundResultText` is the rounding's text
//     kept between calls); LineSsp becomes it rounded to cents;
//   - without an exception SKU (its first three characters blank): the
//     SKU of the item file's first record of the typed item number; with
//     none the line keeps the SKU it had.
// The customer is the one of the edition's customer file named by
// CustomerKey: its ship-to block, SSP settings, rounding mark and last
// bill-to lines (USA state and zip, World address lines 4 and 5) are
// refreshed into the edition's current customer (CurrentCustomer,
// WorldCurrentCustomer; the lines above them and the terms stay as order
// entry left them), and its number goes to CustomerKeyRecord. Sets LineSku
// and LineSsp of the printed slots. The headings are the session's heading
// lines. The page's weight: the USA program's is Page1Sum, the first item
// page's; the World program's is every printed line's (page 1 and page 2)
// LineWeight, a line of a saved invoice being completed that has none
// (not entered again on the pages) counting its quantity at its item's
// weight; the saved invoice and the image write the same weight.
InvoicePage settleInvoicePage(core::Session& s, const InvoiceScreen& inv, const masters::ItemsByNumber& items,
                              int lineCount, std::string& roundResultText);

// --- The items ------------------------------------------------------------------
// The item records the invoice changes, from `items` (the records of the
// lines' item numbers, invoiceItems in invoicing/invoice_files.h), in record
// order: every record whose 15-character item number equals a slot's (slots 1 to
// `lineCount`, the lines the invoice bills; a slot whose item number
// begins with five blanks is skipped), each
// slot in turn: on hand less q (q the leading number of the quantity cut
// to 6; a blank on hand is 0), stored as its plain text; the day, week,
// month and year counters and the month `month` (1 to 12, 0 none) of the
// month sales raised by q. `misfit` names the first item whose on-hand
// text would not fit its six characters (then nothing may be written).
struct ItemUpdates {
    std::vector<std::pair<int, core::ItemRecord>> records;  // in record order
    std::string misfit;
};
ItemUpdates invoiceItemUpdates(const core::SharedVariables& v, const masters::ItemsByNumber& items, int month,
                               int lineCount);

// --- Ledger ---------------------------------------------------------------------
// The invoice's journal transaction and the six balance changes, from its
// totals: C 401 subtotal + tax exempt, C 402 shipping, C 213 sales tax,
// D 110 balance due, D 511 discount, D 101 amount tendered, each a Single.
struct InvoicePosting {
    ledger::GlTransaction transaction;
    std::vector<ledger::BalanceChange> changes;
};
InvoicePosting invoicePosting(const std::string& invoiceDate, const InvoiceTotals& totals);

// The saved-invoice file of the invoice: the header from the boxes (the
// name at 25), N rows and the trailer (the customer notes and terms at 25,
// the weight Page1Sum "####.###"; processing writes the page's weight
// there instead). Processing's rows take their product,
// quantity, price and extension from the working copies SavedLine*, the
// save step's from the line slots (the product being the typed number).
SavedInvoice savedInvoiceOf(const core::Session& s, const InvoiceScreen& inv, int lineCount, bool processing);

// --- The steps --------------------------------------------------------------------
// Plans the processing of the checked invoice into `step`: every write, in
// order, up to and including the ledger posting. Returns the page whose
// copies are to print (copiesToPrint) once the step is checked and before
// it is committed. An item file that cannot be read refuses the step,
// naming it, before anything is planned. The lines' SKUs and SSPs, the
// working copies, the customer's record number (CustomerKeyRecord) and
// GlEntry are set as processing sets them: all worked out again alike from
// the invoice on the screen, so a step that failed is planned again the
// same way.
InvoicePage planInvoiceProcessing(core::WriteStep& step, core::Session& s, const InvoiceScreen& inv,
                                  std::string& roundResultText);
// Once the processing step is written: the SSPs of the written lines of a
// customer who uses SSPs become 0, and so does SspValue; the file slots are
// closed and SavedInvoiceFileName emptied.
void endInvoiceProcessing(core::Session& s, const InvoicePage& page);

// Plans the save of the checked invoice into `step`: its saved-invoice
// file, its entry in "INVPRINT.DAT", and, unless a saved invoice is being
// completed, "INVSEQEN.DAT" set to its number + 1 whatever the numbering
// option (the World program writes it as a printed number, " 2042 ", and
// the terms of the World customer record).
void planInvoiceSave(core::WriteStep& step, core::Session& s, const InvoiceScreen& inv);

// The closing writes of Print / Process on every road, planned into
// `step`: the hand-over files emptied; a completed saved invoice's entries
// (and those numbered 0) removed from "INVPRINT.DAT" (a damaged entry
// throws core::RuntimeError naming the file and the entry, before anything
// is written or printed); "Custpick.DAT" set to CustomerKeyRecord.
void planProcessedInvoiceClosing(core::WriteStep& step, core::Session& s, const InvoiceScreen& inv);
// The closing writes of Save Only: the hand-over files emptied,
// "Custpick.DAT" set to CustomerKeyRecord.
void planSavedInvoiceClosing(core::WriteStep& step, core::Session& s);

// The end of a reprint from the image: the recall road's flags
// (ReprintFromRecall, SavedInvoiceFileName), then ProcessedInvoiceShown,
// SavedInvoiceOpened and ItemsEnteredFlag are emptied. True on the recall
// screen's road (the recall screen is then closed with order entry).
bool endImageReprint(core::Session& s);

// Once the step of Print / Process is written, on every road: on the
// customer's open-items road its flag and ProcessedInvoiceShown cleared;
// the invoice in progress cleared, FromSavedInvoices with it (a later
// invoice's Exit does not go back to the saved invoices). True on the open-items road (the pick
// and open-item screens are then closed too).
bool finishProcessedInvoice(core::Session& s);

// Once the step of Save Only is written: the invoice in progress cleared
// (ProcessedInvoiceShown and FromSavedInvoices too, the SSP-rounding mark
// and ItemsReviewedFlag kept).
void finishSavedInvoice(core::Session& s);

} // namespace invoicing
