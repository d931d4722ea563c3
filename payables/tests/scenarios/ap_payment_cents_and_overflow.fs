# A/P payments to the cent and totals that would overflow (the payables
# fixture). The amount typed is taken to the cent before anything is
# written, so the invoice, the journal, 101, 210 and the payments to date
# move by one amount: 0.004 posts .00, 10.006 posts 10.01. A payment whose
# screen total or account balance would leave a Single is refused before
# anything is written; a payment posted is never reported as a failure.
include ../fixtures/vendor_folder.fsi
start bare
show Form9
type Form9.Text15 "n"
select Form9.List1 0

# 1. 0.004 on 5120: .00 everywhere.
select Form9.List2 0
type Form9.Text4 "0.004\r\r"
key Form9.Text6 Enter
expect messages
end
expect text Form9.Text3 ".00"
expect head 1 list Form9.List2 "04-03-2025   00005120      000000          000000            00250.00      00250.00"
expect bytes GLTRANS.DAT "GENJOUR\r\n05-12-2025 \r\nA/P PAYMENTS             \r\nD\r\n 210 \r\n 0 \r\nC\r\n 101 \r\n 0 \r\nX\r\n 0 \r\n 0 \r\nX\r\n 0 \r\n 0 \r\nX\r\n 0 \r\n 0 \r\nX\r\n 0 \r\n 0 \r\n"
expect records Gl.dat
1: AccountNumber=[101  ] | Description=[CASH IN BANK             ] | AccountType=[A] | MonthBalance=[900] | YearBalance=[4000] | SpecialFlag=[C]
2: AccountNumber=[210  ] | Description=[ACCOUNTS PAYABLE         ] | AccountType=[L] | MonthBalance=[600] | YearBalance=[1500] | SpecialFlag=[ ]
end
expect head 8 file vendors/1.ven
04-03-2025
21
0
0
 250 
 250 
05-12-2025
 0 
end

# 2. 10.006 on 5133: 10.01 everywhere.
select Form9.List2 1
type Form9.Text4 "10.006\r\r"
key Form9.Text6 Enter
expect messages
end
expect text Form9.Text3 "10.01"
expect tail 1 list Form9.List2 "04-18-2025   00005133      000000          000000            00090.50      00080.49"
expect tail 21 file GLTRANS.DAT
GENJOUR
05-12-2025 
A/P PAYMENTS             
D
 210 
 10.01 
C
 101 
 10.01 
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
1: AccountNumber=[101  ] | Description=[CASH IN BANK             ] | AccountType=[A] | MonthBalance=[889.99] | YearBalance=[3989.99] | SpecialFlag=[C]
2: AccountNumber=[210  ] | Description=[ACCOUNTS PAYABLE         ] | AccountType=[L] | MonthBalance=[589.99] | YearBalance=[1489.99] | SpecialFlag=[ ]
end
expect tail 10 head 30 file vendors/1.ven
 80.49 
 90.5 
05-12-2025
 10.01 






end

# 3. A payment that fits posts; the next would take the screen's total
# past a Single: refused before anything is written.
select Form9.List2 0
type Form9.Text4 "300000000000000000000000000000000000000\r\r"
key Form9.Text6 Enter
expect messages
end
expect count grep "-300000000549775991346054486809924075520.00" list Form9.List2 "1"
select Form9.List2 1
type Form9.Text4 "300000000000000000000000000000000000000\r\r"
key Form9.Text6 Enter
expect messages
Number Query: Overflow: the total of the payments does not fit a single-precision number; the payment was not posted
end
expect count file GLTRANS.DAT "63"
expect tail 1 list Form9.List2 "04-18-2025   00005133      000000          000000            00090.50      00080.49"
expect tail 10 head 30 file vendors/1.ven
 80.49 
 90.5 
05-12-2025
 10.01 






end

# 4. With the total started again, the balance of 101 would leave a
# Single: refused before anything is written; the boxes keep the payment.
click Form9.ExitButton
show Form9
type Form9.Text15 "n"
select Form9.List1 0
select Form9.List2 1
type Form9.Text4 "300000000000000000000000000000000000000\r\r"
key Form9.Text6 Enter
expect messages
Number Query: Gl.dat: the balance of account 101 would be out of range
end
expect text Form9.Text3 ""
expect count file GLTRANS.DAT "63"
expect tail 1 list Form9.List2 "04-18-2025   00005133      000000          000000            00090.50      00080.49"
expect text Form9.Text4 "300000000000000000000000000000000000000"
