# The purge of every paid invoice (Process All): each customer's file
# rewritten without its paid items (the benchmark puts the files back
# after each run).
today 12-17-2026
start
show Form2
mousedown Form2.ProcAllMnYr
expect messages
end
expect text Form2.Text2 "@CUSTOMERS@"
expect bytes actsrec/@PURGE_CUSTOMER@.mon "@PURGE_FILE@"
