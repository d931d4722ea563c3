/*
 * Gives the program a factory for each report form under the name by which the form is known, so
 * that the program can create forms without knowing their classes. The Payroll program gets none
 * of them, while other programs get the full set.
 */
#include "reports/register.h"

#include <memory>

#include "platform/program.h"
#include "reports/form12_sales_and_inventory.h"
#include "reports/form29_company_item_history.h"
#include "reports/form31_customer_sales_money.h"
#include "reports/form32_customer_item_money_range.h"
#include "reports/form33_vendor_purchases.h"
#include "reports/form58_monthly_customer_money.h"
#include "reports/form35_vendor_purchase_range.h"
#include "reports/form39_salesman_report.h"
#include "reports/form3_item_history_range.h"
#include "reports/form40_item_sales_ranking.h"
#include "reports/form47_customer_ranking.h"
#include "reports/form48_no_buy_customers.h"
#include "reports/form41_inventory_adjustments.h"
#include "reports/form63_sales_history_close.h"
#include "reports/form81_customer_item_count.h"
#include "reports/form83_customer_item_count_range.h"

namespace reports {
void registerForms(plat::Program& p) {
    // Both editions: the World program closes and prints its own item,
    // customer, history and vendor files through its session's names.
    if (p.id() == plat::ProgramId::Payroll) return;
    // The factory captures nothing and receives the program as its own argument, so it stays
    // usable after this function has returned. The form it makes belongs to whoever called it.
    p.registerForm("Form63", [](plat::Program& pr) { return std::make_unique<Form63SalesHistoryClose>(pr); });
    p.registerForm("Form29", [](plat::Program& pr) { return std::make_unique<Form29CompanyItemHistory>(pr); });
    // The names are plain text that the compiler does not compare with the classes. Because the
    // factories share one shape, swapping the classes of "Form3" and "Form33" would still compile
    // and would open the wrong report; the number in the name has to match the number in the
    // class.
    p.registerForm("Form3", [](plat::Program& pr) { return std::make_unique<Form3ItemHistoryRange>(pr); });
    p.registerForm("Form33", [](plat::Program& pr) { return std::make_unique<Form33VendorPurchases>(pr); });
    p.registerForm("Form35", [](plat::Program& pr) { return std::make_unique<Form35VendorPurchaseRange>(pr); });
    p.registerForm("Form31", [](plat::Program& pr) { return std::make_unique<Form31CustomerSalesMoney>(pr); });
    p.registerForm("Form58", [](plat::Program& pr) { return std::make_unique<Form58MonthlyCustomerMoney>(pr); });
    p.registerForm("Form81", [](plat::Program& pr) { return std::make_unique<Form81CustomerItemCount>(pr); });
    p.registerForm("Form83", [](plat::Program& pr) { return std::make_unique<Form83CustomerItemCountRange>(pr); });
    p.registerForm("Form32", [](plat::Program& pr) { return std::make_unique<Form32CustomerItemMoneyRange>(pr); });
    p.registerForm("Form40", [](plat::Program& pr) { return std::make_unique<Form40ItemSalesRanking>(pr); });
    p.registerForm("Form47", [](plat::Program& pr) { return std::make_unique<Form47CustomerRanking>(pr); });
    p.registerForm("Form48", [](plat::Program& pr) { return std::make_unique<Form48NoBuyCustomers>(pr); });
    p.registerForm("Form39", [](plat::Program& pr) { return std::make_unique<Form39SalesmanReport>(pr); });
    p.registerForm("Form41", [](plat::Program& pr) { return std::make_unique<Form41InventoryAdjustments>(pr); });
    // A further form needs its header included above and a line after the Payroll return; placed
    // before that return, it would be registered with Payroll too.
    p.registerForm("Form12", [](plat::Program& pr) { return std::make_unique<Form12SalesAndInventory>(pr); });
}
} // namespace reports
