/*
 * Prints a stored invoice image as a slip, choosing by each value's position how much of it
 * reaches the paper. printPackingSlipOf loads the image and passes its bytes to printPackingSlip,
 * so a missing image returns before the printer is touched.
 */
#include "invoicing/packing_slip.h"

#include <optional>

#include "invoicing/invoice_image.h"
#include "platform/printer.h"

namespace invoicing {

namespace {

constexpr int kSlipValues = 54;

} // namespace

void printPackingSlip(plat::Printer& pr, std::string_view imageBytes) {
    pr.fontName = "courier new";
    pr.fontSize = 10;
    pr.fontBold = false;
    const std::vector<std::string> values = imageValues(imageBytes);
    // Positions count from 1, the vector from 0.
    for (int k = 1; k <= kSlipValues && k <= static_cast<int>(values.size()); ++k) {
        const std::string& value = values[static_cast<std::size_t>(k - 1)];
        // The size test keeps size() - 2 from wrapping below zero, which would make substr throw.
        if (k == 2)
            pr.text(value.size() > 2 ? value.substr(value.size() - 2) : value);
        else if (k == 3)
            pr.tab(20).text(kPackingSlipTitle);
        else if (k >= 21 && k <= 49)
            pr.text(value.substr(0, 71));
        else if (k >= 50)
            pr.text(value.substr(0, 62));
        else
            pr.text(value);
        pr.endLine();
    }
    pr.endDoc();
}

bool printPackingSlipOf(const core::Session& s, plat::Printer& pr, std::string_view invoiceNumberText) {
    const std::optional<InvoiceImageFile> image = readInvoiceImage(s, invoiceNumberText);
    if (!image) return false;
    printPackingSlip(pr, image->bytes);
    return true;
}

} // namespace invoicing
