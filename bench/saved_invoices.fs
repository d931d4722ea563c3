# The saved invoices on the screen: every invoice saved and not processed,
# and the total of their balances.
today 12-17-2026
start
show Form53
expect count list Form53.List1 "@SAVED_ROWS@"
expect head 1 list Form53.List1 "@SAVED_ROW_FIRST@"
expect tail 1 list Form53.List1 "@SAVED_ROW_LAST@"
expect text Form53.Text1 "@SAVED_ROW_TOTAL@"
