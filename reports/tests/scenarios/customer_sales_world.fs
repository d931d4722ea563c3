# The World program's customer sales reports read its own files:
# "CustomerI01.dat" (501-byte records), "custhistI01" and "SYSRUNI01.DAT";
# the USA files beside them are not read.
program world
today 03-10-2026
file SYSRUNI01.DAT
 2 
Y
N
Y
end
record CustomerI01.dat 1 Name "NORDIC TRADING" AlphaCode "N" Address1 "FJORD VEI 1"
record CustomerI01.dat 2 Name "NORTH CAPE AS" AlphaCode "N"
record custhistI01/1.txt 1 ItemNumber "KB-7" Category "2" Description "KEYBOARD" SalesCount(2) 3 SalesMoney(2) 12
record Customer.dat 1 Name "NORDIC TRADING" AlphaCode "N"
record custhist/1.txt 1 ItemNumber "XX" Category "2" Description "USA ONLY" SalesCount(2) 9 SalesMoney(2) 99
start
menu Form1 "&Reports" "Customer sales and info" "Item and total sales money"
type Form31.Text15 "n"
expect count list Form31.List1 "2"
select Form31.List1 0
expect text Form31.Text2 "FJORD VEI 1              "
mousedown Form31.PrintAllItems
expect grep "KEYBOARD" job
2   KEYBOARD     |.00     |12.00   |.00      |.00      |.00      |.00      |.00      |.00      |.00      |.00      |.00     |.00
end
mousedown Form31.PrintAllCustomers
expect count grep "PRINT-OUT" job "2"
expect count grep "99" job "0"
expect bytes custhistI01/2.txt ""
expect exists custhist/2.txt "no"
click Form31.Command4
menu Form1 "&Reports" "Customer sales and info" "Monthly customer sales money"
type Form58.Text1 "2"
click Form58.cmdScreen
expect text Form58.Text2 "12.00"
click Form58.ExitButton
menu Form1 "&Reports" "Customer sales and info" "Customer item sales count"
type Form81.Text15 "n"
select Form81.List1 0
mousedown Form81.AllForChosen
expect grep "KB-7" job
KB-7 |KEYBOARD     |      |3       |         |         |         |         |         |         |         |         |        |      |3
end
