# Customer balances on the screen: every customer in use with a balance,
# by letter, and the total due.
today 12-17-2026
start
show Form43
click Form43.cmdScreen
expect messages
end
expect count list Form43.List1 "@BALANCES@"
expect head 1 list Form43.List1 "@BALANCE_FIRST@"
expect tail 1 list Form43.List1 "@BALANCE_LAST@"
expect text Form43.Text1 "@BALANCE_TOTAL@"
