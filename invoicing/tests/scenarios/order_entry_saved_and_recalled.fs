# Order entry on a saved or recalled invoice. Opened on the road of the
# saved-invoice list (Form53; the flags set here as its Review sets them):
# the header, the lines of both pages and
# the totals come from invoices/1042.inv, "importit.dat" is written anew
# from them, no number is taken, and Exit returns to the list. A
# description with a comma stands in double quotes and reads back whole.
# Then Exit on every road: back to the recall screen (Form28), or to the
# customer pick with the open items (Form20, Form46). On the receivables
# road a name no customer carries leaves "inptcust.dat" as it was, so that
# the open items show the same customer again; on the road of a new
# invoice it closes the screens and keeps the header. A saved file that is
# missing is refused on every road and the screen of the road shown again.
include ../fixtures/invoice_folder.fsi
include ../fixtures/saved_invoice_1042.fsi
set SavedInvoiceOpened "Y"
set CompletingSavedInvoice "Y"
set FromSavedInvoices "Y"
set SavedInvoiceFileName "1042.inv"
start
show Form53
show Form8
expect text Form8.Text14 "ACME SUPPLY"
expect text Form8.Text2 "1 MAIN ST"
expect text Form8.Text3 "SUITE 5"
expect text Form8.Text4 "PO-9"
expect text Form8.Text6 "03-01-2024"
expect text Form8.Text7 "1042"
expect text Form8.Text9 "JD"
expect text Form8.Text10 "UPS"
expect text Form8.Text15 "CALL AHEAD"
expect text Form8.Text68 "49.00"
expect text Form8.Text8 "5.00"
expect text Form8.Text1 "2.00"
expect text Form8.Text5 "2.94"
expect text Form8.Text11 ".00"
expect text Form8.Text69 "20.00"
expect text Form8.Text70 "34.94"
expect text Form8.Text19 "6"
expect text Form8.Text16 "1"
expect file importit.dat
YES
 49 
 0 
 24 
 7.5 
 0 
W100           
WIDGET
3     
10.00     
30.00     
WIDGET
 0 
               

G200           
"GEAR, LARGE"
2     
4.50      
9.00      
"GEAR, LARGE"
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
               

W100           
WIDGET
1     
10.00     
10.00     
WIDGET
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
               

end
# No number is taken; the focus is in the first box of the tab order.
expect file INVSEQEN.DAT
1050
end
expect focus "Form8.Text4"
expect messages
end

# The totals go on from the loaded boxes, each amount once: the discount
# is the 2.00 the saved balance took off.
type Form8.Text8 "\r"
expect text Form8.Text70 "34.94"
key Form8.Text8 Ctrl+End
type Form8.Text8 "\b\b\b\b\b\b\b\b7\r"
expect text Form8.Text70 "36.94"

# Review Items keeps the number: the header written from the screen,
# order entry closed, page 1 shown.
click Form8.ReviewItems
expect forms
Form1
Form53
Form22
end
expect file inptcust.dat
ACME SUPPLY              
1 MAIN ST                
SUITE 5                  
DAYTON                   

1042
1
CALL AHEAD               
NET 30                   
1
UPS
PO-9
JD
end

# The return from the pages takes the number kept and puts the focus on
# the date.
set ItemsEnteredFlag "YES"
unload Form22
show Form8
expect text Form8.Text7 "1042"
expect text Form8.Text68 "49.00"
expect focus "Form8.Text6"

# Exit returns to the saved-invoice list.
click Form8.ExitButton
expect forms
Form1
Form53
end
expect bytes importit.dat ""
expect file inptcust.dat
ACME SUPPLY              
1 MAIN ST                
SUITE 5                  
DAYTON                   
A
1042
1
CALL AHEAD               
NET 30                   
1
UPS                 

JD
end

# A saved file that is not there: refused, the list shown again, nothing
# written.
set SavedInvoiceOpened "Y"
set CompletingSavedInvoice "Y"
set FromSavedInvoices "Y"
set SavedInvoiceFileName "1043.inv"
unload Form53
show Form8
expect messages
Invoice Query: Invoice Not Found
end
expect forms
Form1
Form53
end
expect bytes importit.dat ""
# The flags went with it: order entry opens next on the header road.
show Form8
expect text Form8.Text14 "ACME SUPPLY              "
expect text Form8.Text7 " 1050"
expect messages
end

# --- Exit on every road ---
unload Form8
unload Form53
include ../fixtures/baker_header.fsi

# Recalled from the recall screen: the saved file, no number; Exit
# returns there. The header keeps the invoice number it was read with.
set ProcessedInvoiceShown "Y"
set ReprintFromRecall "Y"
set SavedInvoiceFileName "1042.inv"
show Form28
show Form8
expect text Form8.Text7 "1042"
expect text Form8.Text70 "34.94"
click Form8.ExitButton
expect forms
Form1
Form28
end
expect file inptcust.dat
ACME SUPPLY              
1 MAIN ST                
SUITE 5                  
DAYTON                   
A
1042
1
CALL AHEAD               
NET 30                   
1
UPS                 

JD
end
expect bytes importit.dat ""

# Recalled from the open items: Exit shows the pick and the open items.
set ProcessedInvoiceShown "Y"
set ReprintFromCustomerAr "Y"
set SavedInvoiceFileName "1042.inv"
unload Form28
show Form8
expect text Form8.Text14 "ACME SUPPLY"
click Form8.ExitButton
expect forms
Form1
Form20
Form46
end

# The same road with a name no customer carries: the header stays.
include ../fixtures/baker_header.fsi
set ProcessedInvoiceShown "Y"
set ReprintFromCustomerAr "Y"
set SavedInvoiceFileName "1042.inv"
unload Form20
unload Form46
show Form8
key Form8.Text14 Ctrl+End
type Form8.Text14 "\b\b\b\b\b\b\b\b\b\b\bNOBODY"
click Form8.ExitButton
expect forms
Form1
Form20
Form46
end
expect file inptcust.dat
BAKER BROS               
2 ELM ST                 
                         
XENIA                    
B

2
                         
NET 10                   
2
FEDEX

KL
end

# A new invoice whose name matches no customer: Exit empties the lines,
# closes the screens and leaves the header and the new-invoice flag.
unload Form20
unload Form46
file importit.dat
YES
 10 
end
set NewInvoiceFlag "Y"
show Form8
key Form8.Text14 Ctrl+End
type Form8.Text14 "\b\b\b\b\b\b\b\b\b\b\b\b\b\b\b\b\b\b\b\b\b\b\b\b\bNOBODY"
click Form8.ExitButton
expect forms
Form1
end
expect bytes importit.dat ""
expect file inptcust.dat
BAKER BROS               
2 ELM ST                 
                         
XENIA                    
B

2
                         
NET 10                   
2
FEDEX

KL
end
show Form8
click Form8.ReviewItems
expect messages
Review Items Button Query: Use Enter Items for New Invoice
end
unload Form8

# Recalled invoices whose saved file is missing: refused, the screen of
# the road shown again.
set ProcessedInvoiceShown "Y"
set ReprintFromRecall "Y"
set SavedInvoiceFileName "999.inv"
show Form8
expect messages
Invoice Query: Invoice Not Found
end
expect forms
Form1
Form28
end
unload Form28
set ProcessedInvoiceShown "Y"
set ReprintFromCustomerAr "Y"
set SavedInvoiceFileName "999.inv"
show Form8
expect messages
Invoice Query: Invoice Not Found
end
expect forms
Form1
Form20
Form46
end
expect bytes importit.dat ""
# A name that reaches outside the folder is no saved invoice.
file 1042.inv
ACME SUPPLY
end
unload Form20
unload Form46
set ProcessedInvoiceShown "Y"
set SavedInvoiceFileName "../1042.inv"
show Form8
expect messages
Invoice Query: Invoice Not Found
end
expect forms
Form1
end
