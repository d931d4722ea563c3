# Every item's sales of the day, week, month and year with its stock on
# hand, category by category: listed (rows appended, no totals) and
# printed with the totals of the four sales columns, a seven-digit year
# carrying the on-hand column to the next line; opened from the main menu
# and from the inventory centre. The report writes nothing.
include ../fixtures/stock_items.fsi
start
menu Form1 "&Reports" "Item sales and info" "Sales and inventory"
expect formcaption Form12 "Sales & Inventory Report"
hover Form12.cmdPrint
expect font Form12.cmdPrint "10 bold"
leave Form12.cmdPrint
expect font Form12.cmdPrint "10"
click Form12.cmdScreen
expect list Form12.List1
HINGE-BRASS         000000   000000   123456   1234567   09999       BRASS HINGE 3IN PAIR                                                                       
OPEN                000000   000000   000000   000000                OPEN                                                                                       
BRACKET-L           000002   000009   000004   000310   00133       L BRACKET 4IN ZINC PLATED                                                                   
end
click Form12.cmdPrint
expect job


      PRINT-OUT OF SALES & INVENTORY IN BRAND NUMBER ORDER AS OF 03-10-2026


ITEM#          | DESCRIPTION                    |DAY   |WEEK  |MONTH |YEAR  |ON HAND
------------------------------------------------------------------------------------
HINGE-BRASS    |BRASS HINGE 3IN PAIR            |      |      |123456|1234567
                                                                            |9999
------------------------------------------------------------------------------------
OPEN           |OPEN                            |      |      |      |      |
------------------------------------------------------------------------------------
BRACKET-L      |L BRACKET 4IN ZINC PLATED       |2     |9     |4     |310   |133
------------------------------------------------------------------------------------
                                                |0002  |00009 |123460|1234877
                                  ==================================================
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
unload Form12
show Form60
menu Form60 "   &Sales and Inventory"
expect forms
Form1
Form60
Form12
end
click Form12.cmdScreen
expect count list Form12.List1 "3"
# No categories in use: the totals of nothing; nothing listed.
file SYSRUN.DAT
 0 
Y
N
Y
end
click Form12.cmdScreen
expect count list Form12.List1 "3"
click Form12.cmdPrint
expect tail 3 job
------------------------------------------------------------------------------------
                                                |0000  |00000 |00000 |000000
                                  ==================================================
end
# Without the run options nothing is printed or listed.
remove SYSRUN.DAT
click Form12.cmdPrint
click Form12.cmdScreen
expect messages
File Status Query: SYSRUN.DAT: file not found
File Status Query: SYSRUN.DAT: file not found
end
expect jobs "2"
expect count list Form12.List1 "3"
