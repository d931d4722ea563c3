# Print / Process of a World invoice from the customer pick's hand-over to
# the closed screens: three lines with their taxes (13.5 %, 23 %, none),
# shipping, a 10 % discount, 50 tendered and two copies; every file the
# step touches on the World files, the USA files left as they were.
include ../fixtures/process_folder.fsi
# The item pages: each line's rate chosen from its list; Done hands order
# entry the net subtotal and the summed line taxes.
click Form8.EnterItems
type Form22.Text20 "b200\r"
type Form22.Text11 "6\r"
select Form22.List1 2
type Form22.Text1 "c310\r"
type Form22.Text5 "8\r"
select Form22.List2 3
type Form22.Text6 "d45\r"
type Form22.Text15 "2\r"
focus Form22.Text16
click Form22.vaBtn2
expect text Form8.Text68 "177.60"
expect text Form8.Text5 "26.95"
expect text Form8.Text70 "204.55"
# The notes, shipping, a discount of 10 percent taken from 220.00 (22.00),
# 50 tendered, two copies.
type Form8.Text18 "PALLET 2"
type Form8.Text8 "15.45\r"
expect text Form8.Text70 "220.00"
type Form8.Text1 "10"
click Form8.ApplyDiscount
expect text Form8.Text70 "198.00"
type Form8.Text69 "50\r"
expect text Form8.Text70 "148.00"
key Form8.Text16 Ctrl+End
type Form8.Text16 "\b2"
expect focus Form8 "Form8.Text16"

click Form8.PrintandProcess
expect messages
end
expect forms "Form1"
expect log
caps on
beep
beep
print *****  INVOICE  ***** (2 pages)
end
# One job of two pages: the World headings, address lines 3 to 5 in rows
# 17 to 19 under the box and beside it, the lines with their taxes, the
# net subtotal, the summed taxes and the discount amount.
expect job


                        *****  INVOICE  *****
                                         Powered by Corvex8 Accounting Software
                                                email: support@example.com


LIFFEY IMPORTS LTD                                                   DATE: 10-14-2026
4 DOCK ROAD                                                    INVOICE # :  2041
DUBLIN 1
+353 1 555 0100                                                   P.O. # :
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

QUANT:   DESCRIPTION:                  PRODUCT:               SKU         COST:      EXTENSION:
------   -------------------------     ---------------   ---------------  ------     ----------
6        BRASS HINGE                   B200              BH-200           4.20       28.60
8        COPPER PIPE 1M                C310              CP-310           12.80      125.95
2        DRILL BIT SET                 D45                                25.00      50.00

























                     PALLET 2



================================================================================================
PRODUCT WEIGHT= 30.    POUNDS
================================================================================================

                                                                  SUBTOTAL:      177.60
                                                                  SALES TAX:     26.95
                                                                  SHIPPING:      15.45
                                                                  DISCOUNT:      22.00
                                                                  AMT. TEND:     50.00
                                                                                 =========
RECEIVED IN GOOD ORDER BY: ----------------------------X          TOTAL NET DUE: 148.00
<<page 2>>


                        *****  INVOICE  *****
                                         Powered by Corvex8 Accounting Software
                                                email: support@example.com


LIFFEY IMPORTS LTD                                                   DATE: 10-14-2026
4 DOCK ROAD                                                    INVOICE # :  2041
DUBLIN 1
+353 1 555 0100                                                   P.O. # :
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

QUANT:   DESCRIPTION:                  PRODUCT:               SKU         COST:      EXTENSION:
------   -------------------------     ---------------   ---------------  ------     ----------
6        BRASS HINGE                   B200              BH-200           4.20       28.60
8        COPPER PIPE 1M                C310              CP-310           12.80      125.95
2        DRILL BIT SET                 D45                                25.00      50.00

























                     PALLET 2



================================================================================================
PRODUCT WEIGHT= 30.    POUNDS
================================================================================================

                                                                  SUBTOTAL:      177.60
                                                                  SALES TAX:     26.95
                                                                  SHIPPING:      15.45
                                                                  DISCOUNT:      22.00
                                                                  AMT. TEND:     50.00
                                                                                 =========
RECEIVED IN GOOD ORDER BY: ----------------------------X          TOTAL NET DUE: 148.00
end
# The number is consumed and the invoice listed; stock falls and the
# counters rise, October included.
expect file INVSEQENI01.DAT "2042"
expect file INVOICEI01.DAT
 2041
10-14-2026
HARBOUR LINE TRADING     
148.00
MK
end
expect records ItemI01.dat
1: ItemNumber=[B200           ] | Description=[BRASS HINGE                   ] | Category=[12] | Cost=[        ] | SKU=[BH-200         ] | OnHand=[28    ] | Reorder=[      ] | Weight=[0.5   ] | Price1=[4.5] | Price2=[4.2] | Price3=[0] | Price4=[0] | Price5=[0] | Price6=[0] | Price7=[0] | Price8=[0] | Price9=[0] | BeginInventory=[0] | Receipts=[0] | WriteOffs=[0] | TransfersOut=[0] | TransfersIn=[0] | SoldDay=[6] | SoldWeek=[6] | SoldMonth=[6] | SoldYear=[6] | MonthSales(1)=[0] | MonthSales(2)=[0] | MonthSales(3)=[0] | MonthSales(4)=[0] | MonthSales(5)=[0] | MonthSales(6)=[0] | MonthSales(7)=[0] | MonthSales(8)=[0] | MonthSales(9)=[0] | MonthSales(10)=[6] | MonthSales(11)=[0] | MonthSales(12)=[0] | LastYearMonthSales(1)=[0] | LastYearMonthSales(2)=[0] | LastYearMonthSales(3)=[0] | LastYearMonthSales(4)=[0] | LastYearMonthSales(5)=[0] | LastYearMonthSales(6)=[0] | LastYearMonthSales(7)=[0] | LastYearMonthSales(8)=[0] | LastYearMonthSales(9)=[0] | LastYearMonthSales(10)=[0] | LastYearMonthSales(11)=[0] | LastYearMonthSales(12)=[0] | Reserved=[0]
2: ItemNumber=[C310           ] | Description=[COPPER PIPE 1M                ] | Category=[7 ] | Cost=[        ] | SKU=[CP-310         ] | OnHand=[-11   ] | Reorder=[      ] | Weight=[3     ] | Price1=[13.5] | Price2=[12.8] | Price3=[0] | Price4=[0] | Price5=[0] | Price6=[0] | Price7=[0] | Price8=[0] | Price9=[0] | BeginInventory=[0] | Receipts=[0] | WriteOffs=[0] | TransfersOut=[0] | TransfersIn=[0] | SoldDay=[8] | SoldWeek=[8] | SoldMonth=[8] | SoldYear=[8] | MonthSales(1)=[0] | MonthSales(2)=[0] | MonthSales(3)=[0] | MonthSales(4)=[0] | MonthSales(5)=[0] | MonthSales(6)=[0] | MonthSales(7)=[0] | MonthSales(8)=[0] | MonthSales(9)=[0] | MonthSales(10)=[8] | MonthSales(11)=[0] | MonthSales(12)=[0] | LastYearMonthSales(1)=[0] | LastYearMonthSales(2)=[0] | LastYearMonthSales(3)=[0] | LastYearMonthSales(4)=[0] | LastYearMonthSales(5)=[0] | LastYearMonthSales(6)=[0] | LastYearMonthSales(7)=[0] | LastYearMonthSales(8)=[0] | LastYearMonthSales(9)=[0] | LastYearMonthSales(10)=[0] | LastYearMonthSales(11)=[0] | LastYearMonthSales(12)=[0] | Reserved=[0]
3: ItemNumber=[D45            ] | Description=[DRILL BIT SET                 ] | Category=[3 ] | Cost=[        ] | SKU=[               ] | OnHand=[8     ] | Reorder=[      ] | Weight=[1.5   ] | Price1=[26] | Price2=[25] | Price3=[0] | Price4=[0] | Price5=[0] | Price6=[0] | Price7=[0] | Price8=[0] | Price9=[0] | BeginInventory=[0] | Receipts=[0] | WriteOffs=[0] | TransfersOut=[0] | TransfersIn=[0] | SoldDay=[2] | SoldWeek=[2] | SoldMonth=[2] | SoldYear=[2] | MonthSales(1)=[0] | MonthSales(2)=[0] | MonthSales(3)=[0] | MonthSales(4)=[0] | MonthSales(5)=[0] | MonthSales(6)=[0] | MonthSales(7)=[0] | MonthSales(8)=[0] | MonthSales(9)=[0] | MonthSales(10)=[2] | MonthSales(11)=[0] | MonthSales(12)=[0] | LastYearMonthSales(1)=[0] | LastYearMonthSales(2)=[0] | LastYearMonthSales(3)=[0] | LastYearMonthSales(4)=[0] | LastYearMonthSales(5)=[0] | LastYearMonthSales(6)=[0] | LastYearMonthSales(7)=[0] | LastYearMonthSales(8)=[0] | LastYearMonthSales(9)=[0] | LastYearMonthSales(10)=[0] | LastYearMonthSales(11)=[0] | LastYearMonthSales(12)=[0] | Reserved=[0]
end
# The open item; the item history with the net money (25.20, 102.40, 50).
expect file actsrecI01/1.mon
10-14-2026
2041
 0 
 0 
 148 
 148 
          
 0 
PALLET 2                 
end
expect records custhistI01/1.txt
1: ItemNumber=[B200           ] | Category=[12] | Description=[BRASS HINGE                   ] | SalesCount(1)=[0] | SalesCount(2)=[0] | SalesCount(3)=[0] | SalesCount(4)=[0] | SalesCount(5)=[0] | SalesCount(6)=[0] | SalesCount(7)=[0] | SalesCount(8)=[0] | SalesCount(9)=[0] | SalesCount(10)=[6] | SalesCount(11)=[0] | SalesCount(12)=[0] | SalesCountSpare(1)=[0] | SalesCountSpare(2)=[0] | SalesCountSpare(3)=[0] | SalesCountSpare(4)=[0] | SalesCountSpare(5)=[0] | SalesCountSpare(6)=[0] | SalesCountSpare(7)=[0] | SalesCountSpare(8)=[0] | SalesCountSpare(9)=[0] | SalesCountSpare(10)=[0] | SalesCountSpare(11)=[0] | SalesCountSpare(12)=[0] | SalesMoney(1)=[0] | SalesMoney(2)=[0] | SalesMoney(3)=[0] | SalesMoney(4)=[0] | SalesMoney(5)=[0] | SalesMoney(6)=[0] | SalesMoney(7)=[0] | SalesMoney(8)=[0] | SalesMoney(9)=[0] | SalesMoney(10)=[25.2] | SalesMoney(11)=[0] | SalesMoney(12)=[0] | SalesMoneyLastYear(1)=[0] | SalesMoneyLastYear(2)=[0] | SalesMoneyLastYear(3)=[0] | SalesMoneyLastYear(4)=[0] | SalesMoneyLastYear(5)=[0] | SalesMoneyLastYear(6)=[0] | SalesMoneyLastYear(7)=[0] | SalesMoneyLastYear(8)=[0] | SalesMoneyLastYear(9)=[0] | SalesMoneyLastYear(10)=[0] | SalesMoneyLastYear(11)=[0] | SalesMoneyLastYear(12)=[0]
2: ItemNumber=[C310           ] | Category=[7 ] | Description=[COPPER PIPE 1M                ] | SalesCount(1)=[0] | SalesCount(2)=[0] | SalesCount(3)=[0] | SalesCount(4)=[0] | SalesCount(5)=[0] | SalesCount(6)=[0] | SalesCount(7)=[0] | SalesCount(8)=[0] | SalesCount(9)=[0] | SalesCount(10)=[8] | SalesCount(11)=[0] | SalesCount(12)=[0] | SalesCountSpare(1)=[0] | SalesCountSpare(2)=[0] | SalesCountSpare(3)=[0] | SalesCountSpare(4)=[0] | SalesCountSpare(5)=[0] | SalesCountSpare(6)=[0] | SalesCountSpare(7)=[0] | SalesCountSpare(8)=[0] | SalesCountSpare(9)=[0] | SalesCountSpare(10)=[0] | SalesCountSpare(11)=[0] | SalesCountSpare(12)=[0] | SalesMoney(1)=[0] | SalesMoney(2)=[0] | SalesMoney(3)=[0] | SalesMoney(4)=[0] | SalesMoney(5)=[0] | SalesMoney(6)=[0] | SalesMoney(7)=[0] | SalesMoney(8)=[0] | SalesMoney(9)=[0] | SalesMoney(10)=[102.4] | SalesMoney(11)=[0] | SalesMoney(12)=[0] | SalesMoneyLastYear(1)=[0] | SalesMoneyLastYear(2)=[0] | SalesMoneyLastYear(3)=[0] | SalesMoneyLastYear(4)=[0] | SalesMoneyLastYear(5)=[0] | SalesMoneyLastYear(6)=[0] | SalesMoneyLastYear(7)=[0] | SalesMoneyLastYear(8)=[0] | SalesMoneyLastYear(9)=[0] | SalesMoneyLastYear(10)=[0] | SalesMoneyLastYear(11)=[0] | SalesMoneyLastYear(12)=[0]
3: ItemNumber=[D45            ] | Category=[3 ] | Description=[DRILL BIT SET                 ] | SalesCount(1)=[0] | SalesCount(2)=[0] | SalesCount(3)=[0] | SalesCount(4)=[0] | SalesCount(5)=[0] | SalesCount(6)=[0] | SalesCount(7)=[0] | SalesCount(8)=[0] | SalesCount(9)=[0] | SalesCount(10)=[2] | SalesCount(11)=[0] | SalesCount(12)=[0] | SalesCountSpare(1)=[0] | SalesCountSpare(2)=[0] | SalesCountSpare(3)=[0] | SalesCountSpare(4)=[0] | SalesCountSpare(5)=[0] | SalesCountSpare(6)=[0] | SalesCountSpare(7)=[0] | SalesCountSpare(8)=[0] | SalesCountSpare(9)=[0] | SalesCountSpare(10)=[0] | SalesCountSpare(11)=[0] | SalesCountSpare(12)=[0] | SalesMoney(1)=[0] | SalesMoney(2)=[0] | SalesMoney(3)=[0] | SalesMoney(4)=[0] | SalesMoney(5)=[0] | SalesMoney(6)=[0] | SalesMoney(7)=[0] | SalesMoney(8)=[0] | SalesMoney(9)=[0] | SalesMoney(10)=[50] | SalesMoney(11)=[0] | SalesMoney(12)=[0] | SalesMoneyLastYear(1)=[0] | SalesMoneyLastYear(2)=[0] | SalesMoneyLastYear(3)=[0] | SalesMoneyLastYear(4)=[0] | SalesMoneyLastYear(5)=[0] | SalesMoneyLastYear(6)=[0] | SalesMoneyLastYear(7)=[0] | SalesMoneyLastYear(8)=[0] | SalesMoneyLastYear(9)=[0] | SalesMoneyLastYear(10)=[0] | SalesMoneyLastYear(11)=[0] | SalesMoneyLastYear(12)=[0]
end
# The saved invoice keeps the tax-inclusive extensions; the image prints
# address lines 3 to 5 beside ship-to lines 3 to 5 and its totals at 77.
expect file invoicesI01/2041.inv
HARBOUR LINE TRADING     
14 QUAY STREET           
UNIT 3                   

10-14-2026
 2041
MK
COURIER
 24 
B200           
BRASS HINGE
B200                          
6     
4.20      
28.60     
 0 
C310           
COPPER PIPE 1M
C310                          
8     
12.80     
125.95    
 0 
D45            
DRILL BIT SET
D45                           
2     
25.00     
50.00     
 0 
               

                              
      
          
          
 0 
               

                              
      
          
          
 0 
               

                              
      
          
          
 0 
               

                              
      
          
          
 0 
               

                              
      
          
          
 0 
               

                              
      
          
          
 0 
               

                              
      
          
          
 0 
               

                              
      
          
          
 0 
               

                              
      
          
          
 0 
               

                              
      
          
          
 0 
               

                              
      
          
          
 0 
               

                              
      
          
          
 0 
               

                              
      
          
          
 0 
               

                              
      
          
          
 0 
               

                              
      
          
          
 0 
               

                              
      
          
          
 0 
               

                              
      
          
          
 0 
               

                              
      
          
          
 0 
               

                              
      
          
          
 0 
               

                              
      
          
          
 0 
               

                              
      
          
          
 0 
DOCK 4                   
177.60
15.45
10
26.95
50
148.00

30.
NET 30                   
end
expect file invimgsI01/2041.inv
 
                        *****  INVOICE  ***** 
 
 
 
LIFFEY IMPORTS LTD                                       DATE: 10-14-2026
4 DOCK ROAD                                        INVOICE # :  2041
DUBLIN 1
+353 1 555 0100                                       P.O. # : 
==========================================================================================================
CUSTOMER:                         SHIP TO:                      DELIVERY: COURIER
HARBOUR LINE TRADING              HARBOUR LINE TRADING          SALESMAN: MK
14 QUAY STREET                    14 QUAY STREET           
UNIT 3                            UNIT 3                   
CORK                              CORK                     
CO CORK                           CO CORK                  
T12 X8YZ                          T12 X8YZ                 
==========================================================================================================
TERMS: NET 30                   
========================================================================================================== 
QUANT:    DESCRIPTION:                 PRODUCT:               SKU         COST:      EXTENSION:
------    -------------------------    ---------------   ---------------  ------     ----------
6        BRASS HINGE                   B200              BH-200           4.20       28.60
8        COPPER PIPE 1M                C310              CP-310           12.80      125.95
2        DRILL BIT SET                 D45                                25.00      50.00
 
 
 
 
 
 
 
 
 
 
 
 
 
 
 
 
 
 
 
 
 
 
 
 
 
                             PALLET 2
==========================================================================================================
 PRODUCT WEIGHT= 30.   POUNDS
==========================================================================================================
 
                                                                            SUBTOTAL:      177.60
                                                                            SALES TAX:     26.95
                                                                            SHIPPING:      15.45
                                                                            DISCOUNT:      22.00
                                                                            AMT. TEND:     50.00
RECEIVED IN GOOD ORDER BY: ----------------------X                          TOTAL NET DUE: 148.00
    
end
# One transaction, created: credits 220, debits 220; the World accounts.
expect file GLTRANSI01.dat
GENJOUR
10-14-2026 
SALES INVOICE            
C
 401 
 177.6 
C
 402 
 15.45 
C
 213 
 26.95 
D
 110 
 148 
D
 511 
 22 
D
 101 
 50 
end
expect records GlI01.dat
1: AccountNumber=[101  ] | Description=[CASH CHECKING            ] | AccountType=[A] | MonthBalance=[50] | YearBalance=[50] | SpecialFlag=[C]
2: AccountNumber=[109  ] | Description=[PREPAID DEPOSITS         ] | AccountType=[A] | MonthBalance=[0] | YearBalance=[0] | SpecialFlag=[ ]
3: AccountNumber=[110  ] | Description=[ACCOUNTS RECEIVABLE      ] | AccountType=[A] | MonthBalance=[148] | YearBalance=[148] | SpecialFlag=[ ]
4: AccountNumber=[130  ] | Description=[INVENTORY                ] | AccountType=[A] | MonthBalance=[0] | YearBalance=[0] | SpecialFlag=[ ]
5: AccountNumber=[210  ] | Description=[ACCOUNTS PAYABLE         ] | AccountType=[L] | MonthBalance=[0] | YearBalance=[0] | SpecialFlag=[ ]
6: AccountNumber=[211  ] | Description=[PAYROLL TAXES PAYABLE    ] | AccountType=[L] | MonthBalance=[0] | YearBalance=[0] | SpecialFlag=[ ]
7: AccountNumber=[212  ] | Description=[OTHER DEDUCTIONS PAYABLE ] | AccountType=[L] | MonthBalance=[0] | YearBalance=[0] | SpecialFlag=[ ]
8: AccountNumber=[213  ] | Description=[SALES TAXES PAYABLE      ] | AccountType=[L] | MonthBalance=[26.95] | YearBalance=[26.95] | SpecialFlag=[ ]
9: AccountNumber=[301  ] | Description=[RETAINED EARNINGS        ] | AccountType=[P] | MonthBalance=[0] | YearBalance=[0] | SpecialFlag=[R]
10: AccountNumber=[302  ] | Description=[CURRENT EARNINGS         ] | AccountType=[P] | MonthBalance=[0] | YearBalance=[0] | SpecialFlag=[E]
11: AccountNumber=[401  ] | Description=[SALES OR INCOME          ] | AccountType=[I] | MonthBalance=[177.6] | YearBalance=[177.6] | SpecialFlag=[ ]
12: AccountNumber=[402  ] | Description=[SHIPPING AND HANDLING    ] | AccountType=[I] | MonthBalance=[15.45] | YearBalance=[15.45] | SpecialFlag=[ ]
13: AccountNumber=[409  ] | Description=[DISCOUNTS GIVEN          ] | AccountType=[I] | MonthBalance=[0] | YearBalance=[0] | SpecialFlag=[ ]
14: AccountNumber=[410  ] | Description=[INVENTORY PURCHASES      ] | AccountType=[I] | MonthBalance=[0] | YearBalance=[0] | SpecialFlag=[ ]
15: AccountNumber=[420  ] | Description=[FREIGHT IN               ] | AccountType=[I] | MonthBalance=[0] | YearBalance=[0] | SpecialFlag=[ ]
16: AccountNumber=[510  ] | Description=[WAGES EXPENSE            ] | AccountType=[X] | MonthBalance=[0] | YearBalance=[0] | SpecialFlag=[ ]
17: AccountNumber=[511  ] | Description=[DISCOUNTS TAKEN          ] | AccountType=[X] | MonthBalance=[22] | YearBalance=[22] | SpecialFlag=[ ]
end
# The hand-over files emptied; the pick remembers customer 1; the saved
# invoice 1990 and the USA list stay.
expect bytes importit.dat ""
expect bytes inptcust.dat ""
expect file Custpick.DAT
 1 
end
expect file INVPRINTI01.DAT
 1990 
10-01-2026
HARBOUR LINE TRADING     
 0 
 12 
end
expect file INVOICE.DAT
 7
01-02-2026
USA CUSTOMER             
1.00
JD
end

# The recall screen lists the World invoice and reprints it from its image
# with the totals at 77; "02041" names the same image; a number without an
# image and an empty box are refused with no job.
show Form28
expect list Form28.List1
02041      10-14-2026           HARBOUR LINE TRADING               000148.00                                                                                    
end
type Form28.Text2 "2041"
mousedown Form28.ReprintINV
expect messages
end
expect jobs "2"
expect job


                             *****  INVOICE  *****



LIFFEY IMPORTS LTD                                       DATE: 10-14-2026
4 DOCK ROAD                                        INVOICE # :  2041
DUBLIN 1
+353 1 555 0100                                       P.O. # :
==========================================================================================================
CUSTOMER:                         SHIP TO:                      DELIVERY: COURIER
HARBOUR LINE TRADING              HARBOUR LINE TRADING          SALESMAN: MK
14 QUAY STREET                    14 QUAY STREET
UNIT 3                            UNIT 3
CORK                              CORK
CO CORK                           CO CORK
T12 X8YZ                          T12 X8YZ
==========================================================================================================
TERMS: NET 30
==========================================================================================================
QUANT:    DESCRIPTION:                 PRODUCT:               SKU         COST:      EXTENSION:
------    -------------------------    ---------------   ---------------  ------     ----------
6        BRASS HINGE                   B200              BH-200           4.20       28.60
8        COPPER PIPE 1M                C310              CP-310           12.80      125.95
2        DRILL BIT SET                 D45                                25.00      50.00

























PALLET 2
==========================================================================================================
PRODUCT WEIGHT= 30.   POUNDS
==========================================================================================================

                                                                            SUBTOTAL:      177.60
                                                                            SALES TAX:     26.95
                                                                            SHIPPING:      15.45
                                                                            DISCOUNT:      22.00
                                                                            AMT. TEND:     50.00
RECEIVED IN GOOD ORDER BY: ----------------------X                          TOTAL NET DUE: 148.00

end
key Form28.Text2 Ctrl+End
type Form28.Text2 "\b\b\b\b02041"
mousedown Form28.ReprintINV
expect messages
end
expect jobs "3"
key Form28.Text2 Ctrl+End
type Form28.Text2 "\b\b\b\b\b999"
mousedown Form28.ReprintINV
expect messages "Invoice Query: Invoice Not Found"
expect jobs "3"
key Form28.Text2 Ctrl+End
type Form28.Text2 "\b\b\b"
mousedown Form28.ReprintINV
expect messages "Invoice Number Query: No Invoice Number Entered"
expect value Form28.ReprintINV "-1"
expect focus Form28 "Form28.Text2"
expect jobs "3"
close Form28

# The transaction list of "INVOICEI01.DAT"; the fax of 2041 to the World
# record's number, whose Exit clears the World image folder's fax files
# only; the zeroing empties "INVOICEI01.DAT" and leaves "INVOICE.DAT".
show Form30
expect list Form30.List1
02041      10-14-2026           HARBOUR LINE TRADING               000148.00                                                                                    
end
close Form30
faxdevice 3
bytes invimgs/7.fmf "USA FAX"
show Form54
type Form54.Text2 "2041"
mousedown Form54.SendFaxRibbon
expect messages
end
expect log
print *****  INVOICE  ***** (1 page)
print *****  INVOICE  ***** (1 page)
fax port 3
fax option 1
fax make invimgsI01/2041.fmf invimgsI01/2041.inv
fax file invimgsI01/2041.fmf
fax number 021-555-0148
fax send
end
expect exists invimgsI01/2041.fmf "yes"
click Form54.ExitButton
expect exists invimgsI01/2041.fmf "no"
expect exists invimgs/7.fmf "yes"
show Form37
mousedown Form37.ZeroTrans
expect bytes INVOICEI01.DAT ""
expect file INVOICE.DAT
 7
01-02-2026
USA CUSTOMER             
1.00
JD
end
