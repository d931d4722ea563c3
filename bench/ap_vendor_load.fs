# The A/P payment screen: the vendors of a letter, then vendor 1 picked,
# whose file holds a thousand open items, its vendor invoices listed.
today 12-17-2026
start
show Form9
type Form9.Text15 "@AP_LETTER@"
select Form9.List1 @AP_ROW@
expect text Form9.Text1 "@AP_NAME@"
expect count list Form9.List2 "@AP_ROWS@"
expect head 1 list Form9.List2 "@AP_FIRST@"
expect tail 1 list Form9.List2 "@AP_LAST@"
