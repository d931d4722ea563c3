# What the purge and the correction say when a customer's file is at
# fault: the purge names the customer, the file and the fault and goes on;
# the correction names a file that cannot be read, and keeps "Customer
# Invoices Changed - Pick Again" for a file that reads but has changed.
include ../fixtures/statements_folder.fsi
remove actsrec/4.mon
mkdir actsrec/4.mon
start bare
show Form2
mousedown Form2.ProcAllMnYr
expect messages
Purge Query: Open Items of Customer 4 Not Purged (actsrec/4.mon: cannot be read)
end
expect text Form2.Text2 "5"
unload Form2

show Form38
type Form38.Text15 "h"
select Form38.List1 0
select Form38.List2 2
remove actsrec/1.mon
mkdir actsrec/1.mon
click Form38.SaveButton
expect messages
File Status Query: actsrec/1.mon: cannot be read
end
# The boxes keep what was typed.
expect text Form38.Text8 "02020"

# A file that reads but holds other invoices than those picked from.
remove actsrec/1.mon
bytes actsrec/1.mon "04-02-2026\r\n2001\r\n0\r\n0\r\n 47.5 \r\n 150 \r\n04-20-2026\r\n 100 \r\n                         \r\n"
select Form38.List1 0
select Form38.List2 0
bytes actsrec/1.mon "04-02-2026\r\n2030\r\n0\r\n0\r\n 40 \r\n 150 \r\n05-18-2026\r\n 100 \r\n                         \r\n"
click Form38.SaveButton
expect messages
Invoice Query: Customer Invoices Changed - Pick Again
end
expect bytes actsrec/1.mon "04-02-2026\r\n2030\r\n0\r\n0\r\n 40 \r\n 150 \r\n05-18-2026\r\n 100 \r\n                         \r\n"
