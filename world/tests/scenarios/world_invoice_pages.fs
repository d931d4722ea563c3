# The World item pages: row 12's Enter does not show page 2 and its rate
# list keeps the focus; page 2's lines are taxed as page 1's; Done counts
# page 2 as it stands when it is loaded, Back or no Back.
include ../fixtures/invoice_folder.fsi
click Form8.EnterItems
type Form22.Text57 "d45\r"
type Form22.Text61 "1\r"
expect text Form22.Text60 "25.00"
expect forms
Form1
Form8
Form22
end
expect focus Form22 "Form22.List12"
select Form22.List12 0
expect text Form22.Text60 "25.00"
expect focus Form22 "Form22.List12"
click Form22.vaBtn1
type Form23.Text20 "b200\r"
type Form23.Text11 "10\r"
expect text Form23.Text13 "42.00"
expect text Form23.Text62 "5"
expect focus Form23 "Form23.List1"
select Form23.List1 1
expect text Form23.Text13 "45.78"
click Form23.vaBtn2
click Form22.vaBtn2
expect head 6 file importit.dat
YES
 25 
 42 
 24 
 1.5 
 5 
end
expect text Form8.Text68 "67.00"
expect text Form8.Text5 "3.78"
expect text Form8.Text70 "70.78"
# Line 13 changed to five hinges and taxed again; page 1's Done without
# Back counts it.
click Form8.EnterItems
click Form22.vaBtn1
expect text Form23.Text13 "45.78"
type Form23.Text11 "\b\b5\r"
expect text Form23.Text13 "21.00"
expect count list Form23.List1 "5"
select Form23.List1 1
expect text Form23.Text13 "22.89"
show Form22
click Form22.vaBtn2
expect text Form8.Text68 "46.00"
expect text Form8.Text5 "1.89"
expect text Form8.Text70 "47.89"
