# Every item's sales of the day, week, month and year with its stock on
# hand, category by category, listed.
today 12-17-2026
start
show Form12
click Form12.cmdScreen
expect messages
end
expect count list Form12.List1 "@STOCK_ROWS@"
expect head 1 list Form12.List1 "@SALES_STOCK_FIRST@"
expect tail 1 list Form12.List1 "@SALES_STOCK_LAST@"
