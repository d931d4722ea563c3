# Print / Process of an invoice with item lines while the item file cannot
# be read (a folder in its place): refused, naming the file, before the
# copy prints or a file is written. A missing item file is no such
# failure: a line whose item is in no record updates no item, and the
# invoice is processed.
include ../fixtures/process_folder.fsi
include ../fixtures/acme_header.fsi
include ../fixtures/four_widgets_lines.fsi
set NewInvoiceFlag "Y"
set ItemsEnteredFlag "YES"
start
show Form8
click Form8.ApplySalesTax
remove Item.dat
mkdir Item.dat
click Form8.PrintandProcess
expect messages "File Status Query: Item.dat: cannot be read"
expect jobs "0"
expect forms
Form1
Form8
end
expect file INVSEQEN.DAT "1050"
expect exists INVOICE.DAT "no"
expect exists GLTRANS.DAT "no"
expect exists actsrec/1.mon "no"
expect head 1 file importit.dat "YES"

remove Item.dat
click Form8.PrintandProcess
expect messages
end
expect jobs "1"
expect forms "Form1"
expect exists Item.dat "no"
expect bytes custhist/1.txt ""
expect file INVSEQEN.DAT "1051"
expect head 1 file INVOICE.DAT " 1050"
expect count file GLTRANS.DAT "21"
