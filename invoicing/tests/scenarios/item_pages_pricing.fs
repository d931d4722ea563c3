# Item look-up, pricing and the quantity step on a new invoice for BETA CO
# (price level 3, an exception for BOLT): the level price and the exception
# price, the stock beep, what is refused with one beep (an unknown or
# deleted item, a customer name that matches nobody, a quantity that is not
# wholly a number, a row whose item number changed without a look-up),
# extension and weight, the row-12 step to page 2, and Done.
include ../fixtures/item_pages_folder.fsi
set NewInvoiceFlag "Y"
set CustomerKey "BETA CO"
start
expect log
caps on
end
show Form8
click Form8.EnterItems

# Row 1: the price of level 3, the description, the stock; no beep.
type Form22.Text20 "widget\r"
expect text Form22.Text20 "WIDGET"
expect text Form22.Text10 "BLUE WIDGET                   "
expect text Form22.Text12 "12.50"
expect text Form22.Text74 "10    "
expect focus "Form22.Text11"
expect log
end

# Row 2: no stock beeps once; the exception's price stands.
type Form22.Text1 "bolt\r"
expect text Form22.Text3 ".60"
expect text Form22.Text75 "0     "
expect text Form22.Text2 "HEX BOLT                      "
expect focus "Form22.Text5"
expect log
beep
end

# Row 3: a deleted slot is never found; row 4: an unknown item. One beep
# each, the row as it was, the focus kept.
type Form22.Text6 "open\r"
expect log
beep
end
expect text Form22.Text7 ""
expect text Form22.Text8 ""
expect text Form22.Text76 ""
expect focus "Form22.Text6"
type Form22.Text16 "nosuch\r"
expect log
beep
end
expect text Form22.Text18 ""
expect focus "Form22.Text16"

# Row 5: Enter in a box without a character empties the row but its stock,
# and neither beeps nor reads a file.
type Form22.Text24 "9.99"
type Form22.Text78 "7"
key Form22.Text22 Ctrl+End
type Form22.Text22 "\b\b\b\b\b\b\b\b\b\b\b\b\b\b\b\r"
expect text Form22.Text22 ""
expect text Form22.Text24 ""
expect text Form22.Text78 "7"
expect focus "Form22.Text22"
expect log
end

# Row 6 with a name that matches no customer: one beep, the row unchanged.
key Form22.Text14 Ctrl+End
type Form22.Text14 "\b\b\b\b\b\b\b\b\b\b\b\b\b\b\b\b\b\b\b\b\b\b\b\b\bNOBODY"
type Form22.Text27 "widget\r"
expect log
beep
end
expect text Form22.Text28 ""
expect text Form22.Text29 ""
expect text Form22.Text79 ""
expect focus "Form22.Text27"
type Form22.Text14 "\b\b\b\b\b\bBETA CO"

# The quantities. A zero quantity is refused without a sound.
type Form22.Text11 "0\r"
expect text Form22.Text13 ""
expect text Form22.Text11 "0"
expect focus "Form22.Text11"
type Form22.Text11 "\b4\r"
expect text Form22.Text13 "50.00"
expect text Form22.Text62 "10"
expect focus "Form22.Text1"
expect log
end
# Three bolts where none is in stock: a beep, and the line is taken.
type Form22.Text5 "3\r"
expect text Form22.Text4 "1.80"
expect text Form22.Text63 "0"
expect focus "Form22.Text6"
expect log
beep
end

# A row whose item number was changed without a look-up is refused: the
# focus goes back to its item number box.
type Form22.Text20 "X"
type Form22.Text11 "\r"
expect log
beep
end
expect focus "Form22.Text20"
expect text Form22.Text13 "50.00"
type Form22.Text20 "\b"

# Row 12: the line, then page 1 totalled and page 2 opened, empty; the
# invoice has lines.
type Form22.Text57 "widget\r1\r"
expect text Form22.Text60 "12.50"
expect text Form22.Text73 "2.5"
expect forms
Form1
Form8
Form22
Form23
end
expect text Form23.Text20 ""
expect focus "Form23.Text20"
expect focus Form22 "Form22.Text61"

# Page 2, row 1: a quantity that is not wholly a number is refused with
# one beep.
type Form23.Text20 "widget\r3x\r"
expect log
beep
end
expect text Form23.Text13 ""
expect text Form23.Text11 "3x"
expect focus "Form23.Text11"

# Back refuses the page while that quantity stands: one beep, the focus on
# it, the page kept.
click Form23.vaBtn2
expect log
beep
end
expect focus "Form23.Text11"
expect forms
Form1
Form8
Form22
Form23
end
# Mended without Enter: Back extends the row again before it stores it.
type Form23.Text11 "\b"
click Form23.vaBtn2
expect log
end
expect text Form23.Text13 "37.50"
expect text Form23.Text62 "7.5"
click Form22.vaBtn2
expect text Form8.Text68 "101.80"
# The hand-over file: the lines entered with their found items, page 2's
# row 1 taken by Back as extended again, the rows that were refused with
# what their boxes hold.
expect file importit.dat
YES
 64.3 
 37.5 
 24 
 12.5 
 7.5 
WIDGET         
WIDGET         
4
12.50
50.00
BLUE WIDGET                   
 10 
               
10    
BOLT           
BOLT           
3
.60
1.80
HEX BOLT                      
 0 
               
0     
OPEN           





 0 
               

NOSUCH         





 0 
               

               





 0 
               

WIDGET         





 0 
               

               





 0 
               

               





 0 
               

               





 0 
               

               





 0 
               

               





 0 
               

WIDGET         
WIDGET         
1
12.50
12.50
BLUE WIDGET                   
 2.5 
               
10    
WIDGET         

3
12.50
37.50
BLUE WIDGET                   
 7.5 
               
10    
               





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
