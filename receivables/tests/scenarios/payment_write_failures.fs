# A payment is written whole or not at all. Its last write failing (the
# payment log cannot be written): nothing changes, one message names the
# file, the list shows what the file holds with the invoice still chosen
# and the amounts as typed, and Enter again posts the payment once. A
# folder standing where the payment log belongs refuses the posting before
# the first write.
include ../fixtures/receivables_folder.fsi
start bare
show Form19
type Form19.Text15 "h"
select Form19.List1 0
select Form19.List2 1
failwrite PAYDATA.DAT
type Form19.Text4 "102\r0\r\r\r"
expect messages
File Status Query: PAYDATA.DAT: cannot be written
end
expect bytes actsrec/1.mon "03-05-2026\r\n1950\r\n 0 \r\n 0 \r\n 60 \r\n 60 \r\n          \r\n 0 \r\nNET 30                   \r\n04-02-2026\r\n2001\r\n 0 \r\n 0 \r\n 150 \r\n 150 \r\n          \r\n 0 \r\n                         \r\n"
expect bytes GLTRANS.DAT ""
expect exists PAYDATA.DAT "no"
expect records Gl.dat
1: AccountNumber=[101  ] | Description=[CASH IN BANK             ] | AccountType=[A] | MonthBalance=[500] | YearBalance=[2000] | SpecialFlag=[C]
2: AccountNumber=[110  ] | Description=[ACCOUNTS RECEIVABLE      ] | AccountType=[A] | MonthBalance=[210] | YearBalance=[840] | SpecialFlag=[ ]
3: AccountNumber=[511  ] | Description=[DISCOUNTS TAKEN          ] | AccountType=[X] | MonthBalance=[0] | YearBalance=[0] | SpecialFlag=[ ]
end
expect list Form19.List2
03-05-2026  01950    000000    000000      00060.00   00060.00
04-02-2026  02001    000000    000000      00150.00   00150.00
end
expect text Form19.Text8 "2001"
expect text Form19.Text12 "150.00"
expect text Form19.Text4 "102"
expect text Form19.Text3 ""

# The failure was the disk's: Enter again posts once.
key Form19.Text6 Enter
expect messages
end
expect bytes actsrec/1.mon 92 44 "2001\r\n0\r\n0\r\n 48 \r\n 150 \r\n04-20-2026\r\n 102 \r\n"
expect bytes GLTRANS.DAT "GENJOUR\r\n04-20-2026 \r\nA/R PAYMENTS             \r\nD\r\n 101 \r\n 102 \r\nC\r\n 110 \r\n 102 \r\nD\r\n 511 \r\n 0 \r\nX\r\n 0 \r\n 0 \r\nX\r\n 0 \r\n 0 \r\nX\r\n 0 \r\n 0 \r\n"
expect records Gl.dat
1: AccountNumber=[101  ] | Description=[CASH IN BANK             ] | AccountType=[A] | MonthBalance=[602] | YearBalance=[2102] | SpecialFlag=[C]
2: AccountNumber=[110  ] | Description=[ACCOUNTS RECEIVABLE      ] | AccountType=[A] | MonthBalance=[108] | YearBalance=[738] | SpecialFlag=[ ]
3: AccountNumber=[511  ] | Description=[DISCOUNTS TAKEN          ] | AccountType=[X] | MonthBalance=[0] | YearBalance=[0] | SpecialFlag=[ ]
end
expect bytes PAYDATA.DAT "HARBOR SUPPLY            \r\n2001\r\n04-20-2026\r\n102\r\n0\r\n"
expect list Form19.List2
03-05-2026  01950    000000    000000      00060.00   00060.00
04-02-2026  02001    000000    000000      00150.00   00048.00
end
expect text Form19.Text3 "102.00"

# A folder where the payment log belongs: refused before the first write.
include ../fixtures/receivables_folder.fsi
remove PAYDATA.DAT
mkdir PAYDATA.DAT
click Form19.RefreshRibbon
type Form19.Text15 "h"
select Form19.List1 0
select Form19.List2 1
type Form19.Text4 "102\r0\r\r\r"
expect messages
File Status Query: PAYDATA.DAT: cannot be written
end
expect bytes actsrec/1.mon "03-05-2026\r\n1950\r\n 0 \r\n 0 \r\n 60 \r\n 60 \r\n          \r\n 0 \r\nNET 30                   \r\n04-02-2026\r\n2001\r\n 0 \r\n 0 \r\n 150 \r\n 150 \r\n          \r\n 0 \r\n                         \r\n"
expect bytes GLTRANS.DAT ""
expect list Form19.List2
03-05-2026  01950    000000    000000      00060.00   00060.00
04-02-2026  02001    000000    000000      00150.00   00150.00
end
# The folder taken away, Enter posts once.
remove PAYDATA.DAT
key Form19.Text6 Enter
expect messages
end
expect bytes actsrec/1.mon 92 44 "2001\r\n0\r\n0\r\n 48 \r\n 150 \r\n04-20-2026\r\n 102 \r\n"
expect bytes PAYDATA.DAT "HARBOR SUPPLY            \r\n2001\r\n04-20-2026\r\n102\r\n0\r\n"
expect text Form19.Text3 "204.00"
