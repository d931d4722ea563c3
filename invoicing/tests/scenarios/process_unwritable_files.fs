# Print / Process where a file of the step cannot be written: a folder
# standing where a file is written, a plain file standing where a folder
# must be. Each is refused before the copy prints, with one message naming
# it, and nothing is written: the invoice stays on the screen, and once the
# cause is mended it is processed (its number is not taken for used).
include ../fixtures/process_folder.fsi
include ../fixtures/acme_header.fsi
include ../fixtures/four_widgets_lines.fsi
set NewInvoiceFlag "Y"
set ItemsEnteredFlag "YES"
start
show Form8
click Form8.ApplySalesTax

# Folders where the files of the step stand.
remove INVSEQEN.DAT
mkdir INVSEQEN.DAT
click Form8.PrintandProcess
expect messages "File Status Query: INVSEQEN.DAT: cannot be written"
remove INVSEQEN.DAT
file INVSEQEN.DAT
1050
end
# The transaction list and the customer's open items are read first, for
# the invoice numbers they hold.
mkdir INVOICE.DAT
click Form8.PrintandProcess
expect messages "File Status Query: INVOICE.DAT: cannot be read"
remove INVOICE.DAT
mkdir actsrec/1.mon
click Form8.PrintandProcess
expect messages "File Status Query: actsrec/1.mon: cannot be read"
remove actsrec/1.mon
remove custhist/1.txt
mkdir custhist/1.txt
click Form8.PrintandProcess
# The history is read first, to count what the invoice adds.
expect messages "File Status Query: custhist/1.txt: cannot be read"
remove custhist/1.txt
bytes custhist/1.txt ""
mkdir invoices/1050.inv
click Form8.PrintandProcess
expect messages "File Status Query: invoices/1050.inv: cannot be written"
remove invoices/1050.inv
mkdir invimgs/1050.inv
click Form8.PrintandProcess
expect messages "File Status Query: invimgs/1050.inv: cannot be written"
remove invimgs/1050.inv
mkdir GLTRANS.DAT
click Form8.PrintandProcess
expect messages "File Status Query: GLTRANS.DAT: cannot be written"
remove GLTRANS.DAT
mkdir Custpick.DAT
click Form8.PrintandProcess
expect messages "File Status Query: Custpick.DAT: cannot be written"
remove Custpick.DAT
remove importit.dat
mkdir importit.dat
click Form8.PrintandProcess
expect messages "File Status Query: importit.dat: cannot be written"
remove importit.dat
include ../fixtures/four_widgets_lines.fsi
remove inptcust.dat
mkdir inptcust.dat
click Form8.PrintandProcess
expect messages "File Status Query: inptcust.dat: cannot be written"
remove inptcust.dat
include ../fixtures/acme_header.fsi

# Plain files where the folders of the step stand.
remove custhist
bytes custhist ""
click Form8.PrintandProcess
expect messages "File Status Query: custhist: folder cannot be written"
remove custhist
bytes custhist/1.txt ""
remove invoices
bytes invoices ""
click Form8.PrintandProcess
expect messages "File Status Query: invoices: folder cannot be written"
remove invoices
mkdir invoices
remove actsrec
bytes actsrec ""
click Form8.PrintandProcess
# The customer's open items are read first, for the numbers they hold.
expect messages "File Status Query: actsrec/1.mon: cannot be read"
remove actsrec
mkdir actsrec
remove invimgs
bytes invimgs ""
click Form8.PrintandProcess
expect messages "File Status Query: invimgs: folder cannot be written"
remove invimgs
mkdir invimgs

# Not a copy printed, not a file written.
expect jobs "0"
include ../fixtures/nothing_processed.fsi

# Mended: processed once.
click Form8.PrintandProcess
include ../fixtures/processed_once.fsi
expect jobs "1"
