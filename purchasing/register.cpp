/*
 * Ties each purchasing screen's name to a small factory, so that the program can build the screen
 * by name without knowing its class.
 */
#include "purchasing/register.h"

#include <memory>

#include "platform/program.h"
#include "purchasing/form10_purchase_orders.h"
#include "purchasing/form17_vendor_cost_exceptions.h"
#include "purchasing/form24_po_items_page1.h"
#include "purchasing/form55_cash_purchases.h"
#include "purchasing/form56_cash_items_page1.h"
#include "purchasing/form57_cash_items_page2.h"
#include "purchasing/form25_unprocessed_pos.h"
#include "purchasing/form27_po_items_page2.h"
#include "purchasing/form49_items_on_order.h"
#include "purchasing/form50_cost_exception_display.h"
#include "purchasing/form51_po_worksheet.h"
#include "purchasing/form52_po_worksheet_page2.h"

namespace purchasing {
// The factories capture nothing and receive the program as an argument, so none of them holds on
// to `p`. Each returns a unique_ptr, which passes ownership of the new form to its caller.
void registerForms(plat::Program& p) {
    // The payroll program gets none of these forms, so asking it for one of the names below finds
    // nothing registered here.
    if (p.id() == plat::ProgramId::Payroll) return;
    // The name is the key other code uses to show or fetch the form, and a typed fetch such as
    // formAs names the class as well, so name and class have to change together.
    p.registerForm("Form10", [](plat::Program& pr) { return std::make_unique<Form10PurchaseOrders>(pr); });
    p.registerForm("Form17", [](plat::Program& pr) { return std::make_unique<Form17VendorCostExceptions>(pr); });
    p.registerForm("Form24", [](plat::Program& pr) { return std::make_unique<Form24PoItemsPage1>(pr); });
    p.registerForm("Form25", [](plat::Program& pr) { return std::make_unique<Form25UnprocessedPos>(pr); });
    p.registerForm("Form27", [](plat::Program& pr) { return std::make_unique<Form27PoItemsPage2>(pr); });
    p.registerForm("Form49", [](plat::Program& pr) { return std::make_unique<Form49ItemsOnOrder>(pr); });
    p.registerForm("Form50", [](plat::Program& pr) { return std::make_unique<Form50CostExceptionDisplay>(pr); });
    p.registerForm("Form51", [](plat::Program& pr) { return std::make_unique<Form51PoWorksheet>(pr); });
    p.registerForm("Form52", [](plat::Program& pr) { return std::make_unique<Form52PoWorksheetPage2>(pr); });
    p.registerForm("Form55", [](plat::Program& pr) { return std::make_unique<Form55CashPurchases>(pr); });
    p.registerForm("Form56", [](plat::Program& pr) { return std::make_unique<Form56CashItemsPage1>(pr); });
    p.registerForm("Form57", [](plat::Program& pr) { return std::make_unique<Form57CashItemsPage2>(pr); });
}
} // namespace purchasing
