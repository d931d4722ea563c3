# The due dates of every vendor's invoices on the screen: the items owing
# more than 0.01, vendor by vendor, and their total.
today 12-17-2026
start
show Form36
click Form36.ScreenAllDueDates
expect messages
end
expect count list Form36.List1 "@DUE_COUNT@"
expect head 1 list Form36.List1 "@DUE_FIRST@"
expect tail 1 list Form36.List1 "@DUE_LAST@"
expect text Form36.Text3 "@DUE_TOTAL@"
