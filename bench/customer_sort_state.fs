# The customer sort by state on the screen: the customers of one state.
today 12-17-2026
start
show Form15
click Form15.StateCodeSort
type Form15.Text1 "@SORT_STATE@"
menu Form15 "&Screen"
expect count list Form15.List1 "@SORT_STATE_COUNT@"
expect head 1 list Form15.List1 "@SORT_STATE_SCREEN_FIRST@"
expect tail 1 list Form15.List1 "@SORT_STATE_SCREEN_LAST@"
