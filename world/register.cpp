#include "world/register.h"

#include <memory>

#include "core/edition.h"
#include "invoicing/form22_item_page1.h"
#include "invoicing/form23_item_page2.h"
#include "invoicing/form8_order_entry.h"
#include "invoicing/form28_invoice_recall.h"
#include "invoicing/form30_invoice_transactions.h"
#include "invoicing/form37_zero_invoice_transactions.h"
#include "invoicing/form53_saved_invoices.h"
#include "invoicing/form54_fax_invoice.h"
#include "launcher/form34_run_options.h"
#include "ledger/form62_expense_tracker.h"
#include "ledger/form64_cash_receipts.h"
#include "ledger/form78_ledger_accounts.h"
#include "masters/form11_vendor_lists.h"
#include "masters/form15_customer_sorts.h"
#include "masters/form75_customers.h"
#include "masters/form85_customer_lists.h"
#include "masters/form77_vendors.h"
#include "platform/program.h"
#include "purchasing/form10_purchase_orders.h"
#include "purchasing/form55_cash_purchases.h"
#include "receivables/form43_customer_balances.h"
#include "world/customer_layout.h"
#include "world/design_values.h"
#include "world/line_tax_column.h"
#include "world/list_tables.h"
#include "world/run_options_layout.h"

namespace world {
namespace {
// The World recall screen reprints the total rows at 77, the column the
// image holds them at.
constexpr int kRecallReprintTotalColumn = 77;
} // namespace

void registerForms(plat::Program& p) {
    if (p.id() != plat::ProgramId::World) return;
    // The customer screen on "CustomerI01.dat" and the World folders.
    p.registerForm("Form75", [](plat::Program& pr) {
        return std::make_unique<WorldDesign<masters::Form75Customers>>(pr, core::Edition::World,
                                                                        worldCustomerLayout());
    });
    // The run options with the five item tax rates of "STATETAX2I01.DAT".
    p.registerForm("Form34", [](plat::Program& pr) {
        return std::make_unique<WorldDesign<launcher::Form34RunOptions>>(pr, worldRunOptionsLayout());
    });
    // The customer and vendor lists with the World columns.
    p.registerForm("Form85", [](plat::Program& pr) {
        return std::make_unique<masters::Form85CustomerLists>(pr, worldCustomerList());
    });
    p.registerForm("Form11", [](plat::Program& pr) {
        return std::make_unique<masters::Form11VendorLists>(pr, worldVendorList());
    });
    // The customer sorts on the first three address lines.
    p.registerForm("Form15", [](plat::Program& pr) {
        return std::make_unique<WorldDesign<masters::Form15CustomerSorts>>(pr, worldSortSettings());
    });
    // USA screens with World captions, limits and help pages.
    p.registerForm("Form43", [](plat::Program& pr) {
        return std::make_unique<WorldDesign<receivables::Form43CustomerBalances>>(pr);
    });
    p.registerForm("Form77", [](plat::Program& pr) {
        return std::make_unique<WorldDesign<masters::Form77Vendors>>(pr);
    });
    p.registerForm("Form10", [](plat::Program& pr) {
        return std::make_unique<WorldDesign<purchasing::Form10PurchaseOrders>>(pr);
    });
    p.registerForm("Form55", [](plat::Program& pr) {
        return std::make_unique<WorldDesign<purchasing::Form55CashPurchases>>(pr);
    });
    p.registerForm("Form62", [](plat::Program& pr) {
        return std::make_unique<WorldDesign<ledger::Form62ExpenseTracker>>(pr);
    });
    p.registerForm("Form64", [](plat::Program& pr) {
        return std::make_unique<WorldDesign<ledger::Form64CashReceipts>>(pr);
    });
    p.registerForm("Form78", [](plat::Program& pr) {
        return std::make_unique<WorldDesign<ledger::Form78LedgerAccounts>>(pr);
    });
    // The invoice screens around processing, on the World invoice files.
    p.registerForm("Form28", [](plat::Program& pr) {
        return std::make_unique<invoicing::Form28InvoiceRecall>(pr, kRecallReprintTotalColumn);
    });
    p.registerForm("Form53", [](plat::Program& pr) { return std::make_unique<invoicing::Form53SavedInvoices>(pr); });
    p.registerForm("Form30",
                   [](plat::Program& pr) { return std::make_unique<invoicing::Form30InvoiceTransactions>(pr); });
    p.registerForm("Form37",
                   [](plat::Program& pr) { return std::make_unique<invoicing::Form37ZeroInvoiceTransactions>(pr); });
    p.registerForm("Form54", [](plat::Program& pr) { return std::make_unique<invoicing::Form54FaxInvoice>(pr); });
    // Order entry and the item pages with the line taxes: a rate list on
    // every line, net subtotals and the summed line taxes.
    p.registerForm("Form8", [](plat::Program& pr) {
        return std::make_unique<invoicing::Form8OrderEntry>(pr, worldLineTaxes());
    });
    p.registerForm("Form22", [](plat::Program& pr) {
        return std::make_unique<invoicing::Form22ItemPage1>(pr, worldLineTaxes());
    });
    p.registerForm("Form23", [](plat::Program& pr) {
        return std::make_unique<invoicing::Form23ItemPage2>(pr, worldLineTaxes());
    });
}
} // namespace world
