# Pictures of the vendor cash purchase screens under the Qt front-end (not
# a scenario: it checks little and writes docs/screens). Run from the
# repository root:
#   QT_QPA_PLATFORM=offscreen <build>/tools/formscript/formscript --qt purchasing/tests/screens_cash.fs
include fixtures/cash_folder.fsi
start
menu Form1 "&Buy inventory" "Vendor cash purchases"
select Form55.List1 0
type Form55.Text8 "LG-322\r"
type Form55.Text62 "250\r"
type Form55.Text2 "\r"
click Form55.ItemizeInventory
type Form56.Text20 "wb25\r6\r"
type Form56.Text1 "rf50\r4\r"
click Form56.vaBtn1
type Form57.Text20 "cn10\r8\r"
expect text Form57.Text13 "34.00"
screenshot Form57 docs/screens/form57_cash_items_page2.png
click Form57.vaBtn2
expect text Form56.Text4 "69.00"
screenshot Form56 docs/screens/form56_cash_items_page1.png
click Form56.vaBtn2
expect text Form55.Text9 "160"
screenshot Form55 docs/screens/form55_cash_purchases.png
click Form55.PrintEntries
render /tmp/cash_purchase_log.pdf docs/screens/form55_cash_purchase_log_print.png
