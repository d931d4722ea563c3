# The balance sheet: the year balances of the asset accounts, then of the
# liability and capital accounts mixed in file order, each side with its
# total. Every asset account whose description begins "INVENTORY" shows the
# whole stock value of the item file (so the asset total holds it twice
# here); "Inventory in transit" keeps its own balance. Item.dat: 10 BOLTS at
# 2.50, 3 NUTS at 4, and a free slot whose texts still count (1 at 2): 39.
today 12-17-2026
bytes Item.dat "BOLT           BOLTS                           2.50                   10                                                                                                                                                                                            NUT            NUTS                            4                      3                                                                                                                                                                                                            OPEN                            2                      1                                                                                                                                                                                             "
bytes Gl.dat "101  CASH CHECKING            A\x00\x00\xC8B\x00\x00zCC130  INVENTORY                A\x00\x00\x00\x00\x00\x00@A 210  ACCOUNTS PAYABLE         L\x00\x00 B\x00\x00 B 135  INVENTORY RESERVE        A\x00\x00\x00\x00\x00\x00\xA0@ 140  Inventory in transit     A\x00\x00\x00\x00\x00\x00\x00A 150  PREPAID                  A\x00\x00\x00\x00\x00\x00@\xC1 301  RETAINED EARNINGS        P\x00\x00\x00\x00\x00@\x9CER220  BANK LOAN                L\x00\x00\x00\x00\x00\x00zD 401  SALES                    I\x00\x00HD\x00\x00HD "
start bare
show Form69
expect formcaption Form69 "G/L Balance Sheet"
hover cmdScreen
expect font cmdScreen "10 bold"
leave cmdScreen
expect font cmdScreen "10"
click cmdPrint
expect log
print GENERAL LEDGER BALANCE SHEET FOR 12-17-2026 (1 page)
end
expect job


                    GENERAL LEDGER BALANCE SHEET FOR 12-17-2026

--------------------------------------------------------------------------

                                         Balances               Totals

Assets

     CASH CHECKING                     000250.00
     INVENTORY                         000039.00
     INVENTORY RESERVE                 000039.00
     Inventory in transit              000008.00
     PREPAID                           -000012.00

 Total Assets                                                 000324.00
                                                              ==========
Liabilities & Capital

     ACCOUNTS PAYABLE                  000040.00
     RETAINED EARNINGS                 005000.00
     BANK LOAN                         001000.00

 Total Liabilities & Capital                                  006040.00
                                                              ==========
end
# On screen: no title, heading or blank lines; each press appends a sheet.
click cmdScreen
click cmdScreen
expect list List1
Assets
     CASH CHECKING                     000250.00
     INVENTORY                         000039.00
     INVENTORY RESERVE                 000039.00
     Inventory in transit              000008.00
     PREPAID                           -000012.00
 Total Assets                                                 000324.00
                                                              ==========  
Liabilities & Capital
     ACCOUNTS PAYABLE                  000040.00
     RETAINED EARNINGS                 005000.00
     BANK LOAN                         001000.00
 Total Liabilities & Capital                                  006040.00
                                                              ==========  
Assets
     CASH CHECKING                     000250.00
     INVENTORY                         000039.00
     INVENTORY RESERVE                 000039.00
     Inventory in transit              000008.00
     PREPAID                           -000012.00
 Total Assets                                                 000324.00
                                                              ==========  
Liabilities & Capital
     ACCOUNTS PAYABLE                  000040.00
     RETAINED EARNINGS                 005000.00
     BANK LOAN                         001000.00
 Total Liabilities & Capital                                  006040.00
                                                              ==========  
end
# The report writes nothing.
expect bytes Gl.dat "101  CASH CHECKING            A\x00\x00\xC8B\x00\x00zCC130  INVENTORY                A\x00\x00\x00\x00\x00\x00@A 210  ACCOUNTS PAYABLE         L\x00\x00 B\x00\x00 B 135  INVENTORY RESERVE        A\x00\x00\x00\x00\x00\x00\xA0@ 140  Inventory in transit     A\x00\x00\x00\x00\x00\x00\x00A 150  PREPAID                  A\x00\x00\x00\x00\x00\x00@\xC1 301  RETAINED EARNINGS        P\x00\x00\x00\x00\x00@\x9CER220  BANK LOAN                L\x00\x00\x00\x00\x00\x00zD 401  SALES                    I\x00\x00HD\x00\x00HD "
expect bytes Item.dat "BOLT           BOLTS                           2.50                   10                                                                                                                                                                                            NUT            NUTS                            4                      3                                                                                                                                                                                                            OPEN                            2                      1                                                                                                                                                                                             "

# Without items or accounts: the headings and two totals of 000000.00.
remove Item.dat
bytes Gl.dat ""
click cmdPrint
expect job


                    GENERAL LEDGER BALANCE SHEET FOR 12-17-2026

--------------------------------------------------------------------------

                                         Balances               Totals

Assets


 Total Assets                                                 000000.00
                                                              ==========
Liabilities & Capital


 Total Liabilities & Capital                                  000000.00
                                                              ==========
end
expect exists Item.dat "no"
expect messages
end
menu Form69 "&Help"
expect log
print GENERAL LEDGER BALANCE SHEET FOR 12-17-2026 (1 page)
help balancesheet-1016.htm in Corvex8Help
end
click ExitButton
expect forms
end
