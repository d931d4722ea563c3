# The invoice road end to end, from the main menu: the customer found by
# alpha letter, by phone and by number (with the refusals, the deleted
# slot among them), the pick, the customer's open items, order entry on a
# new invoice, its lines, Print / Process; then the same customer picked
# again: the new open item listed, a past invoice recalled and reprinted
# from its image, and Exit on that road bringing the pick and the open
# items back.
include ../fixtures/road_folder.fsi
start
menu Form1 "&Sell items" "Select customer for invoice"
expect formcaption Form20 "Select Customers"
expect focus "Form20.Text1"

# The letter A lists ACME SUPPLY and ABLE TOOLS; the deleted slot, which
# still carries the letter, is left out. The focus goes to the list.
type Form20.Text25 "A"
expect list Form20.List1
ACME SUPPLY                1 MAIN ST                  DAYTON                                                                      
ABLE TOOLS                 7 HILL RD                  SPRINGFIELD                                                                 
end
expect focus "Form20.List1"
# The phone adds ACME's row below them (the deleted slot's phone is the
# same and is left out).
type Form20.Text1 "555-111-2222\r"
expect list Form20.List1
ACME SUPPLY                1 MAIN ST                  DAYTON                                                                      
ABLE TOOLS                 7 HILL RD                  SPRINGFIELD                                                                 
ACME SUPPLY                1 MAIN ST                  DAYTON                                                                      
end
expect focus "Form20.List1"
# Nothing is written by a look-up.
expect exists inptcust.dat "no"
expect bytes importit.dat 0 12 "YES\r\n 100 \r\n"

# The pick from the list: the header with the customer's values, the lines
# of the unfinished invoice emptied, no "Custpick.DAT", the open items.
select Form20.List1 0
expect forms
Form1
Form20
Form46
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
expect bytes importit.dat ""
expect exists Custpick.DAT "no"
expect formcaption Form46 "Customer A/R"
expect text Form46.Text1 "ACME SUPPLY              "
expect list Form46.List2
01042  03-15-2001  000000    000000    0250.00   0100.00                                                                                                        
end

# Exit: order entry on a new invoice with the next number.
click Form46.ExitButton
expect forms
Form1
Form8
end
expect text Form8.Text7 " 1050"
expect text Form8.Text14 "ACME SUPPLY              "
expect text Form8.Text6 "03-15-2024"
expect text Form8.Text68 ""

# Five W100 on page 1, Done, the tax, Print / Process.
click Form8.EnterItems
type Form22.Text20 "w100\r"
type Form22.Text11 "5\r"
click Form22.vaBtn2
expect text Form8.Text70 "50.00"
click Form8.ApplySalesTax
expect text Form8.Text70 "53.00"
click Form8.PrintandProcess
expect messages
end
expect forms "Form1"
expect log
caps on
print *****  INVOICE  ***** (1 page)
end
expect file INVSEQEN.DAT "1051"
expect file INVOICE.DAT
 1050
03-15-2024
ACME SUPPLY              
53.00
JD
end
expect exists invoices/1050.inv "yes"
expect exists invimgs/1050.inv "yes"
expect bytes importit.dat ""
expect bytes inptcust.dat ""

# The pick again, by number. Refusals first: the deleted slot 2 and a
# number beyond the file without a beep, 0 and an empty box with one;
# each empties the box and writes nothing.
menu Form1 "&Sell items" "Select customer for invoice"
type Form20.Text12 "2\r"
expect messages
Customer Query: Customer not found
end
expect log
end
expect text Form20.Text12 ""
expect focus "Form20.Text12"
type Form20.Text12 "9\r"
expect messages
Customer Query: Customer not found
end
expect log
end
type Form20.Text12 "0\r"
expect messages
Customer Query: Customer not found
end
expect log
beep
end
type Form20.Text12 "\r"
expect messages
Customer Query: Customer not found
end
expect log
beep
end
expect forms
Form1
Form20
end
expect bytes inptcust.dat ""
expect exists Custpick.DAT "yes"
expect file Custpick.DAT " 1 "

# Customer 1: its header, "Custpick.DAT", and the open items with the new
# invoice below the old one.
bytes Custpick.DAT ""
type Form20.Text12 "1\r"
expect file Custpick.DAT " 1 "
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
expect list Form46.List2
01042  03-15-2001  000000    000000    0250.00   0100.00                                                                                                        
01050  03-15-2024  000000    000000    0053.00   0053.00                                                                                                        
end

# A click recalls invoice 1042 into order entry: the pick and the pop-up
# close. Print / Process reprints it from its image and writes nothing but
# the emptied hand-over files and "Custpick.DAT".
select Form46.List2 0
expect forms
Form1
Form8
end
expect text Form8.Text7 "1042"
expect text Form8.Text70 "34.94"
bytes Custpick.DAT ""
click Form8.PrintandProcess
expect messages
end
expect forms "Form1"
expect log
print *****  INVOICE  ***** (1 page)
end
expect job


                             *****  INVOICE  *****

BRIGHT TOOLS INC                                         DATE: 03-01-2024
12 MILL ROAD                                       INVOICE # : 1042
CUSTOMER:                         SHIP TO:
ACME SUPPLY                       ACME WAREHOUSE
                                                             SUBTOTAL:      49.00
RECEIVED IN GOOD ORDER BY: ----------------------X                          TOTAL NET DUE: 34.94
end
expect bytes importit.dat ""
expect bytes inptcust.dat ""
expect file Custpick.DAT " 1 "
expect file INVSEQEN.DAT "1051"
expect file INVOICE.DAT
 1050
03-15-2024
ACME SUPPLY              
53.00
JD
end
expect file actsrec/1.mon
03-15-2001
1042
 0 
 0 
 100 
 250 
          
 150 
FIRST ORDER              
03-15-2024
1050
 0 
 0 
 53 
 53 
          
 0 
                         
end

# On that road Exit brings the pick and the open items back for ACME.
menu Form1 "&Sell items" "Select customer for invoice"
type Form20.Text12 "1\r"
select Form46.List2 1
expect text Form8.Text7 "1050"
click Form8.ExitButton
expect forms
Form1
Form20
Form46
end
expect text Form46.Text1 "ACME SUPPLY              "
expect list Form46.List2
01042  03-15-2001  000000    000000    0250.00   0100.00                                                                                                        
01050  03-15-2024  000000    000000    0053.00   0053.00                                                                                                        
end
# Its Exit now opens order entry, whose Enter Items wants a new pick.
click Form46.ExitButton
expect forms
Form1
Form8
end
click Form8.EnterItems
expect messages
Enter Items Button Query: Use Review Items for Editing
end
