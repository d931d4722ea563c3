# Pictures of the purchase-order screens under the Qt front-end (not a
# scenario: it checks little and writes docs/screens). Run from the
# repository root:
#   QT_QPA_PLATFORM=offscreen <build>/tools/formscript/formscript --qt purchasing/tests/screens_purchasing.fs
include fixtures/po_folder.fsi
start
menu Form1 "&Buy inventory" "Purchase orders"
type Form10.Text14 "K"
select Form10.List3 0
select Form10.List2 3
mousedown Form10.EnterItems2
type Form24.Text20 "gs15\r12\r"
type Form24.Text1 "br200\r25\r"
type Form24.Text6 "pl9\r2\r"
type Form24.Text16 "4410\r100\r"
click Form24.vaBtn1
type Form27.Text20 "gs15\r3\r"
type Form27.Text1 "pl9\r1\r"
expect text Form27.Text4 "11.75"
screenshot Form27 docs/screens/form27_po_items_page2.png
click Form27.vaBtn2
expect text Form24.Text19 "35.00"
screenshot Form24 docs/screens/form24_po_items_page1.png
click Form24.vaBtn2
type Form10.Text4 "V-5521\r06-30-2025"
type Form10.Text8 "15\r4.5\r"
type Form10.Text5 "10\r"
type Form10.Text69 "\b50\r"
expect text Form10.Text70 "182.13"
screenshot Form10 docs/screens/form10_purchase_orders.png
mousedown Form10.ExitButton

set SavedPoFileName "288.po"
set ReviewSavedPoFlag "Y"
set SavedPoShownFlag "Y"
set FromUnprocessedPosFlag "Y"
show Form10
expect text Form10.Text70 "163"
screenshot Form10 docs/screens/form10_purchase_orders_saved.png
mousedown Form10.ExitButton

# The list of unprocessed orders (F-RC), its two printouts, and a printed
# order.
include fixtures/po_receiving.fsi
unload Form25
show Form25
expect text Form25.Text1 "265.75"
screenshot Form25 docs/screens/form25_unprocessed_pos.png
mousedown Form25.cmdPrint
render /tmp/po_unprocessed_list.pdf docs/screens/po_unprocessed_list_print.png
mousedown Form25.PrintDeposits
render /tmp/po_deposits.pdf docs/screens/po_deposits_print.png
type Form25.Text2 "288"
mousedown Form25.ReviewPO
type Form10.Text5 "\b2\r"
mousedown Form10.PrintandSave
render /tmp/po_print.pdf docs/screens/po_print.png
