# The price exception screen's customer pick: the customers of a letter,
# then the last customer who has exceptions picked (a row for every item,
# the customer's entries on theirs).
today 12-17-2026
start
show Form6
type Form6.Text15 "@PICK_LETTER@"
expect count list Form6.List1 "@PICK_COUNT@"
select Form6.List1 @PICK_ROW@
expect text Form6.Text1 "@PICK_NAME@"
expect count list Form6.List2 "@ITEMS@"
expect grep "@PICK_ITEM_KEY@" list Form6.List2 "@PICK_ITEM_ROW@"
