#pragma once
// The fax of a past invoice: the invoice's customer and fax number and the
// paths the fax device is given, found before anything is asked of it, and
// the clean-up of the fax files.
//
// The invoice number is the value of the typed text; its plain digits name
// the files (" 1050" gives invoices/1050.inv, invimgs/1050.inv and
// invimgs/1050.fmf), never the text itself. The customer is the first of
// "Customer.dat" whose 25-character name equals the saved invoice's first
// value (a customer renamed since has no match); its 12-character fax field
// is passed whole, trailing blanks included.
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "core/session.h"
#include "invoicing/invoice_processing.h"

namespace invoicing {

struct InvoiceFax {
    std::string invoiceNumber;  // plain digits ("1050")
    std::string customerKey;    // the saved invoice's customer name, 25 characters
    std::string faxNumber;      // the customer's fax field, 12 characters
    core::fs::path faxFile;     // invimgs/<digits>.fmf: made by the fax device
    core::fs::path image;       // invimgs/<digits>.inv
};

// A fax number is one whose first seven characters are not all blanks.
bool hasFaxNumber(std::string_view faxField);

// The checks, in order; the first that fails is returned (focus Text2):
//   the number's value is 0 (empty, or no number): "No Invoice Number
//     Entered" / "Invoice Number Query";
//   no saved invoice or no image for the number: "Invoice Not Found" /
//     "Invoice Query";
//   no customer of the name, or a fax field blank in its first seven
//     characters: "No Fax Number For Customer" / "Fax Number Query".
// On the way the shared variables take what was found: OpenItem.InvoiceNumber
// (the digits), CustomerKey and the fax field of the edition's current
// customer (CurrentCustomer, World WorldCurrentCustomer; blanks when no
// customer of the edition's file has the name). Nothing is written.
std::variant<InvoiceFax, Refusal> findInvoiceFax(core::Session& s, std::string_view invoiceNumberText);

// Removes every fax file (".fmf", any case) of the image folder, as one
// write step: a file that cannot be removed is named in a
// core::RuntimeError and none is removed.
void removeFaxFiles(const core::Session& s);

} // namespace invoicing
