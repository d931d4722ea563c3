# Every customer's money in March, listed with the total.
today 12-17-2026
start
show Form58
type Form58.Text1 "3"
click Form58.cmdScreen
expect messages
end
expect count list Form58.List1 "@MONTHLY_MONEY_ROWS@"
expect head 1 list Form58.List1 "@MONTHLY_MONEY_FIRST@"
expect tail 1 list Form58.List1 "@MONTHLY_MONEY_LAST@"
expect text Form58.Text2 "@MONTHLY_MONEY_TOTAL@"
