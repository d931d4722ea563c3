#pragma once
// "Fax Past Invoice": faxes the image of a processed invoice to the fax
// number of the invoice's customer. Send Fax finds the first fax modem's
// port (into an empty port box), the saved invoice and its image, the
// customer and its fax number (invoicing/invoice_fax.h), and only then
// hands the fax to the program's fax device (platform/fax.h) in its order;
// the device's messages go into the message box at its insertion point and
// its status into the status label. Without a fax modem the screen says so
// once every check has passed, and nothing is made. Exit removes the fax
// files and closes the screen. The boxes start empty.
#include <string>

#include "platform/form.h"

namespace invoicing {

class Form54FaxInvoice : public plat::Form {
public:
    explicit Form54FaxInvoice(plat::Program& p) : Form(p, "Form54") {}
    void build() override;

private:
    void sendFax();
    void showMessage(const std::string& text, bool newLine);
    void showStatus(const std::string& text);
};

} // namespace invoicing
