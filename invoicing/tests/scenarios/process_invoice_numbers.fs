# The invoice number at Print / Process and Save Only: 1 to 7 digits (blanks
# around them and leading zeros allowed), not 0; anything else is refused
# as a missing number. A number a processed invoice already carries is
# refused even when its saved and image files are gone: the transaction
# list keeps it as typed (" 1050"), the customer's open items as digits.
include ../fixtures/process_folder.fsi
include ../fixtures/acme_header.fsi
include ../fixtures/four_widgets_lines.fsi
file INVOICE.DAT
 1050
03-01-2024
ACME SUPPLY
20.00
JD
end
file actsrec/1.mon
03-02-2024
1051
 0 
 0 
 30 
 30 
          
 0 
                         
end
set NewInvoiceFlag "Y"
set ItemsEnteredFlag "YES"
start
show Form8
expect text Form8.Text7 " 1050"

# Used: in the transaction list, then in the customer's open items.
click Form8.PrintandProcess
expect messages
Invoice Query: Invoice Number Already Used
end
expect focus "Form8.Text7"
key Form8.Text7 Ctrl+End
type Form8.Text7 "\b\b\b\b\b1051"
click Form8.SaveInvoice
expect messages
Invoice Query: Invoice Number Already Used
end

# Not 1 to 7 digits: refused as no number, by both ribbons.
key Form8.Text7 Ctrl+End
type Form8.Text7 "\b\b\b\b12.5"
click Form8.PrintandProcess
expect messages
Invoice Query: No Invoice Number
end
click Form8.SaveInvoice
expect messages
Invoice Query: No Invoice Number
end
key Form8.Text7 Ctrl+End
type Form8.Text7 "\b\b\b\b12abc"
click Form8.PrintandProcess
expect messages
Invoice Query: No Invoice Number
end
key Form8.Text7 Ctrl+End
type Form8.Text7 "\b\b\b\b\b1e3"
click Form8.PrintandProcess
expect messages
Invoice Query: No Invoice Number
end
key Form8.Text7 Ctrl+End
type Form8.Text7 "\b\b\b12345678"
click Form8.PrintandProcess
expect messages
Invoice Query: No Invoice Number
end
key Form8.Text7 Ctrl+End
type Form8.Text7 "\b\b\b\b\b\b\b\b000"
click Form8.PrintandProcess
expect messages
Invoice Query: No Invoice Number
end
expect focus "Form8.Text7"
expect jobs "0"
expect file INVSEQEN.DAT "1050"
expect exists invoices/12.5.inv "no"

# Leading zeros and blanks around: invoice 12.
key Form8.Text7 Ctrl+End
type Form8.Text7 "\b\b\b 0012 "
click Form8.PrintandProcess
expect messages
end
expect jobs "1"
expect exists invoices/12.inv "yes"
expect exists invimgs/12.inv "yes"
expect file INVSEQEN.DAT "13"
expect tail 5 file INVOICE.DAT
 0012 
03-15-2024
ACME SUPPLY              
50.00
JD
end
expect tail 9 file actsrec/1.mon
03-15-2024
12
 0 
 0 
 50 
 50 
          
 0 
                         
end
