# The review road: saved invoice 1060 of BETA CO (lines 1 and 2 on page 1,
# line 13 on page 2) opened in order entry for completion. Review Items
# shows page 1 filled from the lines; a row given another item keeps it
# when More loads page 2 through "importit.dat"; a quantity changed on
# page 2 without a look-up keeps the line's own item; Done without Back
# takes page 2 from its boxes, so the subtotal counts both pages.
include ../fixtures/item_pages_folder.fsi
file invoices/1060.inv
BETA CO                  
2 SECOND ST              
XENIA                    
PO-12
03-10-2024
 1060
JD
UPS
 24 
WIDGET         
BLUE WIDGET
WIDGET         
2
12.50
25.00
 0 
BOLT           
HEX BOLT
BOLT           
5
.60
3.00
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
GEAR           
STEEL GEAR
GEAR           
1
4.00
4.00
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
                         
32.00




32.00

5.000
NET 30                   
end
set SavedInvoiceOpened "Y"
set CompletingSavedInvoice "Y"
set FromSavedInvoices "Y"
set SavedInvoiceFileName "1060.inv"
start
expect log
caps on
end
show Form8
expect text Form8.Text68 "32.00"
click Form8.ReviewItems
expect forms
Form1
Form22
end
expect text Form22.Text14 "BETA CO                  "
expect text Form22.Text20 "WIDGET         "
expect text Form22.Text10 "BLUE WIDGET"
expect text Form22.Text11 "2     "
expect text Form22.Text12 "12.50     "
expect text Form22.Text13 "25.00     "
expect text Form22.Text62 ""
expect text Form22.Text1 "BOLT           "

# Row 2 given another item: four gears.
key Form22.Text1 Ctrl+End
type Form22.Text1 "\b\b\b\b\b\b\b\b\b\b\b\b\b\b\bgear\r"
key Form22.Text5 Ctrl+End
type Form22.Text5 "\b\b\b\b\b\b4\r"
expect text Form22.Text3 "4.00"
expect text Form22.Text4 "16.00"
expect text Form22.Text63 "100"

# More: page 2 loads line 13 from the hand-over file that order entry
# wrote; lines 1 and 2 stay as page 1 holds them.
click Form22.vaBtn1
expect text Form23.Text20 "GEAR           "
expect text Form23.Text11 "1"
expect text Form23.Text13 "4.00"

# Line 13's quantity changed without a look-up: the line keeps its own
# item; no unit weight was looked up for it, so its weight is 0. The
# stock box is empty (a saved invoice keeps no stock): the beep.
key Form23.Text11 Ctrl+End
type Form23.Text11 "\b3\r"
expect text Form23.Text13 "12.00"
expect text Form23.Text63 ""
expect text Form23.Text62 "0"
expect log
beep
end

# Done without Back: the subtotal counts both pages (25 + 16 + 12).
click Form22.vaBtn2
expect text Form8.Text68 "53.00"
# The page-1 subtotal and weight from page 1's boxes, page 2's from its
# boxes; line 2 with its new item and stock, line 13 with its own.
expect file importit.dat
YES
 41 
 12 
 24 
 100 
 0 
WIDGET         
BLUE WIDGET
2     
12.50     
25.00     
BLUE WIDGET
 0 
               

GEAR           
GEAR           
4
4.00
16.00
STEEL GEAR                    
 100 
               
5     
               

      
          
          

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
               

GEAR           
STEEL GEAR
3
4.00
12.00
STEEL GEAR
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
