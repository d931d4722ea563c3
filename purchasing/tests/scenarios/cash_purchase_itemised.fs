# An itemised purchase handed back by the item pages (F-CP with the
# purchase of fixture cash_itemised): the screen restores it with the
# items total, and Add Entry raises the items' stock and receipts, the
# vendor's July purchases, 410, 512 and 101, and empties both work files.
# An on-hand quantity that will not fit refuses the whole purchase first.
include ../fixtures/cash_folder.fsi
include ../fixtures/cash_itemised.fsi
start

# 1. Opened with the purchase on file; the vendor picked again.
menu Form1 "&Buy inventory" "Vendor cash purchases"
expect text Form55.Text20 "LAKESHORE GRAIN          "
expect text Form55.Text8 "LG-322"
expect text Form55.Text62 "250"
expect text Form55.Text74 "0"
expect text Form55.Text2 "250"
expect text Form55.Text9 "160"
expect text Form55.Text15 "90"
expect text Form55.Text14 "250"
expect count grep "marquee=3" control Form55.ribTravelVia5 "1"
expect count grep "marquee=0" control Form55.ribTravelVia1 "1"
expect focus "Form55.AddEntry"
select Form55.List1 0

# 2. RF50 at 999998 on hand: refused, every file as it was.
record Item.dat 2 ItemNumber "RF50" Description "RYE FLOUR 50LB" Cost "18.5" SKU "SKU-RF50" OnHand "999998"
click Form55.AddEntry
expect messages
Quantity Query: The new quantity on hand of item RF50 will not fit in 6 characters
end
expect count file importit.dat "222"
expect count file InputVend.Dat "7"
expect bytes GLTRANS.DAT ""
expect text Form55.Text8 "LG-322"

# 3. With room: posted.
record Item.dat 2 ItemNumber "RF50" Description "RYE FLOUR 50LB" Cost "18.5" SKU "SKU-RF50" OnHand " 12"
click Form55.AddEntry
expect messages
end
expect tail 8 file VendorCashPurch.Dat
 3 
 0 
LAKESHORE GRAIN     
LG-322         
07-08-2025
07-08-2025
250
0
end
expect grep "OnHand" record Item.dat 1 "OnHand=[ 46   ]"
expect grep "Receipts" record Item.dat 1 "Receipts=[6]"
expect grep "OnHand" record Item.dat 2 "OnHand=[ 16   ]"
expect grep "OnHand" record Item.dat 3 "OnHand=[ 5    ]"
expect grep "Receipts" record Item.dat 3 "Receipts=[8]"
expect grep "PurchasesThisYear(7)" record VENDOR.dat 1 "PurchasesThisYear(7)=[250]"
expect bytes GLTRANS.DAT "DISBURS\r\n07-08-2025 \r\nVENDOR CASH PURCHASE     \r\nC\r\n 101 \r\n 250 \r\nD\r\n 410 \r\n 160 \r\nD\r\n 512 \r\n 90 \r\nX\r\n 0 \r\n 0 \r\nX\r\n 0 \r\n 0 \r\nX\r\n 0 \r\n 0 \r\n"
expect records Gl.dat
1: AccountNumber=[101  ] | Description=[CASH IN BANK             ] | AccountType=[A] | MonthBalance=[4750] | YearBalance=[19750] | SpecialFlag=[ ]
2: AccountNumber=[410  ] | Description=[INVENTORY PURCHASES      ] | AccountType=[I] | MonthBalance=[160] | YearBalance=[160] | SpecialFlag=[ ]
3: AccountNumber=[512  ] | Description=[OTHER PURCHASES          ] | AccountType=[X] | MonthBalance=[90] | YearBalance=[90] | SpecialFlag=[ ]
end
expect bytes importit.dat ""
expect bytes InputVend.Dat ""
