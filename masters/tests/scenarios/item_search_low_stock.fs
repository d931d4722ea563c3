# Item search: the look-up by item number (typed letters capitalised), a
# save of the boxes (cost as typed, price by its leading number), the "$"
# refusals, a save with no item found, and the low-stock list by category.
#
# Categories in use: 2. Items: 1 A ANVIL cat 1 on hand 4 reorder 5 (low);
# 2 B BOLT cat 2 on hand 10 reorder 2; 3 C CLAMP cat X on hand 1 reorder 9
# (low, but in no category); 4 D DOWEL cat 1 on hand 3 reorder 3; 5 E EPOXY
# cat 1 on hand -2, no reorder (low); 6 a slot deleted on the item screen.
today 12-17-2026
file SYSRUN.DAT
 2 
Y
N
Y
end
start
show Form76
tab Form76.SSTab1 1
type Form76.Text3 "a\rANVIL\r1\r2.50\r4\r5\r\r\r10"
click Form76.SaveButton
type Form76.Text3 "b\rBOLT\r2\r3\r10\r2\r\r\r1.5"
click Form76.SaveButton
type Form76.Text3 "c\rCLAMP\rX\r1\r1\r9\r\r\r4"
click Form76.SaveButton
type Form76.Text3 "d\rDOWEL\r1\r\r3\r3\r\r\r1"
click Form76.SaveButton
type Form76.Text3 "e\rEPOXY\r1\r\r\r\r\r\r6"
click Form76.SaveButton
type Form76.Text3 "f\rFILE\r1\r\r\r\r\r\r2"
click Form76.SaveButton
# Stock of EPOXY written off below zero; FILE deleted.
tab Form76.SSTab1 4
click Form76.ItemWriteOffs
type Form76.Text38 "e\r2\r"
click Form76.SaveButton4
tab Form76.SSTab1 3
select Form76.List2 5
click Form76.DeleteEntry
expect messages
end
unload Form76

show Form82
expect formcaption Form82 "Item search / Low stock"
# A save before any look-up writes nothing.
print log
click Form82.SaveButton
expect log
beep
end
type Form82.Text22 "  a\r"
expect focus "Form82.Text2"
expect text Form82.Text22 "  A"
expect text Form82.Text2 "ANVIL                         "
expect text Form82.Text4 "1 "
expect text Form82.Text5 "2.50    "
expect text Form82.Text10 "4     "
expect text Form82.Text11 "5     "
expect text Form82.Text7 "10"
# The boxes take no more than their members hold.
key Form82.Text5 Ctrl+End
type Form82.Text5 "\b\b\b\b\b\b\b\b12.50x6789"
expect text Form82.Text5 "12.50x67"
type Form82.Text5 "\b\b\b\b\b\b\b\b$12.50"
click Form82.SaveButton
expect messages
COST FORMAT QUERY: DO NOT USE $ ON ENTRY
end
expect focus "Form82.Text5"
type Form82.Text5 "\b\b\b\b\b\b12.50"
key Form82.Text7 Ctrl+End
type Form82.Text7 "\b\b$3"
click Form82.SaveButton
expect messages
PRICE FORMAT QUERY: DO NOT USE $ ON ENTRY
end
expect focus "Form82.Text7"
expect text Form82.Text5 "12.50"
type Form82.Text7 "\b\b12.50"
key Form82.Text6 Ctrl+End
type Form82.Text6 "\b\b\b\b\b\b\b\b\b\b\b\b\b\b\bAN-1"
click Form82.SaveButton
expect text Form82.Text2 ""
expect text Form82.Text7 ""
expect focus "Form82.Text22"
# Cost as typed, the price by its number, every other member as it was.
expect record Item.dat 1
ItemNumber=[A              ]
Description=[ANVIL                         ]
Category=[1 ]
Cost=[12.50   ]
SKU=[AN-1           ]
OnHand=[4     ]
Reorder=[5     ]
Weight=[      ]
Price1=[12.5]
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
SoldDay=[0]
SoldWeek=[0]
SoldMonth=[0]
SoldYear=[0]
MonthSales(1)=[0]
MonthSales(2)=[0]
MonthSales(3)=[0]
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
# After a save the screen holds no item: Save again writes nothing.
print log
click Form82.SaveButton
expect log
beep
end
# An empty key finds the first slot with a blank item number.
key Form82.Text22 Enter
expect text Form82.Text2 "OPEN                          "
# A number not in the file: the key becomes a blank, the boxes keep their
# text, and there is no item to save.
type Form82.Text22 "\bzz\r"
expect text Form82.Text22 " "
expect text Form82.Text2 "OPEN                          "
click Form82.SaveButton
expect log
beep
end
mousedown Form82.RefreshRibbon
expect text Form82.Text2 ""

# Low stock: categories 1 and 2, items whose stock on hand is below the
# reorder level; CLAMP (category X), DOWEL (3 = 3) and the free slot are not.
hover Form82.PrintLowStock
expect font Form82.PrintLowStock "10 bold"
click Form82.PrintLowStock
expect job


          PRINT-OUT OF LOW STOCK IN CATEGORY NUMBER ORDER AS OF 12-17-2026

CAT|         DESCRIPTION               |    ITEM #              |ON HAND |REORDER
---------------------------------------------------------------------------------
1  |ANVIL                              |A                       |4       |5
---------------------------------------------------------------------------------
1  |EPOXY                              |E                       |-2      |
---------------------------------------------------------------------------------
=================================================================================
end
menu Form82 "&Item list"
expect forms
Form1
Form82
Form13
end
