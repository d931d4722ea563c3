# The invoice road's customer pick: the customers of a letter, one picked
# by name, its open items shown (the pick's hand-over files are put back
# after each run).
today 12-17-2026
start
show Form20
type Form20.Text25 "@INVOICE_ALPHA@"
expect count list Form20.List1 "@PICK20_COUNT@"
expect head 1 list Form20.List1 "@PICK20_FIRST@"
expect tail 1 list Form20.List1 "@PICK20_LAST@"
select Form20.List1 @PICK20_ROW@
expect text Form46.Text1 "@INVOICE_NAME@"
expect count list Form46.List2 "@OPEN46_COUNT@"
