# The payment screen's safeguards, each on a fresh receivables folder: an
# overpayment, a posting after another screen appended an invoice or took
# the chosen one away, a chart without the discounts account, a balance
# left at a whole cent, two customers of one name, open-item files that
# end inside an item, check numbers that are not whole numbers, and the
# World program's own files.
include ../fixtures/receivables_folder.fsi
start bare
show Form19

# 200 paid on 150: the balance goes below 0 without a word.
type Form19.Text15 "h"
select Form19.List1 0
select Form19.List2 1
type Form19.Text4 "200\r0\r\r\r"
expect messages
end
expect list Form19.List2
03-05-2026  01950    000000    000000      00060.00   00060.00
04-02-2026  02001    000000    000000      00150.00   -00050.00
end
expect bytes actsrec/1.mon 92 44 "2001\r\n0\r\n0\r\n-50 \r\n 150 \r\n04-20-2026\r\n 200 \r\n"

# An invoice appended by invoice processing between the choice and the
# posting is kept; the payment goes to 2001.
include ../fixtures/receivables_folder.fsi
remove PAYDATA.DAT
click Form19.RefreshRibbon
type Form19.Text15 "h"
select Form19.List1 0
select Form19.List2 1
type Form19.Text4 "50\r0\r\r"
bytes actsrec/1.mon "03-05-2026\r\n1950\r\n 0 \r\n 0 \r\n 60 \r\n 60 \r\n          \r\n 0 \r\nNET 30                   \r\n04-02-2026\r\n2001\r\n 0 \r\n 0 \r\n 150 \r\n 150 \r\n          \r\n 0 \r\n                         \r\n04-18-2026\r\n2077\r\n 0 \r\n 0 \r\n 25 \r\n 25 \r\n          \r\n 0 \r\nNEW                      \r\n"
key Form19.Text6 Enter
expect messages
end
expect bytes actsrec/1.mon "03-05-2026\r\n1950\r\n0\r\n0\r\n 60 \r\n 60 \r\n          \r\n 0 \r\nNET 30                   \r\n04-02-2026\r\n2001\r\n0\r\n0\r\n 100 \r\n 150 \r\n04-20-2026\r\n 50 \r\n                         \r\n04-18-2026\r\n2077\r\n0\r\n0\r\n 25 \r\n 25 \r\n          \r\n 0 \r\nNEW                      \r\n"
expect list Form19.List2
03-05-2026  01950    000000    000000      00060.00   00060.00
04-02-2026  02001    000000    000000      00150.00   00100.00
04-18-2026  02077    000000    000000      00025.00   00025.00
end

# The chosen invoice is gone from the file (the correction screen dropped
# it): nothing is written and the list shows the file as it is now.
include ../fixtures/receivables_folder.fsi
remove PAYDATA.DAT
click Form19.RefreshRibbon
type Form19.Text15 "h"
select Form19.List1 0
select Form19.List2 1
type Form19.Text4 "50\r0\r\r"
bytes actsrec/1.mon "04-18-2026\r\n2077\r\n 0 \r\n 0 \r\n 25 \r\n 25 \r\n          \r\n 0 \r\nNEW                      \r\n"
key Form19.Text6 Enter
expect messages
Invoice Query: Customer Invoices Changed - Pick Again
end
expect focus "Form19.List2"
expect bytes actsrec/1.mon "04-18-2026\r\n2077\r\n 0 \r\n 0 \r\n 25 \r\n 25 \r\n          \r\n 0 \r\nNEW                      \r\n"
expect bytes GLTRANS.DAT ""
expect exists PAYDATA.DAT "no"
expect records Gl.dat
1: AccountNumber=[101  ] | Description=[CASH IN BANK             ] | AccountType=[A] | MonthBalance=[500] | YearBalance=[2000] | SpecialFlag=[C]
2: AccountNumber=[110  ] | Description=[ACCOUNTS RECEIVABLE      ] | AccountType=[A] | MonthBalance=[210] | YearBalance=[840] | SpecialFlag=[ ]
3: AccountNumber=[511  ] | Description=[DISCOUNTS TAKEN          ] | AccountType=[X] | MonthBalance=[0] | YearBalance=[0] | SpecialFlag=[ ]
end
expect list Form19.List2
04-18-2026  02077    000000    000000      00025.00   00025.00
end
expect text Form19.Text7 ""
expect text Form19.Text4 "50"
# The same invoice number on another date is another invoice.
bytes actsrec/1.mon "03-05-2026\r\n1950\r\n 0 \r\n 0 \r\n 60 \r\n 60 \r\n          \r\n 0 \r\nNET 30                   \r\n04-02-2026\r\n2001\r\n 0 \r\n 0 \r\n 150 \r\n 150 \r\n          \r\n 0 \r\n                         \r\n"
select Form19.List1 0
select Form19.List2 1
bytes actsrec/1.mon "03-05-2026\r\n1950\r\n 0 \r\n 0 \r\n 60 \r\n 60 \r\n          \r\n 0 \r\nNET 30                   \r\n04-03-2026\r\n2001\r\n 0 \r\n 0 \r\n 150 \r\n 150 \r\n          \r\n 0 \r\n                         \r\n"
key Form19.Text6 Enter
expect messages
Invoice Query: Customer Invoices Changed - Pick Again
end
expect bytes GLTRANS.DAT ""

# Without the discounts account the posting still writes slot 3 and moves
# 101 and 110, without a word; 100.10 paid on 100.10 leaves exactly 0.
include ../fixtures/receivables_folder.fsi
remove PAYDATA.DAT
click Form19.RefreshRibbon
type Form19.Text15 "h"
bytes Gl.dat "101  CASH IN BANK             A\x00\x00\xFAC\x00\x00\xFADC110  ACCOUNTS RECEIVABLE      A\x00\x00RC\x00\x00RD "
bytes actsrec/1.mon "04-02-2026\r\n2001\r\n 0 \r\n 0 \r\n 100.1 \r\n 100.1 \r\n          \r\n 0 \r\n                         \r\n"
select Form19.List1 0
select Form19.List2 0
type Form19.Text4 "100.10\r1\r\r\r"
expect messages
end
expect bytes actsrec/1.mon "04-02-2026\r\n2001\r\n0\r\n0\r\n-1 \r\n 100.1 \r\n04-20-2026\r\n 100.1 \r\n                         \r\n"
expect bytes GLTRANS.DAT "GENJOUR\r\n04-20-2026 \r\nA/R PAYMENTS             \r\nD\r\n 101 \r\n 100.1 \r\nC\r\n 110 \r\n 101.1 \r\nD\r\n 511 \r\n 1 \r\nX\r\n 0 \r\n 0 \r\nX\r\n 0 \r\n 0 \r\nX\r\n 0 \r\n 0 \r\n"
expect records Gl.dat
1: AccountNumber=[101  ] | Description=[CASH IN BANK             ] | AccountType=[A] | MonthBalance=[600.1] | YearBalance=[2100.1] | SpecialFlag=[C]
2: AccountNumber=[110  ] | Description=[ACCOUNTS RECEIVABLE      ] | AccountType=[A] | MonthBalance=[108.9] | YearBalance=[738.9] | SpecialFlag=[ ]
end
bytes actsrec/1.mon "04-02-2026\r\n2001\r\n 0 \r\n 0 \r\n 100.1 \r\n 100.1 \r\n          \r\n 0 \r\n                         \r\n"
select Form19.List1 0
select Form19.List2 0
type Form19.Text4 "100.10\r0\r\r\r"
expect bytes actsrec/1.mon 0 38 "04-02-2026\r\n2001\r\n0\r\n0\r\n 0 \r\n 100.1 \r\n"

# Two customers named HARBOR SUPPLY: both are listed, and either row picks
# and posts to the first of them.
include ../fixtures/receivables_folder.fsi
remove PAYDATA.DAT
bytes Customer.dat "HARBOR SUPPLY            12 DOCK ST                                        PORTVILLE                555-0101                11                                                                            H\x00\x00\x00\x00                                                                                                                                                                                                                          MAPLE DINER                                                                                                                 1                                                                             M\x00\x00\x00\x00                                                                                                                                                                                                                          OPEN                                                                                                                                                                                                      O\x00\x00\x00\x00                                                                                                          OPEN                                                                                                            HILLTOP FARM                                                                                                                1                                                                             H\x00\x00\x00\x00                                                                                                                                                                                                                          HARBOR SUPPLY            99 OTHER ST                                                                                        1                                                                             H\x00\x00\x00\x00                                                                                                                                                                                                                          "
bytes actsrec/5.mon ""
click Form19.RefreshRibbon
type Form19.Text15 "h"
expect list Form19.List1
HARBOR SUPPLY            
HILLTOP FARM             
HARBOR SUPPLY            
end
select Form19.List1 2
expect text Form19.Text2 "12 DOCK ST               "
select Form19.List2 0
type Form19.Text4 "10\r0\r\r\r"
expect bytes actsrec/1.mon 0 36 "03-05-2026\r\n1950\r\n0\r\n0\r\n 50 \r\n 60 \r\n"
expect bytes actsrec/5.mon ""
# A key that is no letter lists the last letter's customers again.
key Form19.Text15 5
expect list Form19.List1
HARBOR SUPPLY            
HILLTOP FARM             
HARBOR SUPPLY            
HARBOR SUPPLY            
HILLTOP FARM             
HARBOR SUPPLY            
end

# An open-item file that ends inside an item: the pick names it and lists
# nothing; cut between the choice and the posting, nothing is written.
include ../fixtures/receivables_folder.fsi
remove PAYDATA.DAT
click Form19.RefreshRibbon
type Form19.Text15 "h"
bytes actsrec/4.mon "04-02-2026\r\n2001\r\n 0 \r\n"
select Form19.List1 1
expect messages
File Status Query: actsrec/4.mon: entry 1 ends before its 9 values
end
expect text Form19.Text1 "HILLTOP FARM             "
expect list Form19.List2
end
key Form19.Text6 Enter
expect messages
Invoice Query: No Invoice Selected
end
select Form19.List1 0
select Form19.List2 1
bytes actsrec/1.mon "03-05-2026\r\n1950\r\n 0 \r\n 0 \r\n 60 \r\n 60 \r\n          \r\n 0 \r\nNET 30                   \r\n04-02-2026\r\n2001\r\n"
type Form19.Text4 "50\r0\r\r\r"
expect messages
File Status Query: actsrec/1.mon: entry 2 ends before its 9 values
end
expect bytes actsrec/1.mon "03-05-2026\r\n1950\r\n 0 \r\n 0 \r\n 60 \r\n 60 \r\n          \r\n 0 \r\nNET 30                   \r\n04-02-2026\r\n2001\r\n"
expect bytes GLTRANS.DAT ""
expect exists PAYDATA.DAT "no"
# A missing open-item file lists nothing and is not created.
remove actsrec/2.mon
key Form19.Text15 M
select Form19.List1 2
expect text Form19.Text1 "MAPLE DINER              "
expect list Form19.List2
end
expect exists actsrec/2.mon "no"
close Form19

# A check number that is not a whole number is refused
# and gets the focus, nothing written; the numbers as held, or typed whole
# (every digit kept), post.
include ../fixtures/receivables_folder.fsi
show Form19
type Form19.Text15 "h"
select Form19.List1 0
select Form19.List2 1
type Form19.Text4 "50\r0\r"
key Form19.Text5 Home Delete
type Form19.Text5 "12.5\r"
key Form19.Text6 Enter
expect focus "Form19.Text5"
key Form19.Text5 Home Delete Delete Delete Delete
type Form19.Text5 "4417000123\r"
key Form19.Text6 Home Delete
type Form19.Text6 "12A\r"
expect messages
Check Number Query: Check Number Must Be a Whole Number
Check Number Query: Check Number Must Be a Whole Number
end
expect focus "Form19.Text6"
expect bytes GLTRANS.DAT ""
expect exists PAYDATA.DAT "no"
key Form19.Text6 Home Delete Delete Delete
type Form19.Text6 "0\r"
expect messages
end
expect bytes actsrec/1.mon 92 28 "2001\r\n4417000123\r\n0\r\n 100 \r\n"
close Form19
include ../fixtures/receivables_folder.fsi

# The World program posts to its own customer, open-item, ledger and log files.
program world
start bare
bytes CustomerI01.dat "KOBE TRADING             1-2 CHUO                                                                                                                                             1                                                                             K\x00\x00\x00\x00                                                                                                                                                                                                                                                    "
bytes actsrecI01/1.mon "04-02-2026\r\n3001\r\n 0 \r\n 0 \r\n 80 \r\n 80 \r\n          \r\n 0 \r\n                         \r\n"
show Form19
type Form19.Text15 "k"
select Form19.List1 0
select Form19.List2 0
type Form19.Text4 "30\r0\r\r\r"
expect messages
end
expect bytes actsrecI01/1.mon 0 36 "04-02-2026\r\n3001\r\n0\r\n0\r\n 50 \r\n 80 \r\n"
expect bytes PAYDATAI01.DAT "KOBE TRADING             \r\n3001\r\n04-20-2026\r\n30\r\n0\r\n"
expect bytes GLTRANSI01.dat 0 20 "GENJOUR\r\n04-20-2026 "
expect bytes actsrec/1.mon 0 40 "03-05-2026\r\n1950\r\n 0 \r\n 0 \r\n 60 \r\n 60 \r\n"
