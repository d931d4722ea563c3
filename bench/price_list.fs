# One price list printed: the regular prices of every category.
today 12-17-2026
start
show Form74
click Form74.RegularPrice
click Form74.cmdPrint
expect jobs "1"
expect count grep "|" job "@PRICE_LIST_BARS@"
expect grep "@PRICE_LIST_FIRST@" job "@PRICE_LIST_FIRST@"
expect grep "@PRICE_LIST_LAST@" job "@PRICE_LIST_LAST@"
