# The customer pick and the open items in detail: the phone matched on all
# twelve characters, an empty phone, two letters one after the other, a
# key that is not a letter, Refresh, the menus; a pick while order entry
# is open keeps its lines and the invoice number; the open items of a
# customer without a receivables file, of a name no customer carries, a
# paid entry and a seven-digit invoice number; Exit closing the customer
# sorts.
include ../fixtures/process_folder.fsi
file actsrec/1.mon
03-15-2001
1042
 0 
 0 
 0 
 250 
04-01-2001
 250 
PAID IN FULL             
03-20-2001
1234567
 1001 
 1002 
 12.5 
 99.99 
03-25-2001
 87.49 
                         
end
file invoices/1234567.inv
ACME SUPPLY              
1 MAIN ST                
SUITE 5                  
PO-1
03-20-2001
1234567
JD
UPS
 0 
CALL AHEAD               
99.99
5
0
0
0
99.99
0
.
NET 30                   
end
start
print log
menu Form1 "&Sell items" "Select customer for invoice"

# The phone must match all twelve characters: blanks for hyphens find
# nothing; an empty box beeps and keeps the focus.
type Form20.Text1 "555 111 2222\r"
expect list Form20.List1
end
type Form20.Text1 "\b\b\b\b\b\b\b\b\b\b\b\b\r"
expect log
beep
end
expect focus "Form20.Text1"
expect text Form20.Text1 ""
type Form20.Text1 "555-222-3333\r"
expect list Form20.List1
BAKER BROS                 2 ELM ST                   XENIA                                                                       
end

# Two letters: both listings, the first letter's rows above; a key that
# is not a letter lists the last letter again. The list keeps its rows.
key Form20.Text25 C
key Form20.Text25 D
key Form20.Text25 5
expect list Form20.List1
BAKER BROS                 2 ELM ST                   XENIA                                                                       
CORNER STORE               5 OAK AVE                  KETTERING                                                                   
DELTA MART                 8 PINE ST                  MORAINE                                                                     
DELTA MART                 8 PINE ST                  MORAINE                                                                     
end
type Form20.Text12 "12"

# Refresh empties the boxes and the list.
hover Form20.RefreshRibbon
expect font Form20.RefreshRibbon "12 bold"
leave Form20.RefreshRibbon
expect font Form20.RefreshRibbon "10 bold"
click Form20.RefreshRibbon
expect list Form20.List1
end
expect text Form20.Text1 ""
expect text Form20.Text12 ""

# The menus.
menu Form20 "&Help"
expect log "help selcustforinvoice-1075.htm in Corvex8Help"
expect folder "."
menu Form20 "&Customer list"
menu Form20 "&Customer data base"
expect forms
Form1
Form20
Form85
Form75
end
unload Form85
unload Form75

# BAKER BROS has no receivables file: its name and an empty list, and no
# file is made.
type Form20.Text12 "2\r"
expect text Form46.Text1 "BAKER BROS               "
expect list Form46.List2
end
expect exists actsrec/2.mon "no"
expect messages
end

# Exit closes the customer sorts too, and opens order entry for BAKER.
show Form15
click Form46.ExitButton
expect forms
Form1
Form8
end
expect text Form8.Text14 "BAKER BROS               "
expect text Form8.Text7 " 1050"

# With order entry open on an invoice, a pick from the list writes the
# header with the invoice number order entry handed on and leaves the
# invoice's lines.
include ../fixtures/widget_lines.fsi
set CustomerKey "BAKER BROS"
click Form8.EnterItems
expect forms
Form1
Form8
Form22
end
menu Form1 "&Sell items" "Select customer for invoice"
key Form20.Text25 A
select Form20.List1 0
expect bytes importit.dat 0 12 "YES\r\n 100 \r\n"
expect file inptcust.dat
ACME SUPPLY              
1 MAIN ST                
SUITE 5                  
DAYTON                   
A
 1050
1
CALL AHEAD               
NET 30                   
1
UPS                 

JD
end

# ACME's open items: a paid entry listed with its zero balance, and an
# invoice of seven digits.
expect list Form46.List2
01042  03-15-2001  000000    000000    0250.00   0000.00                                                                                                        
1234567  03-20-2001  001001    001002    0099.99   0012.50                                                                                                      
end
# A click recalls the whole number: the saved invoice 1234567.
unload Form8
unload Form22
select Form46.List2 1
expect messages
end
expect forms
Form1
Form8
end
expect text Form8.Text7 "1234567"
expect text Form8.Text4 "PO-1"
click Form8.ExitButton
expect forms
Form1
Form20
Form46
end

# A header name that no customer carries: an empty name and list; Exit
# still opens order entry.
unload Form46
file inptcust.dat
NOBODY
end
show Form46
expect text Form46.Text1 ""
expect list Form46.List2
end
menu Form46 "&Help"
expect log "help arpopuplist-1107.htm in Corvex8Help"
click Form46.ExitButton
expect forms
Form1
Form8
end
