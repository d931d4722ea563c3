# Pictures of the two item pages holding lines, under the Qt front-end (not
# a scenario: it checks little and writes docs/screens). Run from the
# repository root:
#   QT_QPA_PLATFORM=offscreen <build>/tools/formscript/formscript --qt invoicing/tests/screens_item_pages.fs
include fixtures/item_pages_folder.fsi
set NewInvoiceFlag "Y"
set CustomerKey "BETA CO"
start
show Form8
click Form8.EnterItems
type Form22.Text20 "widget\r4\r"
type Form22.Text1 "bolt\r3\r"
type Form22.Text6 "gear\r2\r"
type Form22.Text57 "widget\r1\r"
type Form23.Text20 "gear\r5\r"
type Form23.Text1 "bolt\r10\r"
expect text Form23.Text4 "6.00"
screenshot Form23 docs/screens/form23_item_page2.png
click Form23.vaBtn2
expect text Form22.Text13 "50.00"
screenshot Form22 docs/screens/form22_item_page1.png
