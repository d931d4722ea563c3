# The World item pages' edge cases: a missing rate file, a rate cut to five
# characters, refused quantities, Delete, the rate chosen by the keyboard,
# and a hand-over file that cannot be written.
include ../fixtures/invoice_folder.fsi
click Form8.EnterItems
# No rate file: the line is recorded, the message names the file, the list
# stays empty and the focus in the quantity box.
remove STATETAX2I01.DAT
type Form22.Text20 "b200\r"
type Form22.Text11 "2\r"
expect text Form22.Text13 "8.40"
expect text Form22.Text62 "1"
expect grep "STATETAX2I01.DAT" messages
File Status Query: STATETAX2I01.DAT: file not found
end
expect count list Form22.List1 "0"
expect focus Form22 "Form22.Text11"
# A rate of 12.345 is listed and taxed as 12.34.
file STATETAX2I01.DAT
 0 
 9 
 12.345 
 23 
 4.75 
end
type Form22.Text1 "d45\r"
type Form22.Text5 "100\r"
expect list Form22.List2
0         
9         
12.34     
23        
4.75      
end
select Form22.List2 2
expect text Form22.Text4 "2808.50"
# Refused quantities: the focus stays, the list keeps its entries and the
# line is left as it was.
type Form22.Text5 "\b\b\b0\r"
expect focus Form22 "Form22.Text5"
expect count list Form22.List2 "5"
type Form22.Text5 "\babc\r"
expect focus Form22 "Form22.Text5"
type Form22.Text5 "\b\b\b\r"
expect focus Form22 "Form22.Text5"
expect count list Form22.List2 "5"
expect text Form22.Text4 "2808.50"
# Delete on row 2: its boxes and list emptied, the focus in its item box.
click Form22.Check2
expect text Form22.Text1 ""
expect text Form22.Text4 ""
expect count list Form22.List2 "0"
expect focus Form22 "Form22.Text1"
# Row 3: Down in a list with nothing chosen chooses rate 1 (0 %).
type Form22.Text6 "c310\r"
type Form22.Text15 "2\r"
key Form22.List3 Down
expect selected Form22.List3 "0"
expect text Form22.Text9 "25.60"
expect focus Form22 "Form22.Text16"
# Done that cannot write "importit.dat": the message names it, the pages
# stay and order entry is not shown again.
failwrite importit.dat
click Form22.vaBtn2
expect grep "importit.dat" messages
File Status Query: importit.dat: cannot be written
end
expect forms
Form1
Form8
Form22
end
failwrite none
click Form22.vaBtn2
expect text Form8.Text68 "34.00"
expect text Form8.Text5 ".00"
expect text Form8.Text70 "34.00"
# Page 1 looks its customer up by the exact name: one that differs in
# letter case is not found, and the page opens with its lines all the same.
unload Form22
unload Form23
set CustomerKey "Harbour Line Trading"
show Form22
expect messages
Customer Query: Customer not found
end
expect text Form22.Text20 "B200           "
expect text Form22.Text13 "8.40"
expect count list Form22.List1 "0"
