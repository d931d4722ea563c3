# Save Only and the customer pick where a file cannot be written: refused
# with one message naming it, nothing written (the saved file is not left
# without its list entry, the unfinished invoice's lines are not emptied),
# and done again once the cause is mended.
include ../fixtures/process_folder.fsi
include ../fixtures/acme_header.fsi
include ../fixtures/four_widgets_lines.fsi
set NewInvoiceFlag "Y"
set ItemsEnteredFlag "YES"
start
show Form8
click Form8.ApplySalesTax

# Save Only: the list of saved invoices a folder, then a failing write.
mkdir INVPRINT.DAT
click Form8.SaveInvoice
expect messages "File Status Query: INVPRINT.DAT: cannot be written"
remove INVPRINT.DAT
failwrite INVPRINT.DAT
click Form8.SaveInvoice
expect messages "File Status Query: INVPRINT.DAT: cannot be written"
expect exists INVPRINT.DAT "no"
expect exists invoices/1050.inv "no"
expect file INVSEQEN.DAT "1050"
expect head 1 file importit.dat "YES"
expect forms
Form1
Form8
end

# Mended: saved, and listed.
click Form8.SaveInvoice
expect messages
end
expect forms "Form1"
expect exists invoices/1050.inv "yes"
expect head 1 file INVPRINT.DAT " 1050"
expect file INVSEQEN.DAT "1051"
expect bytes importit.dat ""

# The pick of customer 1 with an unfinished invoice's lines in the
# hand-over file: the header file a folder, then a failing write.
include ../fixtures/four_widgets_lines.fsi
remove inptcust.dat
mkdir inptcust.dat
show Form20
type Form20.Text12 "1\r"
expect messages "File Status Query: inptcust.dat: cannot be written"
remove inptcust.dat
failwrite inptcust.dat
type Form20.Text12 "\r"
expect messages "File Status Query: inptcust.dat: cannot be written"
expect head 1 file importit.dat "YES"
expect exists inptcust.dat "no"
expect file Custpick.DAT " 0 "
expect forms
Form1
Form20
end

# Mended: the lines emptied, the header and the pick written, the open
# items shown.
type Form20.Text12 "\r"
expect messages
end
expect bytes importit.dat ""
expect head 1 file inptcust.dat "ACME SUPPLY              "
expect file Custpick.DAT " 1 "
expect forms
Form1
Form20
Form46
end
