# The correction of one open item: the last customer with items picked,
# its first item picked and saved as shown (the last payment date becomes
# today; the benchmark puts the file back after each run).
today 12-17-2026
start
show Form38
type Form38.Text15 "@STATE_LETTER@"
select Form38.List1 @FIX_ROW@
expect text Form38.Text1 "@STATE_NAME@"
select Form38.List2 0
click Form38.SaveButton
expect messages
end
expect bytes actsrec/@FIX_CUSTOMER@.mon "@FIX_FILE@"
