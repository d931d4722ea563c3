# The payment log on the screen: every payment logged.
today 12-17-2026
start
show Form18
click Form18.cmdScreen
expect count list Form18.List1 "@PAYMENTS@"
expect head 1 list Form18.List1 "@PAYMENT_FIRST@"
expect tail 1 list Form18.List1 "@PAYMENT_LAST@"
