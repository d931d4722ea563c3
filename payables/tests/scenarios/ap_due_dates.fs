# Vendor statements and due dates (fixture R): the vendors of a letter,
# two statements in turn (appended, the total the last one's), a vendor
# with nothing owing above .01; the due dates of every vendor on the
# screen (the lists emptied first, the free slot skipped) and printed; a
# vendor's file missing: the listings stop there, the statement reads it
# as no items.
include ../fixtures/ap_reports_folder.fsi
start bare
show Form36
expect formcaption Form36 "A/P Screen statements / Due dates"
type Form36.Text15 "h"
expect list Form36.List2
HARTWELL SUPPLY          
HAZEL FARMS              
end
expect focus "Form36.List2"
select Form36.List2 0
expect text Form36.Text1 "HARTWELL SUPPLY          "
expect text Form36.Text2 "9 MILL LANE              "
expect list Form36.List1
06-03-2025   0007001    000200.00       000080.00                 000120.00      07-03-2025                                                                     
04-20-2025   0006900    000065.00       000000.00                 000065.00      05-20-2025                                                                     
end
expect text Form36.Text3 "185.00"
select Form36.List2 1
expect list Form36.List1
06-03-2025   0007001    000200.00       000080.00                 000120.00      07-03-2025                                                                     
04-20-2025   0006900    000065.00       000000.00                 000065.00      05-20-2025                                                                     
06-18-2025   0009010    000000.00       000000.00                 000035.00      07-18-2025                                                                     
end
expect text Form36.Text3 "35.00"
# KESTREL PRINTING owes .01 alone: nothing is listed, the total .00.
type Form36.Text15 "k"
expect count list Form36.List2 "3"
select Form36.List2 2
expect text Form36.Text1 "KESTREL PRINTING         "
expect count list Form36.List1 "3"
expect text Form36.Text3 ".00"
# The free slot stands under O.
type Form36.Text15 "o"
expect tail 1 list Form36.List2 "OPEN                     "
expect messages
end
expect text Form36.Text5 ""

# Every vendor on the screen: the lists and boxes emptied first.
hover Form36.ScreenAllDueDates
expect font Form36.ScreenAllDueDates "10 bold"
leave Form36.ScreenAllDueDates
click Form36.ScreenAllDueDates
expect list Form36.List1
06-03-2025   0007001    000200.00     HARTWELL SUPPLY             000120.00      07-03-2025                                                                     
04-20-2025   0006900    000065.00     HARTWELL SUPPLY             000065.00      05-20-2025                                                                     
06-18-2025   0009010    000000.00     HAZEL FARMS                 000035.00      07-18-2025                                                                     
end
expect count list Form36.List2 "0"
expect text Form36.Text1 ""
expect text Form36.Text15 ""
expect text Form36.Text3 "220.00"
expect messages
end

# Printed: the lists are emptied too.
type Form36.Text15 "h"
click Form36.PrintAllDueDates
expect job


                              VENDOR BALANCES AND DUE DATES AS OF 06-20-2025


INV. DATE   | INV. NUM.   | ORIG. AMT.   | VENDOR NAME          | TOTAL DUE        | DUE DATE
----------------------------------------------------------------------------------------------------------
06-03-2025    0007001       000200.00      HARTWELL SUPPLY        000120.00          07-03-2025
04-20-2025    0006900       000065.00      HARTWELL SUPPLY        000065.00          05-20-2025
06-18-2025    0009010       000000.00      HAZEL FARMS            000035.00          07-18-2025


                                                                         TOTAL DUE = 000220.00
end
expect log
print VENDOR BALANCES AND DUE DATES AS OF 06-20-2025 (1 page)
end
expect count list Form36.List2 "0"
expect text Form36.Text3 "220.00"

# KESTREL PRINTING's file missing: each listing stops there with its
# message; the lines so far stay and the total stays empty.
remove vendors/3.ven
click Form36.ScreenAllDueDates
expect messages
File Status Query: Bad or Missing Data for a Vendor
end
expect list Form36.List1
06-03-2025   0007001    000200.00     HARTWELL SUPPLY             000120.00      07-03-2025                                                                     
04-20-2025   0006900    000065.00     HARTWELL SUPPLY             000065.00      05-20-2025                                                                     
end
expect text Form36.Text3 ""
expect tail 1 log
error vendors/3.ven: file not found
end
click Form36.PrintAllDueDates
expect messages
File Status Query: Bad or Missing Data for a Vendor
end
expect jobs "2"
expect job


                              VENDOR BALANCES AND DUE DATES AS OF 06-20-2025


INV. DATE   | INV. NUM.   | ORIG. AMT.   | VENDOR NAME          | TOTAL DUE        | DUE DATE
----------------------------------------------------------------------------------------------------------
06-03-2025    0007001       000200.00      HARTWELL SUPPLY        000120.00          07-03-2025
04-20-2025    0006900       000065.00      HARTWELL SUPPLY        000065.00          05-20-2025
end
expect tail 2 log
error vendors/3.ven: file not found
print VENDOR BALANCES AND DUE DATES AS OF 06-20-2025 (1 page)
end
# The statement takes the missing file for one without items.
type Form36.Text15 "k"
select Form36.List2 0
expect messages
end
expect count list Form36.List1 "0"
expect text Form36.Text3 ".00"
# Cut short, it is named.
bytes vendors/3.ven "06-09-2025\r\n 62 \r\n"
select Form36.List2 0
expect messages
File Status Query: vendors/3.ven: entry 1 ends before its 16 values
end
expect text Form36.Text3 ".00"
# Restored, a listing shows its own total.
include ../fixtures/ap_reports_folder.fsi
click Form36.ScreenAllDueDates
expect text Form36.Text3 "220.00"

# Refresh empties the boxes and lists; the focus goes to the letter.
type Form36.Text15 "h"
select Form36.List2 0
click Form36.RefreshRibbon
expect count list Form36.List1 "0"
expect count list Form36.List2 "0"
expect text Form36.Text1 ""
expect text Form36.Text2 ""
expect text Form36.Text3 ""
expect text Form36.Text15 ""
expect focus "Form36.Text15"
menu Form36 "&Help"
expect tail 1 log
help apscreenstate-1011.htm in Corvex8Help
end
click Form36.ExitButton
expect forms ""
