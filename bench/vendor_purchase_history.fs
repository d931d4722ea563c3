# The vendor purchase history printed for every vendor: a block of five
# lines for each vendor that bought this year or last.
today 12-17-2026
start
show Form33
mousedown Form33.PrintAllVendors
expect jobs "1"
expect count grep "VARIENCE =" job "@VENDOR_HISTORY_BLOCKS@"
expect count grep "@VENDOR_HISTORY_FIRST@" job "1"
expect count grep "@VENDOR_HISTORY_LAST@" job "1"
