# Customer balances when a customer's open-item file is missing: every
# customer has one, so it is bad data: the message "Bad OR Missing Data for
# Above Customer", the customer neither listed nor totalled, and the run
# goes on to its end, on paper and on the screen.
include ../fixtures/ar_reports_folder.fsi
remove actsrec/2.mon
start bare
show Form43
click Form43.cmdPrint
expect messages
File Status Query: Bad OR Missing Data for Above Customer (Click OK Twice)
end
expect grep "0000" job
00001         HARBOR SUPPLY                PORTVILLE                       555-0101           000158.00
end
expect tail 1 job "                                                                                 TOTAL DUE = 000158.00"
expect tail 2 log
error actsrec/2.mon: is missing
print PRINT-OUT OF CUSTOMER BALANCES AS OF 05-18-2026 (1 page)
end
click Form43.cmdScreen
expect messages
File Status Query: Bad OR Missing Data for Above Customer (Click OK Twice)
end
expect list Form43.List1
00001       HARBOR SUPPLY              PORTVILLE                      158.00                                                      
end
expect text Form43.Text1 "158.00"
expect exists actsrec/2.mon "no"
