# Pictures of order entry for review, under the Qt front-end (not a
# scenario: it checks little and writes docs/screens). Run from the
# repository root:
#   QT_QPA_PLATFORM=offscreen <build>/tools/formscript/formscript --qt invoicing/tests/screens_invoicing.fs
# The common data folder: run options with automatic numbering, the tax
# rate 6, the next invoice number 1050, two customers (ACME SUPPLY,
# BAKER BROS) and two items (W100 WIDGET at 10.00, G200 "GEAR, LARGE" at
# 4.50).
today 03-15-2024
file SYSRUN.DAT
 1 
Y
N
Y
end
file STATETAX.DAT
 6 
end
file INVSEQEN.DAT
1050
end
bytes Customer.dat "ACME SUPPLY              1 MAIN ST                SUITE 5                  DAYTON                   555-111-2222            11NET 30                   CALL AHEAD                                        NA\x00\x00\x00\x00UPS                    JDN                         OH45402                                                ACME WAREHOUSE           9 DOCK RD                                         DAYTON                   OH45403     BAKER BROS               2 ELM ST                                          XENIA                    555-222-3333            22NET 10                                                                     NB\x00\x00\x00\x00FEDEX                  KLY                         OH45385                                                BAKER BROS               2 ELM ST                                          XENIA                    OH45385     "
bytes Item.dat "W100           WIDGET                        AB2.00    SKU-W100       50    5     1.5   \x00\x00 A\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00G200           GEAR, LARGE                   CD3.00    SKU-G200       20    2     2     \x00\x00\x90@\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00"
file invoices/1042.inv
ACME SUPPLY              
1 MAIN ST                
SUITE 5                  
PO-9
03-01-2024
 1042
JD
UPS
 24 
W100           
WIDGET
W100           
3
10.00
30.00
 0 
G200           
"GEAR, LARGE"
G200           
2
4.50
9.00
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
W100           
1
10.00
10.00
 12.5 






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
49.00
5
2
2.94
20
34.94

7.500
NET 30                   
end
file inptcust.dat
ACME SUPPLY              
1 MAIN ST                
SUITE 5                  
DAYTON                   
A

1
CALL AHEAD               
NET 30                   
1
UPS

JD
end
file importit.dat
YES
 100 
 0 
 24 
 15 
 0 
W100           
W100
10
10.00
100.00
WIDGET
 15 
SKU-W100       
50
end
# A new invoice back from the item pages, its totals worked: tax, shipping,
# a discount of 10 percent, an amount tendered.
set NewInvoiceFlag "Y"
set ItemsEnteredFlag "YES"
start
show Form8
type Form8.Text4 "PO-77"
type Form8.Text18 "LEAVE AT THE LOADING DOCK"
key Form8.Text19 Enter
click Form8.ApplySalesTax
type Form8.Text8 "10\r"
type Form8.Text1 "10"
click Form8.ApplyDiscount
type Form8.Text69 "50\r"
click Form8.Copies2X
expect text Form8.Text70 "54.40"
screenshot Form8 docs/screens/form8_new_invoice.png
# A saved invoice opened for completion from the saved-invoice list.
click Form8.ExitButton
set SavedInvoiceOpened "Y"
set CompletingSavedInvoice "Y"
set FromSavedInvoices "Y"
set SavedInvoiceFileName "1042.inv"
show Form8
expect text Form8.Text70 "34.94"
screenshot Form8 docs/screens/form8_saved_invoice.png
