# The general journal: the look-up of each line's account by Enter, Save
# appending one "GENJOUR" transaction to "GLTRANS.DAT" and moving each
# line's account by the sign of its type, refusals that leave both files
# as they were, and the screen starting over after each save.
today 05-02-2024
include ../fixtures/journal_accounts.fsi
start bare
show Form70
expect formcaption Form70 "G/L General Journal Entry"
expect caption Label1 "  General Journal Entry"
expect focus "Form70.Text1"

# The look-up: an empty box, three blanks, a number not on file (one digit
# never matches a three-digit account), then an account on file.
key Text3 Enter
expect messages
Account Number Query: No Account Number
end
expect focus "Form70.Text3"
type Text3 "   \r"
expect messages
end
expect focus "Form70.Text3"
type Text3 "\b\b\b1\r"
expect messages
Account number Query: ACCOUNT DOES NOT EXIST 
end
expect text Text3 ""
expect focus "Form70.Text3"
type Text3 "510\r"
expect text Text4 "RENT                     "
expect focus "Form70.Text5"
# The account box takes three characters; the descriptions are locked and
# passed by; Tab runs the lines without a look-up.
type Text6 "2013"
expect text Text6 "201"
key Text1 Tab Tab Tab Tab Tab Tab Tab Tab Tab Tab Tab Tab Tab
expect focus "Form70.Text18"
key Text18 Tab Tab
expect focus "Form70.ExitButton"
expect text Text7 ""

# An opening entry: 510 debit 75, 201 credit 75, Enter down the lines.
type Text1 "05-02-2024\ropening\r"
expect focus "Form70.Text3"
type Text5 "75\r\r"
expect focus "Form70.Text6"
type Text6 "\r\r75\r"
expect text Text7 "AP                       "
expect focus "Form70.Text9"
click SaveButton
expect messages
end
expect bytes GLTRANS.DAT "GENJOUR\r\n05-02-2024 \r\nopening                  \r\nD\r\n 510 \r\n 75 \r\nC\r\n 201 \r\n 75 \r\nX\r\n 0 \r\n 0 \r\nX\r\n 0 \r\n 0 \r\nX\r\n 0 \r\n 0 \r\nX\r\n 0 \r\n 0 \r\n"
expect bytes Gl.dat "101  CASH                     A\x00\x00\x00\x00\x00\x00\x00\x00C401  SALES                    I\x00\x00\x00\x00\x00\x00\x00\x00 510  RENT                     X\x00\x00\x96B\x00\x00\x96B 201  AP                       L\x00\x00\x96B\x00\x00\x96B "
# The screen starts over, empty, the focus in the date.
expect text Text1 ""
expect text Text3 ""
expect text Text4 ""
expect text Text5 ""
expect focus "Form70.Text1"

# Refused, nothing written: a line with both a debit and a credit, and an
# amount too large for the ledger.
type Text1 "05-03-2024\rRENT\r510\r1\r2"
click SaveButton
expect messages
Debit Credit Query: A LINE TAKES A DEBIT OR A CREDIT, NOT BOTH
end
expect focus "Form70.Text8"
type Text8 "\b1E39"
click SaveButton
expect messages
Amount Query: NUMBER TOO LARGE
end
expect focus "Form70.Text8"
expect bytes GLTRANS.DAT "GENJOUR\r\n05-02-2024 \r\nopening                  \r\nD\r\n 510 \r\n 75 \r\nC\r\n 201 \r\n 75 \r\nX\r\n 0 \r\n 0 \r\nX\r\n 0 \r\n 0 \r\nX\r\n 0 \r\n 0 \r\nX\r\n 0 \r\n 0 \r\n"
expect bytes Gl.dat "101  CASH                     A\x00\x00\x00\x00\x00\x00\x00\x00C401  SALES                    I\x00\x00\x00\x00\x00\x00\x00\x00 510  RENT                     X\x00\x00\x96B\x00\x00\x96B 201  AP                       L\x00\x00\x96B\x00\x00\x96B "
expect text Text1 "05-03-2024"
unload Form70

# Unbalanced and odd lines are posted without a word: line 1 empty; line 2
# a debit of 50 to 101 typed without Enter; line 3 an account with no
# amount (an empty slot, no change); line 4 a credit of 30 to 999, on no
# account (its slot is written, no balance moves). A 40-character
# description keeps its first 25; a comma is kept in quotes.
show Form70
type Text2 "PAY RENT, WATER AND LIGHT FOR MAY"
type Text6 "101"
type Text11 "50"
type Text9 "401"
type Text12 "999"
type Text18 "30"
click SaveButton
expect messages
end
expect file GLTRANS.DAT
GENJOUR
05-02-2024 
opening                  
D
 510 
 75 
C
 201 
 75 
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
GENJOUR
           
"PAY RENT, WATER AND LIGHT"
X
 0 
 0 
D
 101 
 50 
X
 0 
 0 
C
 999 
 30 
X
 0 
 0 
X
 0 
 0 
end
expect records Gl.dat
1: AccountNumber=[101  ] | Description=[CASH                     ] | AccountType=[A] | MonthBalance=[50] | YearBalance=[50] | SpecialFlag=[C]
2: AccountNumber=[401  ] | Description=[SALES                    ] | AccountType=[I] | MonthBalance=[0] | YearBalance=[0] | SpecialFlag=[ ]
3: AccountNumber=[510  ] | Description=[RENT                     ] | AccountType=[X] | MonthBalance=[75] | YearBalance=[75] | SpecialFlag=[ ]
4: AccountNumber=[201  ] | Description=[AP                       ] | AccountType=[L] | MonthBalance=[75] | YearBalance=[75] | SpecialFlag=[ ]
end

# Save with every box empty: a blank date and description, six empty
# slots, no balance moved. Then the signs by type: a debit lowers an income
# and a liability account, a credit lowers an asset and an expense; the
# same account twice moves twice.
click SaveButton
type Text1 "05-04-2024\rSIGNS"
type Text3 "401"
type Text5 "10"
type Text6 "201"
type Text11 "5"
type Text9 "101"
type Text16 "2.5"
type Text12 "101"
type Text18 ".5"
click SaveButton
expect records Gl.dat
1: AccountNumber=[101  ] | Description=[CASH                     ] | AccountType=[A] | MonthBalance=[47] | YearBalance=[47] | SpecialFlag=[C]
2: AccountNumber=[401  ] | Description=[SALES                    ] | AccountType=[I] | MonthBalance=[-10] | YearBalance=[-10] | SpecialFlag=[ ]
3: AccountNumber=[510  ] | Description=[RENT                     ] | AccountType=[X] | MonthBalance=[75] | YearBalance=[75] | SpecialFlag=[ ]
4: AccountNumber=[201  ] | Description=[AP                       ] | AccountType=[L] | MonthBalance=[70] | YearBalance=[70] | SpecialFlag=[ ]
end
# The register lists the four transactions' postings, the empty one with
# none.
show Form66
click Form66.cmdScreen
expect list Form66.List1
05-02-2024       opening                          510        000075.00
                                                  201                      000075.00
--------------------------------------------------------------------------------------
                                                  101        000050.00
                                                  999                      000030.00
--------------------------------------------------------------------------------------
--------------------------------------------------------------------------------------
05-04-2024       SIGNS                            401        000010.00
                                                  201        000005.00
                                                  101                      000002.50
                                                  101                      000000.50
--------------------------------------------------------------------------------------
                                                             000140.00    000108.00
end
unload Form66

# Exit writes nothing; the menus open the account screen, the chart and
# the help page.
type Text1 "05-05-2024"
type Text3 "101"
type Text5 "1"
click ExitButton
expect forms
end
show Form70
expect text Text1 ""
menu Form70 "&Accounts data base"
menu Form70 "&Chart of accounts"
menu Form70 "&Help"
expect forms
Form70
Form78
Form67
end
expect log
help postgeneraljournal-1063.htm in Corvex8Help
end
