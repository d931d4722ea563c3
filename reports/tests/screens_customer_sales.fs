# Pictures of the customer sales money, monthly money and item count
# screens, their range screens, and rendered pages of a totals printout
# and of a count section, under the Qt front-end (not a scenario: it checks
# little and writes docs/screens).
# Run from the repository root:
#   QT_QPA_PLATFORM=offscreen <build>/tools/formscript/formscript --qt reports/tests/screens_customer_sales.fs
include fixtures/customer_sales.fsi
start bare
show Form31
mousedown Form31.PrintAllCustomers
render /tmp/customer_sales_totals_print.pdf docs/screens/customer_sales_totals_print.png
type Form31.Text15 "h"
select Form31.List1 1
screenshot Form31 docs/screens/form31_customer_sales_money.png
click Form31.PrintSelectedItems
type Form32.Text1 "1\r"
type Form32.Text2 "3"
screenshot Form32 docs/screens/form32_customer_item_money_range.png
close Form32
show Form58
type Form58.Text1 "4"
click Form58.cmdScreen
type Form58.Text1 "\b1"
click Form58.cmdScreen
screenshot Form58 docs/screens/form58_monthly_customer_money.png
close Form58
show Form81
type Form81.Text15 "h"
select Form81.List1 0
mousedown Form81.AllForChosen
render /tmp/customer_item_count_print.pdf docs/screens/customer_item_count_print.png
type Form81.Text15 "h"
select Form81.List1 0
screenshot Form81 docs/screens/form81_customer_item_count.png
mousedown Form81.PrintByRange
type Form83.Text1 "1\r"
type Form83.Text2 "5"
screenshot Form83 docs/screens/form83_customer_item_count_range.png
