# The A/P totals on screen (fixture R). Total A/P is what the vendor
# invoices still owe less the deposits of the saved orders, each counted
# once through "POPRINT.DAT" (order 63's open item is left out of the
# balances, order 66's is gone from its vendor's file); purchases and
# payments take every item. By company, only that company's orders count.
# The refusals keep the boxes; a missing "POPRINT.DAT" has no deposits;
# Refresh.
include ../fixtures/ap_reports_folder.fsi
start bare
show Form16
hover Form16.ScreenTotAP
expect font Form16.ScreenTotAP "10 bold"
leave Form16.ScreenTotAP
mousedown Form16.ScreenTotAP
expect text Form16.Text5 "175.01"
expect text Form16.Text6 "670.00"
expect text Form16.Text9 "304.99"
expect text Form16.Text10 "45.00"
expect jobs "0"
expect messages
end
expect value Form16.AllVendors "-1"
expect value Form16.ScreenByCo "-1"
# Again: the same.
mousedown Form16.ScreenTotAP
expect text Form16.Text5 "175.01"
expect text Form16.Text6 "670.00"
expect text Form16.Text9 "304.99"
expect text Form16.Text10 "45.00"

type Form16.Text11 "1"
mousedown Form16.ScreenByCo
expect text Form16.Text5 "190.00"
expect text Form16.Text6 "625.00"
expect text Form16.Text9 "260.00"
expect text Form16.Text10 "30.00"
type Form16.Text11 "\b2"
expect text Form16.Text11 "2"
mousedown Form16.ScreenByCo
expect text Form16.Text5 "-14.99"
expect text Form16.Text6 "45.00"
expect text Form16.Text9 "44.99"
expect text Form16.Text10 "15.00"

# Company "x", "0" and none: refused, the boxes as they were.
click Form16.RefreshRibbon
mousedown Form16.ScreenTotAP
expect text Form16.Text5 "175.01"
type Form16.Text11 "x"
mousedown Form16.ScreenByCo
expect messages
Company Number Query: No Company Number Entered
end
expect focus "Form16.Text11"
expect value Form16.ScreenByCo "-1"
expect text Form16.Text5 "175.01"
expect text Form16.Text10 "45.00"
type Form16.Text11 "\b0"
expect text Form16.Text11 "0"
mousedown Form16.ScreenByCo
expect messages
Company Number Query: No Company Number Entered
end
type Form16.Text11 "\b"
mousedown Form16.ScreenByCo
expect messages
Company Number Query: No Company Number Entered
end
expect text Form16.Text5 "175.01"

# Without "POPRINT.DAT": no deposits.
remove POPRINT.DAT
mousedown Form16.ScreenTotAP
expect text Form16.Text5 "220.01"
expect text Form16.Text6 "670.00"
expect text Form16.Text9 "304.99"
expect text Form16.Text10 ".00"
# A list of 12 bytes is taken for empty (its deposit of 9 is not counted).
bytes POPRINT.DAT "7\r\n\r\n\r\n9\r\n0\n"
mousedown Form16.ScreenTotAP
expect text Form16.Text10 ".00"

# A damaged file: the message naming it, the boxes as they were.
bytes vendors/3.ven "06-09-2025\r\n 62 \r\n"
mousedown Form16.ScreenTotAP
expect messages
File Status Query: vendors/3.ven: entry 1 ends before its 16 values
end
expect text Form16.Text5 "220.01"

# From the keyboard: Enter on the box presses it.
include ../fixtures/ap_reports_folder.fsi
key Form16.ScreenTotAP Enter
expect messages
end
expect text Form16.Text5 "175.01"
expect text Form16.Text10 "45.00"

# Refresh: twelve boxes empty, six boxes set, the focus in the month.
type Form16.Text1 "6\r2025"
type Form16.Text4 "1"
type Form16.Text7 "1\r4"
type Form16.Text13 "1\r4"
click Form16.RefreshRibbon
expect focus "Form16.Text1"
expect text Form16.Text1 ""
expect text Form16.Text2 ""
expect text Form16.Text4 ""
expect text Form16.Text5 ""
expect text Form16.Text6 ""
expect text Form16.Text7 ""
expect text Form16.Text8 ""
expect text Form16.Text9 ""
expect text Form16.Text10 ""
expect text Form16.Text11 ""
expect text Form16.Text13 ""
expect text Form16.Text14 ""
expect value Form16.AllVendors "-1"
expect value Form16.ByCompany "-1"
expect value Form16.ByRange "-1"
expect value Form16.PastDueRange "-1"
expect value Form16.ScreenByCo "-1"
expect value Form16.ScreenTotAP "-1"
hover Form16.RefreshRibbon
expect font Form16.RefreshRibbon "12"
leave Form16.RefreshRibbon

menu Form16 "&Help"
expect tail 1 log
help apledger-1002.htm in Corvex8Help
end
click Form16.ExitButton
expect forms ""
