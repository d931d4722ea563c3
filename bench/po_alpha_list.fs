# Purchase order entry: the vendors of the letter most vendors have, listed
# by one key in the alpha-code box, and the last of them clicked.
today 12-17-2026
start
show Form10
type Form10.Text14 "@PO_LETTER@"
expect count list Form10.List3 "@PO_ALPHA_COUNT@"
expect head 1 list Form10.List3 "@PO_ALPHA_FIRST@"
expect tail 1 list Form10.List3 "@PO_ALPHA_LAST@"
select Form10.List3 @PO_CLICK_ROW@
expect text Form10.Text2 "@PO_CLICK_ADDRESS@"
