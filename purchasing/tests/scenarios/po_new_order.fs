# A new order through both pages, from the main menu "Purchase orders":
# the next number, the vendors of an alpha code, the vendor and delivery
# picked, the header handed over, the lines looked up at the vendor's cost
# on page 1 and page 2, the lines handed back, the totals keys (each Enter
# works the balance out afresh: a second Enter changes nothing), Review
# Items, the refused Enter Items, and Exit.
include ../fixtures/po_folder.fsi
start
expect log
caps on
end
menu Form1 "&Buy inventory" "Purchase orders"

# 1. The next number with its sign blank; every other box empty.
expect text Form10.Text7 " 310"
expect formcaption Form10 " Enter Purchase Orders"
expect text Form10.Text14 ""
expect text Form10.Text2 ""
expect text Form10.Text6 ""
expect text Form10.Text68 ""
expect text Form10.Text70 ""
expect text Form10.Text69 ""
expect count list Form10.List3 "0"

# 2. The vendors of K: name, address, city, three blanks between.
type Form10.Text14 "K"
expect list Form10.List3
KESTREL MILLS               9 RIVER ST                  DOVER DE 19901           
KITE SUPPLY                 77 ELM AVE                  TROY NY 12180            
end
expect focus "Form10.List3"

# 3. KESTREL MILLS picked: its header, today, the six delivery rows.
select Form10.List3 0
expect text Form10.Text2 "9 RIVER ST               "
expect text Form10.Text3 "DOVER DE 19901           "
expect text Form10.Text15 "RUSH ORDERS OK           "
expect text Form10.Text6 "06-18-2025"
expect list Form10.List2
UPS                      
Off Truck                
Post Office              
Fed Ex                   
Airborne                 
                         
end
expect focus "Form10.List2"
# Automatic numbers: the delivery click leaves the focus in the list.
select Form10.List2 3
expect text Form10.Text9 "Fed Ex                   "
expect focus "Form10.List2"

# 4. Enter Items: the header file, page 1 empty, the entry screen closed.
mousedown Form10.EnterItems2
expect file inptvend.dat
KESTREL MILLS            
9 RIVER ST               
DOVER DE 19901           
K

 
RUSH ORDERS OK           

Fed Ex                   
 310

end
expect forms
Form1
Form24
end
expect formcaption Form24 "Enter Purchase Order Items Page 1"
expect text Form24.Text14 "KESTREL MILLS            "
expect text Form24.Text20 ""
expect text Form24.Text62 ""
expect bytes importit.dat ""

# 5. Page 1: GS15 at KESTREL's cost 6.40, its stock as stored.
type Form24.Text20 "gs15\r"
expect text Form24.Text20 "GS15"
expect text Form24.Text10 "GASKET SET                    "
expect text Form24.Text12 "6.40"
expect text Form24.Text62 " 5    "
expect focus "Form24.Text11"
type Form24.Text11 "12\r"
expect text Form24.Text13 "76.80"
expect focus "Form24.Text1"
type Form24.Text1 "br200\r25\r"
expect text Form24.Text3 "3.20"
expect text Form24.Text63 " 40   "
expect text Form24.Text4 "80.00"
type Form24.Text6 "pl9\r2\r"
expect text Form24.Text8 "11.75"
expect text Form24.Text64 " 0    "
expect text Form24.Text9 "23.50"
expect focus "Form24.Text16"
# Line 2's quantity again after PL9 was looked up: line 2 keeps its own
# item and description.
type Form24.Text5 "\b\b20\r"
expect text Form24.Text4 "64.00"
expect log
end

# 6. More: the lines written with page 1's sums; page 2 in front, empty.
click Form24.vaBtn1
expect head 6 file importit.dat
YES
 164.3 
 0 
 24 
 45 
 0 
end
expect forms
Form1
Form24
Form27
end
expect formcaption Form27 "Enter Purchase Order Items Page 2"
# (Refilled from the lines just written: blank item numbers of 15.)
expect text Form27.Text20 "               "
expect text Form27.Text13 ""
expect text Form27.Text14 "KESTREL MILLS            "
type Form27.Text20 "gs15\r3\r"
expect text Form27.Text12 "6.40"
expect text Form27.Text13 "19.20"
click Form27.vaBtn2
expect head 6 file importit.dat
YES
 164.3 
 19.2 
 24 
 45 
 5 
end
expect forms
Form1
Form27
Form24
end

# 7. Done: the lines handed back; the entry screen loads them with the
# header, today's date, the sub total and balance, the deposit held.
click Form24.vaBtn2
expect forms
Form1
Form10
end
expect text Form10.Text68 "183.50"
expect text Form10.Text70 "183.50"
expect text Form10.Text69 "0"
expect text Form10.Text7 "310"
expect text Form10.Text6 "06-18-2025"
expect text Form10.Text9 "Fed Ex"
expect list Form10.List3
KESTREL MILLS
end
expect text Form10.Text14 "K"
expect text Form10.Text2 "9 RIVER ST               "
expect text Form10.Text15 "RUSH ORDERS OK           "
expect text Form10.Text16 ""
expect focus "Form10.Text69"
# Line 2 as page 1 stored it: the found item of its own look-up, the
# description box, the stock box's number as its weight; its found item
# and stock as page 2's load read them back from the file (without the
# blanks around them).
expect head 9 tail 207 file importit.dat
BR200          
BR200
20
3.20
64.00
BRASS HINGE                   
 40 
SKU-BR200      
40
end
# Line 13, from page 2.
expect head 9 tail 108 file importit.dat
GS15           
GS15           
3
6.40
19.20
GASKET SET                    
 5 
SKU-GS15       
 5    
end

# 8. The totals keys: each Enter works the balance out from the boxes.
type Form10.Text8 "15\r"
expect text Form10.Text70 "198.50"
expect focus "Form10.Text1"
key Form10.Text8 Enter
expect text Form10.Text70 "198.50"
type Form10.Text1 "4.5\r"
expect text Form10.Text70 "194.00"
expect focus "Form10.Text69"
type Form10.Text5 "10\r"
expect text Form10.Text70 "175.65"
expect focus "Form10.Text69"
key Form10.Text69 Ctrl+End
type Form10.Text69 "\b50\r"
expect text Form10.Text70 "125.65"
expect focus "Form10.Text70"
key Form10.Text5 Enter
expect text Form10.Text70 "125.65"

# 9. Review Items: page 1 refilled from the lines; Done hands them back
# with the deposit held.
mousedown Form10.ReviewItems
expect forms
Form1
Form24
end
expect text Form24.Text20 "GS15           "
expect text Form24.Text62 "5"
expect text Form24.Text63 "40"
expect text Form24.Text64 "0"
expect text Form24.Text5 "20"
expect text Form24.Text13 "76.80"
click Form24.vaBtn2
expect text Form10.Text68 "183.50"
expect text Form10.Text70 "133.50"
expect text Form10.Text69 "50"
expect text Form10.Text8 ""
expect text Form10.Text1 ""
expect text Form10.Text5 ""

# 10. Enter Items is refused once the lines are entered; nothing written.
mousedown Form10.EnterItems2
expect messages
Enter Items Button Query: Use Review Items for Editing
end
expect forms
Form1
Form10
end
expect head 1 file inptvend.dat "KESTREL MILLS"
# Exit: both work files emptied, the screen closed.
mousedown Form10.ExitButton
expect bytes importit.dat ""
expect bytes inptvend.dat ""
expect forms
Form1
end
expect messages
end
