# World order entry's balance at load is the one its totals keys give
# (1.5 at 3.33 taxed at 10 %: 5.00 and .50 make 5.50, not the unrounded
# 5.49), and Enter in the empty "Tax Override" box, where Done leaves the
# focus, leaves the line taxes as they are.
include ../fixtures/invoice_folder.fsi
file STATETAX2I01.DAT
 0 
 10 
 13.5 
 23 
 4.75 
end
click Form8.EnterItems
type Form22.Text20 "d45\r"
key Form22.Text12 Ctrl+End
type Form22.Text12 "\b\b\b\b\b3.33"
type Form22.Text11 "1.5\r"
select Form22.List1 1
expect text Form22.Text13 "5.49"
click Form22.vaBtn2
expect text Form8.Text68 "5.00"
expect text Form8.Text5 ".50"
expect text Form8.Text70 "5.50"
expect focus Form8 "Form8.Text19"
type Form8.Text19 "\r"
expect text Form8.Text5 ".50"
expect text Form8.Text70 "5.50"
expect focus Form8 "Form8.Text11"
# The first totals key: the balance does not move.
type Form8.Text11 "\r"
expect text Form8.Text70 "5.50"
# An override typed: its tax takes the line taxes' place.
type Form8.Text19 "8\r"
expect text Form8.Text5 ".40"
expect text Form8.Text70 "5.4"
