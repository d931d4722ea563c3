# The transaction register on the screen: every posting of the year's
# transactions, a rule after each transaction, the totals.
today 12-17-2026
start
show Form66
click Form66.cmdScreen
expect count list Form66.List1 "@REGISTER_ROWS@"
expect head 1 list Form66.List1 "@REGISTER_FIRST@"
expect tail 1 list Form66.List1 "@REGISTER_TOTALS@"
