# The customers ranked by their money for one item (the count ranking then
# refuses on the emptied box, as a fresh screen does).
today 12-17-2026
start
show Form47
type Form47.Text1 "@CUSTOMER_RANK_ITEM@"
mousedown Form47.cmdPrint
expect jobs "1"
expect messages
Item Number Query: No Item Number Entered
end
expect count unpaged job "@CUSTOMER_RANK_ITEM_LINES@"
expect count grep "@CUSTOMER_RANK_ITEM_FIRST@" job "1"
expect count grep "@CUSTOMER_RANK_ITEM_LAST@" job "1"
