# The yearly sales close: the item file, every customer's item history and
# the vendor file rolled in one step (the benchmark puts them back after
# each run).
today 12-17-2026
start
show Form63
mousedown Form63.YearlyProc
expect messages
end
expect exists Corvex8.jnl "no"
expect grep "LastYearMonthSales(12)=" record Item.dat @YEARLY_CLOSE_ITEM@ "@YEARLY_CLOSE_ITEM_DECEMBER@"
expect grep "@YEARLY_CLOSE_HISTORY_MEMBER@=" record custhist/@YEARLY_CLOSE_CUSTOMER@.txt 1 "@YEARLY_CLOSE_HISTORY_MONTH@"
expect grep "PurchasesLastYear(12)=" record VENDOR.dat @YEARLY_CLOSE_VENDOR@ "@YEARLY_CLOSE_VENDOR_DECEMBER@"
