# The purchase worksheet over two pages: look-ups that fill rows and titles,
# an order typed without Enter, a miss, the deleted slot, Enter in an empty
# item box, page 2 with a row deleted, the printout of the rows that carry
# an order; then an empty worksheet printed, and one left with Exit.
include ../fixtures/worksheet_items.fsi
today 06-15-2025
start
menu Form1 "&Buy inventory" "PO worksheet"
expect formcaption Form51 "PO Worksheet Page 1"
expect menus Form51
&Print Worksheet
&Next Page
&Item list
&Exit
&Help
end
expect text Form51.Text85 ""
expect text Form51.Text20 ""
expect focus Form51 "Form51.Text20"
type Form51.Text20 "kb-7"
expect text Form51.Text20 "KB-7"
type Form51.Text20 "\r"
expect text Form51.Text10 "KEYBOARD TRAY                 "
expect text Form51.Text11 "    30"
expect text Form51.Text12 "14"
expect text Form51.Text13 "9"
expect text Form51.Text62 "2.5"
expect text Form51.Text85 "Last Jun"
expect text Form51.Text86 "Last Jul"
expect text Form51.Text87 "Last Aug"
expect focus Form51 "Form51.Text14"
type Form51.Text14 "3\r"
expect focus Form51 "Form51.Text1"
# Row 2: the titles stay; an order typed without Enter is not stored.
type Form51.Text1 "mousepad-large\r"
expect text Form51.Text2 "MOUSE PAD XL                  "
expect text Form51.Text5 "     5"
expect text Form51.Text3 "120"
expect text Form51.Text4 "80"
expect text Form51.Text63 "100"
expect text Form51.Text85 "Last Jun"
expect focus Form51 "Form51.Text74"
type Form51.Text74 "12"
# Row 3: "KB-9" is not "kb-9": nothing changes, no message, the focus stays.
type Form51.Text6 "kb-9\r"
expect text Form51.Text6 "KB-9"
expect text Form51.Text7 ""
expect focus Form51 "Form51.Text6"
expect messages
end
# Row 4: the deleted slot is found as any record.
type Form51.Text16 "open\r"
expect text Form51.Text17 "OPEN                          "
expect text Form51.Text21 "      "
expect text Form51.Text18 "0"
expect text Form51.Text19 "0"
expect text Form51.Text65 "0"
type Form51.Text76 "2 bx\r"
expect focus Form51 "Form51.Text22"
# Row 5: Enter in the empty box is a line break; the look-up then misses.
type Form51.Text22 "\r"
expect focus Form51 "Form51.Text22"
expect lines Form51.Text22
|
|
end
type Form51.Text22 "KB-7\r"
expect text Form51.Text23 ""
expect focus Form51 "Form51.Text22"
# Page 2: its own titles, row 14 deleted twice.
menu Form51 "&Next Page"
expect formcaption Form52 "PO Worksheet Page 2"
expect menus Form52
&Item list
&Back to Page 1
end
expect forms
Form1
Form51
Form52
end
type Form52.Text20 "KB-7\r"
expect text Form52.Text85 "Last Jun"
expect text Form52.Text86 "Last Jul"
expect text Form52.Text87 "Last Aug"
type Form52.Text14 "6\r"
expect focus Form52 "Form52.Text1"
type Form52.Text1 "MOUSEPAD-LARGE\r"
type Form52.Text74 "4\r"
click Form52.Check2
expect text Form52.Text1 ""
expect text Form52.Text2 ""
expect text Form52.Text5 ""
expect text Form52.Text3 ""
expect text Form52.Text4 ""
expect text Form52.Text63 ""
expect text Form52.Text74 ""
expect focus Form52 "Form52.Text1"
click Form52.Check2
expect text Form52.Text1 ""
expect text Form52.Text85 "Last Jun"
menu Form52 "&Back to Page 1"
menu Form51 "&Print Worksheet"
expect jobs "1"
expect job

                                PO Worksheet for 06-15-2025

                                                 SOLD      SOLD      SOLD
ITEM #   DESCRIPTION                    ON HAND  Last Jun  Last Jul  Last Aug  ORDER

KB-7     KEYBOARD TRAY                      30   14        9         2.5       3
OPEN     OPEN                                    0         0         0         2 bx
KB-7     KEYBOARD TRAY                      30   14        9         2.5       6

                                   End Of Report
end
expect forms
Form1
end

# Opened again: empty; printed at once: no row, both pages closed.
menu Form1 "&Buy inventory" "PO worksheet"
expect text Form51.Text20 ""
expect text Form51.Text85 ""
menu Form51 "&Print Worksheet"
expect jobs "2"
expect job

                                PO Worksheet for 06-15-2025

                                                 SOLD      SOLD      SOLD
ITEM #   DESCRIPTION                    ON HAND                                ORDER


                                   End Of Report
end
expect forms
Form1
end

# A row filled, then Exit: the next printout has no row.
menu Form1 "&Buy inventory" "PO worksheet"
type Form51.Text20 "KB-7\r1\r"
menu Form51 "&Next Page"
menu Form52 "&Back to Page 1"
menu Form51 "&Exit"
expect forms
Form1
end
expect folder "."
menu Form1 "&Buy inventory" "PO worksheet"
menu Form51 "&Print Worksheet"
expect count grep "KB-7" job "0"
# The item list from either page; help.
menu Form1 "&Buy inventory" "PO worksheet"
print log
menu Form51 "&Help"
expect log "help poworksheet-1105.htm in Corvex8Help"
expect folder "."
menu Form51 "&Item list"
expect formcaption Form13 "Items List "
close Form13
close Form51
# Nothing was written: the item file is as the fixture laid it down, and
# no other file was made.
expect records Item.dat
1: ItemNumber=[KB-7           ] | Description=[KEYBOARD TRAY                 ] | Category=[  ] | Cost=[        ] | SKU=[               ] | OnHand=[    30] | Reorder=[      ] | Weight=[      ] | Price1=[0] | Price2=[0] | Price3=[0] | Price4=[0] | Price5=[0] | Price6=[0] | Price7=[0] | Price8=[0] | Price9=[0] | BeginInventory=[0] | Receipts=[0] | WriteOffs=[0] | TransfersOut=[0] | TransfersIn=[0] | SoldDay=[0] | SoldWeek=[0] | SoldMonth=[0] | SoldYear=[0] | MonthSales(1)=[0] | MonthSales(2)=[0] | MonthSales(3)=[0] | MonthSales(4)=[0] | MonthSales(5)=[0] | MonthSales(6)=[0] | MonthSales(7)=[0] | MonthSales(8)=[0] | MonthSales(9)=[0] | MonthSales(10)=[0] | MonthSales(11)=[0] | MonthSales(12)=[0] | LastYearMonthSales(1)=[4] | LastYearMonthSales(2)=[0] | LastYearMonthSales(3)=[0] | LastYearMonthSales(4)=[0] | LastYearMonthSales(5)=[0] | LastYearMonthSales(6)=[14] | LastYearMonthSales(7)=[9] | LastYearMonthSales(8)=[2.5] | LastYearMonthSales(9)=[0] | LastYearMonthSales(10)=[0] | LastYearMonthSales(11)=[7] | LastYearMonthSales(12)=[11] | Reserved=[0]
2: ItemNumber=[OPEN           ] | Description=[OPEN                          ] | Category=[  ] | Cost=[        ] | SKU=[               ] | OnHand=[      ] | Reorder=[      ] | Weight=[      ] | Price1=[0] | Price2=[0] | Price3=[0] | Price4=[0] | Price5=[0] | Price6=[0] | Price7=[0] | Price8=[0] | Price9=[0] | BeginInventory=[0] | Receipts=[0] | WriteOffs=[0] | TransfersOut=[0] | TransfersIn=[0] | SoldDay=[0] | SoldWeek=[0] | SoldMonth=[0] | SoldYear=[0] | MonthSales(1)=[0] | MonthSales(2)=[0] | MonthSales(3)=[0] | MonthSales(4)=[0] | MonthSales(5)=[0] | MonthSales(6)=[0] | MonthSales(7)=[0] | MonthSales(8)=[0] | MonthSales(9)=[0] | MonthSales(10)=[0] | MonthSales(11)=[0] | MonthSales(12)=[0] | LastYearMonthSales(1)=[0] | LastYearMonthSales(2)=[0] | LastYearMonthSales(3)=[0] | LastYearMonthSales(4)=[0] | LastYearMonthSales(5)=[0] | LastYearMonthSales(6)=[0] | LastYearMonthSales(7)=[0] | LastYearMonthSales(8)=[0] | LastYearMonthSales(9)=[0] | LastYearMonthSales(10)=[0] | LastYearMonthSales(11)=[0] | LastYearMonthSales(12)=[0] | Reserved=[0]
3: ItemNumber=[MOUSEPAD-LARGE ] | Description=[MOUSE PAD XL                  ] | Category=[  ] | Cost=[        ] | SKU=[               ] | OnHand=[     5] | Reorder=[      ] | Weight=[      ] | Price1=[0] | Price2=[0] | Price3=[0] | Price4=[0] | Price5=[0] | Price6=[0] | Price7=[0] | Price8=[0] | Price9=[0] | BeginInventory=[0] | Receipts=[0] | WriteOffs=[0] | TransfersOut=[0] | TransfersIn=[0] | SoldDay=[0] | SoldWeek=[0] | SoldMonth=[0] | SoldYear=[0] | MonthSales(1)=[0] | MonthSales(2)=[0] | MonthSales(3)=[0] | MonthSales(4)=[0] | MonthSales(5)=[0] | MonthSales(6)=[0] | MonthSales(7)=[0] | MonthSales(8)=[0] | MonthSales(9)=[0] | MonthSales(10)=[0] | MonthSales(11)=[0] | MonthSales(12)=[0] | LastYearMonthSales(1)=[0] | LastYearMonthSales(2)=[0] | LastYearMonthSales(3)=[0] | LastYearMonthSales(4)=[0] | LastYearMonthSales(5)=[0] | LastYearMonthSales(6)=[120] | LastYearMonthSales(7)=[80] | LastYearMonthSales(8)=[100] | LastYearMonthSales(9)=[0] | LastYearMonthSales(10)=[0] | LastYearMonthSales(11)=[0] | LastYearMonthSales(12)=[0] | Reserved=[0]
4: ItemNumber=[kb-9           ] | Description=[LOWER CASE ITEM               ] | Category=[  ] | Cost=[        ] | SKU=[               ] | OnHand=[      ] | Reorder=[      ] | Weight=[      ] | Price1=[0] | Price2=[0] | Price3=[0] | Price4=[0] | Price5=[0] | Price6=[0] | Price7=[0] | Price8=[0] | Price9=[0] | BeginInventory=[0] | Receipts=[0] | WriteOffs=[0] | TransfersOut=[0] | TransfersIn=[0] | SoldDay=[0] | SoldWeek=[0] | SoldMonth=[0] | SoldYear=[0] | MonthSales(1)=[0] | MonthSales(2)=[0] | MonthSales(3)=[0] | MonthSales(4)=[0] | MonthSales(5)=[0] | MonthSales(6)=[0] | MonthSales(7)=[0] | MonthSales(8)=[0] | MonthSales(9)=[0] | MonthSales(10)=[0] | MonthSales(11)=[0] | MonthSales(12)=[0] | LastYearMonthSales(1)=[0] | LastYearMonthSales(2)=[0] | LastYearMonthSales(3)=[0] | LastYearMonthSales(4)=[0] | LastYearMonthSales(5)=[0] | LastYearMonthSales(6)=[0] | LastYearMonthSales(7)=[0] | LastYearMonthSales(8)=[0] | LastYearMonthSales(9)=[0] | LastYearMonthSales(10)=[0] | LastYearMonthSales(11)=[0] | LastYearMonthSales(12)=[0] | Reserved=[0]
end
expect exists printouts "no"
