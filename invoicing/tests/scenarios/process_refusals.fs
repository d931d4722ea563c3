# What Print / Process and Save Only refuse, checked before anything is
# printed or written: the invoice stays on the screen, the focus goes
# where the message says, no print job starts and no file changes.
include ../fixtures/process_folder.fsi
include ../fixtures/acme_header.fsi
include ../fixtures/four_widgets_lines.fsi
set NewInvoiceFlag "Y"
set ItemsEnteredFlag "YES"
start
show Form8
click Form8.ApplySalesTax

# The number.
key Form8.Text7 Ctrl+End
type Form8.Text7 "\b\b\b\b\babc"
click Form8.PrintandProcess
expect messages "Invoice Query: No Invoice Number"
expect focus "Form8.Text7"
click Form8.SaveInvoice
expect messages "Invoice Query: No Invoice Number"
type Form8.Text7 "\b\b\b1050"

# The copies: none, and a number that rounds to none.
key Form8.Text16 Ctrl+End
type Form8.Text16 "\b0"
click Form8.PrintandProcess
expect messages "Copies Query: No Copies Number"
expect focus "Form8.Text16"
type Form8.Text16 "\b.4"
click Form8.PrintandProcess
expect messages "Copies Query: No Copies Number"
type Form8.Text16 "\b\b1"

# A customer name no customer carries.
key Form8.Text14 Ctrl+End
type Form8.Text14 "\b\b\b\b\b\b\b\b\b\b\b\b\b\b\b\b\b\b\b\b\b\b\b\b\bNOBODY"
click Form8.PrintandProcess
expect messages "Customer Query: Customer not found"
expect focus "Form8.Text14"
type Form8.Text14 "\b\b\b\b\b\bACME SUPPLY"

# A number already used: its image, or another invoice's saved file.
bytes invimgs/1050.inv " \r\n"
click Form8.PrintandProcess
expect messages "Invoice Query: Invoice Number Already Used"
expect focus "Form8.Text7"
click Form8.SaveInvoice
expect messages "Invoice Query: Invoice Number Already Used"
remove invimgs/1050.inv
bytes invoices/1050.inv " \r\n"
click Form8.PrintandProcess
expect messages "Invoice Query: Invoice Number Already Used"
remove invoices/1050.inv

# An on-hand quantity that would not fit its six characters: W100 holds
# -99999 and 4 are sold.
bytes Item.dat "W100           WIDGET                        AB2.00    SKU-W100       -999995     1.5   \x00\x00 A\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00"
click Form8.PrintandProcess
expect messages "Quantity Query: The new quantity on hand of item W100 will not fit in 6 characters"

# Save Only on a recall road: the invoice was processed already.
set ReprintFromRecall "Y"
click Form8.SaveInvoice
expect messages "Invoice Query: Invoice Already Processed"
set ReprintFromRecall ""

# The totals: subtotal and balance both 0.
click Form8.RefreshButton
key Form8.Text68 Ctrl+End
type Form8.Text68 "\b\b\b\b\b0"
key Form8.Text70 Ctrl+End
type Form8.Text70 "\b\b\b\b\b0"
click Form8.PrintandProcess
expect messages "FIELD ENTRIES QUERY: INCOMPLETE ENTRIES"
expect focus "Form8.Text4"

expect forms
Form1
Form8
end
expect jobs "0"
expect file INVSEQEN.DAT "1050"
expect exists INVOICE.DAT "no"
expect exists invoices/1050.inv "no"
expect exists GLTRANS.DAT "no"
expect exists actsrec/1.mon "no"
expect exists INVPRINT.DAT "no"
expect bytes custhist/1.txt ""
expect file importit.dat
YES
 50 
 0 
 24 
 6 
 0 
W100           
W100
4
12.50
50.00
WIDGET
 6 
SKU-W100       
50
end
