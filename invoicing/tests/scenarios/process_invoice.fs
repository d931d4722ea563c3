# Print / Process of a new invoice, from the customer pick's hand-over to
# the closed screens, with every file the step touches. The customer pick
# is stood in for by what it leaves: the header file, NewInvoiceFlag and
# CustomerKey.
include ../fixtures/process_folder.fsi
include ../fixtures/acme_header.fsi
set NewInvoiceFlag "Y"
set CustomerKey "ACME SUPPLY"
start
show Form8
type Form8.Text4 "PO-77"

# Enter Items: page 1 finds W100 at its level-1 price; five of them make
# 50.00. Done brings order entry back with the subtotal.
click Form8.EnterItems
type Form22.Text20 "w100\r"
type Form22.Text11 "5\r"
expect text Form22.Text13 "50.00"
click Form22.vaBtn2
expect forms
Form1
Form22
Form8
end
expect text Form8.Text70 "50.00"

# The totals: Apply Tax (6 %), shipping 7, a discount of 4 percent taken
# from 60.00 (2.40), 7.60 tendered: all six slots of the journal carry an
# amount, and the two sides are equal (60).
type Form8.Text18 "LEAVE AT DOOR"
click Form8.ApplySalesTax
type Form8.Text8 "7\r"
type Form8.Text1 "4"
click Form8.ApplyDiscount
expect text Form8.Text70 "57.60"
type Form8.Text69 "7.6\r"
expect text Form8.Text70 "50.00"
click Form8.PrintandProcess
expect messages
end
expect forms "Form1"
expect log
caps on
print *****  INVOICE  ***** (1 page)
end

# One copy. The DISCOUNT row shows the discount amount, not the 4 typed.
expect job


                        *****  INVOICE  *****
                                         Powered by Corvex8 Accounting Software
                                                Support: support@example.com


BRIGHT TOOLS INC                                                     DATE: 03-15-2024
12 MILL ROAD                                                   INVOICE # :  1050
SPRINGFIELD IL 62701
555-0100                                                          P.O. # : PO-77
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

QUANT:   DESCRIPTION:                  PRODUCT:               SKU         COST:      EXTENSION:
------   -------------------------     ---------------   ---------------  ------     ----------
5        WIDGET                        W100              SKU-W100         10.00      50.00



























                     LEAVE AT DOOR



================================================================================================
PRODUCT WEIGHT= 7.5    POUNDS
================================================================================================

                                                                  SUBTOTAL:      50.00
                                                                  SALES TAX:     3.00
                                                                  SHIPPING:      7.00
                                                                  DISCOUNT:      2.40
                                                                  AMT. TEND:     7.60
                                                                                 =========
RECEIVED IN GOOD ORDER BY: ----------------------------X          TOTAL NET DUE: 50.00
end

# The number is consumed and the invoice listed.
expect file INVSEQEN.DAT "1051"
expect file INVOICE.DAT
 1050
03-15-2024
ACME SUPPLY              
50.00
JD
end
# Stock falls by 5 and the sales counters rise by 5, March included.
expect record Item.dat 1
ItemNumber=[W100           ]
Description=[WIDGET                        ]
Category=[AB]
Cost=[2.00    ]
SKU=[SKU-W100       ]
OnHand=[45    ]
Reorder=[5     ]
Weight=[1.5   ]
Price1=[10]
Price2=[0]
Price3=[0]
Price4=[0]
Price5=[0]
Price6=[0]
Price7=[0]
Price8=[0]
Price9=[0]
BeginInventory=[0]
Receipts=[0]
WriteOffs=[0]
TransfersOut=[0]
TransfersIn=[0]
SoldDay=[5]
SoldWeek=[5]
SoldMonth=[5]
SoldYear=[5]
MonthSales(1)=[0]
MonthSales(2)=[0]
MonthSales(3)=[5]
MonthSales(4)=[0]
MonthSales(5)=[0]
MonthSales(6)=[0]
MonthSales(7)=[0]
MonthSales(8)=[0]
MonthSales(9)=[0]
MonthSales(10)=[0]
MonthSales(11)=[0]
MonthSales(12)=[0]
LastYearMonthSales(1)=[0]
LastYearMonthSales(2)=[0]
LastYearMonthSales(3)=[0]
LastYearMonthSales(4)=[0]
LastYearMonthSales(5)=[0]
LastYearMonthSales(6)=[0]
LastYearMonthSales(7)=[0]
LastYearMonthSales(8)=[0]
LastYearMonthSales(9)=[0]
LastYearMonthSales(10)=[0]
LastYearMonthSales(11)=[0]
LastYearMonthSales(12)=[0]
Reserved=[0]
end
# The open item: date, number, two check numbers 0, the balance as both
# amounts, no payment date, no payments, the invoice notes.
expect file actsrec/1.mon
03-15-2024
1050
 0 
 0 
 50 
 50 
          
 0 
LEAVE AT DOOR            
end
# The item history: 5 in March for 50.00.
expect record custhist/1.txt 1
ItemNumber=[W100           ]
Category=[AB]
Description=[WIDGET                        ]
SalesCount(1)=[0]
SalesCount(2)=[0]
SalesCount(3)=[5]
SalesCount(4)=[0]
SalesCount(5)=[0]
SalesCount(6)=[0]
SalesCount(7)=[0]
SalesCount(8)=[0]
SalesCount(9)=[0]
SalesCount(10)=[0]
SalesCount(11)=[0]
SalesCount(12)=[0]
SalesCountSpare(1)=[0]
SalesCountSpare(2)=[0]
SalesCountSpare(3)=[0]
SalesCountSpare(4)=[0]
SalesCountSpare(5)=[0]
SalesCountSpare(6)=[0]
SalesCountSpare(7)=[0]
SalesCountSpare(8)=[0]
SalesCountSpare(9)=[0]
SalesCountSpare(10)=[0]
SalesCountSpare(11)=[0]
SalesCountSpare(12)=[0]
SalesMoney(1)=[0]
SalesMoney(2)=[0]
SalesMoney(3)=[50]
SalesMoney(4)=[0]
SalesMoney(5)=[0]
SalesMoney(6)=[0]
SalesMoney(7)=[0]
SalesMoney(8)=[0]
SalesMoney(9)=[0]
SalesMoney(10)=[0]
SalesMoney(11)=[0]
SalesMoney(12)=[0]
SalesMoneyLastYear(1)=[0]
SalesMoneyLastYear(2)=[0]
SalesMoneyLastYear(3)=[0]
SalesMoneyLastYear(4)=[0]
SalesMoneyLastYear(5)=[0]
SalesMoneyLastYear(6)=[0]
SalesMoneyLastYear(7)=[0]
SalesMoneyLastYear(8)=[0]
SalesMoneyLastYear(9)=[0]
SalesMoneyLastYear(10)=[0]
SalesMoneyLastYear(11)=[0]
SalesMoneyLastYear(12)=[0]
end
# The saved invoice: its rows from the working copies (the found item
# number at 30, quantity, price and extension at 6, 10 and 10), the
# discount as typed and the weight of page 1.
expect file invoices/1050.inv
ACME SUPPLY              
1 MAIN ST                
SUITE 5                  
PO-77
03-15-2024
 1050
JD
UPS
 24 
W100           
WIDGET
W100                          
5     
10.00     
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
               

                              
      
          
          
 0 
               

                              
      
          
          
 0 
CALL AHEAD               
50.00
7
4
3.00
7.6
50.00

7.5
NET 30                   
end
expect file invimgs/1050.inv
 
                        *****  INVOICE  ***** 
 
 
 
BRIGHT TOOLS INC                                         DATE: 03-15-2024
12 MILL ROAD                                       INVOICE # :  1050
SPRINGFIELD IL 62701
555-0100                                              P.O. # : PO-77
==========================================================================================================
CUSTOMER:                         SHIP TO:                      DELIVERY: UPS
ACME SUPPLY                       ACME WAREHOUSE                SALESMAN: JD
1 MAIN ST                         9 DOCK RD                
SUITE 5                                                    
DAYTON                            DAYTON                   
OH                                OH
45402                             45403     
==========================================================================================================
TERMS: NET 30                   
========================================================================================================== 
QUANT:    DESCRIPTION:                 PRODUCT:               SKU         COST:      EXTENSION:
------    -------------------------    ---------------   ---------------  ------     ----------
5        WIDGET                        W100              SKU-W100         10.00      50.00
 
 
 
 
 
 
 
 
 
 
 
 
 
 
 
 
 
 
 
 
 
 
 
 
 
 
 
                             LEAVE AT DOOR
==========================================================================================================
 PRODUCT WEIGHT= 7.5   POUNDS
==========================================================================================================
 
                                                                            SUBTOTAL:      50.00
                                                                            SALES TAX:     3.00
                                                                            SHIPPING:      7.00
                                                                            DISCOUNT:      2.40
                                                                            AMT. TEND:     7.60
RECEIVED IN GOOD ORDER BY: ----------------------X                          TOTAL NET DUE: 50.00
    
end
# One transaction, six slots; each balance moved by its amount.
expect file GLTRANS.DAT
GENJOUR
03-15-2024 
SALES INVOICE            
C
 401 
 50 
C
 402 
 7 
C
 213 
 3 
D
 110 
 50 
D
 511 
 2.4 
D
 101 
 7.6 
end
expect records Gl.dat
1: AccountNumber=[101  ] | Description=[CASH                     ] | AccountType=[A] | MonthBalance=[7.6] | YearBalance=[7.6] | SpecialFlag=[C]
2: AccountNumber=[110  ] | Description=[ACCOUNTS RECEIVABLE      ] | AccountType=[A] | MonthBalance=[50] | YearBalance=[50] | SpecialFlag=[ ]
3: AccountNumber=[213  ] | Description=[SALES TAX PAYABLE        ] | AccountType=[L] | MonthBalance=[3] | YearBalance=[3] | SpecialFlag=[ ]
4: AccountNumber=[401  ] | Description=[SALES                    ] | AccountType=[I] | MonthBalance=[50] | YearBalance=[50] | SpecialFlag=[ ]
5: AccountNumber=[402  ] | Description=[SHIPPING INCOME          ] | AccountType=[I] | MonthBalance=[7] | YearBalance=[7] | SpecialFlag=[ ]
6: AccountNumber=[511  ] | Description=[DISCOUNTS ALLOWED        ] | AccountType=[X] | MonthBalance=[2.4] | YearBalance=[2.4] | SpecialFlag=[ ]
end
# The hand-over files emptied; the customer's number for the next pick.
expect bytes importit.dat ""
expect bytes inptcust.dat ""
expect file Custpick.DAT
 1 
end

# The next invoice, 1051: one W100 at 10.00 and a tax-exempt amount of 10.
# A tax-exempt sale is a sale: 401 is credited with the subtotal and the
# exempt amount (20), as 110 is debited (20). The transaction is appended
# to the file.
include ../fixtures/acme_header.fsi
set NewInvoiceFlag "Y"
set CustomerKey "ACME SUPPLY"
show Form8
expect text Form8.Text7
 1051
end
click Form8.EnterItems
type Form22.Text20 "w100\r"
type Form22.Text11 "1\r"
click Form22.vaBtn2
type Form8.Text11 "10\r"
expect text Form8.Text70 "20.00"
click Form8.PrintandProcess
expect messages
end
expect file INVSEQEN.DAT "1052"
expect file actsrec/1.mon
03-15-2024
1050
 0 
 0 
 50 
 50 
          
 0 
LEAVE AT DOOR            
03-15-2024
1051
 0 
 0 
 20 
 20 
          
 0 
                         
end
expect file GLTRANS.DAT
GENJOUR
03-15-2024 
SALES INVOICE            
C
 401 
 50 
C
 402 
 7 
C
 213 
 3 
D
 110 
 50 
D
 511 
 2.4 
D
 101 
 7.6 
GENJOUR
03-15-2024 
SALES INVOICE            
C
 401 
 20 
C
 402 
 0 
C
 213 
 0 
D
 110 
 20 
D
 511 
 0 
D
 101 
 0 
end
expect records Gl.dat
1: AccountNumber=[101  ] | Description=[CASH                     ] | AccountType=[A] | MonthBalance=[7.6] | YearBalance=[7.6] | SpecialFlag=[C]
2: AccountNumber=[110  ] | Description=[ACCOUNTS RECEIVABLE      ] | AccountType=[A] | MonthBalance=[70] | YearBalance=[70] | SpecialFlag=[ ]
3: AccountNumber=[213  ] | Description=[SALES TAX PAYABLE        ] | AccountType=[L] | MonthBalance=[3] | YearBalance=[3] | SpecialFlag=[ ]
4: AccountNumber=[401  ] | Description=[SALES                    ] | AccountType=[I] | MonthBalance=[70] | YearBalance=[70] | SpecialFlag=[ ]
5: AccountNumber=[402  ] | Description=[SHIPPING INCOME          ] | AccountType=[I] | MonthBalance=[7] | YearBalance=[7] | SpecialFlag=[ ]
6: AccountNumber=[511  ] | Description=[DISCOUNTS ALLOWED        ] | AccountType=[X] | MonthBalance=[2.4] | YearBalance=[2.4] | SpecialFlag=[ ]
end
# An exempt amount alone brings no totals block: the total net due alone.
expect job


                        *****  INVOICE  *****
                                         Powered by Corvex8 Accounting Software
                                                Support: support@example.com


BRIGHT TOOLS INC                                                     DATE: 03-15-2024
12 MILL ROAD                                                   INVOICE # :  1051
SPRINGFIELD IL 62701
555-0100                                                          P.O. # :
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

QUANT:   DESCRIPTION:                  PRODUCT:               SKU         COST:      EXTENSION:
------   -------------------------     ---------------   ---------------  ------     ----------
1        WIDGET                        W100              SKU-W100         10.00      10.00































================================================================================================
PRODUCT WEIGHT= 1.5    POUNDS
================================================================================================

RECEIVED IN GOOD ORDER BY: ----------------------------X          TOTAL NET DUE: 20.00
end
