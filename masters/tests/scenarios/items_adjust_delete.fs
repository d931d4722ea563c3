# Stock adjustments, the Delete page and the item query: receipts and
# write-offs with their text forms and counters, the kind boxes (the chosen
# one is the cleared one) and the guide lamps, the refusals that write
# nothing, an item deleted into a free slot in place, and the query that
# finds a description or number in use.
today 12-17-2026
start
show Form76
tab Form76.SSTab1 1
type Form76.Text3 "p-1\rPUMP\r\r7.50\r3\r\r\r\r10"
click Form76.SaveButton
type Form76.Text3 "q-9\rVALVE\r2\r1.25\r40\r\r\r\r4"
click Form76.SaveButton
expect messages
end
print log

# Entering the page: every kind box set, lamp 1 blinking.
tab Form76.SSTab1 4
expect focus "Form76.ItemReceipts"
expect value Form76.ItemReceipts "-1"
expect value Form76.ItemTransfersOut "-1"
expect control Form76.ribTravelVia1(1)
Ribbon ribTravelVia1(1) text="" caption="" value=0 visible=1 shown=1 enabled=1 locked=0 font=8.25 marquee=3 tab=0 lamp=0 picture=
end
hover Form76.ItemWriteOffs
expect font Form76.ItemWriteOffs "10"
leave Form76.ItemWriteOffs
expect font Form76.ItemWriteOffs "8"

# Receipts of 5 on "3": the signed-blank form, the counter gets 5.
click Form76.ItemReceipts
expect value Form76.ItemReceipts "0"
expect focus "Form76.Text38"
expect control Form76.ribTravelVia2(0)
Ribbon ribTravelVia2(0) text="" caption="" value=0 visible=1 shown=1 enabled=1 locked=0 font=8.25 marquee=3 tab=0 lamp=0 picture=
end
type Form76.Text38 "p-1\r"
expect text Form76.Text38 "P-1"
expect text Form76.Text35 "PUMP                          "
expect text Form76.Text37 "3     "
expect focus "Form76.Text36"
type Form76.Text36 "5\r"
expect focus "Form76.SaveButton4"
expect control Form76.ribTravelVia4(1)
Ribbon ribTravelVia4(1) text="" caption="" value=0 visible=1 shown=1 enabled=1 locked=0 font=8.25 marquee=3 tab=0 lamp=0 picture=
end
click Form76.SaveButton4
expect log
end
expect text Form76.Text38 ""
expect text Form76.Text36 ""
expect value Form76.ItemReceipts "-1"
expect focus "Form76.ItemReceipts"
expect record Item.dat 1
ItemNumber=[P-1            ]
Description=[PUMP                          ]
Category=[1 ]
Cost=[7.50    ]
SKU=[               ]
OnHand=[ 8    ]
Reorder=[      ]
Weight=[      ]
Price1=[10]
Price2=[0]
Price3=[0]
Price4=[0]
Price5=[0]
Price6=[0]
Price7=[0]
Price8=[0]
Price9=[0]
BeginInventory=[0]
Receipts=[5]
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

# A write-off of 10 on " 8": the plain form, below zero.
click Form76.ItemWriteOffs
type Form76.Text38 "P-1\r10\r"
click Form76.SaveButton4
# Transfers in of 2.5 and out of 1 on Q-9 ("40"); choosing a second box
# sets the first again, so only the last one pressed is chosen.
click Form76.ItemReceipts
click Form76.ItemTransfersIn
expect value Form76.ItemReceipts "-1"
expect value Form76.ItemTransfersIn "0"
type Form76.Text38 "Q-9\r2.5\r"
click Form76.SaveButton4
click Form76.ItemTransfersOut
# Save trims leading blanks from the number; the Enter look-up does not.
type Form76.Text38 "  Q-9\r"
expect log
beep
end
expect text Form76.Text35 ""
type Form76.Text36 "1"
click Form76.SaveButton4
expect log
end
expect records Item.dat
1: ItemNumber=[P-1            ] | Description=[PUMP                          ] | Category=[1 ] | Cost=[7.50    ] | SKU=[               ] | OnHand=[-2    ] | Reorder=[      ] | Weight=[      ] | Price1=[10] | Price2=[0] | Price3=[0] | Price4=[0] | Price5=[0] | Price6=[0] | Price7=[0] | Price8=[0] | Price9=[0] | BeginInventory=[0] | Receipts=[5] | WriteOffs=[10] | TransfersOut=[0] | TransfersIn=[0] | SoldDay=[0] | SoldWeek=[0] | SoldMonth=[0] | SoldYear=[0] | MonthSales(1)=[0] | MonthSales(2)=[0] | MonthSales(3)=[0] | MonthSales(4)=[0] | MonthSales(5)=[0] | MonthSales(6)=[0] | MonthSales(7)=[0] | MonthSales(8)=[0] | MonthSales(9)=[0] | MonthSales(10)=[0] | MonthSales(11)=[0] | MonthSales(12)=[0] | LastYearMonthSales(1)=[0] | LastYearMonthSales(2)=[0] | LastYearMonthSales(3)=[0] | LastYearMonthSales(4)=[0] | LastYearMonthSales(5)=[0] | LastYearMonthSales(6)=[0] | LastYearMonthSales(7)=[0] | LastYearMonthSales(8)=[0] | LastYearMonthSales(9)=[0] | LastYearMonthSales(10)=[0] | LastYearMonthSales(11)=[0] | LastYearMonthSales(12)=[0] | Reserved=[0]
2: ItemNumber=[Q-9            ] | Description=[VALVE                         ] | Category=[2 ] | Cost=[1.25    ] | SKU=[               ] | OnHand=[41.5  ] | Reorder=[      ] | Weight=[      ] | Price1=[4] | Price2=[0] | Price3=[0] | Price4=[0] | Price5=[0] | Price6=[0] | Price7=[0] | Price8=[0] | Price9=[0] | BeginInventory=[0] | Receipts=[0] | WriteOffs=[0] | TransfersOut=[1] | TransfersIn=[2.5] | SoldDay=[0] | SoldWeek=[0] | SoldMonth=[0] | SoldYear=[0] | MonthSales(1)=[0] | MonthSales(2)=[0] | MonthSales(3)=[0] | MonthSales(4)=[0] | MonthSales(5)=[0] | MonthSales(6)=[0] | MonthSales(7)=[0] | MonthSales(8)=[0] | MonthSales(9)=[0] | MonthSales(10)=[0] | MonthSales(11)=[0] | MonthSales(12)=[0] | LastYearMonthSales(1)=[0] | LastYearMonthSales(2)=[0] | LastYearMonthSales(3)=[0] | LastYearMonthSales(4)=[0] | LastYearMonthSales(5)=[0] | LastYearMonthSales(6)=[0] | LastYearMonthSales(7)=[0] | LastYearMonthSales(8)=[0] | LastYearMonthSales(9)=[0] | LastYearMonthSales(10)=[0] | LastYearMonthSales(11)=[0] | LastYearMonthSales(12)=[0] | Reserved=[0]
end

# Nothing is written without a kind, for an unknown number, or when the new
# on hand would not fit its six characters; each resets the page.
type Form76.Text38 "P-1\r4\r"
click Form76.SaveButton4
expect log
beep
end
click Form76.ItemReceipts
type Form76.Text38 "X-1\r"
expect log
beep
end
type Form76.Text36 "4\r"
click Form76.SaveButton4
expect log
beep
end
click Form76.ItemTransfersIn
type Form76.Text38 "Q-9\r999999\r"
click Form76.SaveButton4
expect messages
Quantity Query: The new quantity on hand will not fit in 6 characters
end
expect value Form76.ItemTransfersIn "-1"
# Refresh Page empties the page and touches no file.
click Form76.ItemWriteOffs
type Form76.Text38 "Q-9\r3"
mousedown Form76.RefreshAdJInv
expect text Form76.Text38 ""
expect text Form76.Text35 ""
expect text Form76.Text36 ""
expect value Form76.ItemWriteOffs "-1"
expect focus "Form76.ItemReceipts"
expect record Item.dat 2
ItemNumber=[Q-9            ]
Description=[VALVE                         ]
Category=[2 ]
Cost=[1.25    ]
SKU=[               ]
OnHand=[41.5  ]
Reorder=[      ]
Weight=[      ]
Price1=[4]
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
TransfersOut=[1]
TransfersIn=[2.5]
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

# Delete: one line for every record; Delete before a line is picked beeps.
tab Form76.SSTab1 3
expect focus "Form76.List2"
expect list Form76.List2
0001   P-1              PUMP                                     
0002   Q-9              VALVE                                    
end
expect control Form76.ribTravelVia1(0)
Ribbon ribTravelVia1(0) text="" caption="" value=0 visible=1 shown=1 enabled=1 locked=0 font=8.25 marquee=3 tab=0 lamp=0 picture=
end
click Form76.DeleteEntry
expect log
beep
end
select Form76.List2 1
expect text Form76.Text26 "Q-9            "
expect text Form76.Text33 "VALVE                         "
expect text Form76.Text31 "2 "
expect text Form76.Text30 "1.25    "
expect text Form76.Text27 "41.5  "
expect control Form76.ribTravelVia2(1)
Ribbon ribTravelVia2(1) text="" caption="" value=0 visible=1 shown=1 enabled=1 locked=0 font=8.25 marquee=3 tab=0 lamp=0 picture=
end
click Form76.DeleteEntry
expect messages
end
expect text Form76.Text26 ""
expect focus "Form76.List2"
expect list Form76.List2
0001   P-1              PUMP                                     
0002                    OPEN                                     
end
expect record Item.dat 2
ItemNumber=[               ]
Description=[OPEN                          ]
Category=[1 ]
Cost=[        ]
SKU=[               ]
OnHand=[      ]
Reorder=[      ]
Weight=[\x00\x00\x00\x00\x00\x00]
Price1=[0]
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
# The pick is forgotten after the delete; the file keeps its two records.
click Form76.DeleteEntry
expect log
beep
end
expect records Item.dat
1: ItemNumber=[P-1            ] | Description=[PUMP                          ] | Category=[1 ] | Cost=[7.50    ] | SKU=[               ] | OnHand=[-2    ] | Reorder=[      ] | Weight=[      ] | Price1=[10] | Price2=[0] | Price3=[0] | Price4=[0] | Price5=[0] | Price6=[0] | Price7=[0] | Price8=[0] | Price9=[0] | BeginInventory=[0] | Receipts=[5] | WriteOffs=[10] | TransfersOut=[0] | TransfersIn=[0] | SoldDay=[0] | SoldWeek=[0] | SoldMonth=[0] | SoldYear=[0] | MonthSales(1)=[0] | MonthSales(2)=[0] | MonthSales(3)=[0] | MonthSales(4)=[0] | MonthSales(5)=[0] | MonthSales(6)=[0] | MonthSales(7)=[0] | MonthSales(8)=[0] | MonthSales(9)=[0] | MonthSales(10)=[0] | MonthSales(11)=[0] | MonthSales(12)=[0] | LastYearMonthSales(1)=[0] | LastYearMonthSales(2)=[0] | LastYearMonthSales(3)=[0] | LastYearMonthSales(4)=[0] | LastYearMonthSales(5)=[0] | LastYearMonthSales(6)=[0] | LastYearMonthSales(7)=[0] | LastYearMonthSales(8)=[0] | LastYearMonthSales(9)=[0] | LastYearMonthSales(10)=[0] | LastYearMonthSales(11)=[0] | LastYearMonthSales(12)=[0] | Reserved=[0]
2: ItemNumber=[               ] | Description=[OPEN                          ] | Category=[1 ] | Cost=[        ] | SKU=[               ] | OnHand=[      ] | Reorder=[      ] | Weight=[\x00\x00\x00\x00\x00\x00] | Price1=[0] | Price2=[0] | Price3=[0] | Price4=[0] | Price5=[0] | Price6=[0] | Price7=[0] | Price8=[0] | Price9=[0] | BeginInventory=[0] | Receipts=[0] | WriteOffs=[0] | TransfersOut=[0] | TransfersIn=[0] | SoldDay=[0] | SoldWeek=[0] | SoldMonth=[0] | SoldYear=[0] | MonthSales(1)=[0] | MonthSales(2)=[0] | MonthSales(3)=[0] | MonthSales(4)=[0] | MonthSales(5)=[0] | MonthSales(6)=[0] | MonthSales(7)=[0] | MonthSales(8)=[0] | MonthSales(9)=[0] | MonthSales(10)=[0] | MonthSales(11)=[0] | MonthSales(12)=[0] | LastYearMonthSales(1)=[0] | LastYearMonthSales(2)=[0] | LastYearMonthSales(3)=[0] | LastYearMonthSales(4)=[0] | LastYearMonthSales(5)=[0] | LastYearMonthSales(6)=[0] | LastYearMonthSales(7)=[0] | LastYearMonthSales(8)=[0] | LastYearMonthSales(9)=[0] | LastYearMonthSales(10)=[0] | LastYearMonthSales(11)=[0] | LastYearMonthSales(12)=[0] | Reserved=[0]
end

# The item query of the Add page: a description in use with a new number.
tab Form76.SSTab1 1
expect text Form76.Text25 "3"
type Form76.Text3 "n-1"
type Form76.Text2 "PUMP"
click Form76.Command1
expect log
beep
end
expect messages
Item Query: Item already in use
end
expect text Form76.Text3 ""
expect text Form76.Text39 ""
expect focus "Form76.Text3"
# Enter in the description runs the query too: a match empties the
# description and returns to the number, no match moves on.
expect text Form76.Text2 "PUMP"
type Form76.Text3 "q-9\r\b\b\b\bVALVE\r"
expect messages
end
expect text Form76.Text39 "ITEM NOT FOUND"
expect focus "Form76.Text4"
type Form76.Text2 "\b\b\b\b\bPUMP\r"
expect messages
Item Query: Item already in use
end
expect text Form76.Text2 ""
expect text Form76.Text3 ""
expect focus "Form76.Text3"
# With a slot free, "OPEN" and the blank number are in use.
type Form76.Text3 "n-2\rOPEN\r"
expect messages
Item Query: Item already in use
end
type Form76.Text2 "NEW"
click Form76.Command1
expect messages
Item Query: Item already in use
end
type Form76.Text3 "n-2"
click Form76.Command1
expect messages
end
expect text Form76.Text39 "ITEM NOT FOUND"
# The Exit of the Adjust Inventory page closes the screen.
tab Form76.SSTab1 4
click Form76.ExitButton
expect forms
Form1
end
