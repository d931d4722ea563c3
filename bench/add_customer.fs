# Adding one customer on the Add page (the benchmark cuts the file back
# and removes the new customer's files after each run).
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
expect messages
end
expect text Form75.Text79 "@CUSTOMER_AFTER_ADD@"
expect exists actsrec/@NEXT_CUSTOMER@.mon "yes"
expect exists custtxt/@NEXT_CUSTOMER@.txt "yes"
