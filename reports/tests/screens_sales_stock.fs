# Pictures of the salesman report and the two item stock reports with
# rows, and rendered pages of their three printouts, under the Qt
# front-end (not a scenario: it checks little and writes docs/screens).
# Run from the repository root:
#   QT_QPA_PLATFORM=offscreen <build>/tools/formscript/formscript --qt reports/tests/screens_sales_stock.fs
include fixtures/salesman.fsi
start bare
show Form39
type Form39.Text1 "JD"
click Form39.cmdScreen
type Form39.Text1 "\b\bJ"
click Form39.cmdScreen
type Form39.Text1 "\bJD"
click Form39.cmdPrint
render /tmp/salesman_print.pdf docs/screens/salesman_report_print.png
hover Form39.cmdScreen
screenshot Form39 docs/screens/form39_salesman_report.png
close Form39
include fixtures/stock_items.fsi
show Form41
click Form41.cmdScreen
click Form41.cmdPrint
render /tmp/inventory_adjustments_print.pdf docs/screens/inventory_adjustments_print.png
screenshot Form41 docs/screens/form41_inventory_adjustments.png
close Form41
show Form12
click Form12.cmdScreen
click Form12.cmdPrint
render /tmp/sales_and_inventory_print.pdf docs/screens/sales_and_inventory_print.png
screenshot Form12 docs/screens/form12_sales_and_inventory.png
