# Customer item histories holding values no writer stores: an infinite
# April money in HILLTOP FARM's third record and a count that is not a
# number in HARBOR SUPPLY's second. Each report that reads them names the
# file, the record and the member, and shows, totals and prints nothing
# of it: the monthly money list and its total box, its printout, the item
# count printout and the category ranking. Nothing is written.
include ../fixtures/customer_sales.fsi
# custhist/3.txt record 3 (from byte 478), SalesMoney(4) at 155: +infinity.
bytes custhist/3.txt 633 "\x00\x00\x80\x7f"
# custhist/1.txt record 2 (from byte 239), SalesCount(1) at 47: NaN.
bytes custhist/1.txt 286 "\x00\x00\xc0\x7f"
start
menu Form1 "&Reports" "Customer sales and info" "Monthly customer sales money"
type Form58.Text1 "4"
click Form58.cmdScreen
expect messages
File Status Query: custhist/1.txt: record 2, SalesCount(1) is not a number
end
expect count grep "Inf" list Form58.List1 "0"
expect text Form58.Text2 ""
click Form58.cmdPrint
expect messages
File Status Query: custhist/1.txt: record 2, SalesCount(1) is not a number
end
expect jobs "0"
unload Form58

# Mended in customer 1's file, the infinite money of customer 3 is named.
bytes custhist/1.txt 286 "\x00\x00\x00\x00"
menu Form1 "&Reports" "Customer sales and info" "Monthly customer sales money"
type Form58.Text1 "4"
click Form58.cmdScreen
expect messages
File Status Query: custhist/3.txt: record 3, SalesMoney(4) is infinite
end
expect count grep "Inf" list Form58.List1 "0"
expect text Form58.Text2 ""
unload Form58

menu Form1 "&Reports" "Customer sales and info" "Customer item sales count"
type Form81.Text15 "h"
select Form81.List1 1
mousedown Form81.AllForChosen
expect messages
File Status Query: custhist/3.txt: record 3, SalesMoney(4) is infinite
end
expect jobs "0"
unload Form81

menu Form1 "&Reports" "Customer sales and info" "Ranking of items and sales "
type Form47.Text2 "1\r"
type Form47.Text3 "5"
mousedown Form47.PrinterOp2
expect messages
File Status Query: custhist/3.txt: record 3, SalesMoney(4) is infinite
end
expect jobs "0"
expect bytes custhist/3.txt 633 4 "\x00\x00\x80\x7f"
