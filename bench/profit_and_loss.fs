# The profit and loss statement on the screen.
today 12-17-2026
start
show Form68
click Form68.cmdScreen
expect count list Form68.List1 "@PL_ROWS@"
expect grep "@PL_LAST_KEY@" list Form68.List1 "@PL_LAST@"
