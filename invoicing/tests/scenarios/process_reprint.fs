# On the two recall roads Print / Process prints the invoice again from its
# image and writes nothing but the emptied hand-over files and
# "Custpick.DAT". The recall screen and the customer's open items are
# stood in for by their flags.
include ../fixtures/process_folder.fsi
include ../fixtures/acme_header.fsi
include ../fixtures/four_widgets_lines.fsi
set NewInvoiceFlag "Y"
set ItemsEnteredFlag "YES"
start
show Form8
type Form8.Text18 "NET 30, PAID"
click Form8.ApplySalesTax
type Form8.Text8 "7\r"
click Form8.PrintandProcess
expect messages
end

# Recalled for a reprint: order entry shows the processed invoice.
set ReprintFromRecall "Y"
set ProcessedInvoiceShown "Y"
set SavedInvoiceFileName "1050.inv"
show Form8
expect text Form8.Text7 "1050"
expect text Form8.Text70 "60.00"
click Form8.PrintandProcess
expect messages
end
expect forms "Form1"
# The image read value by value: the title at 30, the totals labels at 62
# with their amounts at 77, the notes split at their comma.
expect job


                             *****  INVOICE  *****



BRIGHT TOOLS INC                                         DATE: 03-15-2024
12 MILL ROAD                                       INVOICE # :  1050
SPRINGFIELD IL 62701
555-0100                                              P.O. # :
================================================================================================
CUSTOMER:                         SHIP TO:                      DELIVERY: UPS
ACME SUPPLY                       ACME WAREHOUSE                SALESMAN: JD
1 MAIN ST                         9 DOCK RD
SUITE 5
DAYTON                            DAYTON
OH                                OH
45402                             45403
================================================================================================
TERMS: NET 30
================================================================================================
QUANT:    DESCRIPTION:                 PRODUCT:               SKU         COST:      EXTENSION:
------    -------------------------    ---------------   ---------------  ------     ----------
4        WIDGET                        W100              SKU-W100         12.50      50.00



























NET 30
PAID
================================================================================================
PRODUCT WEIGHT= 6.    POUNDS
================================================================================================

                                                             SUBTOTAL:      50.00
                                                             SALES TAX:     3.00
                                                             SHIPPING:      7.00
RECEIVED IN GOOD ORDER BY: ----------------------X                          TOTAL NET DUE: 60.00

end
expect log
caps on
print *****  INVOICE  ***** (1 page)
print *****  INVOICE  ***** (1 page)
end
expect bytes importit.dat ""
expect bytes inptcust.dat ""
expect file Custpick.DAT
 1 
end
expect file INVSEQEN.DAT "1051"
expect file INVOICE.DAT
 1050
03-15-2024
ACME SUPPLY              
60.00
JD
end
expect bytes Item.dat 70 6
46    
end
expect records Gl.dat
1: AccountNumber=[101  ] | Description=[CASH                     ] | AccountType=[A] | MonthBalance=[0] | YearBalance=[0] | SpecialFlag=[C]
2: AccountNumber=[110  ] | Description=[ACCOUNTS RECEIVABLE      ] | AccountType=[A] | MonthBalance=[60] | YearBalance=[60] | SpecialFlag=[ ]
3: AccountNumber=[213  ] | Description=[SALES TAX PAYABLE        ] | AccountType=[L] | MonthBalance=[3] | YearBalance=[3] | SpecialFlag=[ ]
4: AccountNumber=[401  ] | Description=[SALES                    ] | AccountType=[I] | MonthBalance=[50] | YearBalance=[50] | SpecialFlag=[ ]
5: AccountNumber=[402  ] | Description=[SHIPPING INCOME          ] | AccountType=[I] | MonthBalance=[7] | YearBalance=[7] | SpecialFlag=[ ]
6: AccountNumber=[511  ] | Description=[DISCOUNTS ALLOWED        ] | AccountType=[X] | MonthBalance=[0] | YearBalance=[0] | SpecialFlag=[ ]
end

# From the customer's open items, the image gone: refused, nothing
# printed, the road's flags cleared; the step ends as after a reprint.
remove invimgs/1050.inv
set ReprintFromCustomerAr "Y"
set ProcessedInvoiceShown "Y"
set SavedInvoiceFileName "1050.inv"
show Form8
click Form8.PrintandProcess
expect messages "Invoice Query: Invoice Not Found"
expect forms "Form1"
expect jobs "2"
expect folder "."
