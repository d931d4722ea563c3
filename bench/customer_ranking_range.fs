# The customers ranked by the quantity they bought of categories 1 to 5:
# the range's count ranking alone (its box pressed twice).
today 12-17-2026
start
show Form47
click Form47.PrintOption2ItemRK
click Form47.PrintOption2ItemRK
type Form47.Text2 "1"
type Form47.Text3 "5"
mousedown Form47.PrinterOp2
expect jobs "1"
expect messages
end
expect count unpaged job "@CUSTOMER_RANK_RANGE_LINES@"
expect count grep "@CUSTOMER_RANK_RANGE_FIRST@" job "1"
expect count grep "@CUSTOMER_RANK_RANGE_LAST@" job "1"
