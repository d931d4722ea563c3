# The refusals of World Print / Process, each before anything is printed
# or written: copies that round to 0, a customer renamed since the invoice
# was opened, an on hand that would not fit its six characters, a number
# whose image is on file, no number. The invoice stays on the screen and,
# once the cause is mended, is processed.
include ../fixtures/process_folder.fsi
click Form8.EnterItems
type Form22.Text20 "d45\r"
type Form22.Text11 "2\r"
focus Form22.Text16
click Form22.vaBtn2
expect text Form8.Text70 "50.00"
# Copies 0.4 round to none.
key Form8.Text16 Ctrl+End
type Form8.Text16 "\b0.4"
click Form8.PrintandProcess
expect messages "Copies Query: No Copies Number"
expect focus Form8 "Form8.Text16"
# Customer 1 renamed in "CustomerI01.dat".
key Form8.Text16 Ctrl+End
type Form8.Text16 "\b\b\b1"
record CustomerI01.dat 1 Name "HARBOUR LINE TRADERS"
click Form8.PrintandProcess
expect messages "Customer Query: Customer not found"
expect focus Form8 "Form8.Text14"
record CustomerI01.dat 1 Name "HARBOUR LINE TRADING" Address1 "14 QUAY STREET" Address2 "UNIT 3" Address3 "CORK" Address4 "CO CORK" Address5 "T12 X8YZ" Fax "021-555-0148" PriceLevel "2" CompanyNumber "1" AlphaCode "H" Terms "NET 30" Notes "DOCK 4" DeliveryMethod "COURIER" SalesCode "MK" UseSsp "N" ShipName "HARBOUR LINE TRADING" ShipAddress1 "14 QUAY STREET" ShipAddress2 "UNIT 3" ShipAddress3 "CORK" ShipAddress4 "CO CORK" ShipAddress5 "T12 X8YZ"
# Back again; D45 with -99999 on hand: less 2 would be -100001.
record ItemI01.dat 3 ItemNumber "D45" Description "DRILL BIT SET" Category "3" OnHand "-99999" Weight "1.5" Price1 26.00 Price2 25.00
click Form8.PrintandProcess
expect messages "Quantity Query: The new quantity on hand of item D45 will not fit in 6 characters"
record ItemI01.dat 3 ItemNumber "D45" Description "DRILL BIT SET" Category "3" OnHand "10" Weight "1.5" Price1 26.00 Price2 25.00
# An image of number 2041 on file.
bytes invimgsI01/2041.inv "IMAGE\r\n"
click Form8.PrintandProcess
expect messages "Invoice Query: Invoice Number Already Used"
expect focus Form8 "Form8.Text7"
remove invimgsI01/2041.inv
# No number.
key Form8.Text7 Ctrl+End
type Form8.Text7 "\b\b\b\b\babc"
click Form8.PrintandProcess
expect messages "Invoice Query: No Invoice Number"
expect focus Form8 "Form8.Text7"
# Nothing printed, numbered, listed, posted or kept.
expect jobs "0"
expect forms
Form1
Form22
Form8
end
expect file INVSEQENI01.DAT "2041"
expect exists INVOICEI01.DAT "no"
expect exists GLTRANSI01.dat "no"
expect bytes actsrecI01/1.mon ""
expect bytes custhistI01/1.txt ""
expect exists invoicesI01/2041.inv "no"
expect file INVPRINTI01.DAT
 1990 
10-01-2026
HARBOUR LINE TRADING     
 0 
 12 
end
# The number typed again: the invoice is processed.
key Form8.Text7 Ctrl+End
type Form8.Text7 "\b\b\b2041"
click Form8.PrintandProcess
expect messages
end
expect jobs "1"
expect file INVSEQENI01.DAT "2042"
expect file actsrecI01/1.mon
10-14-2026
2041
 0 
 0 
 50 
 50 
          
 0 
                         
end
