# The recall screen: the list of every invoice processed, then the last
# invoice kept with its image reprinted.
today 12-17-2026
start
show Form28
expect count list Form28.List1 "@INVOICE_ROWS@"
expect head 1 list Form28.List1 "@INVOICE_ROW_FIRST@"
expect tail 1 list Form28.List1 "@INVOICE_ROW_LAST@"
expect text Form28.Text1 "@INVOICE_ROW_TOTAL@"
type Form28.Text2 "@RECALL_NUMBER@"
mousedown Form28.ReprintINV
expect messages
end
expect jobs "1"
expect grep "INVOICE # :" job "INVOICE # : @RECALL_NUMBER@"
