# An itemised cash purchase of 24 lines posted: the purchase as the item
# pages hand it back (the header in "InputVend.Dat", 24 lines of one item
# each at 1.00 in "importit.dat"), the vendor picked, then Add Entry: the
# log, the 24 items, the vendor, the journal and three accounts (the
# benchmark puts the files back after each run).
today 12-17-2026
file InputVend.Dat
@CP_VENDOR_FIRST@
CP-BENCH
12-17-2026
12-17-2026
100
0
100
end
file importit.dat
YES
 12 
 12 
 24 
 0 
 0 
@CP_ITEM_1@
@CP_ITEM_1@
1
1.00
1.00
BENCH ITEM
 0 

 5
@CP_ITEM_2@
@CP_ITEM_2@
1
1.00
1.00
BENCH ITEM
 0 

 5
@CP_ITEM_3@
@CP_ITEM_3@
1
1.00
1.00
BENCH ITEM
 0 

 5
@CP_ITEM_4@
@CP_ITEM_4@
1
1.00
1.00
BENCH ITEM
 0 

 5
@CP_ITEM_5@
@CP_ITEM_5@
1
1.00
1.00
BENCH ITEM
 0 

 5
@CP_ITEM_6@
@CP_ITEM_6@
1
1.00
1.00
BENCH ITEM
 0 

 5
@CP_ITEM_7@
@CP_ITEM_7@
1
1.00
1.00
BENCH ITEM
 0 

 5
@CP_ITEM_8@
@CP_ITEM_8@
1
1.00
1.00
BENCH ITEM
 0 

 5
@CP_ITEM_9@
@CP_ITEM_9@
1
1.00
1.00
BENCH ITEM
 0 

 5
@CP_ITEM_10@
@CP_ITEM_10@
1
1.00
1.00
BENCH ITEM
 0 

 5
@CP_ITEM_11@
@CP_ITEM_11@
1
1.00
1.00
BENCH ITEM
 0 

 5
@CP_ITEM_12@
@CP_ITEM_12@
1
1.00
1.00
BENCH ITEM
 0 

 5
@CP_ITEM_13@
@CP_ITEM_13@
1
1.00
1.00
BENCH ITEM
 0 

 5
@CP_ITEM_14@
@CP_ITEM_14@
1
1.00
1.00
BENCH ITEM
 0 

 5
@CP_ITEM_15@
@CP_ITEM_15@
1
1.00
1.00
BENCH ITEM
 0 

 5
@CP_ITEM_16@
@CP_ITEM_16@
1
1.00
1.00
BENCH ITEM
 0 

 5
@CP_ITEM_17@
@CP_ITEM_17@
1
1.00
1.00
BENCH ITEM
 0 

 5
@CP_ITEM_18@
@CP_ITEM_18@
1
1.00
1.00
BENCH ITEM
 0 

 5
@CP_ITEM_19@
@CP_ITEM_19@
1
1.00
1.00
BENCH ITEM
 0 

 5
@CP_ITEM_20@
@CP_ITEM_20@
1
1.00
1.00
BENCH ITEM
 0 

 5
@CP_ITEM_21@
@CP_ITEM_21@
1
1.00
1.00
BENCH ITEM
 0 

 5
@CP_ITEM_22@
@CP_ITEM_22@
1
1.00
1.00
BENCH ITEM
 0 

 5
@CP_ITEM_23@
@CP_ITEM_23@
1
1.00
1.00
BENCH ITEM
 0 

 5
@CP_ITEM_24@
@CP_ITEM_24@
1
1.00
1.00
BENCH ITEM
 0 

 5
end
start
menu Form1 "&Buy inventory" "Vendor cash purchases"
expect text Form55.Text9 "24"
expect text Form55.Text15 "76"
select Form55.List1 0
click Form55.AddEntry
expect messages
end
expect head 1 tail 8 file VendorCashPurch.Dat " @CP_NEXT@ "
expect count list Form55.List2 "@CP_NEXT@"
expect tail 21 file GLTRANS.DAT
DISBURS
12-17-2026 
VENDOR CASH PURCHASE     
C
 101 
 100 
D
 410 
 24 
D
 512 
 76 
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
expect count grep "OnHand=[@CP_ADD_ONHAND@" record Item.dat @CP_ADD_RECORD@ "1"
expect bytes importit.dat ""
expect bytes InputVend.Dat ""
