# A cash purchase paid in part, then the rest paid on the A/P payment
# screen (F-CP with the payables account 210): LAKESHORE's invoice LG-330
# of 100, 80 paid at once, 4 WB25 at 9.50 (38) itemised, the other 62 on
# 512. The 20 left unpaid is credited to 210 and owed on the vendor's open
# item; paying it there brings 210 back and leaves the item at 0. At every
# step the journal's debits equal its credits and 210 moves by what the
# vendor's file owes.
include ../fixtures/cash_folder.fsi
record Gl.dat 4 AccountNumber "210" Description "ACCOUNTS PAYABLE" AccountType "L" MonthBalance 600 YearBalance 1500
bytes vendors/1.ven ""
start
menu Form1 "&Buy inventory" "Vendor cash purchases"

# 1. The purchase: 100, 80 paid, 20 still owed.
select Form55.List1 0
type Form55.Text8 "LG-330\r"
type Form55.Text62 "100\r"
key Form55.Text2 Ctrl+End
type Form55.Text2 "\b\b\b80\r"
expect text Form55.Text74 "20"
click Form55.ItemizeInventory
type Form56.Text20 "wb25\r"
type Form56.Text11 "4\r"
expect text Form56.Text13 "38.00"
click Form56.vaBtn2
expect text Form55.Text9 "38"
expect text Form55.Text15 "62"
expect text Form55.Text14 "80"
click Form55.AddEntry
expect messages
end
expect tail 8 file VendorCashPurch.Dat
 3 
 0 
LAKESHORE GRAIN     
LG-330         
07-08-2025
07-08-2025
100
20
end
expect bytes GLTRANS.DAT "DISBURS\r\n07-08-2025 \r\nVENDOR CASH PURCHASE     \r\nC\r\n 101 \r\n 80 \r\nD\r\n 410 \r\n 38 \r\nD\r\n 512 \r\n 62 \r\nC\r\n 210 \r\n 20 \r\nX\r\n 0 \r\n 0 \r\nX\r\n 0 \r\n 0 \r\n"
expect records Gl.dat
1: AccountNumber=[101  ] | Description=[CASH IN BANK             ] | AccountType=[A] | MonthBalance=[4920] | YearBalance=[19920] | SpecialFlag=[ ]
2: AccountNumber=[410  ] | Description=[INVENTORY PURCHASES      ] | AccountType=[I] | MonthBalance=[38] | YearBalance=[38] | SpecialFlag=[ ]
3: AccountNumber=[512  ] | Description=[OTHER PURCHASES          ] | AccountType=[X] | MonthBalance=[62] | YearBalance=[62] | SpecialFlag=[ ]
4: AccountNumber=[210  ] | Description=[ACCOUNTS PAYABLE         ] | AccountType=[L] | MonthBalance=[620] | YearBalance=[1520] | SpecialFlag=[ ]
end
expect grep "OnHand" record Item.dat 1 "OnHand=[ 44   ]"
expect grep "PurchasesThisYear(7)" record VENDOR.dat 1 "PurchasesThisYear(7)=[80]"
expect file vendors/1.ven
07-08-2025
 0 
 0 
 0 
 20 
 20 
          
 80 






LG-330
07-08-2025
end

# 2. The 20 paid on the A/P payment screen.
show Form9
type Form9.Text15 "l"
select Form9.List1 0
expect list Form9.List2
07-08-2025   LG-330      000000          000000            00020.00      00020.00
end
select Form9.List2 0
expect text Form9.Text4 "20.00"
type Form9.Text4 "\r"
type Form9.Text5 "4410\r"
key Form9.Text6 Enter
expect messages
end
expect list Form9.List2
07-08-2025   LG-330      004410          000000            00020.00      00000.00
end
expect text Form9.Text3 "20.00"
expect tail 21 file GLTRANS.DAT
GENJOUR
07-08-2025 
A/P PAYMENTS             
D
 210 
 20 
C
 101 
 20 
X
 0 
 0 
X
 0 
 0 
X
 0 
 0 
X
 0 
 0 
end
expect records Gl.dat
1: AccountNumber=[101  ] | Description=[CASH IN BANK             ] | AccountType=[A] | MonthBalance=[4900] | YearBalance=[19900] | SpecialFlag=[ ]
2: AccountNumber=[410  ] | Description=[INVENTORY PURCHASES      ] | AccountType=[I] | MonthBalance=[38] | YearBalance=[38] | SpecialFlag=[ ]
3: AccountNumber=[512  ] | Description=[OTHER PURCHASES          ] | AccountType=[X] | MonthBalance=[62] | YearBalance=[62] | SpecialFlag=[ ]
4: AccountNumber=[210  ] | Description=[ACCOUNTS PAYABLE         ] | AccountType=[L] | MonthBalance=[600] | YearBalance=[1500] | SpecialFlag=[ ]
end
expect file vendors/1.ven
07-08-2025
0
4410
0
 0 
 20 
07-08-2025
 100 






LG-330
07-08-2025
end
