# Lines in "importit.dat" with no cash purchase in progress ("InputVend.Dat"
# empty) are another document's (F-CP): the screen shows no items total,
# and Add Entry posts the purchase alone, leaving those lines, the items
# and the vendors as they are.
include ../fixtures/cash_folder.fsi
include ../fixtures/cash_itemised.fsi
bytes InputVend.Dat ""
start
menu Form1 "&Buy inventory" "Vendor cash purchases"
expect text Form55.Text9 "0"
expect text Form55.Text20 ""
select Form55.List1 2
type Form55.Text8 "MO-81\r"
type Form55.Text62 "96.5\r"
type Form55.Text2 "\r"
click Form55.AddEntry
expect messages
end
expect tail 8 file VendorCashPurch.Dat
 3 
 0 
MERIDIAN OILS AND FA
MO-81          
07-08-2025
07-08-2025
96.5
0
end
expect bytes GLTRANS.DAT "DISBURS\r\n07-08-2025 \r\nVENDOR CASH PURCHASE     \r\nC\r\n 101 \r\n 96.5 \r\nD\r\n 410 \r\n 0 \r\nD\r\n 512 \r\n 96.5 \r\nX\r\n 0 \r\n 0 \r\nX\r\n 0 \r\n 0 \r\nX\r\n 0 \r\n 0 \r\n"
expect count file importit.dat "222"
expect head 2 file importit.dat
YES
 126 
end
expect grep "OnHand" record Item.dat 1 "OnHand=[ 40   ]"
expect grep "Receipts" record Item.dat 1 "Receipts=[0]"
expect grep "PurchasesThisYear(7)" record VENDOR.dat 3 "PurchasesThisYear(7)=[0]"
expect grep "PurchasesThisYear(7)" record VENDOR.dat 1 "PurchasesThisYear(7)=[0]"
