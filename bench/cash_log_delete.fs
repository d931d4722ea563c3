# A cash purchase log entry deleted: the first row picked and deleted, the
# log written again numbered 1 to n-1 (the benchmark puts the file back
# after each run).
today 12-17-2026
start
menu Form1 "&Buy inventory" "Vendor cash purchases"
select Form55.List2 0
click Form55.DeleteEntry
expect messages
end
expect count list Form55.List2 "@CP_DELETE_COUNT@"
expect head 1 list Form55.List2 "@CP_DELETE_FIRST@"
expect tail 1 list Form55.List2 "@CP_DELETE_LAST@"
