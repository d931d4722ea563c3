# The World recall screen: the list of every World invoice processed, then
# the last invoice kept with its image reprinted, the totals at 77.
program world
today 12-17-2026
start
show Form28
expect count list Form28.List1 "@WORLD_INVOICE_ROWS@"
expect head 1 list Form28.List1 "@WORLD_INVOICE_ROW_FIRST@"
expect tail 1 list Form28.List1 "@WORLD_INVOICE_ROW_LAST@"
expect text Form28.Text1 "@WORLD_INVOICE_ROW_TOTAL@"
type Form28.Text2 "@WORLD_RECALL_NUMBER@"
mousedown Form28.ReprintINV
expect messages
end
expect jobs "1"
expect count grep "INVOICE # : @WORLD_RECALL_NUMBER@" job "1"
expect count grep "TOTAL NET DUE:" job "1"
