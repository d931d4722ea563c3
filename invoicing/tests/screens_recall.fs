# Pictures of the customer pick, the open items, the recall screen and the
# saved invoices, with a reprint, a packing slip and an invoice list, for
# review under the Qt front-end (not a scenario: it checks little and
# writes docs/screens). Run from the repository root:
#   QT_QPA_PLATFORM=offscreen <build>/tools/formscript/formscript --qt invoicing/tests/screens_recall.fs
include fixtures/road_folder.fsi
file INVPRINT.DAT
77
03-01-2024
BAKER BROS
10
88.5
640
03-02-2024
CORNER STORE
0
42.5
end
start
menu Form1 "&Sell items" "Select customer for invoice"
type Form20.Text25 "A"
type Form20.Text1 "555-111-2222\r"
screenshot Form20 docs/screens/form20_customer_pick.png
select Form20.List1 0
screenshot Form46 docs/screens/form46_customer_open_items.png
# A new invoice for ACME: five W100, the tax, Print / Process.
click Form46.ExitButton
click Form8.EnterItems
type Form22.Text20 "w100\r"
type Form22.Text11 "5\r"
click Form22.vaBtn2
click Form8.ApplySalesTax
click Form8.PrintandProcess
expect messages
end
menu Form1 "&Sell items" "Recall invoices in invoicer"
type Form28.Text2 "1050"
screenshot Form28 docs/screens/form28_invoice_recall.png
mousedown Form28.cmdPrint
render /tmp/invoice_list.pdf docs/screens/invoice_list_print.png
mousedown Form28.ReprintINV
render /tmp/recall_reprint.pdf docs/screens/recall_reprint.png
mousedown Form28.PackingSlip
render /tmp/packing_slip.pdf docs/screens/packing_slip.png
click Form28.ExitButton
menu Form1 "&Sell items" "Saved invoices"
type Form53.Text2 "640"
screenshot Form53 docs/screens/form53_saved_invoices.png
