# The expense tracker: expense invoices added against the expense accounts,
# paid in part and beyond what is owed (each payment one "DISBURS"
# transaction moving the amount from cash 101 to the expense account),
# corrected, deleted with the log renumbered, and added again after a
# deletion.
today 05-02-2024
include ../fixtures/expense_accounts.fsi
start bare
show Form62
expect formcaption Form62 "Expense tracker"
# The expense accounts in file order; the log is not there yet.
expect list Form62.List1
520    RENT                     
530    TELEPHONE                
end
expect list Form62.List2
end
expect exists Expenses.Dat "no"

# No account picked: refused, nothing written.
click Form62.AddEntry
expect messages
G/L Account Number Query: No G/L Account Selected
end
expect focus "Form62.List1"
expect exists Expenses.Dat "no"

# The pick fills the payee box with the account's description; Enter there
# goes on to the due date.
select Form62.List1 0
expect text Form62.Text20 "RENT                     "
expect focus "Form62.Text8"
key Form62.Text20 Enter
expect focus "Form62.Text10"
type Form62.Text8 "R-9\r01-01-2024\r01-31-2024\r300\r300\r"
expect focus "Form62.AddEntry"
click Form62.AddEntry
expect messages
end
expect bytes Expenses.Dat " 1 \r\n 520 \r\nRENT                \r\nR-9            \r\n01-01-2024\r\n01-31-2024\r\n300\r\n300\r\n"
expect list Form62.List2
00001   RENT                      R-9               01-01-2024 01-31-2024  00300.00   00300.00
end
expect text Form62.Text20 ""
expect text Form62.Text74 ""
expect focus "Form62.List1"
# Every entry needs its own pick.
click Form62.AddEntry
expect messages
G/L Account Number Query: No G/L Account Selected
end

# A second entry, its payee typed over the description, its amounts words
# and nothing: shown as typed.
select Form62.List1 1
key Form62.Text20 Ctrl+End
type Form62.Text20 "\b\b\b\b\b\b\b\b\b\b\b\b\b\b\b\b\b\b\b\b\b\b\b\b\bCITY TELEPHONE COMPANY OF THE NORTH"
type Form62.Text8 "T-1\r05-01-2024\r06-01-2024\rsee bill"
click Form62.AddEntry
expect list Form62.List2
00001   RENT                      R-9               01-01-2024 01-31-2024  00300.00   00300.00
00002   CITY TELEPHONE COMPA      T-1               05-01-2024 06-01-2024  see bill   
end

# Picking an entry fills the correction and pay rows.
select Form62.List2 0
expect text Form62.Text3 "1"
expect text Form62.Text12 "RENT                "
expect text Form62.Text11 "R-9            "
expect text Form62.Text5 "01-01-2024"
expect text Form62.Text7 "01-31-2024"
expect text Form62.Text6 "300"
expect text Form62.Text4 "300"
expect text Form62.Text9 "1"
expect text Form62.Text1 "RENT                "
expect text Form62.Text14 "520"
expect focus "Form62.Text11"

# A payment of 120.5: the entry owes 179.5, one transaction, 520 up and 101
# down by the payment in both balances; every box is emptied.
type Form62.Text2 "120.5\r"
expect messages
end
expect log
end
expect file Expenses.Dat
 1 
 520 
RENT                
R-9            
01-01-2024
01-31-2024
300
179.5
 2 
 530 
CITY TELEPHONE COMPA
T-1            
05-01-2024
06-01-2024
see bill

end
expect bytes GLTRANS.DAT "DISBURS\r\n05-02-2024 \r\nEXPENSE PAYMENTS         \r\nD\r\n 520 \r\n 120.5 \r\nC\r\n 101 \r\n 120.5 \r\nX\r\n 0 \r\n 0 \r\nX\r\n 0 \r\n 0 \r\nX\r\n 0 \r\n 0 \r\nX\r\n 0 \r\n 0 \r\n"
expect bytes Gl.dat "101  CASH                     A\x00\xc0\xbdC\x00\xc0\xbdCC520  RENT                     X\x00\x00\xf1B\x00\x00\xf1B 401  SALES                    I\x00\x00\x00\x00\x00\x00\x00\x00 530  TELEPHONE                X\x00\x00\x00\x00\x00\x00\x00\x00 "
expect list Form62.List2
00001   RENT                      R-9               01-01-2024 01-31-2024  00300.00   00179.50
00002   CITY TELEPHONE COMPA      T-1               05-01-2024 06-01-2024  see bill   
end
expect text Form62.Text14 ""
expect text Form62.Text2 ""
expect focus "Form62.List2"

# A second part, then more than is owed: the entry stays, owing -20; each
# payment is its own transaction.
select Form62.List2 0
type Form62.Text2 "79.5\r"
select Form62.List2 0
type Form62.Text2 "120\r"
expect list Form62.List2
00001   RENT                      R-9               01-01-2024 01-31-2024  00300.00   -00020.00
00002   CITY TELEPHONE COMPA      T-1               05-01-2024 06-01-2024  see bill   
end
expect bytes Expenses.Dat 0 85 " 1 \r\n 520 \r\nRENT                \r\nR-9            \r\n01-01-2024\r\n01-31-2024\r\n300\r\n-20\r\n"
expect records Gl.dat
1: AccountNumber=[101  ] | Description=[CASH                     ] | AccountType=[A] | MonthBalance=[180] | YearBalance=[180] | SpecialFlag=[C]
2: AccountNumber=[520  ] | Description=[RENT                     ] | AccountType=[X] | MonthBalance=[320] | YearBalance=[320] | SpecialFlag=[ ]
3: AccountNumber=[401  ] | Description=[SALES                    ] | AccountType=[I] | MonthBalance=[0] | YearBalance=[0] | SpecialFlag=[ ]
4: AccountNumber=[530  ] | Description=[TELEPHONE                ] | AccountType=[X] | MonthBalance=[0] | YearBalance=[0] | SpecialFlag=[ ]
end
# The second and third transactions, after the first.
expect bytes GLTRANS.DAT 139 272 "DISBURS\r\n05-02-2024 \r\nEXPENSE PAYMENTS         \r\nD\r\n 520 \r\n 79.5 \r\nC\r\n 101 \r\n 79.5 \r\nX\r\n 0 \r\n 0 \r\nX\r\n 0 \r\n 0 \r\nX\r\n 0 \r\n 0 \r\nX\r\n 0 \r\n 0 \r\nDISBURS\r\n05-02-2024 \r\nEXPENSE PAYMENTS         \r\nD\r\n 520 \r\n 120 \r\nC\r\n 101 \r\n 120 \r\nX\r\n 0 \r\n 0 \r\nX\r\n 0 \r\n 0 \r\nX\r\n 0 \r\n 0 \r\nX\r\n 0 \r\n 0 \r\n"

# A payment of 0 only beeps: the payment box is emptied, nothing written,
# the pick stays.
select Form62.List2 1
type Form62.Text2 "0\r"
expect log
beep
end
expect text Form62.Text2 ""
expect focus "Form62.List1"
# A payment also saves what the correction row shows; an account not in
# "Gl.dat" moves cash alone, and the transaction names it all the same.
key Form62.Text11 Ctrl+End
type Form62.Text11 "\b\b\b\b\b\b\b\b\b\b\b\b\b\b\bT-1A"
key Form62.Text14 Ctrl+End
type Form62.Text14 "\b\b\b999"
type Form62.Text2 "10\r"
expect bytes Expenses.Dat 85 90 " 2 \r\n 999 \r\nCITY TELEPHONE COMPA\r\nT-1A           \r\n05-01-2024\r\n06-01-2024\r\nsee bill\r\n-10\r\n"
expect bytes GLTRANS.DAT 411 133 "DISBURS\r\n05-02-2024 \r\nEXPENSE PAYMENTS         \r\nD\r\n 999 \r\n 10 \r\nC\r\n 101 \r\n 10 \r\nX\r\n 0 \r\n 0 \r\nX\r\n 0 \r\n 0 \r\nX\r\n 0 \r\n 0 \r\nX\r\n 0 \r\n 0 \r\n"
expect records Gl.dat
1: AccountNumber=[101  ] | Description=[CASH                     ] | AccountType=[A] | MonthBalance=[170] | YearBalance=[170] | SpecialFlag=[C]
2: AccountNumber=[520  ] | Description=[RENT                     ] | AccountType=[X] | MonthBalance=[320] | YearBalance=[320] | SpecialFlag=[ ]
3: AccountNumber=[401  ] | Description=[SALES                    ] | AccountType=[I] | MonthBalance=[0] | YearBalance=[0] | SpecialFlag=[ ]
4: AccountNumber=[530  ] | Description=[TELEPHONE                ] | AccountType=[X] | MonthBalance=[0] | YearBalance=[0] | SpecialFlag=[ ]
end

# A third entry; then Correct gives entry 2 the number 7 (no renumbering).
select Form62.List1 1
type Form62.Text8 "T-2\r06-01-2024\r07-01-2024\r55.5\r55.5"
click Form62.AddEntry
select Form62.List2 1
key Form62.Text3 Ctrl+End
type Form62.Text3 "\b7"
key Form62.Text12 Ctrl+End
type Form62.Text12 "\b\b\b\b\b\b\b\b\b\b\b\b\b\b\b\b\b\b\b\bPHONE CO"
click Form62.CorrectEntry
expect messages
end
expect list Form62.List2
00001   RENT                      R-9               01-01-2024 01-31-2024  00300.00   -00020.00
00007   PHONE CO                  T-1A              05-01-2024 06-01-2024  see bill   -00010.00
00003   TELEPHONE                 T-2               06-01-2024 07-01-2024  00055.50   00055.50
end
expect text Form62.Text3 ""
expect focus "Form62.List1"
# Correct and Delete need a new pick.
click Form62.CorrectEntry
expect messages
Entry Choice Query: No Entry Selected
end
expect focus "Form62.List2"
# Deleting entry 7 at position 2 removes nothing (the number is not its
# position), but the log is renumbered.
select Form62.List2 1
click Form62.DeleteEntry
expect list Form62.List2
00001   RENT                      R-9               01-01-2024 01-31-2024  00300.00   -00020.00
00002   PHONE CO                  T-1A              05-01-2024 06-01-2024  see bill   -00010.00
00003   TELEPHONE                 T-2               06-01-2024 07-01-2024  00055.50   00055.50
end
# Now it goes, and the entry after it becomes 2.
select Form62.List2 1
click Form62.DeleteEntry
expect file Expenses.Dat
 1 
 520 
RENT                
R-9            
01-01-2024
01-31-2024
300
-20
 2 
 530 
TELEPHONE           
T-2            
06-01-2024
07-01-2024
55.5
55.5
end
expect focus "Form62.List1"
# An addition after the deletion is number 3.
select Form62.List1 0
type Form62.Text8 "R-10"
click Form62.AddEntry
expect bytes Expenses.Dat 172 79 " 3 \r\n 520 \r\nRENT                \r\nR-10           \r\n          \r\n          \r\n\r\n\r\n"

# A key typed into the payment box drops the pick for Correct and Delete.
select Form62.List2 2
type Form62.Text2 "5"
click Form62.CorrectEntry
expect messages
Entry Choice Query: No Entry Selected
end
click Form62.DeleteEntry
expect messages
Entry Choice Query: No Entry Selected
end
# ... but the payment still goes to the entry picked.
key Form62.Text2 Enter
expect bytes Expenses.Dat 172 81 " 3 \r\n 520 \r\nRENT                \r\nR-10           \r\n          \r\n          \r\n\r\n-5\r\n"

# The menus, the help page, the Refresh ribbon's hover, and Exit.
expect menus Form62
&Chart of accounts
&Income statement
&Account display
&G/L Monthly transaction journal
&General Ledger data base
&Help
end
menu Form62 "&Chart of accounts"
menu Form62 "&Account display"
menu Form62 "&G/L Monthly transaction journal"
menu Form62 "&General Ledger data base"
menu Form62 "&Income statement"
expect forms
Form62
Form67
Form65
Form66
Form78
Form68
end
menu Form62 "&Help"
expect log
help expensetracker-1110.htm in Corvex8Help
end
hover Form62.RefreshRibbon
expect font Form62.RefreshRibbon "12"
leave Form62.RefreshRibbon
expect font Form62.RefreshRibbon "10"
click Form62.ExitButton
expect forms
Form67
Form65
Form66
Form78
Form68
end
