# The profit and loss statement: the income accounts (inventory purchases
# and freight in, in capitals, in parentheses and subtracted), the expense
# accounts, their totals and the net income, for the month and the year.
# Accounts with both balances 0 and accounts of other types are not listed.
today 03-15-2024
include ../fixtures/statement_accounts.fsi
start bare
show Form68
expect formcaption Form68 "G/L Profit and Loss Statement"

# Printed: the year amounts of the account lines and of the expense total
# start in column 63, those of the revenue total and the net in column 62.
hover cmdPrint
expect font cmdPrint "10 bold"
leave cmdPrint
expect font cmdPrint "10"
click cmdPrint
expect log
print GENERAL LEDGER PROFIT AND LOSS STATEMENT FOR 03-15-2024 (1 page)
end
expect job


               GENERAL LEDGER PROFIT AND LOSS STATEMENT FOR 03-15-2024

                                     MONTH TO DATE            YEAR TO DATE
------------------------------------------------------------------------------------

Income
     SALES                            000800.00               000800.00
    (INVENTORY PURCHASES)             000200.00               000200.00
    (FREIGHT IN)                      000050.00               000075.00
     Freight In                       000010.00               000010.00
                                      ----------              ----------
Total Revenue                         000560.00              000535.00

Expenses
     WAGES                            000300.00               000300.00
     DISCOUNTS TAKEN                  000000.00               000040.00
                                      ----------              ----------
Total Expenses                        000300.00               000340.00

                                      ----------              ----------
Net Income (Loss)                     000260.00              000195.00
                                      ==========              ==========
end

# On screen: no title, heading or dashed rule, one blank more between the
# columns, every row 160 characters; each press appends a further copy with
# the same totals.
click cmdScreen
click cmdScreen
expect list List1
Income                                                                                                                                                          
     SALES                            000800.00                000800.00                                                                                        
    (INVENTORY PURCHASES)             000200.00                000200.00                                                                                        
    (FREIGHT IN)                      000050.00                000075.00                                                                                        
     Freight In                       000010.00                000010.00                                                                                        
                                      ----------               ----------                                                                                       
Total Revenue                         000560.00               000535.00                                                                                         
                                                                                                                                                                
Expenses                                                                                                                                                        
     WAGES                            000300.00                000300.00                                                                                        
     DISCOUNTS TAKEN                  000000.00                000040.00                                                                                        
                                      ----------               ----------                                                                                       
Total Expenses                        000300.00                000340.00                                                                                        
                                                                                                                                                                
                                      ----------               ----------                                                                                       
Net Income (Loss)                     000260.00               000195.00                                                                                         
                                      ==========               ==========                                                                                       
Income                                                                                                                                                          
     SALES                            000800.00                000800.00                                                                                        
    (INVENTORY PURCHASES)             000200.00                000200.00                                                                                        
    (FREIGHT IN)                      000050.00                000075.00                                                                                        
     Freight In                       000010.00                000010.00                                                                                        
                                      ----------               ----------                                                                                       
Total Revenue                         000560.00               000535.00                                                                                         
                                                                                                                                                                
Expenses                                                                                                                                                        
     WAGES                            000300.00                000300.00                                                                                        
     DISCOUNTS TAKEN                  000000.00                000040.00                                                                                        
                                      ----------               ----------                                                                                       
Total Expenses                        000300.00                000340.00                                                                                        
                                                                                                                                                                
                                      ----------               ----------                                                                                       
Net Income (Loss)                     000260.00               000195.00                                                                                         
                                      ==========               ==========                                                                                       
end

# More expenses than revenue: the net carries a minus sign and the year
# amount after it moves one column right. The wages are set by hand.
show Form42
type Form42.Text22 "510\r"
key Form42.Text5 Ctrl+End
type Form42.Text5 "\b\b\b\b\b\b1000\r"
key Form42.Text6 Ctrl+End
type Form42.Text6 "\b\b\b\b\b\b1000"
click Form42.SaveButton
unload Form42
unload Form68
show Form68
click cmdScreen
expect list List1
Income                                                                                                                                                          
     SALES                            000800.00                000800.00                                                                                        
    (INVENTORY PURCHASES)             000200.00                000200.00                                                                                        
    (FREIGHT IN)                      000050.00                000075.00                                                                                        
     Freight In                       000010.00                000010.00                                                                                        
                                      ----------               ----------                                                                                       
Total Revenue                         000560.00               000535.00                                                                                         
                                                                                                                                                                
Expenses                                                                                                                                                        
     WAGES                            001000.00                001000.00                                                                                        
     DISCOUNTS TAKEN                  000000.00                000040.00                                                                                        
                                      ----------               ----------                                                                                       
Total Expenses                        001000.00                001040.00                                                                                        
                                                                                                                                                                
                                      ----------               ----------                                                                                       
Net Income (Loss)                     -000440.00               -000505.00                                                                                       
                                      ==========               ==========                                                                                       
end
expect messages
end
menu Form68 "&Help"
expect log
help incomestate-1048.htm in Corvex8Help
end
click ExitButton
expect forms
end
