# Customer balances (fixture R): printed and on the screen, in alpha order
# (HILLTOP FARM's balance is 0, QUAY BAKERY's file is empty, the free slot
# is skipped); the letters reordered; a damaged customer (one message, not
# listed, the run ends normally); a file of one blank line; credits; no
# customer to list.
include ../fixtures/ar_reports_folder.fsi
start bare
show Form43
expect formcaption Form43 "Customer Balances"
# The label above the address column.
expect caption Form43.Label7 "City"
click Form43.cmdPrint
expect job


                    PRINT-OUT OF CUSTOMER BALANCES AS OF 05-18-2026

CUST. #     |      NAME                |    CITY                         | PHONE            | BALANCE
----------------------------------------------------------------------------------------------------------
00001         HARBOR SUPPLY                PORTVILLE                       555-0101           000158.00
00002         MAPLE DINER                  OAKTON                          555-0202           000197.25


                                                                                 TOTAL DUE = 000355.25
end
expect log
print PRINT-OUT OF CUSTOMER BALANCES AS OF 05-18-2026 (1 page)
end
expect text Form43.Text2 "5"

# On the screen; a second press adds the rows again, the total is the
# last run's.
click Form43.cmdScreen
expect list Form43.List1
00001       HARBOR SUPPLY              PORTVILLE                      158.00                                                      
00002       MAPLE DINER                OAKTON                         197.25                                                      
end
expect text Form43.Text1 "355.25"
click Form43.cmdScreen
expect count list Form43.List1 "4"
expect text Form43.Text1 "355.25"

# M before H: MAPLE DINER first.
file SortAlphaDat.Dat
M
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
click Form43.cmdPrint
expect grep "0000" job
00002         MAPLE DINER                  OAKTON                          555-0202           000197.25
00001         HARBOR SUPPLY                PORTVILLE                       555-0101           000158.00
end
include ../fixtures/ar_reports_folder.fsi

# MAPLE DINER's file cut after 13 lines: one message, MAPLE DINER left out,
# the job ends with the others' total.
bytes actsrec/2.mon "01-15-2026\r\n1900\r\n 0 \r\n 0 \r\n 200 \r\n 200 \r\n          \r\n 0 \r\n                         \r\n12-20-2025\r\n1880\r\n 0 \r\n 0 \r\n"
click Form43.cmdPrint
expect messages
File Status Query: Bad OR Missing Data for Above Customer (Click OK Twice)
end
expect grep "0000" job
00001         HARBOR SUPPLY                PORTVILLE                       555-0101           000158.00
end
expect tail 1 job "                                                                                 TOTAL DUE = 000158.00"
expect tail 2 log
error actsrec/2.mon: entry 2 ends before its 9 values
print PRINT-OUT OF CUSTOMER BALANCES AS OF 05-18-2026 (1 page)
end
unload Form43
show Form43
click Form43.cmdScreen
expect messages
File Status Query: Bad OR Missing Data for Above Customer (Click OK Twice)
end
expect list Form43.List1
00001       HARBOR SUPPLY              PORTVILLE                      158.00                                                      
end
expect text Form43.Text1 "158.00"
# A folder standing at MAPLE DINER's file is a file that cannot be read:
# taken as a damaged one, with the same message, and the run goes on.
remove actsrec/2.mon
mkdir actsrec/2.mon
unload Form43
show Form43
click Form43.cmdPrint
expect messages
File Status Query: Bad OR Missing Data for Above Customer (Click OK Twice)
end
expect grep "0000" job
00001         HARBOR SUPPLY                PORTVILLE                       555-0101           000158.00
end
expect tail 2 log
error actsrec/2.mon: cannot be read
print PRINT-OUT OF CUSTOMER BALANCES AS OF 05-18-2026 (1 page)
end
remove actsrec/2.mon
include ../fixtures/ar_reports_folder.fsi

# QUAY BAKERY's file of one blank line (3 bytes): the printout passes it
# by, the screen reads it and says so.
bytes actsrec/5.mon " \r\n"
click Form43.cmdPrint
expect messages
end
expect tail 1 job "                                                                                 TOTAL DUE = 000355.25"
click Form43.cmdScreen
expect messages
File Status Query: Bad OR Missing Data for Above Customer (Click OK Twice)
end
expect text Form43.Text1 "355.25"

# A credit of 20 for QUAY BAKERY lowers the total; HILLTOP FARM, now with
# the alpha code "h" and a balance of 1234.5, is neither listed nor
# totalled.
bytes actsrec/5.mon "02-02-2026\r\n2100\r\n 0 \r\n 0 \r\n-20 \r\n 10 \r\n          \r\n 0 \r\n                         \r\n"
bytes Customer.dat "HARBOR SUPPLY            12 DOCK ST                                        PORTVILLE                555-0101                11                                                                            H\x00\x00\x00\x00                                                                                                                                                                                                                          MAPLE DINER              8 ELM RD                                          OAKTON                   555-0202                12                                                                            M\x00\x00\x00\x00                                                                                                                                                                                                                          OPEN                                                                                                                                                                                                      O\x00\x00\x00\x00                                                                                                          OPEN                                                                                                            HILLTOP FARM             RR 2                                              GLENDALE                 555-0404                12                                                                            h\x00\x00\x00\x00                                                                                                                                                                                                                          QUAY BAKERY              1 PIER RD                                         PORTVILLE                555-0505                1                                                                             Q\x00\x00\x00\x00                                                                                                                                                                                                                          "
bytes actsrec/4.mon "04-08-2026\r\n2005\r\n 0 \r\n 0 \r\n 1234.5 \r\n 1234.5 \r\n          \r\n 0 \r\n                         \r\n"
unload Form43
show Form43
click Form43.cmdPrint
expect grep "0000" job
00001         HARBOR SUPPLY                PORTVILLE                       555-0101           000158.00
00002         MAPLE DINER                  OAKTON                          555-0202           000197.25
00005         QUAY BAKERY                  PORTVILLE                       555-0505           -000020.00
end
expect tail 1 job "                                                                                 TOTAL DUE = 000335.25"
click Form43.cmdScreen
expect tail 1 list Form43.List1 "00005       QUAY BAKERY                PORTVILLE                      -20.00                                                      "
expect text Form43.Text1 "335.25"

# Without the letters (or with fewer than 26) nothing is read or printed;
# the message names the file.
remove SortAlphaDat.Dat
click Form43.cmdPrint
expect messages
File Status Query: SortAlphaDat.Dat: file not found
end
bytes SortAlphaDat.Dat "A\r\nB\r\n"
click Form43.cmdScreen
expect messages
File Status Query: SortAlphaDat.Dat: input past end of file
end
expect jobs "6"
expect text Form43.Text1 "335.25"
