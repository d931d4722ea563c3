# The monthly sales close: every item's stock month started, the item file
# rewritten (the benchmark puts it back after each run).
today 12-17-2026
start
show Form63
mousedown Form63.MonthlyProc
expect messages
end
expect grep "BeginInventory=" record Item.dat 1 "@MONTHLY_CLOSE_BEGIN@"
expect grep "Receipts=" record Item.dat 1 "@MONTHLY_CLOSE_RECEIPTS@"
expect grep "SoldMonth=" record Item.dat @ITEMS@ "SoldMonth=[0]"
expect grep "Receipts=" record Item.dat @ITEMS@ "Receipts=[0]"
