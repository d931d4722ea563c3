# World order entry's totals: the override's tax takes the place of the
# line taxes in the balance; Apply Tax and Refresh work from the subtotal.
# Save's refusals change no file; Exit keeps the customer's header.
include ../fixtures/invoice_folder.fsi
click Form8.EnterItems
type Form22.Text20 "d45\r"
type Form22.Text11 "4\r"
expect text Form22.Text13 "100.00"
select Form22.List1 1
expect text Form22.Text13 "109.00"
click Form22.vaBtn2
expect text Form8.Text68 "100.00"
expect text Form8.Text5 "9.00"
expect text Form8.Text70 "109.00"
type Form8.Text19 "8\r"
expect text Form8.Text5 "8.00"
expect text Form8.Text70 "108"
click Form8.ApplySalesTax
expect text Form8.Text5 "8.00"
expect text Form8.Text70 "108.00"
type Form8.Text8 "5\r"
expect text Form8.Text70 "113.00"
click Form8.RefreshButton
expect text Form8.Text70 "100.00"
expect text Form8.Text5 ""
expect text Form8.Text11 ""
expect text Form8.Text8 ""
expect text Form8.Text69 ""
expect text Form8.Text1 ""
# Save's refusals: a number already saved, no number, no totals. None
# writes a file.
file invoicesI01/2041.inv
SAVED BEFORE
end
mousedown Form8.SaveInvoice
expect messages
Invoice Query: Invoice Number Already Used
end
expect focus Form8 "Form8.Text7"
key Form8.Text7 Ctrl+End
type Form8.Text7 "\b\b\b\b\b0"
mousedown Form8.SaveInvoice
expect messages
Invoice Query: No Invoice Number
end
expect focus Form8 "Form8.Text7"
key Form8.Text7 Ctrl+End
type Form8.Text7 "\b2042"
key Form8.Text68 Ctrl+End
type Form8.Text68 "\b\b\b\b\b\b0"
key Form8.Text70 Ctrl+End
type Form8.Text70 "\b\b\b\b\b\b0"
mousedown Form8.SaveInvoice
expect messages
FIELD ENTRIES QUERY: INCOMPLETE ENTRIES
end
expect focus Form8 "Form8.Text4"
expect file invoicesI01/2041.inv
SAVED BEFORE
end
expect exists invoicesI01/2042.inv "no"
expect exists INVPRINTI01.DAT "no"
expect bytes INVSEQENI01.DAT "2041\r\n"
expect head 1 file importit.dat
YES
end
# Exit: the lines gone, the header written again from the customer record
# with the number (as Enter Items held it) and terms held and no P.O.; no
# screen follows.
mousedown Form8.ExitButton
expect bytes importit.dat ""
expect file inptcust.dat
HARBOUR LINE TRADING     
14 QUAY STREET           
UNIT 3                   
CORK                     
H
2041
2
DOCK 4                   
NET 30                   
1
COURIER             

MK
end
expect forms
Form1
end
