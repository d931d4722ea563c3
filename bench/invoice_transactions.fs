# The invoice transaction list on the screen: every invoice processed and
# the total of their balances.
today 12-17-2026
start
show Form30
expect count list Form30.List1 "@INVOICE_ROWS@"
expect head 1 list Form30.List1 "@INVOICE_ROW_FIRST@"
expect tail 1 list Form30.List1 "@INVOICE_ROW_LAST@"
expect text Form30.Text1 "@INVOICE_ROW_TOTAL@"
