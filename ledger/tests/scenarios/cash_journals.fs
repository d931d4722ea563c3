# The cash receipts and cash disbursements journals: line 1 takes the cash
# account at every key typed in the description; lines 2 to 4 are looked up
# by Enter. Save appends one "RECEIPT" or "DISBURS" transaction and moves
# each line's account by the screen's fixed sign (the account type plays no
# part: a receipt credited to a liability raises it).
today 05-02-2024
include ../fixtures/journal_accounts.fsi
start bare

# A receipt of 40 for 401: the cash account is debited, 401 credited, both
# gain 40.
show Form64
expect formcaption Form64 "G/L Cash Receipts Journal"
expect caption Form64.Label1 "   Cash Receipts Entry"
expect caption Form64.Label6 "  Debit"
expect focus "Form64.Text1"
type Form64.Text1 "05-02-2024\r"
type Form64.Text2 "S"
expect text Form64.Text3 "101  "
expect text Form64.Text4 "CASH                     "
type Form64.Text2 "ALE\r"
expect focus "Form64.Text5"
type Form64.Text5 "40\r"
expect focus "Form64.Text6"
key Form64.Text6 Enter
expect messages
Account Number Query: No Account Number
end
type Form64.Text6 "40\r"
expect messages
Account number Query: ACCOUNT DOES NOT EXIST 
end
expect text Form64.Text6 ""
type Form64.Text6 "401\r"
expect text Form64.Text7 "SALES                    "
expect focus "Form64.Text8"
type Form64.Text8 "40\r"
expect focus "Form64.Text9"
click Form64.SaveButton
expect messages
end
expect bytes GLTRANS.DAT "RECEIPT\r\n05-02-2024 \r\nSALE                     \r\nD\r\n 101 \r\n 40 \r\nC\r\n 401 \r\n 40 \r\nX\r\n 0 \r\n 0 \r\nX\r\n 0 \r\n 0 \r\nX\r\n 0 \r\n 0 \r\nX\r\n 0 \r\n 0 \r\n"
expect bytes Gl.dat "101  CASH                     A\x00\x00 B\x00\x00 BC401  SALES                    I\x00\x00 B\x00\x00 B 510  RENT                     X\x00\x00\x00\x00\x00\x00\x00\x00 201  AP                       L\x00\x00\x00\x00\x00\x00\x00\x00 "
# The screen starts over; the cash account comes back at the next key.
expect text Form64.Text3 ""
expect focus "Form64.Text1"
# Tab passes the cash account and the descriptions by.
key Form64.Text1 Tab Tab Tab Tab Tab Tab Tab Tab
expect focus "Form64.Text14"

# A receipt saved without a key in the description: line 1 is empty and the
# cash amount dropped. Line 2 credits the liability 201 (raised), line 3
# names 401 with no amount (a slot of 0, no change), line 4 an account on
# no record (its slot written, nothing moves).
type Form64.Text5 "99"
type Form64.Text6 "201"
type Form64.Text8 "10"
type Form64.Text9 "401"
type Form64.Text12 "999"
type Form64.Text14 "7"
click Form64.SaveButton
expect messages
end
expect file GLTRANS.DAT
RECEIPT
05-02-2024 
SALE                     
D
 101 
 40 
C
 401 
 40 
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
RECEIPT
           
                         
X
 0 
 0 
C
 201 
 10 
C
 401 
 0 
C
 999 
 7 
X
 0 
 0 
X
 0 
 0 
end
expect records Gl.dat
1: AccountNumber=[101  ] | Description=[CASH                     ] | AccountType=[A] | MonthBalance=[40] | YearBalance=[40] | SpecialFlag=[C]
2: AccountNumber=[401  ] | Description=[SALES                    ] | AccountType=[I] | MonthBalance=[40] | YearBalance=[40] | SpecialFlag=[ ]
3: AccountNumber=[510  ] | Description=[RENT                     ] | AccountType=[X] | MonthBalance=[0] | YearBalance=[0] | SpecialFlag=[ ]
4: AccountNumber=[201  ] | Description=[AP                       ] | AccountType=[L] | MonthBalance=[10] | YearBalance=[10] | SpecialFlag=[ ]
end
expect bytes Gl.dat "101  CASH                     A\x00\x00 B\x00\x00 BC401  SALES                    I\x00\x00 B\x00\x00 B 510  RENT                     X\x00\x00\x00\x00\x00\x00\x00\x00 201  AP                       L\x00\x00 A\x00\x00 A "
click Form64.ExitButton

# A disbursement of 25 for 510 (on a transaction file emptied, as the
# month close leaves it): the cash account credited (it loses 25), 510
# debited (it gains 25).
bytes GLTRANS.DAT ""
show Form26
expect formcaption Form26 "G/L Cash Disbursements Screen"
expect caption Form26.Label1 "   Cash Disbursements Entry"
type Form26.Text1 "05-03-2024\rRENT\r25\r510\r25"
expect text Form26.Text3 "101  "
click Form26.SaveButton
expect messages
end
expect records Gl.dat
1: AccountNumber=[101  ] | Description=[CASH                     ] | AccountType=[A] | MonthBalance=[15] | YearBalance=[15] | SpecialFlag=[C]
2: AccountNumber=[401  ] | Description=[SALES                    ] | AccountType=[I] | MonthBalance=[40] | YearBalance=[40] | SpecialFlag=[ ]
3: AccountNumber=[510  ] | Description=[RENT                     ] | AccountType=[X] | MonthBalance=[25] | YearBalance=[25] | SpecialFlag=[ ]
4: AccountNumber=[201  ] | Description=[AP                       ] | AccountType=[L] | MonthBalance=[10] | YearBalance=[10] | SpecialFlag=[ ]
end
expect bytes GLTRANS.DAT "DISBURS\r\n05-03-2024 \r\nRENT                     \r\nC\r\n 101 \r\n 25 \r\nD\r\n 510 \r\n 25 \r\nX\r\n 0 \r\n 0 \r\nX\r\n 0 \r\n 0 \r\nX\r\n 0 \r\n 0 \r\nX\r\n 0 \r\n 0 \r\n"

# On disbursements the cash account can be typed over; the next key in the
# description fills it again. A line 2 account with an empty amount is a
# slot of 0; an amount too large is refused, nothing written.
type Form26.Text3 "109"
expect text Form26.Text3 "109"
type Form26.Text2 "X"
expect text Form26.Text3 "101  "
type Form26.Text6 "401"
type Form26.Text5 "1E39"
click Form26.SaveButton
expect messages
Amount Query: NUMBER TOO LARGE
end
expect focus "Form26.Text5"
expect records Gl.dat
1: AccountNumber=[101  ] | Description=[CASH                     ] | AccountType=[A] | MonthBalance=[15] | YearBalance=[15] | SpecialFlag=[C]
2: AccountNumber=[401  ] | Description=[SALES                    ] | AccountType=[I] | MonthBalance=[40] | YearBalance=[40] | SpecialFlag=[ ]
3: AccountNumber=[510  ] | Description=[RENT                     ] | AccountType=[X] | MonthBalance=[25] | YearBalance=[25] | SpecialFlag=[ ]
4: AccountNumber=[201  ] | Description=[AP                       ] | AccountType=[L] | MonthBalance=[10] | YearBalance=[10] | SpecialFlag=[ ]
end
type Form26.Text5 "\b\b\b\b5"
click Form26.SaveButton
expect records Gl.dat
1: AccountNumber=[101  ] | Description=[CASH                     ] | AccountType=[A] | MonthBalance=[10] | YearBalance=[10] | SpecialFlag=[C]
2: AccountNumber=[401  ] | Description=[SALES                    ] | AccountType=[I] | MonthBalance=[40] | YearBalance=[40] | SpecialFlag=[ ]
3: AccountNumber=[510  ] | Description=[RENT                     ] | AccountType=[X] | MonthBalance=[25] | YearBalance=[25] | SpecialFlag=[ ]
4: AccountNumber=[201  ] | Description=[AP                       ] | AccountType=[L] | MonthBalance=[10] | YearBalance=[10] | SpecialFlag=[ ]
end
show Form66
click Form66.cmdScreen
expect list Form66.List1
05-03-2024       RENT                             101                      000025.00
                                                  510        000025.00
--------------------------------------------------------------------------------------
                 X                                101                      000005.00
--------------------------------------------------------------------------------------
                                                             000025.00    000030.00
end
unload Form66

# The menus: the account screen, the chart and the help page.
expect menus Form26
&Accounts data base
&Chart of accounts
&Help
end
menu Form26 "&Chart of accounts"
expect forms
Form26
Form67
end
menu Form26 "&Help"
expect log
help postcashdisbur-1061.htm in Corvex8Help
end

# The first account flagged "C" or "c" in file order is the cash account;
# with none flagged line 1 stays empty and a receipt drops its cash amount.
bytes Gl.dat "102  PETTY CASH               A\x00\x00\x00\x00\x00\x00\x00\x00c101  CASH                     A\x00\x00\x00\x00\x00\x00\x00\x00C"
show Form64
type Form64.Text2 "A"
expect text Form64.Text3 "102  "
expect text Form64.Text4 "PETTY CASH               "
unload Form64
bytes Gl.dat "101  CASH                     A\x00\x00\x00\x00\x00\x00\x00\x00 401  SALES                    I\x00\x00\x00\x00\x00\x00\x00\x00 "
remove GLTRANS.DAT
show Form64
type Form64.Text2 "NO CASH\r9\r401\r9"
expect text Form64.Text3 ""
click Form64.SaveButton
expect file GLTRANS.DAT
RECEIPT
           
NO CASH                  
X
 0 
 0 
C
 401 
 9 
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
1: AccountNumber=[101  ] | Description=[CASH                     ] | AccountType=[A] | MonthBalance=[0] | YearBalance=[0] | SpecialFlag=[ ]
2: AccountNumber=[401  ] | Description=[SALES                    ] | AccountType=[I] | MonthBalance=[9] | YearBalance=[9] | SpecialFlag=[ ]
end
