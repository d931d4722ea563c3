# Adding items on the item screen: the next record number, the Enter chain
# with its defaults (category "1", the digits-only quantity), the first item
# checked member by member in "Item.dat", then every refusal of Add in its
# order, each leaving the file as it was.
today 12-17-2026
start
print log
show Form76
expect formcaption Form76 "Items"
expect tab Form76.SSTab1 "0"
expect text Form76.Text25 "1"
tab Form76.SSTab1 1
expect focus "Form76.Text3"
expect visible Form76.ribTravelVia(0) "yes"
expect control Form76.ribTravelVia(0)
Ribbon ribTravelVia(0) text="" caption="Don't use commas on input" value=0 visible=1 shown=1 enabled=1 locked=0 font=8.25b marquee=3 tab=0 lamp=0 picture=
end
type Form76.Text3 "p-1"
expect text Form76.Text3 "P-1"
key Form76.Text3 Enter
expect focus "Form76.Text2"
type Form76.Text2 "PUMP\r"
expect text Form76.Text39 "ITEM NOT FOUND"
expect focus "Form76.Text4"
key Form76.Text4 Enter
expect text Form76.Text4 "1"
expect focus "Form76.Text5"
type Form76.Text5 "7.50\r"
expect focus "Form76.Text10"
# The quantity takes digits only: a minus sign or a point moves on and is lost.
type Form76.Text10 "3."
expect text Form76.Text10 "3"
expect focus "Form76.Text11"
type Form76.Text10 "-"
expect text Form76.Text10 "3"
expect focus "Form76.Text11"
type Form76.Text11 "\r"
expect focus "Form76.Text28"
type Form76.Text28 "\r"
expect focus "Form76.Text6"
type Form76.Text6 "\r"
expect focus "Form76.Text7"
type Form76.Text7 "10.00\r9.99\r0\r7.5\r5\r\r\r\r"
expect focus "Form76.Text44"
key Form76.Text44 Enter
expect focus "Form76.Text44"
click Form76.SaveButton
expect messages
end
expect text Form76.Text25 "2"
expect focus "Form76.Text3"
expect text Form76.Text39 ""
expect text Form76.Text3 ""
expect text Form76.Text7 ""
expect record Item.dat 1
ItemNumber=[P-1            ]
Description=[PUMP                          ]
Category=[1 ]
Cost=[7.50    ]
SKU=[               ]
OnHand=[3     ]
Reorder=[      ]
Weight=[      ]
Price1=[10]
Price2=[9.99]
Price3=[0]
Price4=[7.5]
Price5=[5]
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

# A second item with every box, the cost "12$" stored as typed.
type Form76.Text3 "v-20\rVALVE 20MM\r4\r12$\r25\r5\r1.5\rSKU-V20\r20\r19\r18\r17\r16\r15\r14\r13\r12"
click Form76.SaveButton
expect messages
end
expect text Form76.Text25 "3"
expect records Item.dat
1: ItemNumber=[P-1            ] | Description=[PUMP                          ] | Category=[1 ] | Cost=[7.50    ] | SKU=[               ] | OnHand=[3     ] | Reorder=[      ] | Weight=[      ] | Price1=[10] | Price2=[9.99] | Price3=[0] | Price4=[7.5] | Price5=[5] | Price6=[0] | Price7=[0] | Price8=[0] | Price9=[0] | BeginInventory=[0] | Receipts=[0] | WriteOffs=[0] | TransfersOut=[0] | TransfersIn=[0] | SoldDay=[0] | SoldWeek=[0] | SoldMonth=[0] | SoldYear=[0] | MonthSales(1)=[0] | MonthSales(2)=[0] | MonthSales(3)=[0] | MonthSales(4)=[0] | MonthSales(5)=[0] | MonthSales(6)=[0] | MonthSales(7)=[0] | MonthSales(8)=[0] | MonthSales(9)=[0] | MonthSales(10)=[0] | MonthSales(11)=[0] | MonthSales(12)=[0] | LastYearMonthSales(1)=[0] | LastYearMonthSales(2)=[0] | LastYearMonthSales(3)=[0] | LastYearMonthSales(4)=[0] | LastYearMonthSales(5)=[0] | LastYearMonthSales(6)=[0] | LastYearMonthSales(7)=[0] | LastYearMonthSales(8)=[0] | LastYearMonthSales(9)=[0] | LastYearMonthSales(10)=[0] | LastYearMonthSales(11)=[0] | LastYearMonthSales(12)=[0] | Reserved=[0]
2: ItemNumber=[V-20           ] | Description=[VALVE 20MM                    ] | Category=[4 ] | Cost=[12$     ] | SKU=[SKU-V20        ] | OnHand=[25    ] | Reorder=[5     ] | Weight=[1.5   ] | Price1=[20] | Price2=[19] | Price3=[18] | Price4=[17] | Price5=[16] | Price6=[15] | Price7=[14] | Price8=[13] | Price9=[12] | BeginInventory=[0] | Receipts=[0] | WriteOffs=[0] | TransfersOut=[0] | TransfersIn=[0] | SoldDay=[0] | SoldWeek=[0] | SoldMonth=[0] | SoldYear=[0] | MonthSales(1)=[0] | MonthSales(2)=[0] | MonthSales(3)=[0] | MonthSales(4)=[0] | MonthSales(5)=[0] | MonthSales(6)=[0] | MonthSales(7)=[0] | MonthSales(8)=[0] | MonthSales(9)=[0] | MonthSales(10)=[0] | MonthSales(11)=[0] | MonthSales(12)=[0] | LastYearMonthSales(1)=[0] | LastYearMonthSales(2)=[0] | LastYearMonthSales(3)=[0] | LastYearMonthSales(4)=[0] | LastYearMonthSales(5)=[0] | LastYearMonthSales(6)=[0] | LastYearMonthSales(7)=[0] | LastYearMonthSales(8)=[0] | LastYearMonthSales(9)=[0] | LastYearMonthSales(10)=[0] | LastYearMonthSales(11)=[0] | LastYearMonthSales(12)=[0] | Reserved=[0]
end

# Refusals, in the order Add makes its tests. None writes anything.
click Form76.SaveButton
expect messages
Item Number Query: No Item Number
end
expect focus "Form76.Text3"
# Four leading blanks: a silent stop.
type Form76.Text3 "    X"
click Form76.SaveButton
expect messages
end
expect log
end
# The number in use, whatever the description.
type Form76.Text3 "\b\b\b\b\bP-1"
type Form76.Text2 "NEW PUMP"
click Form76.SaveButton
expect log
beep
end
expect messages
Item Query: Item already in use
end
expect text Form76.Text3 ""
expect text Form76.Text2 ""
expect text Form76.Text39 ""
expect focus "Form76.Text3"
# The description in use, whatever the number.
type Form76.Text3 "P-2"
type Form76.Text2 "VALVE 20MM"
click Form76.SaveButton
expect messages
Item Query: Item already in use
end
# A dollar sign first in the cost, or in any price.
type Form76.Text3 "P-2"
type Form76.Text2 "PUMP SMALL"
type Form76.Text5 "$5"
click Form76.SaveButton
expect messages
MONETARY FORMAT QUERY: DO NOT USE $ ON ENTRY
end
expect text Form76.Text3 "P-2"
expect text Form76.Text5 "$5"
type Form76.Text5 "\b\b5"
type Form76.Text43 "$9"
click Form76.SaveButton
expect messages
MONETARY FORMAT QUERY: DO NOT USE $ ON ENTRY
end
type Form76.Text43 "\b\b"
# The required boxes, each after the tests before it.
type Form76.Text2 "\b\b\b\b\b\b\b\b\b\b"
click Form76.SaveButton
expect messages
Item Description Query: No Item Description
end
expect focus "Form76.Text2"
type Form76.Text2 " PUMP SMALL"
click Form76.SaveButton
expect messages
end
type Form76.Text2 "\b\b\b\b\b\b\b\b\b\b\bPUMP SMALL"
click Form76.SaveButton
expect messages
Category Number Query: No Category Number
end
expect focus "Form76.Text4"
type Form76.Text4 " 2"
click Form76.SaveButton
expect messages
end
type Form76.Text4 "\b\b2"
click Form76.SaveButton
expect messages
Selling Price Query: No Selling Price
end
expect focus "Form76.Text7"
type Form76.Text7 " 8"
click Form76.SaveButton
expect messages
end
# A weight too long for its six characters is refused, never stored cut.
type Form76.Text7 "\b\b8"
type Form76.Text28 "1234567"
click Form76.SaveButton
expect messages
Weight Query: Weight will not fit in 6 characters
end
# A weight beyond a single-precision number is no value its readers take:
# refused, naming the member, and not stored.
key Form76.Text28 Ctrl+End
type Form76.Text28 "\b\b\b\b\b\b\b9E99"
click Form76.SaveButton
expect messages
Number Query: Overflow: Weight "9E99" does not fit a single-precision number
end
expect text Form76.Text25 "3"
# The file is as the two Adds left it.
expect records Item.dat
1: ItemNumber=[P-1            ] | Description=[PUMP                          ] | Category=[1 ] | Cost=[7.50    ] | SKU=[               ] | OnHand=[3     ] | Reorder=[      ] | Weight=[      ] | Price1=[10] | Price2=[9.99] | Price3=[0] | Price4=[7.5] | Price5=[5] | Price6=[0] | Price7=[0] | Price8=[0] | Price9=[0] | BeginInventory=[0] | Receipts=[0] | WriteOffs=[0] | TransfersOut=[0] | TransfersIn=[0] | SoldDay=[0] | SoldWeek=[0] | SoldMonth=[0] | SoldYear=[0] | MonthSales(1)=[0] | MonthSales(2)=[0] | MonthSales(3)=[0] | MonthSales(4)=[0] | MonthSales(5)=[0] | MonthSales(6)=[0] | MonthSales(7)=[0] | MonthSales(8)=[0] | MonthSales(9)=[0] | MonthSales(10)=[0] | MonthSales(11)=[0] | MonthSales(12)=[0] | LastYearMonthSales(1)=[0] | LastYearMonthSales(2)=[0] | LastYearMonthSales(3)=[0] | LastYearMonthSales(4)=[0] | LastYearMonthSales(5)=[0] | LastYearMonthSales(6)=[0] | LastYearMonthSales(7)=[0] | LastYearMonthSales(8)=[0] | LastYearMonthSales(9)=[0] | LastYearMonthSales(10)=[0] | LastYearMonthSales(11)=[0] | LastYearMonthSales(12)=[0] | Reserved=[0]
2: ItemNumber=[V-20           ] | Description=[VALVE 20MM                    ] | Category=[4 ] | Cost=[12$     ] | SKU=[SKU-V20        ] | OnHand=[25    ] | Reorder=[5     ] | Weight=[1.5   ] | Price1=[20] | Price2=[19] | Price3=[18] | Price4=[17] | Price5=[16] | Price6=[15] | Price7=[14] | Price8=[13] | Price9=[12] | BeginInventory=[0] | Receipts=[0] | WriteOffs=[0] | TransfersOut=[0] | TransfersIn=[0] | SoldDay=[0] | SoldWeek=[0] | SoldMonth=[0] | SoldYear=[0] | MonthSales(1)=[0] | MonthSales(2)=[0] | MonthSales(3)=[0] | MonthSales(4)=[0] | MonthSales(5)=[0] | MonthSales(6)=[0] | MonthSales(7)=[0] | MonthSales(8)=[0] | MonthSales(9)=[0] | MonthSales(10)=[0] | MonthSales(11)=[0] | MonthSales(12)=[0] | LastYearMonthSales(1)=[0] | LastYearMonthSales(2)=[0] | LastYearMonthSales(3)=[0] | LastYearMonthSales(4)=[0] | LastYearMonthSales(5)=[0] | LastYearMonthSales(6)=[0] | LastYearMonthSales(7)=[0] | LastYearMonthSales(8)=[0] | LastYearMonthSales(9)=[0] | LastYearMonthSales(10)=[0] | LastYearMonthSales(11)=[0] | LastYearMonthSales(12)=[0] | Reserved=[0]
end
