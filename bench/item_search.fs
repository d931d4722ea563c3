# The item search: the look-up of the last item in use, then the low-stock
# list of every category printed.
today 12-17-2026
start
show Form82
type Form82.Text22 "@ITEM_LOOKUP_NUMBER@\r"
expect text Form82.Text2 "@ITEM_LOOKUP_DESCRIPTION@"
mousedown Form82.RefreshRibbon
click Form82.PrintLowStock
expect jobs "1"
expect count grep "|" job "@LOW_STOCK_BARS@"
expect grep "@LOW_STOCK_KEY_FIRST@" job "@LOW_STOCK_FIRST@"
expect grep "@LOW_STOCK_KEY_LAST@" job "@LOW_STOCK_LAST@"
