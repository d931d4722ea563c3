# The invoice transaction list on hand-written lists: invoice 123 with a
# balance of 45.5, a credit that lowers the total, a missing list.
today 03-15-2024
file INVOICE.DAT
123
03-15-2024
ACME SUPPLY
45.5
JD
 1051
03-16-2024
"SMITH, JOHN"
-10.25
KL
end
start bare
show Form30
expect list Form30.List1
00123      03-15-2024           ACME SUPPLY                        000045.50                                                                                    
01051      03-16-2024           SMITH, JOHN                        -000010.25                                                                                   
end
expect text Form30.Text1 "000035.25"
mousedown Form30.cmdPrint
expect job

                        LIST OF INVOICES AS OF 03-15-2024

 Invoice    Date                  Name                                 Total

 123       03-15-2024            ACME SUPPLY                          45.50
 1051      03-16-2024            SMITH, JOHN                          -10.25

                                                           TOTAL   =  35.25
end
unload Form30

# No list at all: no rows, a zero total, a printout of headings and .00.
remove INVOICE.DAT
show Form30
expect list Form30.List1
end
expect text Form30.Text1 "000000.00"
mousedown Form30.cmdPrint
expect job

                        LIST OF INVOICES AS OF 03-15-2024

 Invoice    Date                  Name                                 Total


                                                           TOTAL   =  .00
end
expect exists INVOICE.DAT "no"
expect messages
end
