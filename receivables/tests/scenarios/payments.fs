# Payments: customers listed by alpha letter, a customer's invoices, and
# two payments posted, each changing the invoice, the journal, the three
# accounts and the payment log; the refusals that write nothing; Refresh
# and Exit with the running totals.
include ../fixtures/receivables_folder.fsi
start bare
show Form19
expect formcaption Form19 "A/R Payments Screen"

# The H customers, without the free slot; the focus goes to the list.
type Form19.Text15 "h"
expect list Form19.List1
HARBOR SUPPLY            
HILLTOP FARM             
end
expect focus "Form19.List1"

# HARBOR SUPPLY's two invoices; none is chosen yet.
select Form19.List1 0
expect text Form19.Text1 "HARBOR SUPPLY            "
expect text Form19.Text2 "12 DOCK ST               "
expect list Form19.List2
03-05-2026  01950    000000    000000      00060.00   00060.00
04-02-2026  02001    000000    000000      00150.00   00150.00
end
expect focus "Form19.List2"
key Form19.Text6 Enter
expect messages
Invoice Query: No Invoice Selected
end

# Invoice 2001 chosen: 100 paid with a discount of 2.50 and check 4417.
select Form19.List2 1
expect text Form19.Text7 "04-02-2026"
expect text Form19.Text8 "2001"
expect text Form19.Text9 "0"
expect text Form19.Text10 "0"
expect text Form19.Text5 "0"
expect text Form19.Text6 "0"
expect text Form19.Text11 "150.00"
expect text Form19.Text12 "150.00"
expect focus "Form19.Text4"
type Form19.Text4 "100\r2.5\r"
expect focus "Form19.Text5"
key Form19.Text5 Home Delete
type Form19.Text5 "4417\r"
expect focus "Form19.Text6"
key Form19.Text6 Enter
expect messages
end
# The invoice: paid 100, 47.50 left, paid today, its note cleared; the
# first invoice is written back with its check numbers as read.
expect bytes actsrec/1.mon "03-05-2026\r\n1950\r\n0\r\n0\r\n 60 \r\n 60 \r\n          \r\n 0 \r\nNET 30                   \r\n04-02-2026\r\n2001\r\n4417\r\n0\r\n 47.5 \r\n 150 \r\n04-20-2026\r\n 100 \r\n                         \r\n"
# The journal, written anew: slot 3 holds the discount.
expect bytes GLTRANS.DAT "GENJOUR\r\n04-20-2026 \r\nA/R PAYMENTS             \r\nD\r\n 101 \r\n 100 \r\nC\r\n 110 \r\n 102.5 \r\nD\r\n 511 \r\n 2.5 \r\nX\r\n 0 \r\n 0 \r\nX\r\n 0 \r\n 0 \r\nX\r\n 0 \r\n 0 \r\n"
expect records Gl.dat
1: AccountNumber=[101  ] | Description=[CASH IN BANK             ] | AccountType=[A] | MonthBalance=[600] | YearBalance=[2100] | SpecialFlag=[C]
2: AccountNumber=[110  ] | Description=[ACCOUNTS RECEIVABLE      ] | AccountType=[A] | MonthBalance=[107.5] | YearBalance=[737.5] | SpecialFlag=[ ]
3: AccountNumber=[511  ] | Description=[DISCOUNTS TAKEN          ] | AccountType=[X] | MonthBalance=[2.5] | YearBalance=[2.5] | SpecialFlag=[ ]
end
# The log, created: the amounts as typed.
expect bytes PAYDATA.DAT "HARBOR SUPPLY            \r\n2001\r\n04-20-2026\r\n100\r\n2.5\r\n"
expect text Form19.Text3 "100.00"
expect text Form19.Text14 "2.50"
expect text Form19.Text4 ""
expect text Form19.Text13 ""
expect text Form19.Text7 ""
expect text Form19.Text12 ""
expect selected Form19.List2 "-1"
expect focus "Form19.List2"
expect list Form19.List2
03-05-2026  01950    000000    000000      00060.00   00060.00
04-02-2026  02001    004417    000000      00150.00   00047.50
end

# Invoice 1950 paid in full with check 3120: it stays listed at 0.
select Form19.List2 0
type Form19.Text4 "60\r0\r"
key Form19.Text5 Home Delete
type Form19.Text5 "3120\r\r"
expect messages
end
expect bytes actsrec/1.mon "03-05-2026\r\n1950\r\n3120\r\n0\r\n 0 \r\n 60 \r\n04-20-2026\r\n 60 \r\n                         \r\n04-02-2026\r\n2001\r\n4417\r\n0\r\n 47.5 \r\n 150 \r\n04-20-2026\r\n 100 \r\n                         \r\n"
expect bytes GLTRANS.DAT "GENJOUR\r\n04-20-2026 \r\nA/R PAYMENTS             \r\nD\r\n 101 \r\n 100 \r\nC\r\n 110 \r\n 102.5 \r\nD\r\n 511 \r\n 2.5 \r\nX\r\n 0 \r\n 0 \r\nX\r\n 0 \r\n 0 \r\nX\r\n 0 \r\n 0 \r\nGENJOUR\r\n04-20-2026 \r\nA/R PAYMENTS             \r\nD\r\n 101 \r\n 60 \r\nC\r\n 110 \r\n 60 \r\nD\r\n 511 \r\n 0 \r\nX\r\n 0 \r\n 0 \r\nX\r\n 0 \r\n 0 \r\nX\r\n 0 \r\n 0 \r\n"
expect records Gl.dat
1: AccountNumber=[101  ] | Description=[CASH IN BANK             ] | AccountType=[A] | MonthBalance=[660] | YearBalance=[2160] | SpecialFlag=[C]
2: AccountNumber=[110  ] | Description=[ACCOUNTS RECEIVABLE      ] | AccountType=[A] | MonthBalance=[47.5] | YearBalance=[677.5] | SpecialFlag=[ ]
3: AccountNumber=[511  ] | Description=[DISCOUNTS TAKEN          ] | AccountType=[X] | MonthBalance=[2.5] | YearBalance=[2.5] | SpecialFlag=[ ]
end
expect bytes PAYDATA.DAT "HARBOR SUPPLY            \r\n2001\r\n04-20-2026\r\n100\r\n2.5\r\nHARBOR SUPPLY            \r\n1950\r\n04-20-2026\r\n60\r\n0\r\n"
expect text Form19.Text3 "160.00"
expect text Form19.Text14 "2.50"
expect list Form19.List2
03-05-2026  01950    003120    000000      00060.00   00000.00
04-02-2026  02001    004417    000000      00150.00   00047.50
end

# Straight after a posting no invoice is chosen.
key Form19.Text6 Enter
expect messages
Invoice Query: No Invoice Selected
end
expect focus "Form19.List2"

# Amounts that are not plain numbers, the payment checked first; the
# focus goes to the box at fault.
select Form19.List2 1
type Form19.Text4 "1,5\r5\r\r\r"
expect messages
Payment Query: Payment and Discount Must Be Numbers
end
expect focus "Form19.Text4"
type Form19.Text4 "\b\b\babc"
key Form19.Text6 Enter
expect messages
Payment Query: Payment and Discount Must Be Numbers
end
type Form19.Text4 "\b\b\b"
key Form19.Text6 Enter
expect messages
Payment Query: Payment and Discount Must Be Numbers
end
type Form19.Text4 " +12.50 "
type Form19.Text13 "\bx"
key Form19.Text6 Enter
expect messages
Payment Query: Payment and Discount Must Be Numbers
end
expect focus "Form19.Text13"
type Form19.Text13 "\b1E2"
key Form19.Text6 Enter
expect messages
Payment Query: Payment and Discount Must Be Numbers
end
# Nothing of it was written.
expect bytes actsrec/1.mon "03-05-2026\r\n1950\r\n3120\r\n0\r\n 0 \r\n 60 \r\n04-20-2026\r\n 60 \r\n                         \r\n04-02-2026\r\n2001\r\n4417\r\n0\r\n 47.5 \r\n 150 \r\n04-20-2026\r\n 100 \r\n                         \r\n"
expect bytes GLTRANS.DAT "GENJOUR\r\n04-20-2026 \r\nA/R PAYMENTS             \r\nD\r\n 101 \r\n 100 \r\nC\r\n 110 \r\n 102.5 \r\nD\r\n 511 \r\n 2.5 \r\nX\r\n 0 \r\n 0 \r\nX\r\n 0 \r\n 0 \r\nX\r\n 0 \r\n 0 \r\nGENJOUR\r\n04-20-2026 \r\nA/R PAYMENTS             \r\nD\r\n 101 \r\n 60 \r\nC\r\n 110 \r\n 60 \r\nD\r\n 511 \r\n 0 \r\nX\r\n 0 \r\n 0 \r\nX\r\n 0 \r\n 0 \r\nX\r\n 0 \r\n 0 \r\n"
expect records Gl.dat
1: AccountNumber=[101  ] | Description=[CASH IN BANK             ] | AccountType=[A] | MonthBalance=[660] | YearBalance=[2160] | SpecialFlag=[C]
2: AccountNumber=[110  ] | Description=[ACCOUNTS RECEIVABLE      ] | AccountType=[A] | MonthBalance=[47.5] | YearBalance=[677.5] | SpecialFlag=[ ]
3: AccountNumber=[511  ] | Description=[DISCOUNTS TAKEN          ] | AccountType=[X] | MonthBalance=[2.5] | YearBalance=[2.5] | SpecialFlag=[ ]
end
expect bytes PAYDATA.DAT "HARBOR SUPPLY            \r\n2001\r\n04-20-2026\r\n100\r\n2.5\r\nHARBOR SUPPLY            \r\n1950\r\n04-20-2026\r\n60\r\n0\r\n"
expect text Form19.Text3 "160.00"

# Backspace in a check number box jumps back: from check #1 to the
# payment, from check #2 to the alpha code.
select Form19.List2 0
key Form19.Text5 Ctrl+End
type Form19.Text5 "\b"
expect focus "Form19.Text4"
key Form19.Text6 Ctrl+End
type Form19.Text6 "\b"
expect focus "Form19.Text15"
menu Form19 "&Customer list"
expect forms
Form19
Form85
end
close Form85

# Refresh empties the boxes and both lists and keeps the totals.
hover Form19.RefreshRibbon
expect font Form19.RefreshRibbon "12"
leave Form19.RefreshRibbon
click Form19.RefreshRibbon
expect list Form19.List1
end
expect list Form19.List2
end
expect text Form19.Text1 ""
expect text Form19.Text4 ""
expect text Form19.Text15 ""
expect text Form19.Text3 "160.00"
expect text Form19.Text14 "2.50"
expect focus "Form19.Text15"

# Exit zeroes the totals: after reopening, one payment of 7.
click Form19.ExitButton
show Form19
type Form19.Text15 "H"
select Form19.List1 0
select Form19.List2 1
type Form19.Text4 "7\r0\r\r\r"
expect messages
end
expect text Form19.Text3 "7.00"
expect text Form19.Text14 ".00"

menu Form19 "&Help"
expect log
help arpayments-1100.htm in Corvex8Help
end
