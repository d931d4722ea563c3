# Pictures of the sales-history close with its lamps lit, the company item
# and vendor purchase history screens with their range screens, and
# rendered pages of the two printouts, under the Qt front-end (not a
# scenario: it checks little and writes docs/screens).
# Run from the repository root:
#   QT_QPA_PLATFORM=offscreen <build>/tools/formscript/formscript --qt reports/tests/screens_reports.fs
include fixtures/history_printouts.fsi
start bare
show Form63
click Form63.DailyProc
click Form63.WeeklyProc
click Form63.MonthlyProc
click Form63.YearlyProc
expect messages
end
screenshot Form63 docs/screens/form63_sales_history_close.png
close Form63
include fixtures/history_printouts.fsi
show Form29
mousedown Form29.PrintAllItems
render /tmp/company_item_history_print.pdf docs/screens/company_item_history_print.png
screenshot Form29 docs/screens/form29_company_item_history.png
mousedown Form29.PrintSelectedItems
type Form3.Text1 "1\r"
type Form3.Text2 "3"
screenshot Form3 docs/screens/form3_item_history_range.png
close Form3
close Form29
show Form33
mousedown Form33.PrintAllVendors
render /tmp/vendor_purchase_history_print.pdf docs/screens/vendor_purchase_history_print.png
screenshot Form33 docs/screens/form33_vendor_purchases.png
mousedown Form33.PrintSelVendors
type Form35.Text1 "2\r"
type Form35.Text2 "4"
screenshot Form35 docs/screens/form35_vendor_purchase_range.png
