# The World item page: one item looked up at the customer's level, its
# quantity entered (the rate list read afresh from "STATETAX2I01.DAT") and
# the rate of 10 % chosen.
program world
include world_entry_header.fsi
start
show Form8
click Form8.EnterItems
type Form22.Text20 "@INVOICE_ITEM_1@\r"
expect text Form22.Text12 "@WORLD_LINE_PRICE@"
type Form22.Text11 "1\r"
expect count list Form22.List1 "5"
select Form22.List1 2
expect text Form22.Text13 "@WORLD_LINE_TOTAL@"
