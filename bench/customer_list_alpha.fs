# The customer list on the screen in alpha order: every customer.
today 12-17-2026
start
show Form85
click Form85.ScreenAlphaSort
expect count list Form85.List1 "@CUSTOMERS@"
expect head 1 list Form85.List1 "@CUSTOMER_ALPHA_FIRST@"
expect tail 1 list Form85.List1 "@CUSTOMER_ALPHA_LAST@"
