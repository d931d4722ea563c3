# The chart of accounts: each press sorts "Gl.dat" into account-number text
# order (whole records, byte for byte), then prints the chart or appends it
# to the list. In file order: 401 SALES 10/20, 101 CASH 5/6 flagged C,
# 210 LOANS 1/2, 50 POSTAGE and 5 FEES.
today 12-17-2026
bytes Gl.dat "401  SALES                    I\x00\x00 A\x00\x00\xA0A 101  CASH                     A\x00\x00\xA0@\x00\x00\xC0@C210  LOANS                    L\x00\x00\x80?\x00\x00\x00@ 50   POSTAGE                  X\x00\x00\x00\x00\x00\x00\x00\x00 5    FEES                     X\x00\x00\x00\x00\x00\x00\x00\x00 "
start bare
show Form67
expect formcaption Form67 "G/L Chart of Accounts"
# Showing the screen changes nothing.
expect bytes Gl.dat "401  SALES                    I\x00\x00 A\x00\x00\xA0A 101  CASH                     A\x00\x00\xA0@\x00\x00\xC0@C210  LOANS                    L\x00\x00\x80?\x00\x00\x00@ 50   POSTAGE                  X\x00\x00\x00\x00\x00\x00\x00\x00 5    FEES                     X\x00\x00\x00\x00\x00\x00\x00\x00 "

# Print: the file becomes 101, 210, 401, 5, 50, each record unchanged.
hover cmdPrint
expect font cmdPrint "10 bold"
leave cmdPrint
expect font cmdPrint "10"
click cmdPrint
expect bytes Gl.dat "101  CASH                     A\x00\x00\xA0@\x00\x00\xC0@C210  LOANS                    L\x00\x00\x80?\x00\x00\x00@ 401  SALES                    I\x00\x00 A\x00\x00\xA0A 5    FEES                     X\x00\x00\x00\x00\x00\x00\x00\x00 50   POSTAGE                  X\x00\x00\x00\x00\x00\x00\x00\x00 "
expect records Gl.dat
1: AccountNumber=[101  ] | Description=[CASH                     ] | AccountType=[A] | MonthBalance=[5] | YearBalance=[6] | SpecialFlag=[C]
2: AccountNumber=[210  ] | Description=[LOANS                    ] | AccountType=[L] | MonthBalance=[1] | YearBalance=[2] | SpecialFlag=[ ]
3: AccountNumber=[401  ] | Description=[SALES                    ] | AccountType=[I] | MonthBalance=[10] | YearBalance=[20] | SpecialFlag=[ ]
4: AccountNumber=[5    ] | Description=[FEES                     ] | AccountType=[X] | MonthBalance=[0] | YearBalance=[0] | SpecialFlag=[ ]
5: AccountNumber=[50   ] | Description=[POSTAGE                  ] | AccountType=[X] | MonthBalance=[0] | YearBalance=[0] | SpecialFlag=[ ]
end
expect log
print GENERAL LEDGER CHART OF ACCOUNTS FOR 12-17-2026 (1 page)
end
expect job


                  GENERAL LEDGER CHART OF ACCOUNTS FOR 12-17-2026

------------------------------------------------------------------------------------

                             ASSETS
                             ------
     101                 CASH

                             LIABILITIES
                             -----------
     210                 LOANS

                             EQUITY
                             ------

                             INCOME
                             ------
     401                 SALES

                             EXPENSES
                             --------
     5                   FEES
     50                  POSTAGE
end

# On screen: the groups without title, rule or blank lines; each press
# appends a further chart below the first.
click cmdScreen
click cmdScreen
expect list List1
                             ASSETS
                             ------
     101                 CASH                     
                             LIABILITIES
                             -----------
     210                 LOANS                    
                             EQUITY
                             ------
                             INCOME
                             ------
     401                 SALES                    
                             EXPENSES
                             --------
     5                   FEES                     
     50                  POSTAGE                  
                             ASSETS
                             ------
     101                 CASH                     
                             LIABILITIES
                             -----------
     210                 LOANS                    
                             EQUITY
                             ------
                             INCOME
                             ------
     401                 SALES                    
                             EXPENSES
                             --------
     5                   FEES                     
     50                  POSTAGE                  
end
expect jobs "1"

# An account of another type keeps its place in the file but is listed in
# no group; an account added later goes to its place at the next press.
unload Form67
bytes Gl.dat "101  CASH                     A\x00\x00\xA0@\x00\x00\xC0@C11   SAVINGS                  a\x00\x00\x00\x00\x00\x00\x00\x00 1010 PETTY CASH               A\x00\x00\x00\x00\x00\x00\x00\x00 "
show Form67
expect list List1
end
click cmdScreen
expect list List1
                             ASSETS
                             ------
     101                 CASH                     
     1010                PETTY CASH               
                             LIABILITIES
                             -----------
                             EQUITY
                             ------
                             INCOME
                             ------
                             EXPENSES
                             --------
end
expect records Gl.dat
1: AccountNumber=[101  ] | Description=[CASH                     ] | AccountType=[A] | MonthBalance=[5] | YearBalance=[6] | SpecialFlag=[C]
2: AccountNumber=[1010 ] | Description=[PETTY CASH               ] | AccountType=[A] | MonthBalance=[0] | YearBalance=[0] | SpecialFlag=[ ]
3: AccountNumber=[11   ] | Description=[SAVINGS                  ] | AccountType=[a] | MonthBalance=[0] | YearBalance=[0] | SpecialFlag=[ ]
end

# An empty account file prints the headings alone and stays empty.
bytes Gl.dat ""
click cmdPrint
expect job


                  GENERAL LEDGER CHART OF ACCOUNTS FOR 12-17-2026

------------------------------------------------------------------------------------

                             ASSETS
                             ------

                             LIABILITIES
                             -----------

                             EQUITY
                             ------

                             INCOME
                             ------

                             EXPENSES
                             --------
end
expect bytes Gl.dat ""

# The help page, and the way out.
menu Form67 "&Help"
expect log
print GENERAL LEDGER CHART OF ACCOUNTS FOR 12-17-2026 (1 page)
help chartofaccounts-1026.htm in Corvex8Help
end
expect folder "."
click ExitButton
expect forms
end
expect messages
end
