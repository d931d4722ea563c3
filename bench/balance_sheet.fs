# The balance sheet on the screen (the inventory valued from the item file).
today 12-17-2026
start
show Form69
click Form69.cmdScreen
expect count list Form69.List1 "@BS_ROWS@"
expect grep "Total Liabilities" list Form69.List1 "@BS_TOTAL_LC@"
