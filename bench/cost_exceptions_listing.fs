# Vendor cost exceptions: the last vendor with exceptions listed by its
# letter and picked, one row per item of the file.
today 12-17-2026
start
show Form17
type Form17.Text15 "@CE_LETTER@"
select Form17.List1 @CE_ROW@
expect count list Form17.List2 "@ITEMS@"
