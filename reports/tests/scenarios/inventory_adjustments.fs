# The month's stock movements of every item, category by category: listed
# (rows appended run after run) and printed, every digit of a long
# quantity shown; opened from the main menu and from the inventory centre.
# A missing run-options file is named and nothing is printed. The report
# writes nothing.
include ../fixtures/stock_items.fsi
start
menu Form1 "&Reports" "Item sales and info" "Adjustments to inventory"
expect formcaption Form41 "Inventory Adjustment Report"
hover Form41.cmdScreen
expect font Form41.cmdScreen "10 bold"
leave Form41.cmdScreen
expect font Form41.cmdScreen "10"
hover Form41.cmdPrint
expect font Form41.cmdPrint "10 bold"
leave Form41.cmdPrint
expect font Form41.cmdPrint "10"
click Form41.cmdScreen
expect list Form41.List1
HINGE-BRASS       012345      009999      12345      0000      0000     0000      123456   BRASS HINGE 3IN PAIR                                                 
OPEN              000000                  0000      0000      0000     0000      0000   OPEN                                                                    
BRACKET-L         000120      000133      0025      0003      0010     0001      0004   L BRACKET 4IN ZINC P                                                    
end
click Form41.cmdScreen
expect count list Form41.List1 "6"
click Form41.cmdPrint
expect job


                     ADJUSTMENTS TO INVENTORY    03-10-2026

                   BEGIN        CUR.         TRANS TRANS
  ITEM #           INV          INV    RCPTS IN    OUT   WOF  SALES  DESCRIPTION
------------------------------------------------------------------------------------------------
HINGE-BRASS        012345     009999   12345 0000  0000  0000 123456 BRASS HINGE 3IN PAIR
OPEN               000000              0000  0000  0000  0000 00000  OPEN
BRACKET-L          000120     000133   0025  0003  0010  0001 00004  L BRACKET 4IN ZINC PLATED
end
expect records Item.dat
1: ItemNumber=[BRACKET-L      ] | Description=[L BRACKET 4IN ZINC PLATED     ] | Category=[2 ] | Cost=[        ] | SKU=[               ] | OnHand=[   133] | Reorder=[      ] | Weight=[      ] | Price1=[0] | Price2=[0] | Price3=[0] | Price4=[0] | Price5=[0] | Price6=[0] | Price7=[0] | Price8=[0] | Price9=[0] | BeginInventory=[120] | Receipts=[25] | WriteOffs=[1] | TransfersOut=[10] | TransfersIn=[3] | SoldDay=[2] | SoldWeek=[9] | SoldMonth=[4] | SoldYear=[310] | MonthSales(1)=[0] | MonthSales(2)=[0] | MonthSales(3)=[0] | MonthSales(4)=[0] | MonthSales(5)=[0] | MonthSales(6)=[0] | MonthSales(7)=[0] | MonthSales(8)=[0] | MonthSales(9)=[0] | MonthSales(10)=[0] | MonthSales(11)=[0] | MonthSales(12)=[0] | LastYearMonthSales(1)=[0] | LastYearMonthSales(2)=[0] | LastYearMonthSales(3)=[0] | LastYearMonthSales(4)=[0] | LastYearMonthSales(5)=[0] | LastYearMonthSales(6)=[0] | LastYearMonthSales(7)=[0] | LastYearMonthSales(8)=[0] | LastYearMonthSales(9)=[0] | LastYearMonthSales(10)=[0] | LastYearMonthSales(11)=[0] | LastYearMonthSales(12)=[0] | Reserved=[0]
2: ItemNumber=[HINGE-BRASS    ] | Description=[BRASS HINGE 3IN PAIR          ] | Category=[1 ] | Cost=[        ] | SKU=[               ] | OnHand=[  9999] | Reorder=[      ] | Weight=[      ] | Price1=[0] | Price2=[0] | Price3=[0] | Price4=[0] | Price5=[0] | Price6=[0] | Price7=[0] | Price8=[0] | Price9=[0] | BeginInventory=[12345] | Receipts=[12345] | WriteOffs=[0] | TransfersOut=[0] | TransfersIn=[0] | SoldDay=[0] | SoldWeek=[0] | SoldMonth=[123456] | SoldYear=[1234567] | MonthSales(1)=[0] | MonthSales(2)=[0] | MonthSales(3)=[0] | MonthSales(4)=[0] | MonthSales(5)=[0] | MonthSales(6)=[0] | MonthSales(7)=[0] | MonthSales(8)=[0] | MonthSales(9)=[0] | MonthSales(10)=[0] | MonthSales(11)=[0] | MonthSales(12)=[0] | LastYearMonthSales(1)=[0] | LastYearMonthSales(2)=[0] | LastYearMonthSales(3)=[0] | LastYearMonthSales(4)=[0] | LastYearMonthSales(5)=[0] | LastYearMonthSales(6)=[0] | LastYearMonthSales(7)=[0] | LastYearMonthSales(8)=[0] | LastYearMonthSales(9)=[0] | LastYearMonthSales(10)=[0] | LastYearMonthSales(11)=[0] | LastYearMonthSales(12)=[0] | Reserved=[0]
3: ItemNumber=[OPEN           ] | Description=[OPEN                          ] | Category=[1 ] | Cost=[        ] | SKU=[               ] | OnHand=[      ] | Reorder=[      ] | Weight=[      ] | Price1=[0] | Price2=[0] | Price3=[0] | Price4=[0] | Price5=[0] | Price6=[0] | Price7=[0] | Price8=[0] | Price9=[0] | BeginInventory=[0] | Receipts=[0] | WriteOffs=[0] | TransfersOut=[0] | TransfersIn=[0] | SoldDay=[0] | SoldWeek=[0] | SoldMonth=[0] | SoldYear=[0] | MonthSales(1)=[0] | MonthSales(2)=[0] | MonthSales(3)=[0] | MonthSales(4)=[0] | MonthSales(5)=[0] | MonthSales(6)=[0] | MonthSales(7)=[0] | MonthSales(8)=[0] | MonthSales(9)=[0] | MonthSales(10)=[0] | MonthSales(11)=[0] | MonthSales(12)=[0] | LastYearMonthSales(1)=[0] | LastYearMonthSales(2)=[0] | LastYearMonthSales(3)=[0] | LastYearMonthSales(4)=[0] | LastYearMonthSales(5)=[0] | LastYearMonthSales(6)=[0] | LastYearMonthSales(7)=[0] | LastYearMonthSales(8)=[0] | LastYearMonthSales(9)=[0] | LastYearMonthSales(10)=[0] | LastYearMonthSales(11)=[0] | LastYearMonthSales(12)=[0] | Reserved=[0]
4: ItemNumber=[CATCH-9        ] | Description=[MAGNETIC CATCH                ] | Category=[3 ] | Cost=[        ] | SKU=[               ] | OnHand=[    40] | Reorder=[      ] | Weight=[      ] | Price1=[0] | Price2=[0] | Price3=[0] | Price4=[0] | Price5=[0] | Price6=[0] | Price7=[0] | Price8=[0] | Price9=[0] | BeginInventory=[50] | Receipts=[0] | WriteOffs=[0] | TransfersOut=[0] | TransfersIn=[0] | SoldDay=[1] | SoldWeek=[1] | SoldMonth=[6] | SoldYear=[1] | MonthSales(1)=[0] | MonthSales(2)=[0] | MonthSales(3)=[0] | MonthSales(4)=[0] | MonthSales(5)=[0] | MonthSales(6)=[0] | MonthSales(7)=[0] | MonthSales(8)=[0] | MonthSales(9)=[0] | MonthSales(10)=[0] | MonthSales(11)=[0] | MonthSales(12)=[0] | LastYearMonthSales(1)=[0] | LastYearMonthSales(2)=[0] | LastYearMonthSales(3)=[0] | LastYearMonthSales(4)=[0] | LastYearMonthSales(5)=[0] | LastYearMonthSales(6)=[0] | LastYearMonthSales(7)=[0] | LastYearMonthSales(8)=[0] | LastYearMonthSales(9)=[0] | LastYearMonthSales(10)=[0] | LastYearMonthSales(11)=[0] | LastYearMonthSales(12)=[0] | Reserved=[0]
end
expect messages
end
# From the inventory centre, which stays open.
unload Form41
show Form60
menu Form60 "     &Inventory Adjustment Report"
expect forms
Form1
Form60
Form41
end
click Form41.cmdScreen
expect count list Form41.List1 "3"
# Without the run options nothing is printed or listed.
remove SYSRUN.DAT
click Form41.cmdPrint
click Form41.cmdScreen
expect messages
File Status Query: SYSRUN.DAT: file not found
File Status Query: SYSRUN.DAT: file not found
end
expect jobs "1"
expect count list Form41.List1 "3"
