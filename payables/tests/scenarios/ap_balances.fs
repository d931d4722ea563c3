# Vendor balances (fixture R): on the screen twice and printed, in alpha
# order (KESTREL PRINTING's .01 is not above .01, the free slot is never
# read); a vendor whose file is missing or cut short (one message, left out,
# the run goes to its end); a letter file missing in a program just started
# (one message, nothing listed) and a letter twice.
include ../fixtures/ap_reports_folder.fsi
start bare
show Form44
expect formcaption Form44 "Vendor Balances"
click Form44.cmdScreen
expect list Form44.List1
0001       HARTWELL SUPPLY            TOLEDO OH 43604                000155.00                                                    
0004       HAZEL FARMS                ADA OH 45810                   000035.00                                                    
end
expect text Form44.Text1 "000190.00"
expect text Form44.Text2 " 3"
expect messages
end
# Again: the list grows, the total is the last run's.
click Form44.cmdScreen
expect list Form44.List1
0001       HARTWELL SUPPLY            TOLEDO OH 43604                000155.00                                                    
0004       HAZEL FARMS                ADA OH 45810                   000035.00                                                    
0001       HARTWELL SUPPLY            TOLEDO OH 43604                000155.00                                                    
0004       HAZEL FARMS                ADA OH 45810                   000035.00                                                    
end
expect text Form44.Text1 "000190.00"

# Printed: the list and its total stay as they are.
click Form44.cmdPrint
expect job


                    PRINT-OUT OF VENDOR BALANCES AS OF 06-20-2025

VEND.# |      NAME                |    ADDRESS                      | PHONE        | BALANCE
------------------------------------------------------------------------------------------------
0001    HARTWELL SUPPLY            TOLEDO OH 43604                   419-555-0180   000155.00
0004    HAZEL FARMS                ADA OH 45810                      419-555-0107   000035.00


                                                                       TOTAL DUE = 000190.00
end
expect log
print PRINT-OUT OF VENDOR BALANCES AS OF 06-20-2025 (1 page)
end
expect count list Form44.List1 "4"
expect text Form44.Text1 "000190.00"
expect text Form44.Text2 " 3"

# The buttons turn bold under the mouse.
hover Form44.cmdPrint
expect font Form44.cmdPrint "10 bold"
leave Form44.cmdPrint
expect font Form44.cmdPrint "10"

# HAZEL FARMS's file missing: one message, HAZEL FARMS neither listed nor
# totalled, the run to its end.
remove vendors/4.ven
unload Form44
show Form44
click Form44.cmdScreen
expect messages
File Status Query: Bad OR Missing Data for Above Vendor (Click OK Twice)
end
expect list Form44.List1
0001       HARTWELL SUPPLY            TOLEDO OH 43604                000155.00                                                    
end
expect text Form44.Text1 "000155.00"
expect text Form44.Text2 " 3"
expect tail 1 log
error vendors/4.ven: file not found
end
# Cut after 7 lines: the same.
bytes vendors/4.ven "06-18-2025\r\n 64 \r\n 0 \r\n 0 \r\n 35 \r\n 0 \r\n          \r\n"
click Form44.cmdPrint
expect messages
File Status Query: Bad OR Missing Data for Above Vendor (Click OK Twice)
end
expect grep "000" job
0001    HARTWELL SUPPLY            TOLEDO OH 43604                   419-555-0180   000155.00
                                                                       TOTAL DUE = 000155.00
end
expect tail 2 log
error vendors/4.ven: entry 1 ends before its 16 values
print PRINT-OUT OF VENDOR BALANCES AS OF 06-20-2025 (1 page)
end
include ../fixtures/ap_reports_folder.fsi

# A letter twice lists its vendors twice and counts them twice.
file SortAlphaDat.Dat
H
A
B
C
D
E
F
G
H
I
J
K
L
M
N
O
P
Q
R
S
T
U
V
W
X
Y
Z
end
unload Form44
show Form44
click Form44.cmdScreen
expect list Form44.List1
0001       HARTWELL SUPPLY            TOLEDO OH 43604                000155.00                                                    
0004       HAZEL FARMS                ADA OH 45810                   000035.00                                                    
0001       HARTWELL SUPPLY            TOLEDO OH 43604                000155.00                                                    
0004       HAZEL FARMS                ADA OH 45810                   000035.00                                                    
end
expect text Form44.Text1 "000380.00"

# The letter file missing in a program just started: one message, no
# letter to list; the printout holds its heads and a total of 0.
remove SortAlphaDat.Dat
start bare
show Form44
click Form44.cmdScreen
expect messages
File Status Query: Bad OR Missing Data for Above Vendor (Click OK Twice)
end
expect count list Form44.List1 "0"
expect text Form44.Text1 "000000.00"
click Form44.cmdPrint
expect messages
File Status Query: Bad OR Missing Data for Above Vendor (Click OK Twice)
end
expect job


                    PRINT-OUT OF VENDOR BALANCES AS OF 06-20-2025

VEND.# |      NAME                |    ADDRESS                      | PHONE        | BALANCE
------------------------------------------------------------------------------------------------


                                                                       TOTAL DUE = 000000.00
end
# Once read, the letters stay for the next run, even when the file goes
# missing again.
file SortAlphaDat.Dat
A
B
C
D
E
F
G
H
I
J
K
L
M
N
O
P
Q
R
S
T
U
V
W
X
Y
Z
end
click Form44.cmdScreen
expect count list Form44.List1 "2"
remove SortAlphaDat.Dat
click Form44.cmdScreen
expect messages
File Status Query: Bad OR Missing Data for Above Vendor (Click OK Twice)
end
expect count list Form44.List1 "4"
expect text Form44.Text1 "000190.00"

click Form44.ExitButton
expect forms ""
