# From the keyboard alone: the main menu, the customer picked by its alpha
# letter and an arrow key, its open items left by Tab and Enter on Exit,
# Enter Items, two lines, Done, a note typed on two lines, Apply Tax,
# Print / Process; then one payment on the new invoice. No click, no list
# row picked with the mouse, no press without the keyboard: buttons and
# ribbons are reached by Tab (or Shift+Tab) from the control that has the
# focus and pressed by Enter.
include ../fixtures/road_folder.fsi
start
menu Form1 "&Sell items" "Select customer for invoice"
expect focus "Form20.Text1"
type Form20.Text25 "A"
expect focus "Form20.List1"
# The arrow chooses the first row: the pick, and the open items.
key Form20.List1 Down
expect forms
Form1
Form20
Form46
end
expect focus "Form46.Text1"
key Form46.Text1 Tab
expect focus "Form46.List2"
key Form46.List2 Tab
expect focus "Form46.ExitButton"
key Form46.ExitButton Enter
expect forms
Form1
Form8
end
expect focus "Form8.Text4"
key Form8.Text4 Tab
key Form8.Text9 Tab
key Form8.Text10 Tab
expect focus "Form8.EnterItems"
key Form8.EnterItems Enter
expect focus "Form22.Text20"
# Five W100, then two.
type Form22.Text20 "w100\r"
type Form22.Text11 "5\r"
expect focus "Form22.Text1"
type Form22.Text1 "w100\r"
type Form22.Text5 "2\r"
expect focus "Form22.Text6"
# Back through the rows to Done.
key Form22.Text6 Shift+Tab
key Form22.Check3 Shift+Tab
key Form22.Text75 Shift+Tab
key Form22.Text63 Shift+Tab
key Form22.Text4 Shift+Tab
key Form22.Text3 Shift+Tab
key Form22.Text5 Shift+Tab
key Form22.Text2 Shift+Tab
key Form22.Text1 Shift+Tab
key Form22.Check2 Shift+Tab
key Form22.Text74 Shift+Tab
key Form22.Text62 Shift+Tab
key Form22.Text13 Shift+Tab
key Form22.Text12 Shift+Tab
key Form22.Text11 Shift+Tab
key Form22.Text10 Shift+Tab
key Form22.Text20 Shift+Tab
key Form22.Check1 Shift+Tab
expect focus "Form22.vaBtn2"
key Form22.vaBtn2 Enter
expect forms
Form1
Form22
Form8
end
expect text Form8.Text70 "70.00"
expect focus "Form8.Text19"
# An invoice note on two lines.
key Form8.Text19 Shift+Tab
key Form8.EnterItems Shift+Tab
key Form8.Text10 Enter
expect focus "Form8.Text18"
type Form8.Text18 "RUSH\rFRAGILE"
expect text Form8.Text18 "RUSH\r\nFRAGILE"
# On to Apply Tax, which follows the boxes.
key Form8.Text18 Tab
key Form8.ExitButton Tab
key Form8.TaxOverRidePercent Tab
key Form8.TaxOverRideMoney Tab
key Form8.ApplySalesTax Enter
expect text Form8.Text70 "74.20"
expect focus "Form8.Text11"
key Form8.Text11 Tab
key Form8.Text8 Tab
key Form8.Text1 Tab
key Form8.Text69 Tab
key Form8.PrintandProcess Enter
expect messages
end
expect forms "Form1"
expect log
caps on
print *****  INVOICE  ***** (1 page)
end
expect file INVOICE.DAT
 1050
03-15-2024
ACME SUPPLY              
74.20
JD
end
# The note goes into the open item in double quotes, so it reads back
# whole and the payment screen lists every item.
expect bytes actsrec/1.mon 149 29 "\"RUSH\r\nFRAGILE            \"\r\n"

# One payment: 74.20 on invoice 1050.
menu Form1 "&Accounting" "Account receivable" "Payments"
type Form19.Text15 "a"
expect focus "Form19.List1"
key Form19.List1 Down
expect focus "Form19.List2"
expect list Form19.List2
03-15-2001  01042    000000    000000      00250.00   00100.00
03-15-2024  01050    000000    000000      00074.20   00074.20
end
# The arrow chooses the first invoice; back in the list, the next arrow
# the new one.
key Form19.List2 Down
expect focus "Form19.Text4"
key Form19.Text4 Shift+Tab
expect focus "Form19.List2"
key Form19.List2 Down
expect text Form19.Text8 "1050"
expect focus "Form19.Text4"
type Form19.Text4 "74.20\r0\r"
expect focus "Form19.Text5"
key Form19.Text5 Home Delete
type Form19.Text5 "501\r"
expect focus "Form19.Text6"
key Form19.Text6 Enter
expect messages
end
expect bytes PAYDATA.DAT "ACME SUPPLY              \r\n1050\r\n03-15-2024\r\n74.20\r\n0\r\n"
expect list Form19.List2
03-15-2001  01042    000000    000000      00250.00   00100.00
03-15-2024  01050    000501    000000      00074.20   00000.00
end
