# Lines typed on page 1 but never handed to order entry with Done are not
# billed, and nothing moves for them: an invoice processed with shipping
# alone leaves the item's stock, sales counters and the customer's history
# as they were.
include ../fixtures/process_folder.fsi
include ../fixtures/acme_header.fsi
set NewInvoiceFlag "Y"
set CustomerKey "ACME SUPPLY"
start
show Form8
click Form8.EnterItems
type Form22.Text20 "w100\r"
type Form22.Text11 "3\r"
expect text Form22.Text13 "30.00"
# Back to order entry without Done: the invoice has no lines.
show Form8
expect text Form8.Text68 ""
type Form8.Text8 "5\r"
expect text Form8.Text70 "5.00"
click Form8.PrintandProcess
expect messages
end
expect grep "TOTAL NET DUE" job
RECEIVED IN GOOD ORDER BY: ----------------------------X          TOTAL NET DUE: 5.00
end
# W100 keeps its 50 on hand and its counters at 0; no history is written.
expect bytes Item.dat 70 6 "50    "
expect bytes Item.dat 144 16 "\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00"
expect bytes custhist/1.txt ""
expect file actsrec/1.mon
03-15-2024
1050
 0 
 0 
 5 
 5 
          
 0 
                         
end
