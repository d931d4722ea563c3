# The customers' item history folder missing: every report that reads the
# histories names the folder and prints, lists and totals nothing (no
# zero totals), and nothing makes the folder again. Then the World program
# names its own folder.
include ../fixtures/customer_sales.fsi
remove custhist
start
menu Form1 "&Reports" "Customer sales and info" "Item and total sales money"
mousedown Form31.PrintAllCustomers
expect messages
File Status Query: custhist: the customers' item history folder is missing; nothing was printed
end
type Form31.Text15 "h"
select Form31.List1 0
mousedown Form31.PrintSelectedCustomer
expect messages
File Status Query: custhist: the customers' item history folder is missing; nothing was printed
end
type Form31.Text15 "h"
select Form31.List1 0
mousedown Form31.PrintAllItems
expect messages
File Status Query: custhist: the customers' item history folder is missing; nothing was printed
end
expect jobs "0"
unload Form31

menu Form1 "&Reports" "Customer sales and info" "Customer item sales count"
mousedown Form81.AllForAll
expect messages
File Status Query: custhist: the customers' item history folder is missing; nothing was printed
end
type Form81.Text15 "h"
select Form81.List1 0
mousedown Form81.AllForChosen
expect messages
File Status Query: custhist: the customers' item history folder is missing; nothing was printed
end
expect jobs "0"
unload Form81

menu Form1 "&Reports" "Customer sales and info" "Monthly customer sales money"
type Form58.Text1 "4"
click Form58.cmdScreen
expect messages
File Status Query: custhist: the customers' item history folder is missing; nothing was printed
end
expect count list Form58.List1 "0"
expect text Form58.Text2 ""
click Form58.cmdPrint
expect messages
File Status Query: custhist: the customers' item history folder is missing; nothing was printed
end
expect jobs "0"
unload Form58

menu Form1 "&Reports" "Customer sales and info" "Ranking of items and sales "
type Form47.Text2 "1\r"
type Form47.Text3 "3"
mousedown Form47.PrinterOp2
expect messages
File Status Query: custhist: the customers' item history folder is missing; nothing was printed
end
expect jobs "0"
unload Form47
expect exists custhist "no"
