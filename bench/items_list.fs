# The items list on the screen in record order: every item.
today 12-17-2026
start
show Form13
click Form13.ScreenNoAlphaSort
expect count list Form13.List1 "@ITEMS@"
expect head 1 list Form13.List1 "@ITEM_LIST_FIRST@"
expect tail 1 list Form13.List1 "@ITEM_LIST_LAST@"
