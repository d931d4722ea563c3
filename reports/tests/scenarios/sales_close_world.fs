# The World program closes and prints its own files: "ItemI01.dat",
# "CustomerI01.dat" (records of 501 bytes), "custhistI01" and
# "VENDORI01.dat", its run options "SYSRUNI01.DAT"; the USA files stay
# as they are.
program world
today 03-10-2026
file SYSRUNI01.DAT
 2 
Y
N
Y
end
record ItemI01.dat 1 ItemNumber "KB-7" Description "KEYBOARD" Category "2" MonthSales(2) 20 LastYearMonthSales(2) 4
record Item.dat 1 ItemNumber "KB-7" Description "KEYBOARD" Category "2" MonthSales(2) 20 LastYearMonthSales(2) 4
record CustomerI01.dat 2 Name "NORDIC TRADING"
record custhistI01/1.txt 1 ItemNumber "KB-7" Category "2" Description "KEYBOARD" SalesMoney(2) 12
record VENDORI01.dat 1 Name "OSLO SUPPLY" PurchasesThisYear(2) 99.5
start
menu Form1 "&Processing" "Zero sales history"
click Form63.YearlyProc
expect messages
end
expect records ItemI01.dat
1: ItemNumber=[KB-7           ] | Description=[KEYBOARD                      ] | Category=[2 ] | Cost=[        ] | SKU=[               ] | OnHand=[      ] | Reorder=[      ] | Weight=[      ] | Price1=[0] | Price2=[0] | Price3=[0] | Price4=[0] | Price5=[0] | Price6=[0] | Price7=[0] | Price8=[0] | Price9=[0] | BeginInventory=[0] | Receipts=[0] | WriteOffs=[0] | TransfersOut=[0] | TransfersIn=[0] | SoldDay=[0] | SoldWeek=[0] | SoldMonth=[0] | SoldYear=[0] | MonthSales(1)=[0] | MonthSales(2)=[0] | MonthSales(3)=[0] | MonthSales(4)=[0] | MonthSales(5)=[0] | MonthSales(6)=[0] | MonthSales(7)=[0] | MonthSales(8)=[0] | MonthSales(9)=[0] | MonthSales(10)=[0] | MonthSales(11)=[0] | MonthSales(12)=[0] | LastYearMonthSales(1)=[0] | LastYearMonthSales(2)=[20] | LastYearMonthSales(3)=[0] | LastYearMonthSales(4)=[0] | LastYearMonthSales(5)=[0] | LastYearMonthSales(6)=[0] | LastYearMonthSales(7)=[0] | LastYearMonthSales(8)=[0] | LastYearMonthSales(9)=[0] | LastYearMonthSales(10)=[0] | LastYearMonthSales(11)=[0] | LastYearMonthSales(12)=[0] | Reserved=[0]
end
expect records custhistI01/1.txt
1: ItemNumber=[KB-7           ] | Category=[2 ] | Description=[KEYBOARD                      ] | SalesCount(1)=[0] | SalesCount(2)=[0] | SalesCount(3)=[0] | SalesCount(4)=[0] | SalesCount(5)=[0] | SalesCount(6)=[0] | SalesCount(7)=[0] | SalesCount(8)=[0] | SalesCount(9)=[0] | SalesCount(10)=[0] | SalesCount(11)=[0] | SalesCount(12)=[0] | SalesCountSpare(1)=[0] | SalesCountSpare(2)=[0] | SalesCountSpare(3)=[0] | SalesCountSpare(4)=[0] | SalesCountSpare(5)=[0] | SalesCountSpare(6)=[0] | SalesCountSpare(7)=[0] | SalesCountSpare(8)=[0] | SalesCountSpare(9)=[0] | SalesCountSpare(10)=[0] | SalesCountSpare(11)=[0] | SalesCountSpare(12)=[0] | SalesMoney(1)=[0] | SalesMoney(2)=[0] | SalesMoney(3)=[0] | SalesMoney(4)=[0] | SalesMoney(5)=[0] | SalesMoney(6)=[0] | SalesMoney(7)=[0] | SalesMoney(8)=[0] | SalesMoney(9)=[0] | SalesMoney(10)=[0] | SalesMoney(11)=[0] | SalesMoney(12)=[0] | SalesMoneyLastYear(1)=[0] | SalesMoneyLastYear(2)=[12] | SalesMoneyLastYear(3)=[0] | SalesMoneyLastYear(4)=[0] | SalesMoneyLastYear(5)=[0] | SalesMoneyLastYear(6)=[0] | SalesMoneyLastYear(7)=[0] | SalesMoneyLastYear(8)=[0] | SalesMoneyLastYear(9)=[0] | SalesMoneyLastYear(10)=[0] | SalesMoneyLastYear(11)=[0] | SalesMoneyLastYear(12)=[0]
end
expect bytes custhistI01/2.txt ""
expect exists custhistI01/3.txt "no"
expect records VENDORI01.dat
1: Name=[OSLO SUPPLY              ] | Address=[                         ] | Address2=[                         ] | CityStateZip=[                         ] | Phone=[            ] | Fax=[            ] | CompanyNumber=[ ] | Terms=[                         ] | Notes=[                         ] | AlphaCode=[ ] | PurchasesThisYear(1)=[0] | PurchasesThisYear(2)=[0] | PurchasesThisYear(3)=[0] | PurchasesThisYear(4)=[0] | PurchasesThisYear(5)=[0] | PurchasesThisYear(6)=[0] | PurchasesThisYear(7)=[0] | PurchasesThisYear(8)=[0] | PurchasesThisYear(9)=[0] | PurchasesThisYear(10)=[0] | PurchasesThisYear(11)=[0] | PurchasesThisYear(12)=[0] | PurchasesLastYear(1)=[0] | PurchasesLastYear(2)=[99.5] | PurchasesLastYear(3)=[0] | PurchasesLastYear(4)=[0] | PurchasesLastYear(5)=[0] | PurchasesLastYear(6)=[0] | PurchasesLastYear(7)=[0] | PurchasesLastYear(8)=[0] | PurchasesLastYear(9)=[0] | PurchasesLastYear(10)=[0] | PurchasesLastYear(11)=[0] | PurchasesLastYear(12)=[0]
end
expect records Item.dat
1: ItemNumber=[KB-7           ] | Description=[KEYBOARD                      ] | Category=[2 ] | Cost=[        ] | SKU=[               ] | OnHand=[      ] | Reorder=[      ] | Weight=[      ] | Price1=[0] | Price2=[0] | Price3=[0] | Price4=[0] | Price5=[0] | Price6=[0] | Price7=[0] | Price8=[0] | Price9=[0] | BeginInventory=[0] | Receipts=[0] | WriteOffs=[0] | TransfersOut=[0] | TransfersIn=[0] | SoldDay=[0] | SoldWeek=[0] | SoldMonth=[0] | SoldYear=[0] | MonthSales(1)=[0] | MonthSales(2)=[20] | MonthSales(3)=[0] | MonthSales(4)=[0] | MonthSales(5)=[0] | MonthSales(6)=[0] | MonthSales(7)=[0] | MonthSales(8)=[0] | MonthSales(9)=[0] | MonthSales(10)=[0] | MonthSales(11)=[0] | MonthSales(12)=[0] | LastYearMonthSales(1)=[0] | LastYearMonthSales(2)=[4] | LastYearMonthSales(3)=[0] | LastYearMonthSales(4)=[0] | LastYearMonthSales(5)=[0] | LastYearMonthSales(6)=[0] | LastYearMonthSales(7)=[0] | LastYearMonthSales(8)=[0] | LastYearMonthSales(9)=[0] | LastYearMonthSales(10)=[0] | LastYearMonthSales(11)=[0] | LastYearMonthSales(12)=[0] | Reserved=[0]
end
expect exists custhist/1.txt "no"
click Form63.ExitButton
menu Form1 "&Reports" "Item sales and info" "24 month sales history"
mousedown Form29.PrintAllItems
expect grep "|" job
CAT  | DESCRIP.  | JAN    |   FEB  |   MAR   |   APR   |   MAY   |   JUN   |   JUL   |   AUG   |   SEP   |   OCT   |   NOV  | DEC
2    |KEYBOARD   |        |        |         |         |         |         |         |         |         |         |        |
     | 2025      |        |20      |         |         |         |         |         |         |         |         |        |
    VARIENCE =   |        |-20     |         |         |         |         |         |         |         |         |        |
end
menu Form1 "&Reports" "Vendor sales and info" "Item purchase cost"
mousedown Form33.PrintAllVendors
expect grep "|" job
REC# | NAME      | JAN    |   FEB  |   MAR   |   APR   |   MAY   |   JUN   |   JUL   |   AUG   |   SEP   |   OCT   |   NOV  | DEC
 1   |OSLO SUPPL |.00     |.00     |.00      |.00      |.00      |.00      | .00     |.00      |.00      |.00      |.00     |.00
     | 2025      |.00     |99.50   |.00      |.00      |.00      |.00      |.00      |.00      |.00      |.00      |.00     |.00
    VARIENCE =   |.00     |-99.50  |.00      |.00      |.00      |.00      |.00      |.00      |.00      |.00      |.00     |.00
end
