# The customer list on the screen in number order: every customer.
today 12-17-2026
start
show Form85
click Form85.ScreenNoAlphaSort
expect count list Form85.List1 "@CUSTOMERS@"
expect head 1 list Form85.List1 "@CUSTOMER_RECORD_FIRST@"
expect tail 1 list Form85.List1 "@CUSTOMER_RECORD_LAST@"
