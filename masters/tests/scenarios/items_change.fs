# Changing items on the item screen: the look-ups by item number and by
# record number, the margins of the nine prices, Save rewriting only the
# boxes' members (counters and the reserved value carried), the defaults of
# emptied boxes, a free slot given a new item number, and the refusals.
today 12-17-2026
start
show Form76
tab Form76.SSTab1 1
type Form76.Text3 "p-1\rPUMP\r\r7.50\r3\r\r\r\r10.00\r9.99\r0\r7.5\r5"
click Form76.SaveButton
type Form76.Text3 "q-9\rVALVE\r2\r\r\r\r\r\r4"
click Form76.SaveButton
expect messages
end
# Stock received on P-1, so that the change has counters to carry.
tab Form76.SSTab1 4
click Form76.ItemReceipts
type Form76.Text38 "P-1\r2\r"
click Form76.SaveButton4

tab Form76.SSTab1 2
expect focus "Form76.txtName"
expect visible Form76.ribTravelVia(1) "yes"
expect visible Form76.Text24 "no"
expect visible Form76.Label29 "no"
# An empty key beeps; an unknown one shows nothing.
print log
key Form76.txtName Enter
expect log
beep
end
type Form76.txtName "nope\r"
expect text Form76.Text59 ""
expect log
end
type Form76.txtName "\b\b\b\bp-1\r"
expect text Form76.txtName "P-1"
expect focus "Form76.Text21"
expect text Form76.Text59 "1"
expect text Form76.Text21 "PUMP                          "
expect text Form76.Text19 "1 "
expect text Form76.Text18 "7.50    "
expect text Form76.Text13 " 5    "
# Prices 1 to 5 and the margin beside each.
expect text Form76.Text16 "10"
expect text Form76.Text15 "9.99"
expect text Form76.Text14 "0"
expect text Form76.Text17 "7.5"
expect text Form76.Text20 "5"
expect text Form76.Text47 "25"
expect text Form76.Text51 "25"
expect text Form76.Text52 ""
expect text Form76.Text53 ""
expect text Form76.Text54 "-50"
expect text Form76.Text55 ""
# Enter walks the boxes down to the ninth price.
type Form76.Text21 "\r\r\r\r\r\r\r\r\r\r\r\r\r\r\r\r"
expect focus "Form76.Text50"
key Form76.Text21 Ctrl+End
type Form76.Text21 "\b\b\b\b\b\b\b\b\b\b\b\b\b\b\b\b\b\b\b\b\b\b\b\b\b\b\b\b\b\bPUMP LARGE"
key Form76.Text16 Ctrl+End
type Form76.Text16 "\b\b12"
click Form76.SaveButton2
expect messages
end
expect focus "Form76.txtName"
expect text Form76.txtName ""
expect text Form76.Text59 ""
expect text Form76.Text21 ""
expect text Form76.Text16 ""
expect text Form76.Text47 ""
expect record Item.dat 1
ItemNumber=[P-1            ]
Description=[PUMP LARGE                    ]
Category=[1 ]
Cost=[7.50    ]
SKU=[               ]
OnHand=[ 5    ]
Reorder=[      ]
Weight=[      ]
Price1=[12]
Price2=[9.99]
Price3=[0]
Price4=[7.5]
Price5=[5]
Price6=[0]
Price7=[0]
Price8=[0]
Price9=[0]
BeginInventory=[0]
Receipts=[2]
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

# A second look-up empties the margins the first one showed.
type Form76.txtName "P-1\r"
expect text Form76.Text54 "-50"
type Form76.Text22 "2\r"
expect text Form76.Text59 "2"
expect text Form76.Text21 "VALVE                         "
expect text Form76.Text54 ""
expect text Form76.Text47 ""
expect focus "Form76.Text21"

# Emptied boxes take their defaults, visibly: category "1", cost "0", and
# an empty description makes the item a free slot "OPEN".
key Form76.Text21 Ctrl+End
type Form76.Text21 "\b\b\b\b\b\b\b\b\b\b\b\b\b\b\b\b\b\b\b\b\b\b\b\b\b\b\b\b\b\b"
key Form76.Text19 Ctrl+End
type Form76.Text19 "\b\b"
key Form76.Text18 Ctrl+End
type Form76.Text18 "\b\b\b\b\b\b\b\b"
key Form76.Text16 Ctrl+End
type Form76.Text16 "\b"
expect text Form76.Text21 ""
expect text Form76.Text18 ""
expect text Form76.Text16 ""
click Form76.SaveButton2
expect text Form76.Text21 ""
expect record Item.dat 2
ItemNumber=[Q-9            ]
Description=[OPEN                          ]
Category=[1 ]
Cost=[0       ]
SKU=[               ]
OnHand=[      ]
Reorder=[      ]
Weight=[      ]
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

# A slot deleted on the Delete page, found by its record number, asks for a
# new item number; Save writes it with the description then in the box.
tab Form76.SSTab1 3
select Form76.List2 1
click Form76.DeleteEntry
tab Form76.SSTab1 2
print log
type Form76.Text22 "2\r"
expect log
beep
end
expect visible Form76.Text24 "yes"
expect visible Form76.Label29 "yes"
expect visible Form76.Label73 "yes"
expect focus "Form76.Text24"
expect text Form76.Text21 "OPEN                          "
# An item looked up by its number keeps its number: the new-number box goes.
type Form76.txtName "P-1\r"
expect visible Form76.Text24 "no"
expect text Form76.Text59 "1"
type Form76.Text22 "\b2\r"
expect visible Form76.Text24 "yes"
expect focus "Form76.Text24"
type Form76.Text24 "r-5\r"
expect text Form76.Text24 "R-5"
expect focus "Form76.Text21"
key Form76.Text21 Ctrl+End
type Form76.Text21 "\b\b\b\b\b\b\b\b\b\b\b\b\b\b\b\b\b\b\b\b\b\b\b\b\b\b\b\b\b\bRELAY 5A"
key Form76.Text18 Ctrl+End
type Form76.Text18 "\b\b\b\b\b\b\b\b2.25"
key Form76.Text16 Ctrl+End
type Form76.Text16 "\b\b3"
# A record number typed since the look-up, without Enter, is not written:
# the record shown is.
type Form76.Text22 "\b1"
click Form76.SaveButton2
expect visible Form76.Text24 "no"
expect records Item.dat
1: ItemNumber=[P-1            ] | Description=[PUMP LARGE                    ] | Category=[1 ] | Cost=[7.50    ] | SKU=[               ] | OnHand=[ 5    ] | Reorder=[      ] | Weight=[      ] | Price1=[12] | Price2=[9.99] | Price3=[0] | Price4=[7.5] | Price5=[5] | Price6=[0] | Price7=[0] | Price8=[0] | Price9=[0] | BeginInventory=[0] | Receipts=[2] | WriteOffs=[0] | TransfersOut=[0] | TransfersIn=[0] | SoldDay=[0] | SoldWeek=[0] | SoldMonth=[0] | SoldYear=[0] | MonthSales(1)=[0] | MonthSales(2)=[0] | MonthSales(3)=[0] | MonthSales(4)=[0] | MonthSales(5)=[0] | MonthSales(6)=[0] | MonthSales(7)=[0] | MonthSales(8)=[0] | MonthSales(9)=[0] | MonthSales(10)=[0] | MonthSales(11)=[0] | MonthSales(12)=[0] | LastYearMonthSales(1)=[0] | LastYearMonthSales(2)=[0] | LastYearMonthSales(3)=[0] | LastYearMonthSales(4)=[0] | LastYearMonthSales(5)=[0] | LastYearMonthSales(6)=[0] | LastYearMonthSales(7)=[0] | LastYearMonthSales(8)=[0] | LastYearMonthSales(9)=[0] | LastYearMonthSales(10)=[0] | LastYearMonthSales(11)=[0] | LastYearMonthSales(12)=[0] | Reserved=[0]
2: ItemNumber=[R-5            ] | Description=[RELAY 5A                      ] | Category=[1 ] | Cost=[2.25    ] | SKU=[               ] | OnHand=[      ] | Reorder=[      ] | Weight=[\x00\x00\x00\x00\x00\x00] | Price1=[3] | Price2=[0] | Price3=[0] | Price4=[0] | Price5=[0] | Price6=[0] | Price7=[0] | Price8=[0] | Price9=[0] | BeginInventory=[0] | Receipts=[0] | WriteOffs=[0] | TransfersOut=[0] | TransfersIn=[0] | SoldDay=[0] | SoldWeek=[0] | SoldMonth=[0] | SoldYear=[0] | MonthSales(1)=[0] | MonthSales(2)=[0] | MonthSales(3)=[0] | MonthSales(4)=[0] | MonthSales(5)=[0] | MonthSales(6)=[0] | MonthSales(7)=[0] | MonthSales(8)=[0] | MonthSales(9)=[0] | MonthSales(10)=[0] | MonthSales(11)=[0] | MonthSales(12)=[0] | LastYearMonthSales(1)=[0] | LastYearMonthSales(2)=[0] | LastYearMonthSales(3)=[0] | LastYearMonthSales(4)=[0] | LastYearMonthSales(5)=[0] | LastYearMonthSales(6)=[0] | LastYearMonthSales(7)=[0] | LastYearMonthSales(8)=[0] | LastYearMonthSales(9)=[0] | LastYearMonthSales(10)=[0] | LastYearMonthSales(11)=[0] | LastYearMonthSales(12)=[0] | Reserved=[0]
end

# Refusals of Save. Nothing looked up:
click Form76.SaveButton2
expect messages
Item or Record Number Query: No Item or Record Number
end
expect focus "Form76.txtName"
# A record number past the end: shown, but never written.
type Form76.Text22 "7\r"
expect text Form76.Text59 "7"
type Form76.Text21 "GHOST"
click Form76.SaveButton2
expect messages
Item or Record Number Query: No Item or Record Number
end
click Form76.RefreshPage
expect text Form76.Text21 ""
expect text Form76.Text22 ""
# A dollar sign first in the cost or a price.
type Form76.txtName "R-5\r"
key Form76.Text49 Ctrl+End
type Form76.Text49 "\b$4"
click Form76.SaveButton2
expect messages
MONETARY FORMAT QUERY: DO NOT USE $ ON ENTRY
end
# A cost too long for its eight characters.
type Form76.Text49 "\b\b0"
key Form76.Text18 Ctrl+End
type Form76.Text18 "\b\b\b\b\b\b\b\b123456789"
click Form76.SaveButton2
expect messages
Cost Query: Cost will not fit in 8 characters
end
expect text Form76.Text59 "2"
# The refusals wrote nothing.
expect records Item.dat
1: ItemNumber=[P-1            ] | Description=[PUMP LARGE                    ] | Category=[1 ] | Cost=[7.50    ] | SKU=[               ] | OnHand=[ 5    ] | Reorder=[      ] | Weight=[      ] | Price1=[12] | Price2=[9.99] | Price3=[0] | Price4=[7.5] | Price5=[5] | Price6=[0] | Price7=[0] | Price8=[0] | Price9=[0] | BeginInventory=[0] | Receipts=[2] | WriteOffs=[0] | TransfersOut=[0] | TransfersIn=[0] | SoldDay=[0] | SoldWeek=[0] | SoldMonth=[0] | SoldYear=[0] | MonthSales(1)=[0] | MonthSales(2)=[0] | MonthSales(3)=[0] | MonthSales(4)=[0] | MonthSales(5)=[0] | MonthSales(6)=[0] | MonthSales(7)=[0] | MonthSales(8)=[0] | MonthSales(9)=[0] | MonthSales(10)=[0] | MonthSales(11)=[0] | MonthSales(12)=[0] | LastYearMonthSales(1)=[0] | LastYearMonthSales(2)=[0] | LastYearMonthSales(3)=[0] | LastYearMonthSales(4)=[0] | LastYearMonthSales(5)=[0] | LastYearMonthSales(6)=[0] | LastYearMonthSales(7)=[0] | LastYearMonthSales(8)=[0] | LastYearMonthSales(9)=[0] | LastYearMonthSales(10)=[0] | LastYearMonthSales(11)=[0] | LastYearMonthSales(12)=[0] | Reserved=[0]
2: ItemNumber=[R-5            ] | Description=[RELAY 5A                      ] | Category=[1 ] | Cost=[2.25    ] | SKU=[               ] | OnHand=[      ] | Reorder=[      ] | Weight=[\x00\x00\x00\x00\x00\x00] | Price1=[3] | Price2=[0] | Price3=[0] | Price4=[0] | Price5=[0] | Price6=[0] | Price7=[0] | Price8=[0] | Price9=[0] | BeginInventory=[0] | Receipts=[0] | WriteOffs=[0] | TransfersOut=[0] | TransfersIn=[0] | SoldDay=[0] | SoldWeek=[0] | SoldMonth=[0] | SoldYear=[0] | MonthSales(1)=[0] | MonthSales(2)=[0] | MonthSales(3)=[0] | MonthSales(4)=[0] | MonthSales(5)=[0] | MonthSales(6)=[0] | MonthSales(7)=[0] | MonthSales(8)=[0] | MonthSales(9)=[0] | MonthSales(10)=[0] | MonthSales(11)=[0] | MonthSales(12)=[0] | LastYearMonthSales(1)=[0] | LastYearMonthSales(2)=[0] | LastYearMonthSales(3)=[0] | LastYearMonthSales(4)=[0] | LastYearMonthSales(5)=[0] | LastYearMonthSales(6)=[0] | LastYearMonthSales(7)=[0] | LastYearMonthSales(8)=[0] | LastYearMonthSales(9)=[0] | LastYearMonthSales(10)=[0] | LastYearMonthSales(11)=[0] | LastYearMonthSales(12)=[0] | Reserved=[0]
end
