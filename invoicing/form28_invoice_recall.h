#pragma once
// The recall screen "Recall Invoices": the processed invoices of
// "INVOICE.DAT" in the invoice list (invoicing/invoice_list.h) with the
// total of their balances, its printout ("Print List...."), and three
// actions on the invoice number typed into Text2, each on the press of any
// mouse button and without confirmation:
//   "Review in invoicer"  recalls the invoice into order entry, which shows
//                         it from its saved file and reprints it from its
//                         image on Print / Process (the number is not
//                         looked up here; order entry refuses a number
//                         with no saved invoice);
//   "Reprint invoice"     prints the invoice again from its image, 9 points,
//                         the total rows at the screen's total column (62;
//                         the World program's screen 77);
//   "Packing slip"        prints its packing slip (invoicing/packing_slip.h).
// The image is named by the plain digits of the number's value ("0123"
// finds 123.inv); typed text never names a file. A value of 0 (an empty
// box, "abc") is refused with "No Invoice Number Entered" / "Invoice Number
// Query"; an image that is not on file with "Invoice Not Found" / "Invoice
// Query", and nothing is printed. After a refusal the pressed box shows
// as chosen. The list has no click action.
//
// The saved-invoices screen (Form53) is built on the same frame.
#include <functional>
#include <string>
#include <vector>

#include "invoicing/invoice_image.h"
#include "invoicing/invoice_list.h"
#include "platform/form.h"

namespace invoicing {

// The frame of the two screens that act on a typed invoice number: the
// number box Text2, Refresh, "Print List....", Exit, the invoice list with
// its column captions and total, and the help page.
class InvoiceNumberForm : public plat::Form {
public:
    using plat::Form::Form;

protected:
    struct Frame {
        std::string caption;
        int backColour;
        int refreshTop, printLeft;
        std::vector<std::string> refreshBoxes;  // the boxes Refresh shows as chosen
        std::string listTitle;                  // the printout's title
        InvoiceListSource entries;
        std::string helpPage;
    };
    void buildFrame(const Frame& f);
    // An action box: a 3-D check box whose caption grows by 2 points under
    // the mouse, acting on itself when pressed.
    plat::Control& actionBox(const std::string& name, const std::string& text, plat::Rect r, double fontSize,
                             std::function<void(plat::Control&)> action);
    // The typed number's value is not 0; otherwise the refusal `text` /
    // "Invoice Number Query", after which `box` shows as chosen and Text2
    // has the focus.
    bool numberTyped(plat::Control& box, const std::string& text);
    // The refusal of a typed number, as numberTyped refuses.
    void refuseNumber(plat::Control& box, const std::string& text, const std::string& title);
    void fillList();

private:
    void printList();
    void refresh();
    Frame frame_;
};

class Form28InvoiceRecall : public InvoiceNumberForm {
public:
    explicit Form28InvoiceRecall(plat::Program& p, int reprintTotalColumn = kReprintTotalColumn)
        : InvoiceNumberForm(p, "Form28"), reprintTotalColumn_(reprintTotalColumn) {}
    void build() override;
    void Load() override { fillList(); }

private:
    void review();
    // Reprint and Packing slip: `print` prints from the image of the typed
    // number and says whether there was one.
    void printFromImage(plat::Control& box, const std::function<bool(const std::string&)>& print);
    int reprintTotalColumn_;
};

} // namespace invoicing
