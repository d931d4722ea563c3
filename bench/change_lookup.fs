# The Change page's alpha look-up: one key lists the customers of a letter.
today 12-17-2026
start
show Form75
tab Form75.SSTab1 2
key Form75.Text25 @LOOKUP_LETTER@
expect count list Form75.List1 "@LOOKUP_COUNT@"
expect head 1 list Form75.List1 "@LOOKUP_FIRST@"
expect tail 1 list Form75.List1 "@LOOKUP_LAST@"
