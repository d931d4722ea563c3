/*
 * Reopens or deletes an invoice that was saved unfinished, using the number frame shared with the
 * recall screen.
 */
#include "invoicing/form53_saved_invoices.h"

#include "core/numbers.h"
#include "core/session.h"
#include "invoicing/invoice_files.h"
#include "platform/program.h"

namespace invoicing {

void Form53SavedInvoices::build() {
    buildFrame({"Saved Invoices", 0x800000, 480, 5280, {"ReviewINV", "DeleteINV"}, kSavedInvoiceListTitle,
                forEachSavedInvoiceEntry, "savedinvoices-1112.htm"});
    actionBox("ReviewINV", "Review in invoicer", {1560, 1320, 3375, 495}, 12, [this](plat::Control&) { review(); });
    actionBox("DeleteINV", "Delete this invoice", {5640, 1320, 3615, 495}, 12, [this](plat::Control&) { remove(); });
}

void Form53SavedInvoices::review() {
    core::Session& s = session();
    if (!numberTyped(get("ReviewINV"), "No Invoice Number Entered")) return;
    s.SavedInvoiceFileName = savedInvoiceFileName(get("Text2").text);
    // These flags differ from the recall screen's: the invoice is marked as a saved one being
    // completed, not as a processed one to reprint.
    s.SavedInvoiceOpened = "Y";
    s.CompletingSavedInvoice = "Y";
    s.FromSavedInvoices = "Y";
    Unload();
    program().show("Form8");
}

void Form53SavedInvoices::remove() {
    core::Session& s = session();
    // A value of 0 deletes nothing, yet the screen is still reloaded afterwards. Any other value
    // is passed on as a single, without asking for confirmation.
    const double value = core::val(get("Text2").text);
    if (value == 0)
        refuse("No INVOICE Number Entered", "Invoice Number Query");
    else
        removePendingInvoices(s, core::toSingle(value));
    // Loaded anew: the list read again, the number box empty.
    s.GoToDataFolder();
    Unload();
    program().show("Form53");
}

} // namespace invoicing
