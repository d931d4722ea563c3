# A saved World invoice recalled to be completed: its stored subtotal and
# tax are shown, not worked out again; its line taxes come back through the
# pages, from the stored totals less quantity x price. A saved file that
# is missing sends the user back to the saved invoices.
include ../fixtures/invoice_folder.fsi
unload Form8
file invoicesI01/2041.inv
HARBOUR LINE TRADING     
14 QUAY STREET           
UNIT 3                   

10-14-2026
 2041
MK
COURIER
 24 
B200           
BRASS HINGE
B200           
6
4.20
28.60
 0 
C310           
COPPER PIPE 1M
C310           
8
12.80
125.95
 0 
D45            
DRILL BIT SET
D45            
2
25.00
50.00
 0 
               

               



 0 
               

               



 0 
               

               



 0 
               

               



 0 
               

               



 0 
               

               



 0 
               

               



 0 
               

               



 0 
               

               



 0 
               

               



 0 
               

               



 0 
               

               



 0 
               

               



 0 
               

               



 0 
               

               



 0 
               

               



 0 
               

               



 0 
               

               



 0 
               

               



 0 
               

               



 0 
               

               



 0 
DOCK 4                   
177.60
15.45

26.95

220.00

30.
NET 30                   
end
set SavedInvoiceOpened "Y"
set CompletingSavedInvoice "Y"
set FromSavedInvoices "Y"
set SavedInvoiceFileName "2041.inv"
set NewInvoiceFlag ""
show Form8
expect text Form8.Text14 "HARBOUR LINE TRADING"
expect text Form8.Text7 "2041"
expect text Form8.Text68 "177.60"
expect text Form8.Text8 "15.45"
expect text Form8.Text5 "26.95"
expect text Form8.Text70 "220.00"
# The stored subtotal is read as a Single.
expect head 6 file importit.dat
YES
 177.600006103516 
 0 
 24 
 30 
 0 
end
mousedown Form8.ReviewItems
expect messages
end
expect text Form22.Text13 "28.60     "
expect text Form22.Text4 "125.95    "
expect text Form22.Text9 "50.00     "
expect count list Form22.List1 "0"
click Form22.vaBtn2
expect text Form8.Text68 "177.60"
expect text Form8.Text5 "26.95"
expect text Form8.Text70 "204.55"
expect focus Form8 "Form8.Text6"
# A saved file that is not there.
unload Form8
set SavedInvoiceOpened "Y"
set CompletingSavedInvoice "Y"
set FromSavedInvoices "Y"
set SavedInvoiceFileName "9999.inv"
show Form8
expect messages
Invoice Query: Invoice Not Found
end
expect forms
Form1
Form53
end
