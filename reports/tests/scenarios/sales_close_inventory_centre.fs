# The close opened from the inventory centre: its Exit goes back to the
# centre, loaded afresh (its list shows what the close left) and the flag
# of the road blank, so the close opened next from the main menu leaves
# the centre as it is. Closed by its window's close box, the close keeps
# the flag: the next Exit goes back to the centre whichever way it came.
include ../fixtures/sales_close_folder.fsi
start
show Form60
expect head 1 list Form60.List1
0001  1    DRILL-BIT-SET     DRILL BIT SET 12PC                    0019.95   0046            0003  00011  00027  00150  00008  0004  0001  0002                 
end
menu Form60 "       &Zero Sales History / Monthly Adjustments"
expect forms
Form1
Form60
Form63
end
click Form63.DailyProc
expect messages
end
click Form63.ExitButton
expect forms
Form1
Form60
end
# Loaded afresh: the day's sales 0 in its list, its edit row empty.
expect head 1 list Form60.List1
0001  1    DRILL-BIT-SET     DRILL BIT SET 12PC                    0019.95   0046            0000  00011  00027  00150  00008  0004  0001  0002                 
end
expect text Form60.Text16 ""

# From the main menu the Exit leaves the centre as it is: the row picked
# there stays in its edit row.
select Form60.List1 0
expect text Form60.Text16 "1"
menu Form1 "&Processing" "Zero sales history"
click Form63.ExitButton
expect forms
Form1
Form60
end
expect text Form60.Text16 "1"

# Opened from the centre and closed by its close box: the flag stays, so
# the Exit of the close opened next from the main menu goes back to the
# centre, loaded afresh.
menu Form60 "       &Zero Sales History / Monthly Adjustments"
close Form63
expect forms
Form1
Form60
end
menu Form1 "&Processing" "Zero sales history"
click Form63.ExitButton
expect forms
Form1
Form60
end
expect text Form60.Text16 ""
