# A saved order reviewed, as the list of unprocessed orders opens it (its
# screen is not built yet: the road's shared texts are set here): the
# order's header, lines and totals shown as plain numbers, its lines
# written to "importit.dat" (a SKU looked up for a row whose item number
# begins with a number), the deposit box disabled; Review Items through
# page 1 and page 2 and back; Exit returns to the list. Then a saved order
# that is not there: refused, the screen closed, nothing written.
include ../fixtures/po_folder.fsi
start
set SavedPoFileName "288.po"
set ReviewSavedPoFlag "Y"
set SavedPoShownFlag "Y"
set FromUnprocessedPosFlag "Y"
show Form10
expect messages
end
expect list Form10.List3
KESTREL MILLS
end
expect list Form10.List2
UPS
end
expect selected Form10.List2 "0"
expect text Form10.Text9 ""
expect text Form10.Text6 "05-30-2025"
expect text Form10.Text7 "288"
expect text Form10.Text2 "9 RIVER ST"
expect text Form10.Text15 "SHIP TO DOCK 2"
expect text Form10.Text16 ""
expect text Form10.Text68 "178"
expect text Form10.Text8 "10"
expect text Form10.Text1 "0"
expect text Form10.Text5 "0"
expect text Form10.Text69 "25"
expect text Form10.Text70 "163"
expect focus "Form10.Text8"
# The deposit box is disabled under review.
expect control Form10.Text69
TextBox Text69 text="25" caption="" value=0 visible=1 shown=1 enabled=0 locked=0 font=8.25 marquee=0 tab=0 lamp=0 picture=
end
expect head 6 file importit.dat
   
 178 
 0 
 24 
 0 
 0 
end
# Row 1: the quantity and extension at their widths, the found item at 30,
# the SKU of item 4410; row 2's number begins with no number: no SKU.
expect head 18 tail 216 file importit.dat
4410           
4410                          
100   
.35
35.00     
WING NUT
 0 
SKU-4410       

BR200          
BR200                         
30    
3.20
96.00     
BRASS HINGE
 0 
               

end

# The totals keys lead to the vendor's invoice number under review.
key Form10.Text8 Enter
expect text Form10.Text70 "163.00"
expect focus "Form10.Text1"
key Form10.Text1 Ctrl+End
type Form10.Text1 "\b5\r"
expect text Form10.Text70 "158.00"
expect focus "Form10.Text4"
type Form10.Text4 "V-881\r"
expect focus "Form10.Text16"
# Enter Items is refused on a saved order.
mousedown Form10.EnterItems2
expect messages
Enter Items Button Query: Use Review Items for Editing
end

# Review Items: page 1 refilled; a quantity changed keeps its line's item.
mousedown Form10.ReviewItems
expect text Form24.Text20 "4410           "
expect text Form24.Text11 "100"
expect text Form24.Text1 "BR200          "
expect text Form24.Text4 "96.00"
key Form24.Text5 Ctrl+End
type Form24.Text5 "\b\b24\r"
expect text Form24.Text4 "76.80"
# A quantity with blanks after it is a number.
type Form24.Text11 "   \r"
expect text Form24.Text13 "35.00"
expect log
caps on
end
# Done: page 2 belongs to the order (its lines add up to more than 0).
click Form24.vaBtn2
expect forms
Form1
Form24
Form27
end
expect text Form27.Text20 "PL9            "
expect text Form27.Text11 "4"
click Form27.vaBtn2
click Form24.vaBtn2
expect forms
Form1
Form10
end
expect text Form10.Text68 "158.80"
expect text Form10.Text70 "133.80"
expect text Form10.Text69 "25"
expect text Form10.Text7 "288"
expect text Form10.Text6 "06-18-2025"
expect text Form10.Text4 "V-881"
expect text Form10.Text8 ""
expect text Form10.Text1 ""
expect text Form10.Text5 ""
expect focus "Form10.Text8"
expect head 6 file importit.dat
YES
 111.8 
 47 
 24 
 0 
 0 
end
expect head 2 tail 207 file importit.dat
BR200          
BR200
end

# Exit: both work files emptied, back to the list of unprocessed orders.
mousedown Form10.ExitButton
expect bytes importit.dat ""
expect bytes inptvend.dat ""
expect forms
Form1
Form25
end
unload Form25

# A saved order that is not there: refused, the road's flags cleared, the
# screen closed, back to the search that named it; nothing written.
set SavedPoFileName "777.po"
set ReviewSavedPoFlag "Y"
set SavedPoShownFlag "Y"
set FromOpenItemSearchFlag "Y"
show Form10
expect messages
Purchase Order Number Query: Purchase Order Not Found
end
expect forms
Form1
Form49
end
expect exists porders/777.po "no"
expect bytes importit.dat ""
unload Form49
# The main menu then opens a new order.
menu Form1 "&Buy inventory" "Purchase orders"
expect text Form10.Text7 " 310"
expect text Form10.Text69 ""
expect count list Form10.List3 "0"
