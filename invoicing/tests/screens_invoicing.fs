# Pictures of order entry for review, under the Qt front-end (not a
# scenario: it checks little and writes docs/screens). Run from the
# repository root:
#   QT_QPA_PLATFORM=offscreen <build>/tools/formscript/formscript --qt invoicing/tests/screens_invoicing.fs
include fixtures/invoice_folder.fsi
include fixtures/saved_invoice_1042.fsi
include fixtures/acme_header.fsi
include fixtures/widget_lines.fsi
# A new invoice back from the item pages, its totals worked: tax, shipping,
# a discount of 10 percent, an amount tendered.
set NewInvoiceFlag "Y"
set ItemsEnteredFlag "YES"
start
show Form8
type Form8.Text4 "PO-77"
type Form8.Text18 "LEAVE AT THE LOADING DOCK"
key Form8.Text19 Enter
click Form8.ApplySalesTax
type Form8.Text8 "10\r"
type Form8.Text1 "10"
click Form8.ApplyDiscount
type Form8.Text69 "50\r"
click Form8.Copies2X
expect text Form8.Text70 "54.40"
screenshot Form8 docs/screens/form8_new_invoice.png
# A saved invoice opened for completion from the saved-invoice list.
click Form8.ExitButton
set SavedInvoiceOpened "Y"
set CompletingSavedInvoice "Y"
set FromSavedInvoices "Y"
set SavedInvoiceFileName "1042.inv"
show Form8
expect text Form8.Text70 "34.94"
screenshot Form8 docs/screens/form8_saved_invoice.png
