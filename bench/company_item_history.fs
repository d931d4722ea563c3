# The company item history printed for every category in use: a block of
# five lines for each item sold this year or last.
today 12-17-2026
start
show Form29
mousedown Form29.PrintAllItems
expect jobs "1"
expect count grep "VARIENCE =" job "@ITEM_HISTORY_BLOCKS@"
expect count grep "@ITEM_HISTORY_FIRST@" job "1"
expect count grep "@ITEM_HISTORY_LAST@" job "1"
