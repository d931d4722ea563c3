# The items list: record order and category order on the screen with the
# stock value, the category list refusing an edit, the edit row saving a
# line (numbers in their plain form) and refusing a number too long for its
# member, and both printouts.
#
# Categories in use: 2. Items: 1 A ANVIL cat 1 cost 2.50 on hand 4 reorder 5;
# 2 B BOLT cat 2 cost 3 on hand 10 reorder 2; 3 C CLAMP cat X cost 1 on hand 1.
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
type Form76.Text3 "c\rCLAMP\rX\r1\r1\r\r\r\r4"
click Form76.SaveButton
expect messages
end
unload Form76

show Form13
expect formcaption Form13 "Items List "
expect visible Form13.SaveEntry "no"
expect visible Form13.Text11 "no"
hover Form13.ScreenNoAlphaSort
expect font Form13.ScreenNoAlphaSort "12"
leave Form13.ScreenNoAlphaSort
click Form13.ScreenNoAlphaSort
expect list Form13.List1
0001   A                 ANVIL                            00002.50   00010.00    4          1      5                                                            
0002   B                 BOLT                             00003.00   00001.50    10         2      2                                                            
0003   C                 CLAMP                            00001.00   00004.00    1          X                                                                   
end
expect text Form13.Text1 "41.00"
# By category: category X is in no pass and adds nothing.
click Form13.ScreenAlphaSort
expect list Form13.List1
0001   A                 ANVIL                            00002.50   00010.00    4          1      5                                                            
0002   B                 BOLT                             00003.00   00001.50    10         2      2                                                            
end
expect text Form13.Text1 "40.00"
select Form13.List1 0
expect messages
Change Item Query: Use ONLY with No Category Sort
end
expect list Form13.List1
end
expect text Form13.Text1 ""
expect visible Form13.SaveEntry "no"

# The edit row of the record-order list.
click Form13.ScreenNoAlphaSort
select Form13.List1 0
expect visible Form13.SaveEntry "yes"
expect focus "Form13.Text11"
expect text Form13.Text12 "0001"
expect text Form13.Text2 "A              "
expect text Form13.Text5 "00002.50"
expect text Form13.Text7 "00010.00"
expect text Form13.Text6 "4     "
expect text Form13.Text4 "1 "
expect text Form13.Text3 "5     "
# A number too long for its member is refused and nothing is written.
key Form13.Text6 Ctrl+End
type Form13.Text6 "\b\b\b\b\b\b1234567"
mousedown Form13.SaveEntry
expect messages
Stock Query: Stock will not fit in 6 characters
end
# The file is as it was: the list read again shows the item unchanged.
click Form13.ScreenNoAlphaSort
expect list Form13.List1
0001   A                 ANVIL                            00002.50   00010.00    4          1      5                                                            
0002   B                 BOLT                             00003.00   00001.50    10         2      2                                                            
0003   C                 CLAMP                            00001.00   00004.00    1          X                                                                   
end
select Form13.List1 0
# Saved: numbers in their plain form, the description cut to 30; the list
# comes back in record order with the edit row hidden.
key Form13.Text6 Ctrl+End
type Form13.Text6 "\b\b\b\b\b\b4"
key Form13.Text5 Ctrl+End
type Form13.Text5 "\b\b\b\b\b\b\b\b00012.50"
key Form13.Text4 Ctrl+End
type Form13.Text4 "\b\b3"
key Form13.Text11 Ctrl+End
type Form13.Text11 "\b\b\b\b\b\b\b\b\b\b\b\b\b\b\b\b\b\b\b\b\b\b\b\b\b WITH A LONG HANDLE AND GRIP"
key Form13.Text7 Ctrl+End
type Form13.Text7 "\b\b\b\b\b\b\b\b9.5"
mousedown Form13.SaveEntry
expect messages
end
expect visible Form13.SaveEntry "no"
expect list Form13.List1
0001   A                 ANVIL WITH A LONG HANDLE AND G   00012.50   00009.50    4          3      5                                                            
0002   B                 BOLT                             00003.00   00001.50    10         2      2                                                            
0003   C                 CLAMP                            00001.00   00004.00    1          X                                                                   
end
expect text Form13.Text1 "81.00"
expect record Item.dat 1
ItemNumber=[A              ]
Description=[ANVIL WITH A LONG HANDLE AND G]
Category=[3 ]
Cost=[12.5    ]
SKU=[               ]
OnHand=[4     ]
Reorder=[5     ]
Weight=[      ]
Price1=[9.5]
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

# Both printouts carry the category-order title; the record order prints
# every record, the category order categories 1 and 2.
click Form13.PrintNoAlphaSort
expect job


        PRINT-OUT OF ITEMS IN CATEGORY NUMBER ORDER AS OF 12-17-2026

REC # |  ITEM #         |    DESCRIPTION                |COST     |PRICE 1  |ON HAND|CATEGORY |REORD.
----------------------------------------------------------------------------------------------------------
0001   A                 ANVIL WITH A LONG HANDLE AND G  00012.50  00009.50  4         3       5
----------------------------------------------------------------------------------------------------------
0002   B                 BOLT                            00003.00  00001.50  10        2       2
----------------------------------------------------------------------------------------------------------
0003   C                 CLAMP                           00001.00  00004.00  1         X
----------------------------------------------------------------------------------------------------------

                                          Total Value= 81.00
end
click Form13.PrintAlphaSort
expect job


        PRINT-OUT OF ITEMS IN CATEGORY NUMBER ORDER AS OF 12-17-2026

REC # |  ITEM #         |    DESCRIPTION                |COST     |PRICE 1  |ON HAND|CATEGORY |REORD.
----------------------------------------------------------------------------------------------------------
0002   B                 BOLT                            00003.00  00001.50  10        2       2
----------------------------------------------------------------------------------------------------------

                                          Total Value= 30.00
end
# Refresh empties the screen.
mousedown Form13.RefreshRibbon
expect list Form13.List1
end
expect focus "Form13.ScreenNoAlphaSort"
