# A processed World invoice recalled from the customer's open items: the
# pick by letter, the open item clicked, order entry on the processed
# invoice; Print / Process prints it again from its image as order entry's
# reprint does (totals at 62) and writes nothing but the emptied hand-over
# files and "Custpick.DAT"; the pick and the open items close.
include ../fixtures/process_folder.fsi
# Invoice 2041: D45, two at no rate, shipping 4: 54.00, processed.
click Form8.EnterItems
type Form22.Text20 "d45\r"
type Form22.Text11 "2\r"
focus Form22.Text16
click Form22.vaBtn2
type Form8.Text8 "4\r"
click Form8.PrintandProcess
expect messages
end
expect jobs "1"
expect file Custpick.DAT
 1 
end
# The pick by letter H and the customer's open item.
bytes importit.dat "LINES\r\n"
show Form20
type Form20.Text25 "h"
select Form20.List1 0
expect forms
Form1
Form20
Form46
end
expect list Form46.List2
02041  10-14-2026  000000    000000    0054.00   0054.00                                                                                                        
end
select Form46.List2 0
expect forms
Form1
Form8
end
expect text Form8.Text7 "2041"
expect text Form8.Text70 "54.00"
# The reprint.
click Form8.PrintandProcess
expect messages
end
expect forms "Form1"
expect jobs "2"
expect job


                             *****  INVOICE  *****



LIFFEY IMPORTS LTD                                       DATE: 10-14-2026
4 DOCK ROAD                                        INVOICE # :  2041
DUBLIN 1
+353 1 555 0100                                       P.O. # :
================================================================================================
CUSTOMER:                         SHIP TO:                      DELIVERY: COURIER
HARBOUR LINE TRADING              HARBOUR LINE TRADING          SALESMAN: MK
14 QUAY STREET                    14 QUAY STREET
UNIT 3                            UNIT 3
CORK                              CORK
CO CORK                           CO CORK
T12 X8YZ                          T12 X8YZ
================================================================================================
TERMS: NET 30
================================================================================================
QUANT:    DESCRIPTION:                 PRODUCT:               SKU         COST:      EXTENSION:
------    -------------------------    ---------------   ---------------  ------     ----------
2        DRILL BIT SET                 D45                                25.00      50.00




























================================================================================================
PRODUCT WEIGHT= 3.    POUNDS
================================================================================================

                                                             SUBTOTAL:      50.00
                                                             SHIPPING:      4.00
RECEIVED IN GOOD ORDER BY: ----------------------X                          TOTAL NET DUE: 54.00

end
expect bytes importit.dat ""
expect bytes inptcust.dat ""
expect file Custpick.DAT
 1 
end
expect file INVSEQENI01.DAT "2042"
expect file actsrecI01/1.mon
10-14-2026
2041
 0 
 0 
 54 
 54 
          
 0 
                         
end
