# Units each item sold to a customer, month by month with the year's
# total: the chosen customer (items whose counts sum to 0 and categories
# above those in use left out), a category range on Form83 printed on
# every change of its box, every customer (only the free slot without a
# section), and the refusals.
include ../fixtures/customer_sales.fsi
start
menu Form1 "&Reports" "Customer sales and info" "Customer item sales count"
expect formcaption Form81 "Customer Item Sales Count"
expect focus Form81 "Form81.Text15"
type Form81.Text15 "h"
expect list Form81.List1
HARBOR SUPPLY            
HILLTOP FARM             
end
expect value Form81.AllForChosen "1"
expect value Form81.AllForAll "1"
key Form81.Text15 Backspace
expect count list Form81.List1 "4"
select Form81.List1 0
expect text Form81.Text1 "HARBOR SUPPLY            "
expect text Form81.Text2 "12 DOCK ST               "
mousedown Form81.AllForChosen
expect jobs "1"
expect job

     PRINT-OUT OF 12 MONTH ITEM SALES COUNT HISTORY IN CATEGORY NUMBER ORDER FOR CUSTOMER  HARBOR SUPPLY            AS OF  03-10-2026

ITEM | DESCRIP.    | JAN  |   FEB  |   MAR   |   APR   |   MAY   |   JUN   |   JUL   |   AUG   |   SEP   |   OCT   |   NOV  | DEC  | TOT.
-----------------------------------------------------------------------------------------------------------------------------------------
DRILL|DRILL BIT SE |      |        |4        |         |         |         |         |         |         |         |        |      |4
-----------------------------------------------------------------------------------------------------------------------------------------
SAW-B|SAW BLADE 10 |1     |        |2        |         |         |         |         |         |         |         |        |      |3
-----------------------------------------------------------------------------------------------------------------------------------------
=========================================================================================================================================
end
expect text Form81.Text1 ""
expect text Form81.Text2 ""
expect text Form81.Text15 ""
expect count list Form81.List1 "0"
expect focus Form81 "Form81.Text15"
expect folder "."
mousedown Form81.AllForChosen
expect messages
Customer Select Query: No Customer Selected
end
expect jobs "1"
type Form81.Text1 "harbor supply"
mousedown Form81.AllForChosen
expect messages
end
expect jobs "1"
expect text Form81.Text1 ""

# The range screen; Form81 stays.
type Form81.Text15 "h"
select Form81.List1 0
mousedown Form81.PrintByRange
expect forms
Form1
Form81
Form83
end
expect formcaption Form83 "Customer Item Sales Count By Range"
type Form83.Text1 "5\r"
expect focus Form83 "Form83.Text2"
type Form83.Text2 "5"
click Form83.Check1
expect jobs "2"
expect job

    PRINT-OUT OF 12 MONTH ITEM SALES COUNT HISTORY IN CATEGORY NUMBER ORDER FOR CUSTOMER  HARBOR SUPPLY            AS OF  03-10-2026

ITEM | DESCRIP.    | JAN  |   FEB  |   MAR   |   APR   |   MAY   |   JUN   |   JUL   |   AUG   |   SEP   |   OCT   |   NOV  | DEC  | TOT.
-----------------------------------------------------------------------------------------------------------------------------------------
TAPE-|TAPE ROLL 2I |1     |        |         |         |         |         |         |         |         |         |        |      |1
-----------------------------------------------------------------------------------------------------------------------------------------
=========================================================================================================================================
end
expect text Form83.Text1 ""
expect text Form83.Text2 ""
expect folder "custhist"
# Unticking prints too: the range 0 to 0, no item line.
click Form83.Check1
expect value Form83.Check1 "0"
expect jobs "3"
expect count job "6"
# The space bar changes the box: another print.
type Form83.Text1 "1"
type Form83.Text2 "3"
key Form83.Check1 Space
expect jobs "4"
expect count grep "|" job "3"
# Out of the 16-bit range: refused, nothing printed, the boxes emptied.
type Form83.Text1 "1"
type Form83.Text2 "32767"
click Form83.Check1
expect messages
Category Range Query: Range Out of Bounds
end
expect jobs "4"
expect text Form83.Text2 ""
# A name no customer has: nothing printed, no word, the boxes emptied.
set CustomerKey "NOBODY"
type Form83.Text1 "1"
click Form83.Check1
expect messages
end
expect jobs "4"
expect text Form83.Text1 ""
menu Form83 "&Item list"
unload Form13
menu Form83 "&Help"
click Form83.Command4
expect forms
Form1
end

# Every customer: sections for 1, 3 and 4 (3 and 4 without item lines),
# none for the free slot; custhist/4.txt made empty.
menu Form1 "&Reports" "Customer sales and info" "Customer item sales count"
type Form81.Text15 "h"
mousedown Form81.AllForAll
expect jobs "5"
expect grep "FOR CUSTOMER" job
     PRINT-OUT OF 12 MONTH ITEM SALES COUNT HISTORY IN CATEGORY NUMBER ORDER FOR CUSTOMER  HARBOR SUPPLY            AS OF  03-10-2026
     PRINT-OUT OF 12 MONTH ITEM SALES COUNT HISTORY IN CATEGORY NUMBER ORDER FOR CUSTOMER  HILLTOP FARM             AS OF  03-10-2026
     PRINT-OUT OF 12 MONTH ITEM SALES COUNT HISTORY IN CATEGORY NUMBER ORDER FOR CUSTOMER  MAPLE DINER              AS OF  03-10-2026
end
expect count grep "|" unpaged job "5"
expect bytes custhist/4.txt ""
expect count list Form81.List1 "0"
expect focus Form81 "Form81.Text15"
expect folder "."
# From the keyboard: Enter on a box presses it.
key Form81.AllForChosen Enter
expect messages
Customer Select Query: No Customer Selected
end
click Form81.RefreshRibbon
expect value Form81.AllForAll "1"
menu Form81 "&Help"
expect log
caps on
print PRINT-OUT OF 12 MONTH ITEM SALES COUNT HISTORY IN CATEGORY NUMBER ORDER FOR CUSTOMER  HARBOR SUPPLY            AS OF  03-10-2026 (1 page)
print PRINT-OUT OF 12 MONTH ITEM SALES COUNT HISTORY IN CATEGORY NUMBER ORDER FOR CUSTOMER  HARBOR SUPPLY            AS OF  03-10-2026 (1 page)
print PRINT-OUT OF 12 MONTH ITEM SALES COUNT HISTORY IN CATEGORY NUMBER ORDER FOR CUSTOMER  HARBOR SUPPLY            AS OF  03-10-2026 (1 page)
print PRINT-OUT OF 12 MONTH ITEM SALES COUNT HISTORY IN CATEGORY NUMBER ORDER FOR CUSTOMER  HARBOR SUPPLY            AS OF  03-10-2026 (1 page)
help custitemcntbyrng-1094.htm in Corvex8Help
print PRINT-OUT OF 12 MONTH ITEM SALES COUNT HISTORY IN CATEGORY NUMBER ORDER FOR CUSTOMER  HARBOR SUPPLY            AS OF  03-10-2026 (1 page)
help custitemcnt-1027.htm in Corvex8Help
end
click Form81.Command4
expect forms
Form1
end
