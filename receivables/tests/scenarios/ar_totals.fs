# The A/R totals on screen (fixture R, April 2026): every balance, the
# originals of the April invoices, this year's history sales of customers
# with open items (QUAY BAKERY's history does not count: its open-item file
# is empty) and the payments to date of the items last paid in April; by
# company; a month 13; the refusals, which keep the boxes as they were.
include ../fixtures/ar_reports_folder.fsi
start bare
show Form5
type Form5.Text1 "4"
type Form5.Text2 "2026"
mousedown Form5.ScreenTotAR
expect text Form5.Text5 "355.25"
expect text Form5.Text6 "305.50"
expect text Form5.Text9 "405.50"
expect text Form5.Text10 "235.00"
expect jobs "0"
expect messages
end
expect value Form5.PastDueRange "-1"

type Form5.Text11 "2"
mousedown Form5.ScreenByCo
expect text Form5.Text5 "197.25"
expect text Form5.Text6 "75.00"
expect text Form5.Text9 "75.00"
expect text Form5.Text10 "75.00"

# Month 13: no item is of it or paid in it.
click Form5.RefreshRibbon
type Form5.Text1 "13\r2026"
mousedown Form5.ScreenTotAR
expect text Form5.Text5 "355.25"
expect text Form5.Text6 ".00"
expect text Form5.Text9 "405.50"
expect text Form5.Text10 ".00"

# Refused: the four boxes keep what they showed.
mousedown Form5.ScreenByCo
expect messages
Company Number Query: No Company Number Entered
end
expect focus "Form5.Text11"
expect text Form5.Text5 "355.25"
expect text Form5.Text6 ".00"
click Form5.RefreshRibbon
type Form5.Text2 "2026"
mousedown Form5.ScreenTotAR
expect messages
Month and Year Query: Month and Year fields not complete
end
expect focus "Form5.Text1"
expect text Form5.Text5 ""

# February 2026: 1880 was last paid then, its whole 50 counts (a payment
# test without "above 0": a negative payment counts too); the year sales
# do not depend on the year typed; a company of no customer shows .00.
bytes actsrec/4.mon "04-08-2026\r\n2005\r\n 0 \r\n 0 \r\n 0 \r\n 75 \r\n02-14-2026\r\n-5 \r\n                         \r\n"
type Form5.Text1 "02\r2026"
mousedown Form5.ScreenTotAR
expect text Form5.Text5 "355.25"
expect text Form5.Text6 ".00"
expect text Form5.Text9 "405.50"
expect text Form5.Text10 "45.00"
type Form5.Text11 "5"
mousedown Form5.ScreenByCo
expect text Form5.Text5 ".00"
expect text Form5.Text6 ".00"
expect text Form5.Text9 ".00"
expect text Form5.Text10 ".00"
expect exists custhist/3.txt "no"
