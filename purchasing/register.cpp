#include "purchasing/register.h"

#include <memory>

#include "platform/program.h"
#include "purchasing/form10_purchase_orders.h"
#include "purchasing/form24_po_items_page1.h"
#include "purchasing/form25_unprocessed_pos.h"
#include "purchasing/form27_po_items_page2.h"

namespace purchasing {
void registerForms(plat::Program& p) {
    if (p.id() == plat::ProgramId::Payroll) return;
    p.registerForm("Form10", [](plat::Program& pr) { return std::make_unique<Form10PurchaseOrders>(pr); });
    p.registerForm("Form24", [](plat::Program& pr) { return std::make_unique<Form24PoItemsPage1>(pr); });
    p.registerForm("Form25", [](plat::Program& pr) { return std::make_unique<Form25UnprocessedPos>(pr); });
    p.registerForm("Form27", [](plat::Program& pr) { return std::make_unique<Form27PoItemsPage2>(pr); });
}
} // namespace purchasing
