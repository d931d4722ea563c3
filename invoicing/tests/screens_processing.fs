# Pictures of Print / Process for review, under the Qt front-end (not a
# scenario: it checks little and writes docs/screens). Run from the
# repository root:
#   QT_QPA_PLATFORM=offscreen <build>/tools/formscript/formscript --qt invoicing/tests/screens_processing.fs
include fixtures/process_folder.fsi
include fixtures/acme_header.fsi
include fixtures/four_widgets_lines.fsi
# An ordinary customer's invoice ready to process: tax, shipping, a
# discount of 4 percent and an amount tendered.
set NewInvoiceFlag "Y"
set ItemsEnteredFlag "YES"
start
show Form8
type Form8.Text4 "PO-77"
type Form8.Text18 "LEAVE AT DOOR"
click Form8.ApplySalesTax
type Form8.Text8 "7\r"
type Form8.Text1 "4"
click Form8.ApplyDiscount
type Form8.Text69 "7.6\r"
expect text Form8.Text70 "50.00"
screenshot Form8 docs/screens/form8_ready_to_process.png
click Form8.PrintandProcess
expect messages
end
render /tmp/invoice_print.pdf docs/screens/invoice_print.png
# A customer who uses SSPs.
include fixtures/corner_header.fsi
include fixtures/sku_lines.fsi
set NewInvoiceFlag "Y"
set ItemsEnteredFlag "YES"
show Form8
click Form8.ApplySalesTax
click Form8.PrintandProcess
expect messages
end
render /tmp/invoice_sku_print.pdf docs/screens/invoice_sku_print.png
# Its reprint from the image, on the recall road.
set ReprintFromRecall "Y"
set ProcessedInvoiceShown "Y"
set SavedInvoiceFileName "1050.inv"
show Form8
click Form8.PrintandProcess
render /tmp/invoice_reprint.pdf docs/screens/invoice_reprint.png
