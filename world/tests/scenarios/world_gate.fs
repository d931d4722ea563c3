# The World Main Gate: the USA gate with its own caption, an Accounting list
# without the payroll rows (each row filled out to 30), no entry that starts
# a program, the help page "indexI01.htm", and a way back that rewrites the
# World run options alone.
program world
today 11-05-2026
file NewDirs.Dat
N
end
bytes SYSRUNI01.DAT " 1 \r\nY\r\nY\r\nY\r\n"
bytes SYSRUN.DAT " 1 \r\nY\r\nN\r\nY\r\n"
start
expect forms
Form99
end
expect formcaption Form99 "Moonport-World-Main Gate"
advance 12000
print log
# Accounting: 27 rows of 30 characters, the last "  Run tracker".
click Form99.SSRibbon3
expect list Form99.List1
ACCOUNTS RECEIVABLE           
  Payments                    
  A/R Screen statements       
  Print statements            
  Customer balances           
  Fix entered invoices        
  A/R Ledger                  
  Daily payment data          
  Delete daily payment file   
ACCOUNTS PAYABLE              
  A/P Payments                
  Screen statements/Due dates 
  Vendor balances             
  Print cost exceptions       
  A/P Ledger                  
GENERAL LEDGER                
  Cash disbursements          
  Cash receipts               
  General journal             
  Chart of accounts           
  Account display             
  Income statement            
  Balance sheet               
  Monthly transaction journal 
  Manually adjust GL balances 
EXPENSE TRACKER               
  Run tracker                 
end
expect count grep "ayroll" list Form99.List1 "0"
expect log
sound SBSNPWDG.WAV
end
# "  Run tracker": the expense tracker, and no program started.
select Form99.List1 26
expect log
sound COMPLETE.WAV
end
expect forms
Form99
Form62
end
unload Form62
# Recall invoices from the Reports list and from the Sell items list: once each.
click Form99.SSRibbon2
select Form99.List1 8
expect list Form99.List1
ITEM SALES AND INFO                     
  Items list                            
  Item price list                       
  Item search/low stock                 
  Sales and inventory                   
  24 Month sales history                
  Adjustments to inventory              
  Item sales ranking                    
  Recall invoices                       
CUSTOMER SALES AND INFO                 
  Customer list                         
  Customer sorts                        
  Item and total sales money            
  Monthly customer sales money          
  Item sales count                      
  Ranking of items sold                 
  Print SKU's, SSP's, & Price excep.    
  No buy report                         
VENDOR SALES AND INFO                   
  Vendor list                           
  Print PO deposits                     
  Item purchase cost                    
  Display/Print item cost excep.        
INVOICE TRANSACTIONS                    
  Invoice transactions                  
SALESMAN REPORT                         
  Super Moonport Salesman Report        
end
expect forms
Form99
Form28
end
unload Form28
click Form99.SSRibbon5
select Form99.List1 2
expect forms
Form99
Form28
end
unload Form28
print log
# Databases rows are filled out to 20, Processing rows to 50.
click Form99.SSRibbon7
expect list Form99.List1
CUSTOMERS           
ITEMS               
VENDORS             
GENERAL LEDGER      
STOCK BENCH         
end
click Form99.SSRibbon8
expect tail 1 list Form99.List1 "G/L PROCESSING                                    "
print log
# The help ball opens the World help page in the current folder.
mousedown Form99.SSRibbon6
expect grep "help" log "help indexI01.htm in ."
# The way back: "SYSRUNI01.DAT" value 3 "N", "SYSRUN.DAT" as it was.
click Form99.RefreshRibbon
expect bytes SYSRUNI01.DAT " 1 \r\nY\r\nN\r\nY\r\n"
expect bytes SYSRUN.DAT " 1 \r\nY\r\nN\r\nY\r\n"
expect log
sound LASER.WAV
caps on
end
expect forms
Form1
end
expect formcaption Form1 "Corvex8-World-MAIN MENU"
