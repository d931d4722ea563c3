/*
 * Gathers what the fax of a past invoice needs and clears away old fax files. The lookup turns the
 * typed number into a file name, the saved file into a customer name, and that name into a fax
 * field, stopping with a refusal at the first stage that fails. Shared session variables are
 * filled on the way, so a refused call can still leave them changed.
 */
#include "invoicing/invoice_fax.h"

#include <algorithm>
#include <cctype>
#include <vector>

#include "core/errors.h"
#include "core/files.h"
#include "core/fixedtext.h"
#include "core/numbers.h"
#include "core/write_step.h"
#include "invoicing/invoice_files.h"
#include "invoicing/invoice_image.h"
#include "masters/customer_files.h"

namespace invoicing {

namespace {
constexpr const char* kImageExtension = ".inv";
constexpr const char* kFaxExtension = ".fmf";

Refusal refusal(const char* text, const char* title) { return {text, title, "Text2"}; }

// The cast to unsigned char is needed because tolower is undefined for negative char values.
std::string lower(std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}
} // namespace

bool hasFaxNumber(std::string_view faxField) {
    std::string first = core::padCut(faxField, 7);
    return first.find_first_not_of(' ') != std::string::npos;
}

std::variant<InvoiceFax, Refusal> findInvoiceFax(core::Session& s, std::string_view invoiceNumberText) {
    const std::string fileName = savedInvoiceFileName(invoiceNumberText);
    InvoiceFax fax;
    // The saved name ends in ".inv", so cutting that length off "1050.inv" leaves "1050".
    fax.invoiceNumber = fileName.substr(0, fileName.size() - std::string_view(kImageExtension).size());
    s.OpenItem.InvoiceNumber = fax.invoiceNumber;
    if (core::val(invoiceNumberText) == 0) return refusal("No Invoice Number Entered", "Invoice Number Query");

    std::optional<SavedInvoice> saved = readSavedInvoice(s, fileName);
    const core::fs::path images = invoiceImageFolder(s);
    fax.image = core::resolveName(images, fileName);
    if (!saved || !core::fileExists(fax.image)) return refusal("Invoice Not Found", "Invoice Query");
    fax.faxFile = core::resolveName(images, fax.invoiceNumber + kFaxExtension);

    s.CustomerKey = saved->CustomerName;
    fax.customerKey = s.CustomerKey.str();
    const int n = findInvoiceCustomer(s, fax.customerKey);
    fax.faxNumber = masters::withCustomerRecord(s, [&]<class R>(std::type_identity<R>) {
        // A reference into the edition's current customer: assigning it updates the shared record,
        // and reading it back returns the field at its stored width.
        auto& field = currentCustomerOf(s, std::type_identity<R>{}).Fax;
        field = n > 0 ? masters::readCustomer<R>(s, n).Fax.str() : std::string();
        return field.str();
    });
    if (!hasFaxNumber(fax.faxNumber)) return refusal("No Fax Number For Customer", "Fax Number Query");
    return fax;
}

void removeFaxFiles(const core::Session& s) {
    const core::fs::path folder = invoiceImageFolder(s);
    std::error_code ec;
    // A missing image folder means there is nothing to remove, so no write step is started.
    if (!core::fs::is_directory(folder, ec)) return;
    core::WriteStep step(s.root(), "Fax");
    for (const auto& e : core::fs::directory_iterator(folder, ec))
        if (e.is_regular_file(ec) && lower(e.path().extension().string()) == kFaxExtension) step.remove(e.path());
    step.commit();
}

} // namespace invoicing
