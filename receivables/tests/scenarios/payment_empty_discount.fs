# A payment with the discount box left empty: no discount, 0 posted to 511
# and 110 lowered by the payment alone; the payment log keeps the box as
# typed, empty.
include ../fixtures/receivables_folder.fsi
start bare
show Form19
type Form19.Text15 "h"
select Form19.List1 0
select Form19.List2 1
type Form19.Text4 "100\r\r"
expect focus "Form19.Text5"
key Form19.Text5 Enter
key Form19.Text6 Enter
expect messages
end
expect bytes actsrec/1.mon "03-05-2026\r\n1950\r\n0\r\n0\r\n 60 \r\n 60 \r\n          \r\n 0 \r\nNET 30                   \r\n04-02-2026\r\n2001\r\n0\r\n0\r\n 50 \r\n 150 \r\n04-20-2026\r\n 100 \r\n                         \r\n"
expect bytes GLTRANS.DAT "GENJOUR\r\n04-20-2026 \r\nA/R PAYMENTS             \r\nD\r\n 101 \r\n 100 \r\nC\r\n 110 \r\n 100 \r\nD\r\n 511 \r\n 0 \r\nX\r\n 0 \r\n 0 \r\nX\r\n 0 \r\n 0 \r\nX\r\n 0 \r\n 0 \r\n"
expect records Gl.dat
1: AccountNumber=[101  ] | Description=[CASH IN BANK             ] | AccountType=[A] | MonthBalance=[600] | YearBalance=[2100] | SpecialFlag=[C]
2: AccountNumber=[110  ] | Description=[ACCOUNTS RECEIVABLE      ] | AccountType=[A] | MonthBalance=[110] | YearBalance=[740] | SpecialFlag=[ ]
3: AccountNumber=[511  ] | Description=[DISCOUNTS TAKEN          ] | AccountType=[X] | MonthBalance=[0] | YearBalance=[0] | SpecialFlag=[ ]
end
expect bytes PAYDATA.DAT "HARBOR SUPPLY            \r\n2001\r\n04-20-2026\r\n100\r\n\r\n"
expect text Form19.Text14 ".00"

# A discount box of letters is still refused.
select Form19.List2 1
type Form19.Text4 "10\rx\r"
key Form19.Text6 Enter
expect messages
Payment Query: Payment and Discount Must Be Numbers
end
expect focus "Form19.Text13"
