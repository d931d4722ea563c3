# A yearly close whose vendor file cannot be written changes nothing: the
# item file and customer 1's history are as they were, no history file is
# made for customers 2 and 3, no lamp lights, and the message names the
# file; done again once the cause is gone, it runs. A history file that
# cannot be read is named the same way. An item file whose last record is
# cut short is named, and the close leaves its bytes as they are when it
# does not change it. Opened from the Main Gate.
include ../fixtures/sales_close_folder.fsi
file SYSRUN.DAT
 1 
Y
Y
Y
end
start
click Form99.SSRibbon8
select Form99.List1 0
expect forms
Form99
Form63
end
expect log
caps on
sound newemail.WAV
sound SBSNPWDG.WAV
sound COMPLETE.WAV
end

failwrite VENDOR.dat
click Form63.YearlyProc
expect messages
File Status Query: VENDOR.dat: cannot be written
end
expect records Item.dat
1: ItemNumber=[DRILL-BIT-SET  ] | Description=[DRILL BIT SET 12PC            ] | Category=[1 ] | Cost=[        ] | SKU=[               ] | OnHand=[  45.5] | Reorder=[      ] | Weight=[      ] | Price1=[19.95] | Price2=[0] | Price3=[0] | Price4=[0] | Price5=[0] | Price6=[0] | Price7=[0] | Price8=[0] | Price9=[0] | BeginInventory=[60] | Receipts=[8] | WriteOffs=[2] | TransfersOut=[1] | TransfersIn=[4] | SoldDay=[3] | SoldWeek=[11] | SoldMonth=[27] | SoldYear=[150] | MonthSales(1)=[0] | MonthSales(2)=[20] | MonthSales(3)=[7] | MonthSales(4)=[0] | MonthSales(5)=[0] | MonthSales(6)=[0] | MonthSales(7)=[0] | MonthSales(8)=[0] | MonthSales(9)=[0] | MonthSales(10)=[0] | MonthSales(11)=[0] | MonthSales(12)=[0] | LastYearMonthSales(1)=[0] | LastYearMonthSales(2)=[15] | LastYearMonthSales(3)=[0] | LastYearMonthSales(4)=[0] | LastYearMonthSales(5)=[0] | LastYearMonthSales(6)=[0] | LastYearMonthSales(7)=[0] | LastYearMonthSales(8)=[0] | LastYearMonthSales(9)=[0] | LastYearMonthSales(10)=[0] | LastYearMonthSales(11)=[0] | LastYearMonthSales(12)=[9] | Reserved=[7]
2: ItemNumber=[OPEN           ] | Description=[OPEN                          ] | Category=[1 ] | Cost=[        ] | SKU=[               ] | OnHand=[      ] | Reorder=[      ] | Weight=[      ] | Price1=[0] | Price2=[0] | Price3=[0] | Price4=[0] | Price5=[0] | Price6=[0] | Price7=[0] | Price8=[0] | Price9=[0] | BeginInventory=[0] | Receipts=[0] | WriteOffs=[0] | TransfersOut=[0] | TransfersIn=[0] | SoldDay=[0] | SoldWeek=[0] | SoldMonth=[0] | SoldYear=[0] | MonthSales(1)=[0] | MonthSales(2)=[0] | MonthSales(3)=[0] | MonthSales(4)=[0] | MonthSales(5)=[0] | MonthSales(6)=[0] | MonthSales(7)=[0] | MonthSales(8)=[0] | MonthSales(9)=[0] | MonthSales(10)=[0] | MonthSales(11)=[0] | MonthSales(12)=[0] | LastYearMonthSales(1)=[0] | LastYearMonthSales(2)=[0] | LastYearMonthSales(3)=[0] | LastYearMonthSales(4)=[0] | LastYearMonthSales(5)=[0] | LastYearMonthSales(6)=[0] | LastYearMonthSales(7)=[0] | LastYearMonthSales(8)=[0] | LastYearMonthSales(9)=[0] | LastYearMonthSales(10)=[0] | LastYearMonthSales(11)=[0] | LastYearMonthSales(12)=[0] | Reserved=[0]
3: ItemNumber=[SAW-BLADE      ] | Description=[SAW BLADE 10IN                ] | Category=[2 ] | Cost=[        ] | SKU=[               ] | OnHand=[      ] | Reorder=[      ] | Weight=[      ] | Price1=[0] | Price2=[0] | Price3=[0] | Price4=[0] | Price5=[0] | Price6=[0] | Price7=[0] | Price8=[0] | Price9=[0] | BeginInventory=[12] | Receipts=[5] | WriteOffs=[0] | TransfersOut=[0] | TransfersIn=[0] | SoldDay=[1] | SoldWeek=[1] | SoldMonth=[1] | SoldYear=[1] | MonthSales(1)=[0] | MonthSales(2)=[0] | MonthSales(3)=[1] | MonthSales(4)=[0] | MonthSales(5)=[0] | MonthSales(6)=[0] | MonthSales(7)=[0] | MonthSales(8)=[0] | MonthSales(9)=[0] | MonthSales(10)=[0] | MonthSales(11)=[0] | MonthSales(12)=[0] | LastYearMonthSales(1)=[0] | LastYearMonthSales(2)=[0] | LastYearMonthSales(3)=[0] | LastYearMonthSales(4)=[0] | LastYearMonthSales(5)=[0] | LastYearMonthSales(6)=[0] | LastYearMonthSales(7)=[0] | LastYearMonthSales(8)=[0] | LastYearMonthSales(9)=[0] | LastYearMonthSales(10)=[0] | LastYearMonthSales(11)=[0] | LastYearMonthSales(12)=[0] | Reserved=[0]
end
expect records custhist/1.txt
1: ItemNumber=[DRILL-BIT-SET  ] | Category=[1 ] | Description=[DRILL BIT SET 12PC            ] | SalesCount(1)=[0] | SalesCount(2)=[2] | SalesCount(3)=[1] | SalesCount(4)=[0] | SalesCount(5)=[0] | SalesCount(6)=[0] | SalesCount(7)=[0] | SalesCount(8)=[0] | SalesCount(9)=[0] | SalesCount(10)=[0] | SalesCount(11)=[0] | SalesCount(12)=[0] | SalesCountSpare(1)=[0] | SalesCountSpare(2)=[0] | SalesCountSpare(3)=[0] | SalesCountSpare(4)=[0] | SalesCountSpare(5)=[9] | SalesCountSpare(6)=[0] | SalesCountSpare(7)=[0] | SalesCountSpare(8)=[0] | SalesCountSpare(9)=[0] | SalesCountSpare(10)=[0] | SalesCountSpare(11)=[0] | SalesCountSpare(12)=[0] | SalesMoney(1)=[0] | SalesMoney(2)=[40] | SalesMoney(3)=[14.5] | SalesMoney(4)=[0] | SalesMoney(5)=[0] | SalesMoney(6)=[0] | SalesMoney(7)=[0] | SalesMoney(8)=[0] | SalesMoney(9)=[0] | SalesMoney(10)=[0] | SalesMoney(11)=[0] | SalesMoney(12)=[0] | SalesMoneyLastYear(1)=[0] | SalesMoneyLastYear(2)=[33] | SalesMoneyLastYear(3)=[0] | SalesMoneyLastYear(4)=[0] | SalesMoneyLastYear(5)=[0] | SalesMoneyLastYear(6)=[0] | SalesMoneyLastYear(7)=[0] | SalesMoneyLastYear(8)=[0] | SalesMoneyLastYear(9)=[0] | SalesMoneyLastYear(10)=[12] | SalesMoneyLastYear(11)=[0] | SalesMoneyLastYear(12)=[0]
2: ItemNumber=[SAW-BLADE      ] | Category=[2 ] | Description=[SAW BLADE 10IN                ] | SalesCount(1)=[4] | SalesCount(2)=[0] | SalesCount(3)=[0] | SalesCount(4)=[0] | SalesCount(5)=[0] | SalesCount(6)=[0] | SalesCount(7)=[0] | SalesCount(8)=[0] | SalesCount(9)=[0] | SalesCount(10)=[0] | SalesCount(11)=[0] | SalesCount(12)=[0] | SalesCountSpare(1)=[0] | SalesCountSpare(2)=[0] | SalesCountSpare(3)=[0] | SalesCountSpare(4)=[0] | SalesCountSpare(5)=[0] | SalesCountSpare(6)=[0] | SalesCountSpare(7)=[0] | SalesCountSpare(8)=[0] | SalesCountSpare(9)=[0] | SalesCountSpare(10)=[0] | SalesCountSpare(11)=[0] | SalesCountSpare(12)=[0] | SalesMoney(1)=[60] | SalesMoney(2)=[0] | SalesMoney(3)=[0] | SalesMoney(4)=[0] | SalesMoney(5)=[0] | SalesMoney(6)=[0] | SalesMoney(7)=[0] | SalesMoney(8)=[0] | SalesMoney(9)=[0] | SalesMoney(10)=[0] | SalesMoney(11)=[0] | SalesMoney(12)=[0] | SalesMoneyLastYear(1)=[0] | SalesMoneyLastYear(2)=[0] | SalesMoneyLastYear(3)=[0] | SalesMoneyLastYear(4)=[0] | SalesMoneyLastYear(5)=[0] | SalesMoneyLastYear(6)=[0] | SalesMoneyLastYear(7)=[0] | SalesMoneyLastYear(8)=[0] | SalesMoneyLastYear(9)=[0] | SalesMoneyLastYear(10)=[0] | SalesMoneyLastYear(11)=[0] | SalesMoneyLastYear(12)=[0]
end
expect records VENDOR.dat
1: Name=[HARBOR FREIGHT           ] | Address=[                         ] | Address2=[                         ] | CityStateZip=[                         ] | Phone=[            ] | Fax=[            ] | CompanyNumber=[ ] | Terms=[                         ] | Notes=[                         ] | AlphaCode=[H] | PurchasesThisYear(1)=[0] | PurchasesThisYear(2)=[0] | PurchasesThisYear(3)=[125.75] | PurchasesThisYear(4)=[0] | PurchasesThisYear(5)=[0] | PurchasesThisYear(6)=[0] | PurchasesThisYear(7)=[0] | PurchasesThisYear(8)=[0] | PurchasesThisYear(9)=[0] | PurchasesThisYear(10)=[0] | PurchasesThisYear(11)=[0] | PurchasesThisYear(12)=[0] | PurchasesLastYear(1)=[0] | PurchasesLastYear(2)=[0] | PurchasesLastYear(3)=[90] | PurchasesLastYear(4)=[0] | PurchasesLastYear(5)=[0] | PurchasesLastYear(6)=[60] | PurchasesLastYear(7)=[0] | PurchasesLastYear(8)=[0] | PurchasesLastYear(9)=[0] | PurchasesLastYear(10)=[0] | PurchasesLastYear(11)=[0] | PurchasesLastYear(12)=[0]
2: Name=[OPEN                     ] | Address=[                         ] | Address2=[                         ] | CityStateZip=[                         ] | Phone=[            ] | Fax=[            ] | CompanyNumber=[ ] | Terms=[                         ] | Notes=[                         ] | AlphaCode=[O] | PurchasesThisYear(1)=[0] | PurchasesThisYear(2)=[0] | PurchasesThisYear(3)=[0] | PurchasesThisYear(4)=[0] | PurchasesThisYear(5)=[0] | PurchasesThisYear(6)=[0] | PurchasesThisYear(7)=[0] | PurchasesThisYear(8)=[0] | PurchasesThisYear(9)=[0] | PurchasesThisYear(10)=[0] | PurchasesThisYear(11)=[0] | PurchasesThisYear(12)=[0] | PurchasesLastYear(1)=[0] | PurchasesLastYear(2)=[0] | PurchasesLastYear(3)=[0] | PurchasesLastYear(4)=[0] | PurchasesLastYear(5)=[0] | PurchasesLastYear(6)=[0] | PurchasesLastYear(7)=[0] | PurchasesLastYear(8)=[0] | PurchasesLastYear(9)=[0] | PurchasesLastYear(10)=[0] | PurchasesLastYear(11)=[0] | PurchasesLastYear(12)=[0]
end
expect exists custhist/2.txt "no"
expect exists custhist/3.txt "no"
expect exists Corvex8.jnl "no"
expect control Form63.vaBtn4
Lamp vaBtn4 text="" caption="" value=0 visible=1 shown=1 enabled=1 locked=0 font=8.25 marquee=0 tab=0 lamp=0 picture=
end

# A folder where customer 3's history file should be: named, nothing changed.
mkdir custhist/3.txt
click Form63.YearlyProc
expect messages
File Status Query: custhist/3.txt: cannot be read
end
expect exists custhist/2.txt "no"
expect control Form63.vaBtn4
Lamp vaBtn4 text="" caption="" value=0 visible=1 shown=1 enabled=1 locked=0 font=8.25 marquee=0 tab=0 lamp=0 picture=
end
remove custhist/3.txt

# Done again, it runs.
click Form63.YearlyProc
expect messages
end
expect record VENDOR.dat 1
Name=[HARBOR FREIGHT           ]
Address=[                         ]
Address2=[                         ]
CityStateZip=[                         ]
Phone=[            ]
Fax=[            ]
CompanyNumber=[ ]
Terms=[                         ]
Notes=[                         ]
AlphaCode=[H]
PurchasesThisYear(1)=[0]
PurchasesThisYear(2)=[0]
PurchasesThisYear(3)=[0]
PurchasesThisYear(4)=[0]
PurchasesThisYear(5)=[0]
PurchasesThisYear(6)=[0]
PurchasesThisYear(7)=[0]
PurchasesThisYear(8)=[0]
PurchasesThisYear(9)=[0]
PurchasesThisYear(10)=[0]
PurchasesThisYear(11)=[0]
PurchasesThisYear(12)=[0]
PurchasesLastYear(1)=[0]
PurchasesLastYear(2)=[0]
PurchasesLastYear(3)=[125.75]
PurchasesLastYear(4)=[0]
PurchasesLastYear(5)=[0]
PurchasesLastYear(6)=[0]
PurchasesLastYear(7)=[0]
PurchasesLastYear(8)=[0]
PurchasesLastYear(9)=[0]
PurchasesLastYear(10)=[0]
PurchasesLastYear(11)=[0]
PurchasesLastYear(12)=[0]
end
expect bytes custhist/3.txt ""
expect control Form63.vaBtn4
Lamp vaBtn4 text="" caption="" value=0 visible=1 shown=1 enabled=1 locked=0 font=8.25 marquee=0 tab=0 lamp=1 picture=
end

# 100 bytes after the item file's third record: a fourth record cut short,
# named; the daily close changes the three records and keeps the 100
# bytes, whose sold-today count reads 0 and stays so.
bytes Item.dat 780 "0123456789abcdefghijklmnopqrstuvwxyz0123456789abcdefghijklmnopqrstuvwxyz0123456789ABCDEFGHIJKLMNOPQR"
click Form63.DailyProc
expect messages
File Status Query: Item.dat: record 4 is cut short: 100 of its 260 bytes
end
expect records Item.dat
1: ItemNumber=[DRILL-BIT-SET  ] | Description=[DRILL BIT SET 12PC            ] | Category=[1 ] | Cost=[        ] | SKU=[               ] | OnHand=[  45.5] | Reorder=[      ] | Weight=[      ] | Price1=[19.95] | Price2=[0] | Price3=[0] | Price4=[0] | Price5=[0] | Price6=[0] | Price7=[0] | Price8=[0] | Price9=[0] | BeginInventory=[60] | Receipts=[8] | WriteOffs=[2] | TransfersOut=[1] | TransfersIn=[4] | SoldDay=[0] | SoldWeek=[11] | SoldMonth=[27] | SoldYear=[0] | MonthSales(1)=[0] | MonthSales(2)=[0] | MonthSales(3)=[0] | MonthSales(4)=[0] | MonthSales(5)=[0] | MonthSales(6)=[0] | MonthSales(7)=[0] | MonthSales(8)=[0] | MonthSales(9)=[0] | MonthSales(10)=[0] | MonthSales(11)=[0] | MonthSales(12)=[0] | LastYearMonthSales(1)=[0] | LastYearMonthSales(2)=[20] | LastYearMonthSales(3)=[7] | LastYearMonthSales(4)=[0] | LastYearMonthSales(5)=[0] | LastYearMonthSales(6)=[0] | LastYearMonthSales(7)=[0] | LastYearMonthSales(8)=[0] | LastYearMonthSales(9)=[0] | LastYearMonthSales(10)=[0] | LastYearMonthSales(11)=[0] | LastYearMonthSales(12)=[0] | Reserved=[7]
2: ItemNumber=[OPEN           ] | Description=[OPEN                          ] | Category=[1 ] | Cost=[        ] | SKU=[               ] | OnHand=[      ] | Reorder=[      ] | Weight=[      ] | Price1=[0] | Price2=[0] | Price3=[0] | Price4=[0] | Price5=[0] | Price6=[0] | Price7=[0] | Price8=[0] | Price9=[0] | BeginInventory=[0] | Receipts=[0] | WriteOffs=[0] | TransfersOut=[0] | TransfersIn=[0] | SoldDay=[0] | SoldWeek=[0] | SoldMonth=[0] | SoldYear=[0] | MonthSales(1)=[0] | MonthSales(2)=[0] | MonthSales(3)=[0] | MonthSales(4)=[0] | MonthSales(5)=[0] | MonthSales(6)=[0] | MonthSales(7)=[0] | MonthSales(8)=[0] | MonthSales(9)=[0] | MonthSales(10)=[0] | MonthSales(11)=[0] | MonthSales(12)=[0] | LastYearMonthSales(1)=[0] | LastYearMonthSales(2)=[0] | LastYearMonthSales(3)=[0] | LastYearMonthSales(4)=[0] | LastYearMonthSales(5)=[0] | LastYearMonthSales(6)=[0] | LastYearMonthSales(7)=[0] | LastYearMonthSales(8)=[0] | LastYearMonthSales(9)=[0] | LastYearMonthSales(10)=[0] | LastYearMonthSales(11)=[0] | LastYearMonthSales(12)=[0] | Reserved=[0]
3: ItemNumber=[SAW-BLADE      ] | Description=[SAW BLADE 10IN                ] | Category=[2 ] | Cost=[        ] | SKU=[               ] | OnHand=[      ] | Reorder=[      ] | Weight=[      ] | Price1=[0] | Price2=[0] | Price3=[0] | Price4=[0] | Price5=[0] | Price6=[0] | Price7=[0] | Price8=[0] | Price9=[0] | BeginInventory=[12] | Receipts=[5] | WriteOffs=[0] | TransfersOut=[0] | TransfersIn=[0] | SoldDay=[0] | SoldWeek=[1] | SoldMonth=[1] | SoldYear=[0] | MonthSales(1)=[0] | MonthSales(2)=[0] | MonthSales(3)=[0] | MonthSales(4)=[0] | MonthSales(5)=[0] | MonthSales(6)=[0] | MonthSales(7)=[0] | MonthSales(8)=[0] | MonthSales(9)=[0] | MonthSales(10)=[0] | MonthSales(11)=[0] | MonthSales(12)=[0] | LastYearMonthSales(1)=[0] | LastYearMonthSales(2)=[0] | LastYearMonthSales(3)=[1] | LastYearMonthSales(4)=[0] | LastYearMonthSales(5)=[0] | LastYearMonthSales(6)=[0] | LastYearMonthSales(7)=[0] | LastYearMonthSales(8)=[0] | LastYearMonthSales(9)=[0] | LastYearMonthSales(10)=[0] | LastYearMonthSales(11)=[0] | LastYearMonthSales(12)=[0] | Reserved=[0]
4: ItemNumber=[0123456789abcde] | Description=[fghijklmnopqrstuvwxyz012345678] | Category=[9a] | Cost=[bcdefghi] | SKU=[jklmnopqrstuvwx] | OnHand=[yz0123] | Reorder=[456789] | Weight=[ABCDEF] | Price1=[3297810] | Price2=[8.610823e+08] | Price3=[2.247489e+11] | Price4=[0] | Price5=[0] | Price6=[0] | Price7=[0] | Price8=[0] | Price9=[0] | BeginInventory=[0] | Receipts=[0] | WriteOffs=[0] | TransfersOut=[0] | TransfersIn=[0] | SoldDay=[0] | SoldWeek=[0] | SoldMonth=[0] | SoldYear=[0] | MonthSales(1)=[0] | MonthSales(2)=[0] | MonthSales(3)=[0] | MonthSales(4)=[0] | MonthSales(5)=[0] | MonthSales(6)=[0] | MonthSales(7)=[0] | MonthSales(8)=[0] | MonthSales(9)=[0] | MonthSales(10)=[0] | MonthSales(11)=[0] | MonthSales(12)=[0] | LastYearMonthSales(1)=[0] | LastYearMonthSales(2)=[0] | LastYearMonthSales(3)=[0] | LastYearMonthSales(4)=[0] | LastYearMonthSales(5)=[0] | LastYearMonthSales(6)=[0] | LastYearMonthSales(7)=[0] | LastYearMonthSales(8)=[0] | LastYearMonthSales(9)=[0] | LastYearMonthSales(10)=[0] | LastYearMonthSales(11)=[0] | LastYearMonthSales(12)=[0] | Reserved=[0]
record 4 is cut short: 100 of its 260 bytes
end
expect bytes Item.dat 780 100 "0123456789abcdefghijklmnopqrstuvwxyz0123456789abcdefghijklmnopqrstuvwxyz0123456789ABCDEFGHIJKLMNOPQR"

# An on-hand text no writer stores ("9E99", beyond a single-precision
# number) in the first item: the monthly close names the file, the record
# and the member, says the close was not done, and changes nothing.
bytes Item.dat 70 "  9E99"
click Form63.MonthlyProc
expect messages
File Status Query: Item.dat: record 1, OnHand "9E99" does not fit a single-precision number - Monthly close not done
end
expect bytes Item.dat 70 6 "  9E99"
expect bytes Item.dat 124 4 "\x00\x00pB"
expect lamp Form63.vaBtn2 "off"
