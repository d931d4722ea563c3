# One customer's statement on the screen: the customers of a letter, the
# last customer with items picked.
today 12-17-2026
start
show Form21
type Form21.Text15 "@STATE_LETTER@"
select Form21.List2 @STATE_ROW@
expect text Form21.Text1 "@STATE_NAME@"
expect count list Form21.List1 "@STATE_ROWS@"
expect head 1 list Form21.List1 "@STATE_FIRST@"
expect tail 1 list Form21.List1 "@STATE_LAST@"
expect text Form21.Text5 "@STATE_BALANCE@"
