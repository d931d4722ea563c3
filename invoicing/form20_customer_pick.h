#pragma once
// The customer pick "Select Customers": the start of a new invoice. The
// customer is found by phone (Enter in Text1), by the letter of its alpha
// code (a key in Text25) or by its number (Enter in Text12); the phone and
// letter look-ups add rows to the list (never emptied by a look-up), and a
// click on a row picks the first customer of the row's name. A pick writes
// the invoice's customer header "inptcust.dat", marks the invoice new
// (NewInvoiceFlag "Y") and shows the customer's open items (Form46), from
// where order entry opens. A pick by number also writes "Custpick.DAT".
//
// While order entry is not open, a pick empties "importit.dat" first, so
// that the new invoice never takes up the lines of one left unfinished
// earlier; an invoice open on order entry keeps its lines.
//
// A number that is not a customer (0, beyond the file, or a deleted slot)
// is refused with "Customer not found" / "Customer Query" and nothing is
// written.
#include <string>
#include <string_view>
#include <vector>

#include "core/records.h"
#include "core/session.h"
#include "invoicing/invoice_files.h"
#include "platform/form.h"

namespace invoicing {

// The list rows of the customers whose 12-character phone equals `phone`
// cut or padded to 12, every character counting; deleted slots left out;
// in file order. A row: the name, 2 blanks, address line 1, 2 blanks, the
// city (the World second address line), filled to 130 characters. One walk
// of the customer file of the session's edition.
std::vector<std::string> customerRowsByPhone(const core::Session& s, std::string_view phone);
// The rows of the customers whose alpha code is `letter`, deleted slots
// left out. One walk of the customer file.
std::vector<std::string> customerRowsByAlpha(const core::Session& s, char letter);

// The header a pick writes for customer `c`: its name, address lines, city,
// alpha code, `invoiceNumber` as value 6, price level, notes, terms,
// company, delivery method, an empty P.O. and its sales code, each at the
// record's width.
InvoiceCustomerHeader pickedCustomerHeader(const core::CustomerRecord& c, const std::string& invoiceNumber);
// The World customer's: its three first address lines as values 2 to 4.
InvoiceCustomerHeader pickedCustomerHeader(const core::WorldCustomerRecord& c, const std::string& invoiceNumber);

// What a pick writes, as one write step (all or nothing) that starts (or
// takes up) the invoice in progress, holding it for this program
// (core::Session::holdDocument: refused while another road or program
// holds a document): "importit.dat" emptied when `emptyLines`, the header,
// and "Custpick.DAT" when `pickedNumber` is above 0.
void writeCustomerPick(core::Session& s, const InvoiceCustomerHeader& h, bool emptyLines, int pickedNumber);

class Form20CustomerPick : public plat::Form {
public:
    explicit Form20CustomerPick(plat::Program& p) : Form(p, "Form20") {}
    void build() override;

private:
    void findByPhone();
    void findByAlpha(int keyCode);
    void pickFromList();
    void pickByNumber();
    void refresh();
    // The pick of customer n: the shared customer, the header, the flag and
    // the open items.
    // The record is the edition's (core::CustomerRecord or
    // core::WorldCustomerRecord).
    template <class R> void pick(int n, const R& c, bool byNumber);
};

} // namespace invoicing
