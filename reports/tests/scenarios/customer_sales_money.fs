# The customer sales money screen: the pick by alpha letter (the list never
# emptied first, a key that is not a letter relisting the last letter),
# the chosen customer's category totals, the refusal without a customer,
# a typed name that matches no record, every customer's totals (the free
# slot passed over, a customer without history made an empty file); then
# the chosen customer's items for every category in use and for a range
# of categories on Form32.
include ../fixtures/customer_sales.fsi
start
menu Form1 "&Reports" "Customer sales and info" "Item and total sales money"
expect formcaption Form31 "Printer 24 Month Customer Item Sales Money"
expect focus Form31 "Form31.Text15"
type Form31.Text15 "h"
expect list Form31.List1
HARBOR SUPPLY            
HILLTOP FARM             
end
expect value Form31.PrintAllItems "-1"
type Form31.Text15 "h"
expect count list Form31.List1 "4"
key Form31.Text15 Backspace
expect count list Form31.List1 "6"
expect tail 2 list Form31.List1
HARBOR SUPPLY            
HILLTOP FARM             
end
select Form31.List1 1
expect text Form31.Text1 "HILLTOP FARM             "
expect text Form31.Text2 "RR 2 BOX 9               "

# The chosen customer's totals: category 2 cancels, so two blocks.
mousedown Form31.PrintSelectedCustomer
expect jobs "1"
expect job

                      PRINT-OUT OF 24 MONTH SALES DOLLAR HISTORY AS OF  3/10/2026

CUST#| NAME.    | JAN     |   FEB  |   MAR   |   APR   |   MAY   |   JUN   |   JUL   |   AUG   |   SEP   |   OCT   |   NOV  |   DEC
-----------------------------------------------------------------------------------------------------------------------------------------
 3   HILLTOP FA |.00      |.00     |.00      |.00      |.00      |.00      |.00      |.00      |.00      |.00      |.00     |.00
       2025     |.00      |.00     |.00      |18.00    |.00      |.00      |.00      |.00      |.00      |.00      |.00     |.00
-----------------------------------------------------------------------------------------------------------------------------------------
     |VARIENCE =|.00      |.00     |.00      |-18.00   |.00      |.00      |.00      |.00      |.00      |.00      |.00     |.00
=========================================================================================================================================
 3   HILLTOP FA |.00      |.00     |.00      |-7.25    |.00      |.00      |.00      |.00      |.00      |.00      |.00     |.00
       2025     |.00      |.00     |.00      |.00      |.00      |.00      |.00      |.00      |.00      |.00      |.00     |.00
-----------------------------------------------------------------------------------------------------------------------------------------
     |VARIENCE =|.00      |.00     |.00      |-7.25    |.00      |.00      |.00      |.00      |.00      |.00      |.00     |.00
=========================================================================================================================================
end
expect text Form31.Text1 ""
expect text Form31.Text2 ""
expect text Form31.Text15 ""
expect count list Form31.List1 "0"
expect focus Form31 "Form31.Text15"
expect folder "."

# Again at once: no customer; a name differing in case: nothing, no word.
mousedown Form31.PrintSelectedCustomer
expect messages
Customer Select Query: No Customer Selected
end
expect jobs "1"
type Form31.Text1 "hilltop farm"
mousedown Form31.PrintSelectedCustomer
expect messages
end
expect jobs "1"
expect text Form31.Text1 ""
expect focus Form31 "Form31.Text15"

# Every customer: 1, 3 and 4 (a heading alone), none for the free slot.
expect exists custhist/4.txt "no"
mousedown Form31.PrintAllCustomers
expect jobs "2"
expect count grep "PRINT-OUT OF 24 MONTH SALES DOLLAR HISTORY" job "3"
expect grep " 1   HARBOR SUP" job
 1   HARBOR SUP |10.00    |.00     |100.00   |45.50    |.00      |.00      |.00      |.00      |.00      |.00      |.00     |.00
 1   HARBOR SUP |.00      |12.25   |.00      |.00      |.00      |.00      |.00      |.00      |.00      |.00      |.00     |.00
end
expect grep "       2025" job
       2025     |.00      |.00     |95.50    |.00      |.00      |.00      |.00      |.00      |.00      |.00      |.00     |.00
       2025     |.00      |.00     |.00      |.00      |.00      |.00      |.00      |.00      |.00      |.00      |.00     |.00
       2025     |.00      |.00     |.00      |18.00    |.00      |.00      |.00      |.00      |.00      |.00      |.00     |.00
       2025     |.00      |.00     |.00      |.00      |.00      |.00      |.00      |.00      |.00      |.00      |.00     |.00
end
expect grep "VARIENCE" job
     |VARIENCE =|10.00    |.00     |4.50     |45.50    |.00      |.00      |.00      |.00      |.00      |.00      |.00     |.00
     |VARIENCE =|.00      |12.25   |.00      |.00      |.00      |.00      |.00      |.00      |.00      |.00      |.00     |.00
     |VARIENCE =|.00      |.00     |.00      |-18.00   |.00      |.00      |.00      |.00      |.00      |.00      |.00     |.00
     |VARIENCE =|.00      |.00     |.00      |-7.25    |.00      |.00      |.00      |.00      |.00      |.00      |.00     |.00
end
expect tail 6 unpaged job
=========================================================================================================================================

                      PRINT-OUT OF 24 MONTH SALES DOLLAR HISTORY AS OF  3/10/2026

CUST#| NAME.    | JAN     |   FEB  |   MAR   |   APR   |   MAY   |   JUN   |   JUL   |   AUG   |   SEP   |   OCT   |   NOV  |   DEC
-----------------------------------------------------------------------------------------------------------------------------------------
end
expect count grep "7.00" job "0"
expect exists custhist/4.txt "yes"
expect bytes custhist/4.txt ""
expect folder "."

# The chosen customer's items, every category in use: TAPE (category 5) not.
type Form31.Text15 "h"
select Form31.List1 0
mousedown Form31.PrintAllItems
expect jobs "3"
expect job

        PRINT-OUT OF 24 MONTH HISTORY IN CATEGORY NUMBER ORDER FOR CUSTOMER  HARBOR SUPPLY            AS OF  03-10-2026

CAT| DESCRIP.    |  JAN   |   FEB  |   MAR   |   APR   |   MAY   |   JUN   |   JUL   |   AUG   |   SEP   |   OCT   |   NOV  |   DEC
-----------------------------------------------------------------------------------------------------------------------------------------
1   DRILL BIT SE |.00     |.00     |80.00    |.00      |.00      |.00      |.00      |.00      |.00      |.00      |.00     |.00
     2025        |.00     |.00     |95.50    |.00      |.00      |.00      |.00      |.00      |.00      |.00      |.00     |.00
-----------------------------------------------------------------------------------------------------------------------------------------
    VARIENCE =   |.00     |.00     |-15.50   |.00      |.00      |.00      |.00      |.00      |.00      |.00      |.00     |.00
=========================================================================================================================================
1   SAW BLADE 10 |10.00   |.00     |20.00    |45.50    |.00      |.00      |.00      |.00      |.00      |.00      |.00     |.00
     2025        |.00     |.00     |.00      |.00      |.00      |.00      |.00      |.00      |.00      |.00      |.00     |.00
-----------------------------------------------------------------------------------------------------------------------------------------
    VARIENCE =   |10.00   |.00     |20.00    |45.50    |.00      |.00      |.00      |.00      |.00      |.00      |.00     |.00
=========================================================================================================================================
3   GLUE STICK 6 |.00     |12.25   |.00      |.00      |.00      |.00      |.00      |.00      |.00      |.00      |.00     |.00
     2025        |.00     |.00     |.00      |.00      |.00      |.00      |.00      |.00      |.00      |.00      |.00     |.00
-----------------------------------------------------------------------------------------------------------------------------------------
    VARIENCE =   |.00     |12.25   |.00      |.00      |.00      |.00      |.00      |.00      |.00      |.00      |.00     |.00
=========================================================================================================================================
end
expect text Form31.Text1 ""
expect count list Form31.List1 "0"
expect focus Form31 "Form31.Text15"
mousedown Form31.PrintAllItems
expect messages
Customer Select Query: No Customer Selected
end
expect jobs "3"

# The range screen, for the name handed over; Form31 closes as it opens.
type Form31.Text15 "h"
select Form31.List1 0
click Form31.PrintSelectedItems
expect forms
Form1
Form32
end
expect formcaption Form32 "Printer 24 Month Customer Item Sales Money"
expect focus Form32 "Form32.Text1"
type Form32.Text1 "3\r"
expect focus Form32 "Form32.Text2"
type Form32.Text2 "5"
click Form32.Check1
expect jobs "4"
expect grep "|" job
CAT| DESCRIP.    |  JAN   |   FEB  |   MAR   |   APR   |   MAY   |   JUN   |   JUL   |   AUG   |   SEP   |   OCT   |   NOV  |   DEC
3   GLUE STICK 6 |.00     |12.25   |.00      |.00      |.00      |.00      |.00      |.00      |.00      |.00      |.00     |.00
     2025        |.00     |.00     |.00      |.00      |.00      |.00      |.00      |.00      |.00      |.00      |.00     |.00
    VARIENCE =   |.00     |12.25   |.00      |.00      |.00      |.00      |.00      |.00      |.00      |.00      |.00     |.00
5   TAPE ROLL 2I |7.00    |.00     |.00      |.00      |.00      |.00      |.00      |.00      |.00      |.00      |.00     |.00
     2025        |.00     |.00     |.00      |.00      |.00      |.00      |.00      |.00      |.00      |.00      |.00     |.00
    VARIENCE =   |7.00    |.00     |.00      |.00      |.00      |.00      |.00      |.00      |.00      |.00      |.00     |.00
end
expect text Form32.Text1 " "
expect text Form32.Text2 " "
expect folder "custhist"
# The unticking click prints nothing; the next reads the blanks as 0 to 0:
# the heading alone.
click Form32.Check1
expect jobs "4"
click Form32.Check1
expect jobs "5"
expect count grep "VARIENCE" job "0"
expect count grep "FOR CUSTOMER  HARBOR SUPPLY            AS OF  03-10-2026" job "1"
# Out of the 16-bit range: refused, nothing printed, the boxes blanked.
click Form32.Check1
type Form32.Text1 "1"
type Form32.Text2 "40000"
click Form32.Check1
expect messages
Category Range Query: Range Out of Bounds
end
expect jobs "5"
expect text Form32.Text2 " "
menu Form32 "&Item list"
unload Form13
menu Form32 "&Help"
expect log
caps on
print PRINT-OUT OF 24 MONTH SALES DOLLAR HISTORY AS OF  3/10/2026 (1 page)
print PRINT-OUT OF 24 MONTH SALES DOLLAR HISTORY AS OF  3/10/2026 (1 page)
print PRINT-OUT OF 24 MONTH HISTORY IN CATEGORY NUMBER ORDER FOR CUSTOMER  HARBOR SUPPLY            AS OF  03-10-2026 (1 page)
print PRINT-OUT OF 24 MONTH HISTORY IN CATEGORY NUMBER ORDER FOR CUSTOMER  HARBOR SUPPLY            AS OF  03-10-2026 (1 page)
print PRINT-OUT OF 24 MONTH HISTORY IN CATEGORY NUMBER ORDER FOR CUSTOMER  HARBOR SUPPLY            AS OF  03-10-2026 (1 page)
help custsalesbycat-1095.htm in Corvex8Help
end
click Form32.Command4
expect forms
Form1
end
expect folder "."

# Refresh empties the pick and sets three boxes true; Exit closes the screen.
menu Form1 "&Reports" "Customer sales and info" "Item and total sales money"
type Form31.Text15 "m"
select Form31.List1 0
expect text Form31.Text1 "MAPLE DINER              "
click Form31.RefreshRibbon
expect text Form31.Text1 ""
expect count list Form31.List1 "0"
expect value Form31.PrintSelectedCustomer "-1"
expect value Form31.PrintAllCustomers "-1"
expect focus Form31 "Form31.Text15"
# From the keyboard: Enter on a box presses it.
type Form31.Text1 "MAPLE DINER"
key Form31.PrintSelectedCustomer Enter
expect jobs "6"
expect count grep "VARIENCE" job "0"
menu Form31 "&Help"
menu Form31 "&Customer list"
expect log
print PRINT-OUT OF 24 MONTH SALES DOLLAR HISTORY AS OF  3/10/2026 (1 page)
help itemtotsalesmoney-1031.htm in Corvex8Help
end
# Without the run options nothing is printed and the file is named.
remove SYSRUN.DAT
mousedown Form31.PrintAllCustomers
expect messages
File Status Query: SYSRUN.DAT: file not found
end
expect jobs "6"
click Form31.Command4
expect forms
Form1
Form85
end
