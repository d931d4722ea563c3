# Customer price exceptions: customers listed by alpha letter, the rows of
# every item for the picked customer, the first entry written into an empty
# file as the boxes hold it, the masked rewrite with every marked row, Enter
# with no row picked, two customers of one name each keeping their own
# file, a customer without a file, and a comma in a SKU.
#
# Items: 1 A1 ANVIL Price1 2 Price3 4; 2 B2 BELLOWS no prices;
#        3 C3 CHISEL Price1 5 Price3 7, SKU S3.
# Customers: 1 ZETA CO (Z, level 1), 2 YORK LTD (Y, level 3), 3 ZETA CO (Z, level 1).
today 12-17-2026
start
show Form76
tab Form76.SSTab1 1
type Form76.Text3 "a1\rANVIL\r1\r\r\r\r\r\r2\r3\r4"
click Form76.SaveButton
type Form76.Text3 "b2\rBELLOWS\r1\r\r\r\r\r\r0"
click Form76.SaveButton
type Form76.Text3 "c3\rCHISEL\r1\r\r\r\r\rS3\r5\r6\r7"
click Form76.SaveButton
unload Form76
show Form75
tab Form75.SSTab1 1
type Form75.Text1 "ZETA CO"
type Form75.Text14 "z"
type Form75.Text2 "1 ZED ROAD"
type Form75.Text9 "1"
click Form75.SaveButton1
type Form75.Text1 "YORK LTD"
type Form75.Text14 "y"
type Form75.Text9 "3"
click Form75.SaveButton1
type Form75.Text1 "ZETA CORP"
type Form75.Text14 "z"
type Form75.Text2 "9 OTHER ST"
type Form75.Text9 "1"
click Form75.SaveButton1
# The Add page refuses a name in use; a change makes the third one ZETA CO too.
tab Form75.SSTab1 2
type Form75.Text46 "3\r"
key Form75.Text16 Ctrl+End
type Form75.Text16 "\b\b\b\b\b\b\b\b\b\b\b\b\b\b\b\b\b\b\b\b\b\b\b\b\bZETA CO"
click Form75.SaveButton2
unload Form75
expect messages
end
expect bytes custwks/1.txt ""

show Form6
expect formcaption Form6 "Enter SKU, SSP,  and price exceptions"
# Each key appends the customers of its letter; deleted customers never show.
type Form6.Text15 "z"
expect focus "Form6.List1"
expect list Form6.List1
ZETA CO                  
ZETA CO                  
end
select Form6.List1 0
expect text Form6.Text1 "ZETA CO                  "
expect text Form6.Text2 "1 ZED ROAD               "
expect focus "Form6.List2"
# Record, number, description, level price, new price, SSP, SKU: the item's
# own SKU shows while the customer has none.
expect list Form6.List2
0001  A1               ANVIL                           00002.00     00000.00     00000.00                  
0002  B2               BELLOWS                         00000.00     00000.00     00000.00                  
0003  C3               CHISEL                          00005.00     00000.00     00000.00   S3             
end

# The first entry into an empty file: the boxes as they hold them.
select Form6.List2 2
expect focus "Form6.Text11"
expect text Form6.Text4 "3"
expect text Form6.Text5 "5.00"
expect text Form6.Text11 ".00"
expect text Form6.Text12 ".00"
expect text Form6.Text7 "S3             "
key Form6.Text11 Ctrl+End
type Form6.Text11 "\b\b\b4.5\r"
expect focus "Form6.Text12"
key Form6.Text12 Enter
expect focus "Form6.Text7"
key Form6.Text7 Ctrl+End
type Form6.Text7 "\b\b\b\b\b\b\b\b\b\b\b\b\b\b\bX-3\r"
expect bytes custwks/1.txt "3\r\nC3             \r\nCHISEL                        \r\n5.00\r\n4.5\r\n.00\r\nX-3\r\n"
expect text Form6.Text7 ""
expect text Form6.Text4 ""
expect text Form6.Text1 "ZETA CO                  "
expect list Form6.List2
0001  A1               ANVIL                           00002.00     00000.00     00000.00                  
0002  B2               BELLOWS                         00000.00     00000.00     00000.00                  
0003  C3               CHISEL                          00005.00     00004.50     00000.00   X-3            
end

# Enter with no row picked since the list was built writes nothing.
print log
key Form6.Text7 Enter
expect log
beep
end
expect bytes custwks/1.txt "3\r\nC3             \r\nCHISEL                        \r\n5.00\r\n4.5\r\n.00\r\nX-3\r\n"

# A row clicked and saved as shown: the file is rewritten with every marked
# row in record order, through the masks.
select Form6.List2 0
key Form6.Text11 Enter
key Form6.Text12 Enter
key Form6.Text7 Enter
expect file custwks/1.txt
 1 
A1             
ANVIL                         
0002.00
0000.00
0000.00
               
 3 
C3
CHISEL
0005.00
0004.50
0000.00
X-3            
end

# The second ZETA CO is its own customer with its own (empty) file; a SKU
# holding a comma is written in quotes and reads back whole.
select Form6.List1 1
expect text Form6.Text2 "9 OTHER ST               "
expect list Form6.List2
0001  A1               ANVIL                           00002.00     00000.00     00000.00                  
0002  B2               BELLOWS                         00000.00     00000.00     00000.00                  
0003  C3               CHISEL                          00005.00     00000.00     00000.00   S3             
end
select Form6.List2 1
key Form6.Text11 Ctrl+End
type Form6.Text11 "\b\b\b1.25\r\r"
key Form6.Text7 Ctrl+End
type Form6.Text7 "\b\b\b\b\b\b\b\b\b\b\b\b\b\b\bA,B\r"
expect bytes custwks/3.txt "2\r\nB2             \r\nBELLOWS                       \r\n.00\r\n1.25\r\n.00\r\n\"A,B\"\r\n"
select Form6.List2 1
key Form6.Text12 Ctrl+End
type Form6.Text12 "\b\b\b2\r"
key Form6.Text7 Enter
expect file custwks/3.txt
 2 
B2             
BELLOWS                       
0000.00
0001.25
0002.00
"A,B            "
end
expect list Form6.List2
0001  A1               ANVIL                           00002.00     00000.00     00000.00                  
0002  B2               BELLOWS                         00000.00     00001.25     00002.00   A,B            
0003  C3               CHISEL                          00005.00     00000.00     00000.00   S3             
end
expect bytes custwks/1.txt " 1 \r\nA1             \r\nANVIL                         \r\n0002.00\r\n0000.00\r\n0000.00\r\n               \r\n 3 \r\nC3\r\nCHISEL\r\n0005.00\r\n0004.50\r\n0000.00\r\nX-3            \r\n"

# A customer without a file has no exceptions, shows the prices of its
# level, and Save creates the file.
remove custwks/2.txt
type Form6.Text15 "y"
expect list Form6.List1
ZETA CO                  
ZETA CO                  
YORK LTD                 
end
select Form6.List1 2
expect list Form6.List2
0001  A1               ANVIL                           00004.00     00000.00     00000.00                  
0002  B2               BELLOWS                         00000.00     00000.00     00000.00                  
0003  C3               CHISEL                          00007.00     00000.00     00000.00   S3             
end
select Form6.List2 0
key Form6.Text11 Ctrl+End
type Form6.Text11 "\b\b\b3.5\r\r\r"
expect bytes custwks/2.txt "1\r\nA1             \r\nANVIL                         \r\n4.00\r\n3.5\r\n.00\r\n               \r\n"

# Refresh empties the screen and forgets the customer: Enter writes nothing.
mousedown Form6.RefreshRibbon
expect list Form6.List1
end
expect list Form6.List2
end
expect text Form6.Text1 ""
expect focus "Form6.Text15"
print log
key Form6.Text7 Enter
expect log
beep
end
expect bytes custwks/2.txt "1\r\nA1             \r\nANVIL                         \r\n4.00\r\n3.5\r\n.00\r\n               \r\n"
menu Form6 "&Customer list"
expect forms
Form1
Form6
Form85
end
