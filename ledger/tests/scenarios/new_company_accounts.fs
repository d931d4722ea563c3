# A new data folder gets the seventeen built-in accounts at the first start,
# so a new company can post at once; an existing account file is never
# touched. The World program lays down its own file.
today 12-17-2026
start
expect records Gl.dat
1: AccountNumber=[101  ] | Description=[CASH CHECKING            ] | AccountType=[A] | MonthBalance=[0] | YearBalance=[0] | SpecialFlag=[C]
2: AccountNumber=[109  ] | Description=[PREPAID DEPOSITS         ] | AccountType=[A] | MonthBalance=[0] | YearBalance=[0] | SpecialFlag=[ ]
3: AccountNumber=[110  ] | Description=[ACCOUNTS RECEIVABLE      ] | AccountType=[A] | MonthBalance=[0] | YearBalance=[0] | SpecialFlag=[ ]
4: AccountNumber=[130  ] | Description=[INVENTORY                ] | AccountType=[A] | MonthBalance=[0] | YearBalance=[0] | SpecialFlag=[ ]
5: AccountNumber=[210  ] | Description=[ACCOUNTS PAYABLE         ] | AccountType=[L] | MonthBalance=[0] | YearBalance=[0] | SpecialFlag=[ ]
6: AccountNumber=[211  ] | Description=[PAYROLL TAXES PAYABLE    ] | AccountType=[L] | MonthBalance=[0] | YearBalance=[0] | SpecialFlag=[ ]
7: AccountNumber=[212  ] | Description=[OTHER DEDUCTIONS PAYABLE ] | AccountType=[L] | MonthBalance=[0] | YearBalance=[0] | SpecialFlag=[ ]
8: AccountNumber=[213  ] | Description=[SALES TAXES PAYABLE      ] | AccountType=[L] | MonthBalance=[0] | YearBalance=[0] | SpecialFlag=[ ]
9: AccountNumber=[301  ] | Description=[RETAINED EARNINGS        ] | AccountType=[P] | MonthBalance=[0] | YearBalance=[0] | SpecialFlag=[R]
10: AccountNumber=[302  ] | Description=[CURRENT EARNINGS         ] | AccountType=[P] | MonthBalance=[0] | YearBalance=[0] | SpecialFlag=[E]
11: AccountNumber=[401  ] | Description=[SALES OR INCOME          ] | AccountType=[I] | MonthBalance=[0] | YearBalance=[0] | SpecialFlag=[ ]
12: AccountNumber=[402  ] | Description=[SHIPPING AND HANDLING    ] | AccountType=[I] | MonthBalance=[0] | YearBalance=[0] | SpecialFlag=[ ]
13: AccountNumber=[409  ] | Description=[DISCOUNTS GIVEN          ] | AccountType=[I] | MonthBalance=[0] | YearBalance=[0] | SpecialFlag=[ ]
14: AccountNumber=[410  ] | Description=[INVENTORY PURCHASES      ] | AccountType=[I] | MonthBalance=[0] | YearBalance=[0] | SpecialFlag=[ ]
15: AccountNumber=[420  ] | Description=[FREIGHT IN               ] | AccountType=[I] | MonthBalance=[0] | YearBalance=[0] | SpecialFlag=[ ]
16: AccountNumber=[510  ] | Description=[WAGES EXPENSE            ] | AccountType=[X] | MonthBalance=[0] | YearBalance=[0] | SpecialFlag=[ ]
17: AccountNumber=[511  ] | Description=[DISCOUNTS TAKEN          ] | AccountType=[X] | MonthBalance=[0] | YearBalance=[0] | SpecialFlag=[ ]
end

# The main menu opens the account screen; a built-in number is in use.
menu Form1 "&Databases" "General ledger accounts"
tab Form78.SSTab1 1
type Form78.Text1 "510\rsalaries\rx"
click Form78.SaveButton
expect messages
Account number Query: ACCOUNT ALREADY IN USE
end
expect exists Gl.dat "yes"
menu Form1 "&Accounting" "&General ledger" "Account display"
type Form65.Text1 "213\r"
expect text Form65.Text2 "SALES TAXES PAYABLE      "
expect text Form65.Text4 ".00"

# A later start leaves the file as it is, however it is spelt.
remove Gl.dat
bytes GL.DAT ""
start
expect exists Gl.dat "yes"
expect bytes GL.DAT ""

# The World program: its own account file beside the USA one, the same
# seventeen accounts, which its screens read.
program world
start
expect exists GlI01.dat "yes"
show Form65
type Form65.Text1 "511\r"
expect text Form65.Text2 "DISCOUNTS TAKEN          "
expect text Form65.Text3 ".00"
show Form67
click Form67.cmdScreen
expect list Form67.List1
                             ASSETS
                             ------
     101                 CASH CHECKING            
     109                 PREPAID DEPOSITS         
     110                 ACCOUNTS RECEIVABLE      
     130                 INVENTORY                
                             LIABILITIES
                             -----------
     210                 ACCOUNTS PAYABLE         
     211                 PAYROLL TAXES PAYABLE    
     212                 OTHER DEDUCTIONS PAYABLE 
     213                 SALES TAXES PAYABLE      
                             EQUITY
                             ------
     301                 RETAINED EARNINGS        
     302                 CURRENT EARNINGS         
                             INCOME
                             ------
     401                 SALES OR INCOME          
     402                 SHIPPING AND HANDLING    
     409                 DISCOUNTS GIVEN          
     410                 INVENTORY PURCHASES      
     420                 FREIGHT IN               
                             EXPENSES
                             --------
     510                 WAGES EXPENSE            
     511                 DISCOUNTS TAKEN          
end
expect bytes GL.DAT ""
expect messages
end
