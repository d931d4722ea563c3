# Adding one customer on the Add page (the benchmark cuts the file back
# and removes the new customer's files after each run). A full file (32,767
# customers) refuses it with one message and makes nothing.
today 12-17-2026
start
show Form75
expect text Form75.Text79 "@NEXT_CUSTOMER@"
tab Form75.SSTab1 1
type Form75.Text1 "BENCH NEW CUSTOMER"
type Form75.Text14 "B"
type Form75.Text2 "1 BENCH ST"
type Form75.Text3 "SPRINGFIELD"
type Form75.Text53 "IL"
type Form75.Text9 "1"
click Form75.SaveButton1
expect count messages "@ADD_MESSAGES@"
expect text Form75.Text79 "@CUSTOMER_AFTER_ADD@"
expect exists actsrec/@ADD_FILE@.mon "@ADD_MADE@"
expect exists custtxt/@ADD_FILE@.txt "@ADD_MADE@"
