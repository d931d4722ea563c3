# From the keyboard alone: the main menu, the customer picked by its alpha
# letter, its open items left by Exit, Enter Items, two lines, Done, Apply
# Tax, Print / Process; then one payment on the new invoice. No click, no
# list row picked with the mouse, no press without the keyboard: the
# buttons and ribbons are reached by Tab and pressed by Enter or Space.
include ../fixtures/road_folder.fsi
start
menu Form1 "&Sell items" "Select customer for invoice"
print focus
type Form20.Text25 "A"
print focus
key Form20.List1 Down
print forms
print focus
key Form46.Text1 Tab
expect focus "Form46.List2"
key Form46.List2 Tab
expect focus "Form46.ExitButton"
key Form46.ExitButton Enter
print forms
print focus
key Form8.Text4 Tab
print focus
key Form8.Text9 Tab
print focus
key Form8.Text10 Tab
print focus
key Form8.EnterItems Enter
print forms
print focus
type Form22.Text20 "w100\r"
print focus
type Form22.Text11 "5\r"
print focus
type Form22.Text1 "w100\r"
print focus
key Form22.FOCUS Tab
print focus
key Form22.FOCUS Tab
print focus
key Form22.FOCUS Tab
print focus
key Form22.FOCUS Tab
print focus
key Form22.FOCUS Tab
print focus
key Form22.FOCUS Tab
print focus
key Form22.FOCUS Tab
print focus
key Form22.FOCUS Tab
print focus
key Form22.FOCUS Tab
print focus
key Form22.FOCUS Tab
print focus
key Form22.FOCUS Tab
print focus
key Form22.FOCUS Tab
print focus
