# The customer rankings from their screen: one item by money, then the
# count ranking refusing on the emptied box and checking its own box; a
# second item of the same description; a box pressed to leave it alone
# unchecked; an item number in small letters (a beep); the category range
# by money; the refusals that leave every box checked; the history file of
# a customer without one made empty; nothing else written.
include ../fixtures/customer_rankings.fsi
start
menu Form1 "&Reports" "Customer sales and info" "Ranking of items and sales "
expect formcaption Form47 "Customer Item Count and Sales Ranking"
expect value Form47.SalesRank "0"
expect value Form47.ItemRank "0"
expect value Form47.Option2SalesRK "0"
expect value Form47.PrintOption2ItemRK "0"
expect exists custhist/7.txt "no"
type Form47.Text1 "LAMP-3"
mousedown Form47.cmdPrint
expect jobs "1"
expect job

PRINT-OUT OF CUSTOMER ITEM DOLLAR RANKING FOR ITEM= DESK LAMP BRASS
                         AS OF 3/10/2026

      CUST# | NAME                   | TOTAL      | RANK
      -----------------------------------------------------
       3    BIRCH LTD                | 64.50      |  1
       1    ALDER & SONS             | 40.00      |  2
       4    CEDAR CAFE               | 40.00      |  3
       5    DOGWOOD INN              | -12.00     |  4
      =====================================================
end
expect messages
Item Number Query: No Item Number Entered
end
expect value Form47.SalesRank "0"
expect value Form47.ItemRank "-1"
expect text Form47.Text1 ""
expect focus Form47 "Form47.Text1"
expect bytes custhist/7.txt ""
expect exists custhist/2.txt "yes"

# The other item of the description: the same ranking, money alone.
type Form47.Text1 "LAMP-3B"
mousedown Form47.cmdPrint
expect jobs "2"
expect messages
end
expect count grep "|" job "5"
expect grep "ITEM=" job "PRINT-OUT OF CUSTOMER ITEM DOLLAR RANKING FOR ITEM= DESK LAMP BRASS"

# A press on the checked Item Rank leaves it alone unchecked.
click Form47.ItemRank
expect value Form47.SalesRank "-1"
expect value Form47.ItemRank "0"
expect value Form47.Option2SalesRK "-1"
expect value Form47.PrintOption2ItemRK "-1"
type Form47.Text1 "LAMP-3"
mousedown Form47.cmdPrint
expect jobs "3"
expect job

PRINT-OUT OF CUSTOMER ITEM COUNT RANKING FOR ITEM= DESK LAMP BRASS
                         AS OF 3/10/2026

      CUST# | NAME                   | TOTAL      | RANK
      -----------------------------------------------------
       4    CEDAR CAFE               | 5          |  1
       1    ALDER & SONS             | 4          |  2
       3    BIRCH LTD                | 3          |  3
       5    DOGWOOD INN              | -1         |  4
      =====================================================
end
# The second group's boxes are checked: its button prints nothing.
type Form47.Text2 "4"
mousedown Form47.PrinterOp2
expect jobs "3"
expect text Form47.Text2 "4"

# Not found: a beep, nothing printed, the box emptied.
type Form47.Text1 "lamp-3"
key Form47.Text1 Enter
expect text Form47.Text1 "lamp-3"
mousedown Form47.cmdPrint
expect tail 1 log "beep"
expect jobs "3"
expect text Form47.Text1 ""

# The category range by money: CEDAR's record is of category 5.
click Form47.Option2SalesRK
expect value Form47.ItemRank "-1"
expect value Form47.Option2SalesRK "0"
type Form47.Text2 "\b4\r"
expect focus Form47 "Form47.Text3"
expect text Form47.Text2 "4"
type Form47.Text3 "4"
mousedown Form47.PrinterOp2
expect jobs "4"
expect job

  PRINT-OUT OF CUSTOMER ITEM SALES DOLLAR RANKING FOR CATS 4 TO 4
                         AS OF 3/10/2026

      CUST# | NAME                   | TOTAL      | RANK
      -----------------------------------------------------
       3    BIRCH LTD                | 64.50      |  1
       1    ALDER & SONS             | 40.00      |  2
       5    DOGWOOD INN              | -12.00     |  3
      =====================================================
end
expect text Form47.Text2 ""
expect text Form47.Text3 ""
expect focus Form47 "Form47.Text2"
mousedown Form47.PrinterOp2
expect messages
Category Range Query: No Category Range Entered
end
expect value Form47.Option2SalesRK "-1"
expect focus Form47 "Form47.Text2"
# Every box checked: neither button prints.
type Form47.Text1 "LAMP-3"
mousedown Form47.cmdPrint
type Form47.Text2 "1"
type Form47.Text3 "5"
mousedown Form47.PrinterOp2
expect jobs "4"
expect messages
end

# Hover sizes, the help page, the item list.
hover Form47.SalesRank
expect font Form47.SalesRank "10 bold"
leave Form47.SalesRank
expect font Form47.SalesRank "8 bold"
hover Form47.cmdPrint
expect font Form47.cmdPrint "8.25 bold"
leave Form47.cmdPrint
expect font Form47.cmdPrint "8.25"
menu Form47 "&Help"
expect tail 1 log "help custrankrpt-1030.htm in Corvex8Help"
menu Form47 "&Item list"
expect forms
Form1
Form47
Form13
end
