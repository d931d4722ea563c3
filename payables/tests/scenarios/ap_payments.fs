# A/P payments: vendors listed by alpha letter, a vendor's invoices, and
# two payments posted, each changing the invoice, the journal and the two
# accounts; the refusals that write nothing; Refresh and Exit with the
# running total.
include ../fixtures/vendor_folder.fsi
start bare
show Form9
expect formcaption Form9 "A/P Payments"

# The N vendors; the focus goes to the list.
type Form9.Text15 "n"
expect list Form9.List1
NORTHWIND METALS         
NOVA PAPER CO            
end
expect focus "Form9.List1"

# NORTHWIND METALS' two vendor invoices; the open order C is not listed.
select Form9.List1 0
expect text Form9.Text1 "NORTHWIND METALS         "
expect text Form9.Text2 "40 FOUNDRY RD            "
expect list Form9.List2
04-03-2025   00005120      000000          000000            00250.00      00250.00
04-18-2025   00005133      000000          000000            00090.50      00090.50
end
expect focus "Form9.List2"

# Invoice 5120 chosen: the whole balance proposed, the check numbers on file.
select Form9.List2 0
expect text Form9.Text7 "04-03-2025"
expect text Form9.Text8 "5120"
expect text Form9.Text9 "0"
expect text Form9.Text5 "0"
expect text Form9.Text10 "0"
expect text Form9.Text6 "0"
expect text Form9.Text11 "250.00"
expect text Form9.Text12 "250.00"
expect text Form9.Text4 "250.00"
expect focus "Form9.Text4"

# 100.10 paid with check 3307.
key Form9.Text4 Ctrl+End Backspace Backspace Backspace Backspace Backspace Backspace
type Form9.Text4 "100.10\r"
expect focus "Form9.Text5"
key Form9.Text5 Ctrl+End Backspace
type Form9.Text5 "3307\r"
expect focus "Form9.Text6"
key Form9.Text6 Enter
expect messages
end
# The file keeps the two invoices, C is gone; the balance is 149.90 to the
# cent, and the purchase-order and check numbers are written as text.
expect bytes vendors/1.ven "04-03-2025\r\n21\r\n3307\r\n0\r\n 149.9 \r\n 250 \r\n05-12-2025\r\n 100.1 \r\n\r\n\r\n\r\n\r\n\r\n\r\n5120\r\n05-03-2025\r\n04-18-2025\r\n22\r\n0\r\n0\r\n 90.5 \r\n 90.5 \r\n          \r\n 0 \r\n\r\n\r\n\r\n\r\n\r\n\r\n5133\r\n05-18-2025\r\n"
expect count file vendors/1.ven "32"
# The journal, written anew: payables debited, cash credited.
expect bytes GLTRANS.DAT "GENJOUR\r\n05-12-2025 \r\nA/P PAYMENTS             \r\nD\r\n 210 \r\n 100.1 \r\nC\r\n 101 \r\n 100.1 \r\nX\r\n 0 \r\n 0 \r\nX\r\n 0 \r\n 0 \r\nX\r\n 0 \r\n 0 \r\nX\r\n 0 \r\n 0 \r\n"
expect count file GLTRANS.DAT "21"
expect records Gl.dat
1: AccountNumber=[101  ] | Description=[CASH IN BANK             ] | AccountType=[A] | MonthBalance=[799.9] | YearBalance=[3899.9] | SpecialFlag=[C]
2: AccountNumber=[210  ] | Description=[ACCOUNTS PAYABLE         ] | AccountType=[L] | MonthBalance=[499.9] | YearBalance=[1399.9] | SpecialFlag=[ ]
end
expect text Form9.Text3 "100.10"
expect text Form9.Text4 ""
expect text Form9.Text5 ""
expect text Form9.Text6 ""
expect text Form9.Text7 ""
expect text Form9.Text11 ""
expect text Form9.Text12 ""
expect text Form9.Text1 "NORTHWIND METALS         "
expect text Form9.Text15 "n"
expect selected Form9.List2 "-1"
expect focus "Form9.List2"
expect list Form9.List2
04-03-2025   00005120      003307          000000            00250.00      00149.90
04-18-2025   00005133      000000          000000            00090.50      00090.50
end

# Straight after a posting no invoice is chosen: nothing is written (the
# empty boxes would otherwise go into the last row).
key Form9.Text6 Enter
expect messages
Invoice Query: No Invoice Selected
end
expect focus "Form9.List2"
expect bytes vendors/1.ven 0 34 "04-03-2025\r\n21\r\n3307\r\n0\r\n 149.9 \r\n"
expect count file GLTRANS.DAT "21"

# Invoice 5133: a payment that is no number, then none at all, is refused
# with the focus in the payment box, and nothing is written.
select Form9.List2 1
key Form9.Text4 Ctrl+End
type Form9.Text4 "\b\b\b\b\babc\r\r\r"
expect messages
Payment Query: Payment Must Be a Number
end
expect focus "Form9.Text4"
type Form9.Text4 "\b\b\b"
key Form9.Text6 Enter
expect messages
Payment Query: Payment Must Be a Number
end
type Form9.Text4 "1,5"
key Form9.Text6 Enter
expect messages
Payment Query: Payment Must Be a Number
end
expect bytes vendors/1.ven "04-03-2025\r\n21\r\n3307\r\n0\r\n 149.9 \r\n 250 \r\n05-12-2025\r\n 100.1 \r\n\r\n\r\n\r\n\r\n\r\n\r\n5120\r\n05-03-2025\r\n04-18-2025\r\n22\r\n0\r\n0\r\n 90.5 \r\n 90.5 \r\n          \r\n 0 \r\n\r\n\r\n\r\n\r\n\r\n\r\n5133\r\n05-18-2025\r\n"
expect count file GLTRANS.DAT "21"
expect records Gl.dat
1: AccountNumber=[101  ] | Description=[CASH IN BANK             ] | AccountType=[A] | MonthBalance=[799.9] | YearBalance=[3899.9] | SpecialFlag=[C]
2: AccountNumber=[210  ] | Description=[ACCOUNTS PAYABLE         ] | AccountType=[L] | MonthBalance=[499.9] | YearBalance=[1399.9] | SpecialFlag=[ ]
end

# 120.50 paid on 90.50: the balance goes below 0 without a word.
type Form9.Text4 "\b\b\b120.5\r\r\r"
expect messages
end
expect bytes vendors/1.ven 92 87 "04-18-2025\r\n22\r\n0\r\n0\r\n-30 \r\n 90.5 \r\n05-12-2025\r\n 120.5 \r\n\r\n\r\n\r\n\r\n\r\n\r\n5133\r\n05-18-2025\r\n"
expect count file vendors/1.ven "32"
expect count file GLTRANS.DAT "42"
expect tail 21 file GLTRANS.DAT
GENJOUR
05-12-2025 
A/P PAYMENTS             
D
 210 
 120.5 
C
 101 
 120.5 
X
 0 
 0 
X
 0 
 0 
X
 0 
 0 
X
 0 
 0 
end
expect records Gl.dat
1: AccountNumber=[101  ] | Description=[CASH IN BANK             ] | AccountType=[A] | MonthBalance=[679.4] | YearBalance=[3779.4] | SpecialFlag=[C]
2: AccountNumber=[210  ] | Description=[ACCOUNTS PAYABLE         ] | AccountType=[L] | MonthBalance=[379.4] | YearBalance=[1279.4] | SpecialFlag=[ ]
end
expect text Form9.Text3 "220.60"
expect list Form9.List2
04-03-2025   00005120      003307          000000            00250.00      00149.90
04-18-2025   00005133      000000          000000            00090.50      -00030.00
end

# Backspace in check #1 goes back to the payment, in check #2 to the
# alpha code.
select Form9.List2 0
key Form9.Text5 Ctrl+End
type Form9.Text5 "\b"
expect focus "Form9.Text4"
key Form9.Text6 Ctrl+End
type Form9.Text6 "\b"
expect focus "Form9.Text15"

# Refresh empties the screen and keeps the total.
click Form9.RefreshRibbon
expect list Form9.List1
end
expect list Form9.List2
end
expect text Form9.Text1 ""
expect text Form9.Text2 ""
expect text Form9.Text15 ""
expect text Form9.Text4 ""
expect text Form9.Text7 ""
expect text Form9.Text3 "220.60"
expect focus "Form9.Text15"
key Form9.Text6 Enter
expect messages
end
expect count file GLTRANS.DAT "42"

# Exit zeroes it: opened again, the box is empty until the next payment,
# which starts the total afresh.
click Form9.ExitButton
expect forms
end
show Form9
expect text Form9.Text3 ""
type Form9.Text15 "n"
select Form9.List1 0
select Form9.List2 0
key Form9.Text4 Ctrl+End
type Form9.Text4 "\b\b\b\b\b\b25.5\r\r\r"
expect text Form9.Text3 "25.50"

# The menus: the vendor lists, marked as shown from here, and the help page.
menu Form9 "&Vendor list"
expect forms
Form9
Form11
end
menu Form9 "&Help"
expect log
help appayments-1009.htm in Corvex8Help
end
