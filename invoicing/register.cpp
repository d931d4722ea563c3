/*
 * Gives a program its invoicing screens as pairs of a form name and a function that makes the
 * form. The program's id picks the set: World gets two forms, Usa ten, and any other id none. Each
 * function builds its form on the program passed to it as pr and captures nothing, so it holds no
 * reference to p.
 */
#include "invoicing/register.h"

#include <memory>

#include "invoicing/form20_customer_pick.h"
#include "invoicing/form22_item_page1.h"
#include "invoicing/form23_item_page2.h"
#include "invoicing/form28_invoice_recall.h"
#include "invoicing/form30_invoice_transactions.h"
#include "invoicing/form37_zero_invoice_transactions.h"
#include "invoicing/form46_customer_open_items.h"
#include "invoicing/form53_saved_invoices.h"
#include "invoicing/form54_fax_invoice.h"
#include "invoicing/form8_order_entry.h"
#include "platform/program.h"

namespace invoicing {
void registerForms(plat::Program& p) {
    // The World program: the customer pick and its open items, on the World
    // customers; its order entry is still a stand-in.
    if (p.id() == plat::ProgramId::World) {
        // Form20 and Form46 are registered in both branches, with the same classes, so a change to
        // either entry here may be needed in the Usa list too.
        p.registerForm("Form20", [](plat::Program& pr) { return std::make_unique<Form20CustomerPick>(pr); });
        p.registerForm("Form46", [](plat::Program& pr) { return std::make_unique<Form46CustomerOpenItems>(pr); });
        return;
    }
    // World has already returned, so this test turns away the remaining ids.
    if (p.id() != plat::ProgramId::Usa) return;
    // The returned unique_ptr gives the new form to whoever calls the function.
    p.registerForm("Form8", [](plat::Program& pr) { return std::make_unique<Form8OrderEntry>(pr); });
    p.registerForm("Form20", [](plat::Program& pr) { return std::make_unique<Form20CustomerPick>(pr); });
    p.registerForm("Form22", [](plat::Program& pr) { return std::make_unique<Form22ItemPage1>(pr); });
    p.registerForm("Form23", [](plat::Program& pr) { return std::make_unique<Form23ItemPage2>(pr); });
    p.registerForm("Form28", [](plat::Program& pr) { return std::make_unique<Form28InvoiceRecall>(pr); });
    p.registerForm("Form30", [](plat::Program& pr) { return std::make_unique<Form30InvoiceTransactions>(pr); });
    p.registerForm("Form37", [](plat::Program& pr) { return std::make_unique<Form37ZeroInvoiceTransactions>(pr); });
    p.registerForm("Form46", [](plat::Program& pr) { return std::make_unique<Form46CustomerOpenItems>(pr); });
    p.registerForm("Form53", [](plat::Program& pr) { return std::make_unique<Form53SavedInvoices>(pr); });
    p.registerForm("Form54", [](plat::Program& pr) { return std::make_unique<Form54FaxInvoice>(pr); });
}
} // namespace invoicing
