# Order entry on a new invoice: the customer pick has written the header
# and set the new-invoice flag; the item pages return with "importit.dat"
# and ItemsEnteredFlag "YES" (both set here by hand). The load fills every
# box, the totals are worked box by box, Enter Items and Review Items
# refuse or write the header and open page 1, and Exit empties the lines,
# writes the header again from the customer record and clears the invoice.
include ../fixtures/invoice_folder.fsi
include ../fixtures/acme_header.fsi
set NewInvoiceFlag "Y"
start
show Form8
expect formcaption Form8 "Order Entry"
expect text Form8.Text14 "ACME SUPPLY              "
expect text Form8.Text2 "1 MAIN ST                "
expect text Form8.Text3 "SUITE 5                  "
expect text Form8.Text15 "CALL AHEAD               "
expect text Form8.Text4 ""
expect text Form8.Text6 "03-15-2024"
expect text Form8.Text7 " 1050"
expect text Form8.Text9 "JD"
expect text Form8.Text10 "UPS"
expect text Form8.Text18 ""
expect text Form8.Text19 "6"
expect text Form8.Text68 ""
expect text Form8.Text70 ""
expect text Form8.Text16 "1"
expect focus "Form8.Text4"
expect value Form8.CheckDicountPercent "1"
expect value Form8.TaxOverRidePercent "1"
# The number is shown, not taken.
expect file INVSEQEN.DAT
1050
end

# Review Items refuses a new invoice; nothing is written.
click Form8.ReviewItems
expect messages
Review Items Button Query: Use Enter Items for New Invoice
end
expect forms
Form1
Form8
end

# The P.O. and the Enter chain of the header boxes.
type Form8.Text4 "PO-77\r"
expect focus "Form8.Text9"
key Form8.Text9 Enter
expect focus "Form8.Text10"
key Form8.Text10 Enter
expect focus "Form8.Text18"
type Form8.Text18 "LEAVE AT DOOR"

# A name no customer carries: refused, every file as it was.
key Form8.Text14 Ctrl+End
type Form8.Text14 "\b\b\b\b\b\b\b\b\b\b\b\b\b\b\b\b\b\b\b\b\b\b\b\b\bNOBODY"
click Form8.EnterItems
expect messages
Customer Query: Customer not found
end
expect forms
Form1
Form8
end
expect file inptcust.dat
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
expect exists importit.dat "no"
type Form8.Text14 "\b\b\b\b\b\bACME SUPPLY"

# Enter Items writes the header from the screen and opens page 1 over
# order entry.
click Form8.EnterItems
expect messages
end
expect forms
Form1
Form8
Form22
end
expect formcaption Form22 "Enter Items Page 1"
expect file inptcust.dat
ACME SUPPLY              
1 MAIN ST                
SUITE 5                  
DAYTON                   
A
 1050
1
CALL AHEAD               
NET 30                   
1
UPS
PO-77
JD
end

# Done on page 1: the lines in "importit.dat", order entry closed and
# shown again.
include ../fixtures/widget_lines.fsi
set ItemsEnteredFlag "YES"
unload Form22
unload Form8
show Form8
expect text Form8.Text68 "100.00"
expect text Form8.Text70 "100.00"
expect text Form8.Text7 " 1050"
expect text Form8.Text4 "PO-77"
expect text Form8.Text18 ""
expect text Form8.Text16 "1"
expect focus "Form8.Text19"

# The totals, box by box: every key works the balance out afresh from the
# boxes as they stand, each amount once.
key Form8.Text19 Enter
expect text Form8.Text5 "6.00"
expect text Form8.Text70 "106"
expect focus "Form8.Text11"
click Form8.ApplySalesTax
expect text Form8.Text5 "6.00"
expect text Form8.Text70 "106.00"
expect value Form8.ApplySalesTax "1"
type Form8.Text8 "10\r"
expect text Form8.Text70 "116.00"
expect focus "Form8.Text69"
type Form8.Text1 "10"
click Form8.ApplyDiscount
expect text Form8.Text70 "104.40"
# A second press takes nothing more.
click Form8.ApplyDiscount
expect text Form8.Text70 "104.40"
type Form8.Text69 "50\r"
expect text Form8.Text70 "54.40"
expect focus "Form8.Text70"
# The percent follows the amounts entered after it: 10 % of 121.
type Form8.Text11 "5\r"
expect text Form8.Text70 "58.90"
expect focus "Form8.Text8"
# Enter again in the tax box, the discount box or the balance box changes
# nothing.
type Form8.Text5 "\r"
expect text Form8.Text70 "58.90"
key Form8.Text1 Enter
key Form8.Text70 Enter
expect text Form8.Text70 "58.90"
# Apply Tax keeps the shipping, the tax-exempt amount, the amount tendered
# and the discount in the balance.
click Form8.ApplySalesTax
expect text Form8.Text70 "58.90"
expect text Form8.Text8 "10"
# A balance typed by hand is replaced at the next key.
key Form8.Text70 Home
type Form8.Text70 "1"
expect text Form8.Text70 "158.90"
key Form8.Text70 Enter
expect text Form8.Text70 "58.90"
# Refresh empties the boxes and takes the discount out.
click Form8.RefreshButton
expect text Form8.Text70 "100.00"
expect text Form8.Text5 ""
expect text Form8.Text11 ""
expect text Form8.Text8 ""
expect text Form8.Text69 ""
expect text Form8.Text1 ""
expect text Form8.Text19 "6"
expect focus "Form8.Text19"
expect value Form8.CheckDicountPercent "0"
expect value Form8.ApplySalesTax "0"
type Form8.Text1 "10"
click Form8.ApplyDiscount
expect text Form8.Text70 "100.00"
# A discount by amount.
click Form8.CheckDiscountDollars
expect value Form8.CheckDiscountDollars "1"
expect value Form8.CheckDicountPercent "0"
click Form8.ApplyDiscount
expect text Form8.Text70 "90.00"
# Sales tax by amount: the rate box holds the amount.
click Form8.TaxOverRideMoney
expect value Form8.TaxOverRideMoney "1"
expect value Form8.TaxOverRidePercent "0"
key Form8.Text19 Ctrl+End
type Form8.Text19 "\b7.5"
click Form8.ApplySalesTax
expect text Form8.Text5 "7.50"
expect text Form8.Text70 "97.50"
# Copies.
click Form8.Copies2X
expect text Form8.Text16 "2"
click Form8.Copies3X
expect text Form8.Text16 "3"
expect value Form8.Copies2X "0"
expect value Form8.Copies3X "1"
expect messages
end

# The next number is read again on the return; it is still not taken.
expect file INVSEQEN.DAT
1050
end

# Enter Items again (the invoice is still new) rewrites the header.
click Form8.EnterItems
expect forms
Form1
Form8
Form22
end
unload Form22

# Exit: no lines left, the header written again from the customer record
# without the P.O., the invoice cleared, order entry and the pages closed.
click Form8.ExitButton
expect bytes importit.dat ""
expect file inptcust.dat
ACME SUPPLY              
1 MAIN ST                
SUITE 5                  
DAYTON                   
A
 1050
1
CALL AHEAD               
NET 30                   
1
UPS                 

JD
end
expect forms
Form1
end
# Opened again without the new-invoice flag: Enter Items refuses.
show Form8
expect text Form8.Text7 " 1050"
expect text Form8.Text68 ""
click Form8.EnterItems
expect messages
Enter Items Button Query: Use Review Items for Editing
end
expect forms
Form1
Form8
end

# Hover sizes, the label view, the item screen and the help page.
hover Form8.EnterItems
expect font Form8.EnterItems "14 bold"
leave Form8.EnterItems
expect font Form8.EnterItems "12 bold"
hover Form8.PrintandProcess
expect font Form8.PrintandProcess "14 bold"
hover Form8.SaveInvoice
expect font Form8.SaveInvoice "14 bold"
hover Form8.ApplyDiscount
expect font Form8.ApplyDiscount "10 bold"
leave Form8.ApplyDiscount
expect font Form8.ApplyDiscount "8 bold"
click Form8.PrintLabel
menu Form8 "&Item data base"
menu Form8 "&Help"
expect forms
Form1
Form8
Form14
Form76
end
expect log
caps on
help produceinvoice-1043.htm in Corvex8Help
end

# Hand numbering: the header's number, empty after a pick.
file SYSRUN.DAT
 1 
n
N
Y
end
include ../fixtures/baker_header.fsi
set NewInvoiceFlag "Y"
unload Form8
show Form8
expect text Form8.Text7 ""
expect text Form8.Text14 "BAKER BROS               "
# A header that carries a number shows it.
unload Form8
file inptcust.dat
BAKER BROS               
2 ELM ST                 
                         
XENIA                    
B
1077
2
                         
NET 10                   
2
FEDEX

KL
end
show Form8
expect text Form8.Text7 "1077"
expect file INVSEQEN.DAT
1050
end
