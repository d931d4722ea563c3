# Print / Process where a write fails as a failing disk would, after the
# checks passed and the copy printed: every file the step had written is
# put back as it was, one message names the file, and the invoice stays on
# the screen. Once the disk is well again the invoice is processed once:
# the tries left nothing behind but their printed copies.
include ../fixtures/process_folder.fsi
include ../fixtures/acme_header.fsi
include ../fixtures/four_widgets_lines.fsi
set NewInvoiceFlag "Y"
set ItemsEnteredFlag "YES"
start
show Form8
click Form8.ApplySalesTax

# Every file of the step in its order: the number, the list, the stock,
# the open item, the history, the saved file, the image, the ledger, then
# the closing writes.
failwrite INVSEQEN.DAT
click Form8.PrintandProcess
expect messages "File Status Query: INVSEQEN.DAT: cannot be written"
failwrite INVOICE.DAT
click Form8.PrintandProcess
expect messages "File Status Query: INVOICE.DAT: cannot be written"
failwrite Item.dat
click Form8.PrintandProcess
expect messages "File Status Query: Item.dat: cannot be written"
failwrite actsrec/1.mon
click Form8.PrintandProcess
expect messages "File Status Query: actsrec/1.mon: cannot be written"
failwrite custhist/1.txt
click Form8.PrintandProcess
expect messages "File Status Query: custhist/1.txt: cannot be written"
failwrite invoices/1050.inv
click Form8.PrintandProcess
expect messages "File Status Query: invoices/1050.inv: cannot be written"
failwrite invimgs/1050.inv
click Form8.PrintandProcess
expect messages "File Status Query: invimgs/1050.inv: cannot be written"
failwrite GLTRANS.DAT
click Form8.PrintandProcess
expect messages "File Status Query: GLTRANS.DAT: cannot be written"
failwrite Gl.dat
click Form8.PrintandProcess
expect messages "File Status Query: Gl.dat: cannot be written"
failwrite importit.dat
click Form8.PrintandProcess
expect messages "File Status Query: importit.dat: cannot be written"
failwrite inptcust.dat
click Form8.PrintandProcess
expect messages "File Status Query: inptcust.dat: cannot be written"
failwrite Custpick.DAT
click Form8.PrintandProcess
expect messages "File Status Query: Custpick.DAT: cannot be written"

# Each try printed its copy; none left a file changed.
expect jobs "12"
include ../fixtures/nothing_processed.fsi

click Form8.PrintandProcess
include ../fixtures/processed_once.fsi
expect jobs "13"
