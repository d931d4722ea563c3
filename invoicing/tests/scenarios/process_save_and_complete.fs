# Save Only keeps an invoice unprocessed under its number; the saved-invoice
# screen's Review (stood in for by its flags) opens it again, and it is
# saved again, then changed and processed. Another saved invoice (1049)
# and an entry numbered 0 are already listed.
include ../fixtures/process_folder.fsi
file INVPRINT.DAT
1049
03-01-2024
BAKER BROS
0
12.00
0
03-02-2024
BAKER BROS
0
1.00
end
include ../fixtures/acme_header.fsi
include ../fixtures/four_widgets_lines.fsi
set NewInvoiceFlag "Y"
set ItemsEnteredFlag "YES"
start
show Form8
type Form8.Text4 "PO-77"
type Form8.Text18 "LEAVE AT DOOR"
type Form8.Text8 "5\r"
type Form8.Text1 "4"
click Form8.ApplyDiscount
expect text Form8.Text70 "52.80"
# The copies are not looked at.
key Form8.Text16 Ctrl+End
type Form8.Text16 "\b"
click Form8.SaveInvoice
expect messages
end
expect forms "Form1"
expect jobs "0"
# The rows keep the item number as typed; the discount is kept as typed.
expect file invoices/1050.inv
ACME SUPPLY              
1 MAIN ST                
SUITE 5                  
PO-77
03-15-2024
 1050
JD
UPS
 24 
W100           
WIDGET
W100           
4
12.50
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
               

               



 0 
               

               



 0 
CALL AHEAD               
50.00
5
4


52.80

6.
NET 30                   
end
expect file INVPRINT.DAT
1049
03-01-2024
BAKER BROS
0
12.00
0
03-02-2024
BAKER BROS
0
1.00
 1050
03-15-2024
ACME SUPPLY              

52.80
end
expect file INVSEQEN.DAT "1051"
expect bytes importit.dat ""
expect bytes inptcust.dat ""
# Nothing is listed, moved or posted.
expect exists INVOICE.DAT "no"
expect exists GLTRANS.DAT "no"
expect exists actsrec/1.mon "no"
expect bytes custhist/1.txt ""
expect bytes Item.dat 70 6
50    
end
expect bytes Gl.dat 31 8
\x00\x00\x00\x00\x00\x00\x00\x00
end

# Opened from the saved invoices and saved again: a second entry of its
# number, the sequence left alone.
set SavedInvoiceOpened "Y"
set CompletingSavedInvoice "Y"
set FromSavedInvoices "Y"
set SavedInvoiceFileName "1050.inv"
show Form8
expect text Form8.Text7 "1050"
expect text Form8.Text70 "52.80"
click Form8.SaveInvoice
expect messages
end
expect file INVPRINT.DAT
1049
03-01-2024
BAKER BROS
0
12.00
0
03-02-2024
BAKER BROS
0
1.00
 1050
03-15-2024
ACME SUPPLY              

52.80
1050
03-15-2024
ACME SUPPLY

52.80
end
expect file INVSEQEN.DAT "1051"

# Opened once more, its notes changed and 10.00 tendered, then processed
# under its own number: its two entries and the entry numbered 0 leave the
# list, the sequence stays, and the saved file is written once more with
# the product texts it brought. The saved file keeps the discount box as
# typed; the discount is what its balance took off (2.20), posted to 511.
set SavedInvoiceOpened "Y"
set CompletingSavedInvoice "Y"
set FromSavedInvoices "Y"
set SavedInvoiceFileName "1050.inv"
show Form8
type Form8.Text18 "\b\b\b\b\b\b\b\b\b\b\b\b\bRUSH"
type Form8.Text69 "\b\b\b\b\b\b\b\b\b10\r"
expect text Form8.Text70 "42.80"
click Form8.PrintandProcess
expect messages
end
expect forms "Form1"
expect file INVPRINT.DAT
 1049 
03-01-2024
BAKER BROS               
 0 
 12 
end
expect file INVSEQEN.DAT "1051"
expect file INVOICE.DAT
1050
03-15-2024
ACME SUPPLY
42.80
JD
end
expect file invoices/1050.inv
ACME SUPPLY              
1 MAIN ST
SUITE 5
PO-77
03-15-2024
1050
JD
UPS
 24 
W100           
WIDGET
W100                          
4     
12.50     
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
               

                              
      
          
          
 0 
               

                              
      
          
          
 0 
CALL AHEAD               
50.00
5.00
4.00
.00
10
42.80
.00
6.
NET 30                   
end
expect file GLTRANS.DAT
GENJOUR
03-15-2024 
SALES INVOICE            
C
 401 
 50 
C
 402 
 5 
C
 213 
 0 
D
 110 
 42.8 
D
 511 
 2.2 
D
 101 
 10 
end
expect exists invimgs/1050.inv "yes"

# Typed by hand: saving invoice 77 still sets the sequence to 78.
file SYSRUN.DAT
 1 
n
N
Y
end
include ../fixtures/acme_header.fsi
include ../fixtures/four_widgets_lines.fsi
set NewInvoiceFlag "Y"
set ItemsEnteredFlag "YES"
show Form8
expect text Form8.Text7 ""
type Form8.Text7 "77"
click Form8.SaveInvoice
expect messages
end
expect file INVSEQEN.DAT "78"
