# The rules of the cash purchase item pages (F-CP), each on a new
# LAKESHORE purchase of 19 itemised from a screen just refreshed: the
# Enter of row 12, refused quantities, a name box that names no vendor,
# an item not found, page 1 closed by its close box, and Done taking
# page 2's rows when page 2 was left without Back.
include ../fixtures/cash_folder.fsi
start
menu Form1 "&Buy inventory" "Vendor cash purchases"

# 1. Row 12 alone: the file written as the rows were entered, page 2 empty.
select Form55.List1 0
type Form55.Text62 "19\r"
type Form55.Text2 "\r"
click Form55.ItemizeInventory
type Form56.Text57 "wb25\r"
type Form56.Text61 "2\r"
expect text Form56.Text60 "19.00"
expect head 6 file importit.dat
YES
 19 
 0 
 24 
 40 
 0 
end
expect tail 9 head 114 file importit.dat
WB25           
WB25           
2
9.50
19.00
WHEAT BRAN 25LB               
 0 
SKU-WB25       
 40   
end
expect head 15 tail 108 file importit.dat
               





 0 
               

               





end
expect forms
Form1
Form56
Form57
end
# Page 2 refilled from the file: its item boxes hold the 15 blanks of an
# empty line.
expect text Form57.Text20 "               "
expect text Form57.Text13 ""

# 2. Back, Done, Refresh: both work files emptied, both pages closed.
click Form57.vaBtn2
click Form56.vaBtn2
mousedown Form55.RefreshRibbon
expect bytes importit.dat ""
expect bytes InputVend.Dat ""
expect forms
Form1
Form55
end

# 3. Quantities refused: 0 and letters silently, "3x" with a beep; the
# Enter never reaches the box.
select Form55.List1 0
type Form55.Text62 "19\r"
type Form55.Text2 "\r"
click Form55.ItemizeInventory
expect text Form56.Text20 ""
print log
type Form56.Text20 "wb25\r"
type Form56.Text11 "0\r"
expect lines Form56.Text11
0|
end
expect focus "Form56.Text11"
key Form56.Text11 Ctrl+End
type Form56.Text11 "\babc\r"
expect text Form56.Text11 "abc"
key Form56.Text11 Ctrl+End
type Form56.Text11 "\b\b\b3x\r"
expect text Form56.Text11 "3x"
expect text Form56.Text13 ""
expect log
beep
end
# A name box that names no vendor: one beep, row 2 stays empty.
key Form56.Text14 Ctrl+End
type Form56.Text14 "\b\b\b\b\b\b\b\b\b\b\b\b\b\b\b\b\b\b\b\b\b\b\b\b\bNOBODY"
type Form56.Text1 "rf50\r"
expect log
beep
end
expect text Form56.Text2 ""
expect text Form56.Text3 ""
expect focus "Form56.Text1"
key Form56.Text14 Ctrl+End
type Form56.Text14 "\b\b\b\b\b\bLAKESHORE GRAIN"
type Form56.Text1 "\r"
expect text Form56.Text3 "17.25"
# An item not found: one beep, nothing else.
type Form56.Text6 "zz99\r"
expect log
beep
end
expect text Form56.Text7 ""
expect text Form56.Text6 "ZZ99"
expect lines Form56.Text6
ZZ99|
end
# Clearing the box and Enter empties the row; the Enter is consumed.
key Form56.Text6 Ctrl+End
type Form56.Text6 "\b\b\b\b\r"
expect text Form56.Text6 ""
expect count lines Form56.Text6 "0"
click Form56.vaBtn2
mousedown Form55.RefreshRibbon

# 4. Page 1 closed by its close box while page 2 is up: Back brings it
# back with its lines (read back from the file, which keeps no blanks
# around a text), and Done keeps them.
select Form55.List1 0
type Form55.Text62 "19\r"
type Form55.Text2 "\r"
click Form55.ItemizeInventory
type Form56.Text20 "wb25\r"
type Form56.Text11 "6\r"
click Form56.vaBtn1
close Form56
expect forms
Form1
Form57
end
click Form57.vaBtn2
expect text Form56.Text20 "WB25           "
expect text Form56.Text11 "6"
expect text Form56.Text13 "57.00"
click Form56.vaBtn2
expect head 12 file importit.dat
YES
 57 
 0 
 24 
 40 
 0 
WB25           
WB25
6
9.50
57.00
WHEAT BRAN 25LB
end
mousedown Form55.RefreshRibbon

# 5. Page 2 left without Back: Done takes its rows and its subtotal.
select Form55.List1 0
type Form55.Text62 "250\r"
key Form55.Text2 Ctrl+End
type Form55.Text2 "\b\b\b200\r"
click Form55.ItemizeInventory
type Form56.Text20 "wb25\r"
type Form56.Text11 "6\r"
type Form56.Text1 "rf50\r"
type Form56.Text5 "4\r"
click Form56.vaBtn1
type Form57.Text20 "cn10\r"
type Form57.Text11 "8\r"
show Form56
click Form56.vaBtn2
expect head 6 file importit.dat
YES
 126 
 34 
 24 
 52 
-3 
end
expect tail 9 head 123 file importit.dat
CN10           
CN10           
8
4.25
34.00
CORN MEAL 10LB                
-3 
SKU-CN10       
-3    
end
# A payment below the original: 512 takes the original less the items,
# 101 the payment.
expect text Form55.Text74 "50"
expect text Form55.Text9 "160"
expect text Form55.Text15 "90"
expect text Form55.Text14 "200"
# Posted as the boxes stand: credit 200, debits 160 and 90; the 50 the
# payment leaves unpaid is a payable: credited to 210 and owed to the
# vendor on its invoice, so the purchase needs an invoice number first.
click Form55.AddEntry
expect messages
Cash Purchase Query: No Invoice Number For The Amount Left Unpaid
end
expect focus "Form55.Text8"
expect bytes GLTRANS.DAT ""
type Form55.Text8 "LG-330"
click Form55.AddEntry
expect messages
end
expect bytes GLTRANS.DAT "DISBURS\r\n07-08-2025 \r\nVENDOR CASH PURCHASE     \r\nC\r\n 101 \r\n 200 \r\nD\r\n 410 \r\n 160 \r\nD\r\n 512 \r\n 90 \r\nC\r\n 210 \r\n 50 \r\nX\r\n 0 \r\n 0 \r\nX\r\n 0 \r\n 0 \r\n"
expect bytes vendors/1.ven "07-08-2025\r\n 0 \r\n 0 \r\n 0 \r\n 50 \r\n 50 \r\n          \r\n 200 \r\n\r\n\r\n\r\n\r\n\r\n\r\nLG-330\r\n07-08-2025\r\n"
expect grep "OnHand" record Item.dat 3 "OnHand=[ 5    ]"
expect bytes importit.dat ""
