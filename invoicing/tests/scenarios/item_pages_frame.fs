# The frame of the item pages on a new invoice: rows typed without Enter
# reach the lines only through More, Back and Done; the page totals are
# summed from the boxes by their leading numbers; a deleted row stays a gap;
# Done writes "importit.dat" (page 2 taken from its boxes) and opens order
# entry again, which shows the subtotal of both pages.
include ../fixtures/item_pages_folder.fsi
set NewInvoiceFlag "Y"
set CustomerKey "BETA CO"
start
expect log
caps on
end
show Form8
click Form8.EnterItems
expect forms
Form1
Form8
Form22
end
expect formcaption Form22 "Enter Items Page 1"
expect text Form22.Text14 "BETA CO                  "
expect text Form22.Text20 "               "
expect text Form22.Text62 ""
expect focus "Form22.Text20"

# Typed letters become capitals, over the blanks the box loaded with.
type Form22.Text20 "abc"
expect text Form22.Text20 "ABC"
type Form22.Text10 "X"
type Form22.Text11 "1"
type Form22.Text12 "12.50"
type Form22.Text13 "12.50"
type Form22.Text62 "3"
type Form22.Text5 "7"
type Form22.Text3 "1"
type Form22.Text4 "7abc"

# More: page 2 opens through the empty hand-over file, with empty rows.
click Form22.vaBtn1
expect forms
Form1
Form8
Form22
Form23
end
expect formcaption Form23 "Enter Items Page 2"
expect text Form23.Text14 "BETA CO                  "
expect text Form23.Text20 "               "
expect focus "Form23.Text20"
type Form23.Text11 "1"
type Form23.Text12 "5"
type Form23.Text13 " 5"
type Form23.Text62 "1.5"
click Form23.vaBtn2
expect forms
Form1
Form8
Form23
Form22
end

# The delete box empties row 2 (and its line); the tick stays.
click Form22.Check2
expect text Form22.Text4 ""
expect value Form22.Check2 "1"
expect focus "Form22.Text1"

click Form22.vaBtn2
expect forms
Form1
Form23
Form22
Form8
end
expect file importit.dat
YES
 12.5 
 5 
 24 
 3 
 1.5 
ABC            

1
12.50
12.50
X
 3 
               

               





 0 
               

               





 0 
               

               





 0 
               

               





 0 
               

               





 0 
               

               





 0 
               

               





 0 
               

               





 0 
               

               





 0 
               

               





 0 
               

               





 0 
               

               

1
5
 5

 1.5 
               

               





 0 
               

               





 0 
               

               





 0 
               

               





 0 
               

               





 0 
               

               





 0 
               

               





 0 
               

               





 0 
               

               





 0 
               

               





 0 
               

               





 0 
               

end
expect text Form8.Text68 "17.50"
# Nothing beeped.
expect log
end

# Enter Items again: page 1 as it was left, not loaded again; More brings
# page 2 forward as it was left.
click Form8.EnterItems
expect text Form22.Text20 "ABC"
expect text Form22.Text62 "3"
expect value Form22.Check2 "1"
click Form22.vaBtn1
expect text Form23.Text13 " 5"
click Form23.vaBtn2

# Each click on the delete box deletes again: a row typed after the first
# click is emptied by the second (the tick goes off and on).
type Form22.Text4 "9"
click Form22.Check2
expect text Form22.Text4 ""
expect value Form22.Check2 "0"

# Page 1's menus: the item screens over the page, and the help page.
menu Form22 "&Item data base"
menu Form22 "&Item list"
menu Form22 "&Help"
expect forms
Form1
Form8
Form23
Form22
Form76
Form13
end
expect log
help itementry-1032.htm in Corvex8Help
end
expect folder "."

# Exit of order entry unloads both pages; the next Enter Items loads page
# 1 afresh from the emptied lines.
unload Form76
unload Form13
click Form8.ExitButton
expect forms
Form1
end
set NewInvoiceFlag "Y"
set CustomerKey "BETA CO"
show Form8
click Form8.EnterItems
expect text Form22.Text20 "               "
expect text Form22.Text62 ""
expect value Form22.Check2 "0"
