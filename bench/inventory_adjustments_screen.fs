# Every item's stock movements of the month, category by category, listed.
today 12-17-2026
start
show Form41
click Form41.cmdScreen
expect messages
end
expect count list Form41.List1 "@STOCK_ROWS@"
expect head 1 list Form41.List1 "@ADJUSTMENT_FIRST@"
expect tail 1 list Form41.List1 "@ADJUSTMENT_LAST@"
