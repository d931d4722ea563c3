# A World invoice from the customer pick's hand-over to Save: each line's
# quantity Enter fills its rate list with the five item tax rates, and the
# rate chosen puts the line's total with its tax in the extension; a line
# whose rate is never chosen is a line at 0 % (its extension quantity x
# price). Done hands order entry the net subtotal and the summed line taxes;
# Save keeps the invoice in "invoicesI01" and "INVPRINTI01.DAT" under its
# number and moves "INVSEQENI01.DAT" on as a printed number.
include ../fixtures/invoice_folder.fsi
expect text Form8.Text14 "HARBOUR LINE TRADING     "
expect text Form8.Text2 "14 QUAY STREET           "
expect text Form8.Text3 "UNIT 3                   "
expect text Form8.Text7 " 2041"
expect text Form8.Text19 ""
expect caption Form8.Label15 "Tax Override"
expect text Form8.Text16 "1"
click Form8.EnterItems
expect messages
end
expect text Form22.Text14 "HARBOUR LINE TRADING     "
expect caption Form22.Label10 "Tax%"
# Row 1: the level-2 price; the quantity fills the extension (the net), the
# weight and the rate list, which takes the focus with nothing chosen.
type Form22.Text20 "b200\r"
expect text Form22.Text10 "BRASS HINGE                   "
expect text Form22.Text12 "4.20"
type Form22.Text11 "6\r"
expect count grep "beep" log "0"
expect text Form22.Text13 "25.20"
expect text Form22.Text62 "3"
expect list Form22.List1
0         
9         
13.5      
23        
4.75      
end
expect selected Form22.List1 "-1"
expect focus Form22 "Form22.List1"
# 13.5 %: net 25.2, tax 3.402, the total in the extension, on to row 2.
select Form22.List1 2
expect text Form22.Text13 "28.60"
expect focus Form22 "Form22.Text1"
# Row 2: five on hand, eight ordered: one beep, the line taken all the same.
type Form22.Text1 "c310\r"
expect text Form22.Text3 "12.80"
type Form22.Text5 "8\r"
expect log
beep
end
expect text Form22.Text4 "102.40"
expect text Form22.Text63 "24"
select Form22.List2 3
expect text Form22.Text4 "125.95"
# Row 3: no rate is chosen; the focus is put in row 4's item box.
type Form22.Text6 "d45\r"
expect text Form22.Text8 "25.00"
type Form22.Text15 "2\r"
expect text Form22.Text9 "50.00"
expect text Form22.Text64 "3"
focus Form22.Text16
click Form22.vaBtn2
expect file importit.dat
YES
 177.6 
 0 
 24 
 30 
 0 
B200           
B200           
6
4.20
28.60
BRASS HINGE                   
 3 
               
40    
C310           
C310           
8
12.80
125.95
COPPER PIPE 1M                
 24 
               
5     
D45            
D45            
2
25.00
50.00
DRILL BIT SET                 
 3 
               
12    
               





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
# Order entry: the net subtotal, the line taxes 3.40 + 23.55 + 0 as the
# sales tax, the balance with them; the focus in the empty override box
# (the rate of "STATETAX.DAT" is 6).
expect text Form8.Text68 "177.60"
expect text Form8.Text5 "26.95"
expect text Form8.Text70 "204.55"
expect text Form8.Text19 ""
expect focus Form8 "Form8.Text19"
type Form8.Text8 "15.45\r"
expect text Form8.Text70 "220.00"
# A save whose pending list cannot be written changes no file and keeps
# the invoice on the screen, to be saved again.
failwrite INVPRINTI01.DAT
mousedown Form8.SaveInvoice
expect messages
File Status Query: INVPRINTI01.DAT: cannot be written
end
expect exists invoicesI01/2041.inv "no"
expect bytes INVSEQENI01.DAT "2041\r\n"
expect text Form8.Text70 "220.00"
failwrite none
mousedown Form8.SaveInvoice
expect messages
end
expect file invoicesI01/2041.inv
HARBOUR LINE TRADING     
14 QUAY STREET           
UNIT 3                   

10-14-2026
 2041
MK
COURIER
 24 
B200           
BRASS HINGE
B200           
6
4.20
28.60
 0 
C310           
COPPER PIPE 1M
C310           
8
12.80
125.95
 0 
D45            
DRILL BIT SET
D45            
2
25.00
50.00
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
DOCK 4                   
177.60
15.45

26.95

220.00

30.
NET 30                   
end
expect file INVPRINTI01.DAT
 2041
10-14-2026
HARBOUR LINE TRADING     

220.00
end
expect bytes INVSEQENI01.DAT " 2042 \r\n"
expect bytes importit.dat ""
expect bytes inptcust.dat ""
expect bytes Custpick.DAT " 1 \r\n"
expect forms
Form1
end
