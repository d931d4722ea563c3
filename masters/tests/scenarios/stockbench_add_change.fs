# The inventory centre: loading, Add and Save of a new item, a pick and
# the change of its figures, the keeping of every member no box sets, the
# text forms of category, stock and reorder, and the Saves that write
# nothing (a second Save, a number the record cannot hold whole).
today 12-17-2026
file Item.Txt
1
2
end
start
# An item from the item screen, with a SKU, a weight and a second price
# that the centre's boxes do not show.
show Form76
tab Form76.SSTab1 1
type Form76.Text3 "p-1\rPUMP\r1\r7.50\r3\r2\r4.5\rPMP-001\r10.00\r9.99"
click Form76.SaveButton
unload Form76

show Form60
expect formcaption Form60 "StockBench"
expect list Form60.List2
1   
2   
end
expect list Form60.List1
0001  1    P-1               PUMP                        0007.50  0010.00   0003   002   0000  00000  00000  00000  00000  0000  0000  0000                     
end
expect control Form60.ribTravelVia(1)
Ribbon ribTravelVia(1) text="" caption="Don't use commas or quotes on input" value=0 visible=1 shown=1 enabled=1 locked=0 font=8.25b marquee=3 tab=0 lamp=0 picture=
end
expect control Form60.Text16
TextBox Text16 text="" caption="" value=0 visible=1 shown=1 enabled=1 locked=1 font=8.25 marquee=0 tab=0 lamp=0 picture=
end

# Add: the working record is the next one; number and description OPEN.
click Form60.AddEntry
expect text Form60.Text16 "2"
expect text Form60.Text3 "OPEN"
expect text Form60.Text6 "OPEN"
expect text Form60.Text2 ""
expect focus "Form60.Text4"
type Form60.Text4 "2"
key Form60.Text3 Ctrl+End
type Form60.Text3 "\b\b\b\bH1"
key Form60.Text6 Ctrl+End
type Form60.Text6 "\b\b\b\bHAMMER"
type Form60.Text5 "7.5"
type Form60.Text10 "9.99"
type Form60.Text7 "12"
type Form60.Text8 "4"
click Form60.SaveButton
expect list Form60.List1
0001  1    P-1               PUMP                        0007.50  0010.00   0003   002   0000  00000  00000  00000  00000  0000  0000  0000                     
0002  2    H1                HAMMER                      0007.50  0009.99   0012   004   0000  00000  00000  00000  00000  0000  0000  0000                     
end
expect records Item.dat
1: ItemNumber=[P-1            ] | Description=[PUMP                          ] | Category=[1 ] | Cost=[7.50    ] | SKU=[PMP-001        ] | OnHand=[3     ] | Reorder=[2     ] | Weight=[4.5   ] | Price1=[10] | Price2=[9.99] | Price3=[0] | Price4=[0] | Price5=[0] | Price6=[0] | Price7=[0] | Price8=[0] | Price9=[0] | BeginInventory=[0] | Receipts=[0] | WriteOffs=[0] | TransfersOut=[0] | TransfersIn=[0] | SoldDay=[0] | SoldWeek=[0] | SoldMonth=[0] | SoldYear=[0] | MonthSales(1)=[0] | MonthSales(2)=[0] | MonthSales(3)=[0] | MonthSales(4)=[0] | MonthSales(5)=[0] | MonthSales(6)=[0] | MonthSales(7)=[0] | MonthSales(8)=[0] | MonthSales(9)=[0] | MonthSales(10)=[0] | MonthSales(11)=[0] | MonthSales(12)=[0] | LastYearMonthSales(1)=[0] | LastYearMonthSales(2)=[0] | LastYearMonthSales(3)=[0] | LastYearMonthSales(4)=[0] | LastYearMonthSales(5)=[0] | LastYearMonthSales(6)=[0] | LastYearMonthSales(7)=[0] | LastYearMonthSales(8)=[0] | LastYearMonthSales(9)=[0] | LastYearMonthSales(10)=[0] | LastYearMonthSales(11)=[0] | LastYearMonthSales(12)=[0] | Reserved=[0]
2: ItemNumber=[H1             ] | Description=[HAMMER                        ] | Category=[2 ] | Cost=[7.5     ] | SKU=[               ] | OnHand=[12    ] | Reorder=[4     ] | Weight=[      ] | Price1=[9.99] | Price2=[0] | Price3=[0] | Price4=[0] | Price5=[0] | Price6=[0] | Price7=[0] | Price8=[0] | Price9=[0] | BeginInventory=[0] | Receipts=[0] | WriteOffs=[0] | TransfersOut=[0] | TransfersIn=[0] | SoldDay=[0] | SoldWeek=[0] | SoldMonth=[0] | SoldYear=[0] | MonthSales(1)=[0] | MonthSales(2)=[0] | MonthSales(3)=[0] | MonthSales(4)=[0] | MonthSales(5)=[0] | MonthSales(6)=[0] | MonthSales(7)=[0] | MonthSales(8)=[0] | MonthSales(9)=[0] | MonthSales(10)=[0] | MonthSales(11)=[0] | MonthSales(12)=[0] | LastYearMonthSales(1)=[0] | LastYearMonthSales(2)=[0] | LastYearMonthSales(3)=[0] | LastYearMonthSales(4)=[0] | LastYearMonthSales(5)=[0] | LastYearMonthSales(6)=[0] | LastYearMonthSales(7)=[0] | LastYearMonthSales(8)=[0] | LastYearMonthSales(9)=[0] | LastYearMonthSales(10)=[0] | LastYearMonthSales(11)=[0] | LastYearMonthSales(12)=[0] | Reserved=[0]
end
expect text Form60.Text16 ""
expect text Form60.Text3 ""
expect focus "Form60.List2"
# A second Save right after writes nothing: no working record.
click Form60.SaveButton
expect records Item.dat
1: ItemNumber=[P-1            ] | Description=[PUMP                          ] | Category=[1 ] | Cost=[7.50    ] | SKU=[PMP-001        ] | OnHand=[3     ] | Reorder=[2     ] | Weight=[4.5   ] | Price1=[10] | Price2=[9.99] | Price3=[0] | Price4=[0] | Price5=[0] | Price6=[0] | Price7=[0] | Price8=[0] | Price9=[0] | BeginInventory=[0] | Receipts=[0] | WriteOffs=[0] | TransfersOut=[0] | TransfersIn=[0] | SoldDay=[0] | SoldWeek=[0] | SoldMonth=[0] | SoldYear=[0] | MonthSales(1)=[0] | MonthSales(2)=[0] | MonthSales(3)=[0] | MonthSales(4)=[0] | MonthSales(5)=[0] | MonthSales(6)=[0] | MonthSales(7)=[0] | MonthSales(8)=[0] | MonthSales(9)=[0] | MonthSales(10)=[0] | MonthSales(11)=[0] | MonthSales(12)=[0] | LastYearMonthSales(1)=[0] | LastYearMonthSales(2)=[0] | LastYearMonthSales(3)=[0] | LastYearMonthSales(4)=[0] | LastYearMonthSales(5)=[0] | LastYearMonthSales(6)=[0] | LastYearMonthSales(7)=[0] | LastYearMonthSales(8)=[0] | LastYearMonthSales(9)=[0] | LastYearMonthSales(10)=[0] | LastYearMonthSales(11)=[0] | LastYearMonthSales(12)=[0] | Reserved=[0]
2: ItemNumber=[H1             ] | Description=[HAMMER                        ] | Category=[2 ] | Cost=[7.5     ] | SKU=[               ] | OnHand=[12    ] | Reorder=[4     ] | Weight=[      ] | Price1=[9.99] | Price2=[0] | Price3=[0] | Price4=[0] | Price5=[0] | Price6=[0] | Price7=[0] | Price8=[0] | Price9=[0] | BeginInventory=[0] | Receipts=[0] | WriteOffs=[0] | TransfersOut=[0] | TransfersIn=[0] | SoldDay=[0] | SoldWeek=[0] | SoldMonth=[0] | SoldYear=[0] | MonthSales(1)=[0] | MonthSales(2)=[0] | MonthSales(3)=[0] | MonthSales(4)=[0] | MonthSales(5)=[0] | MonthSales(6)=[0] | MonthSales(7)=[0] | MonthSales(8)=[0] | MonthSales(9)=[0] | MonthSales(10)=[0] | MonthSales(11)=[0] | MonthSales(12)=[0] | LastYearMonthSales(1)=[0] | LastYearMonthSales(2)=[0] | LastYearMonthSales(3)=[0] | LastYearMonthSales(4)=[0] | LastYearMonthSales(5)=[0] | LastYearMonthSales(6)=[0] | LastYearMonthSales(7)=[0] | LastYearMonthSales(8)=[0] | LastYearMonthSales(9)=[0] | LastYearMonthSales(10)=[0] | LastYearMonthSales(11)=[0] | LastYearMonthSales(12)=[0] | Reserved=[0]
end

# A pick fills the row: record number and prices through their masks,
# texts as stored, counters in plain form; the working record is named.
select Form60.List1 0
expect text Form60.Text2 "0001"
expect text Form60.Text4 "1 "
expect text Form60.Text3 "P-1            "
expect text Form60.Text6 "PUMP                          "
expect text Form60.Text5 "7.50"
expect text Form60.Text10 "10.00"
expect text Form60.Text7 "3     "
expect text Form60.Text8 "2     "
expect text Form60.Text9 "0"
expect text Form60.Text23 "0"
expect text Form60.Text16 "1"
expect focus "Form60.Text4"
# Stock 7.6 is kept as typed in plain form and listed rounded; a letter
# category becomes 0; counters are numbers; a comma is stored as typed.
key Form60.Text4 Delete Delete
type Form60.Text4 "AB"
key Form60.Text7 Delete Delete Delete Delete Delete Delete
type Form60.Text7 "7.6"
key Form60.Text8 Delete Delete Delete Delete Delete Delete
type Form60.Text8 "03"
key Form60.Text6 Ctrl+End
type Form60.Text6 "\b\b\b\b\b\b\b\b\b\b\b\b\b\b\b\b\b\b\b\b\b\b\b\b\b\b, LARGE"
key Form60.Text9 Delete
type Form60.Text9 "2"
key Form60.Text13 Delete
type Form60.Text13 "12345"
click Form60.SaveButton
expect list Form60.List1
0001  0    P-1               PUMP, LARGE                 0007.50  0010.00   0008   003   0002  00000  00000  00000  12345  0000  0000  0000                     
0002  2    H1                HAMMER                      0007.50  0009.99   0012   004   0000  00000  00000  00000  00000  0000  0000  0000                     
end
expect record Item.dat 1
ItemNumber=[P-1            ]
Description=[PUMP, LARGE                   ]
Category=[0 ]
Cost=[7.50    ]
SKU=[PMP-001        ]
OnHand=[7.6   ]
Reorder=[3     ]
Weight=[4.5   ]
Price1=[10]
Price2=[9.99]
Price3=[0]
Price4=[0]
Price5=[0]
Price6=[0]
Price7=[0]
Price8=[0]
Price9=[0]
BeginInventory=[0]
Receipts=[12345]
WriteOffs=[0]
TransfersOut=[0]
TransfersIn=[0]
SoldDay=[2]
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

# Numbers the record cannot hold whole: a category of three characters,
# stock of seven, a cost that would read otherwise when cut to eight, a
# price beyond a Single. Each Save beeps, writes nothing and leaves the row
# as typed with the focus on the box.
select Form60.List1 1
key Form60.Text4 Delete Delete
type Form60.Text4 "123"
print log
click Form60.SaveButton
expect log
beep
end
expect focus "Form60.Text4"
expect text Form60.Text4 "123"
expect text Form60.Text16 "2"
type Form60.Text4 "\b\b\b1.5"
click Form60.SaveButton
type Form60.Text4 "\b\b\b-1"
key Form60.Text7 Delete Delete Delete Delete Delete Delete
type Form60.Text7 "1234567"
click Form60.SaveButton
expect focus "Form60.Text7"
type Form60.Text7 "\b\b\b\b\b\b\b-12345"
key Form60.Text5 Delete Delete Delete Delete
type Form60.Text5 "123456.75"
click Form60.SaveButton
expect focus "Form60.Text5"
type Form60.Text5 "\b\b\b\b\b\b\b\b\b1.5 each"
key Form60.Text10 Delete Delete Delete Delete
type Form60.Text10 "1E39"
click Form60.SaveButton
expect focus "Form60.Text10"
expect log
beep
beep
beep
beep
end
expect records Item.dat
1: ItemNumber=[P-1            ] | Description=[PUMP, LARGE                   ] | Category=[0 ] | Cost=[7.50    ] | SKU=[PMP-001        ] | OnHand=[7.6   ] | Reorder=[3     ] | Weight=[4.5   ] | Price1=[10] | Price2=[9.99] | Price3=[0] | Price4=[0] | Price5=[0] | Price6=[0] | Price7=[0] | Price8=[0] | Price9=[0] | BeginInventory=[0] | Receipts=[12345] | WriteOffs=[0] | TransfersOut=[0] | TransfersIn=[0] | SoldDay=[2] | SoldWeek=[0] | SoldMonth=[0] | SoldYear=[0] | MonthSales(1)=[0] | MonthSales(2)=[0] | MonthSales(3)=[0] | MonthSales(4)=[0] | MonthSales(5)=[0] | MonthSales(6)=[0] | MonthSales(7)=[0] | MonthSales(8)=[0] | MonthSales(9)=[0] | MonthSales(10)=[0] | MonthSales(11)=[0] | MonthSales(12)=[0] | LastYearMonthSales(1)=[0] | LastYearMonthSales(2)=[0] | LastYearMonthSales(3)=[0] | LastYearMonthSales(4)=[0] | LastYearMonthSales(5)=[0] | LastYearMonthSales(6)=[0] | LastYearMonthSales(7)=[0] | LastYearMonthSales(8)=[0] | LastYearMonthSales(9)=[0] | LastYearMonthSales(10)=[0] | LastYearMonthSales(11)=[0] | LastYearMonthSales(12)=[0] | Reserved=[0]
2: ItemNumber=[H1             ] | Description=[HAMMER                        ] | Category=[2 ] | Cost=[7.5     ] | SKU=[               ] | OnHand=[12    ] | Reorder=[4     ] | Weight=[      ] | Price1=[9.99] | Price2=[0] | Price3=[0] | Price4=[0] | Price5=[0] | Price6=[0] | Price7=[0] | Price8=[0] | Price9=[0] | BeginInventory=[0] | Receipts=[0] | WriteOffs=[0] | TransfersOut=[0] | TransfersIn=[0] | SoldDay=[0] | SoldWeek=[0] | SoldMonth=[0] | SoldYear=[0] | MonthSales(1)=[0] | MonthSales(2)=[0] | MonthSales(3)=[0] | MonthSales(4)=[0] | MonthSales(5)=[0] | MonthSales(6)=[0] | MonthSales(7)=[0] | MonthSales(8)=[0] | MonthSales(9)=[0] | MonthSales(10)=[0] | MonthSales(11)=[0] | MonthSales(12)=[0] | LastYearMonthSales(1)=[0] | LastYearMonthSales(2)=[0] | LastYearMonthSales(3)=[0] | LastYearMonthSales(4)=[0] | LastYearMonthSales(5)=[0] | LastYearMonthSales(6)=[0] | LastYearMonthSales(7)=[0] | LastYearMonthSales(8)=[0] | LastYearMonthSales(9)=[0] | LastYearMonthSales(10)=[0] | LastYearMonthSales(11)=[0] | LastYearMonthSales(12)=[0] | Reserved=[0]
end
# Each fits once mended: the record is rewritten in place.
type Form60.Text10 "\b\b\b\b12345"
click Form60.SaveButton
expect log
end
expect list Form60.List1
0001  0    P-1               PUMP, LARGE                 0007.50  0010.00   0008   003   0002  00000  00000  00000  12345  0000  0000  0000                     
0002  -1   H1                HAMMER                      1.5 each  12345.00   -12345   004   0000  00000  00000  00000  00000  0000  0000  0000                 
end

# After Add the mark stays until Save: a line picked and saved is then
# appended as a new item with that line's figures, its own record untouched.
click Form60.AddEntry
expect text Form60.Text16 "3"
select Form60.List1 1
expect text Form60.Text16 "2"
click Form60.SaveButton
expect list Form60.List1
0001  0    P-1               PUMP, LARGE                 0007.50  0010.00   0008   003   0002  00000  00000  00000  12345  0000  0000  0000                     
0002  -1   H1                HAMMER                      1.5 each  12345.00   -12345   004   0000  00000  00000  00000  00000  0000  0000  0000                 
0003  -1   H1                HAMMER                      1.5 each  12345.00   -12345   004   0000  00000  00000  00000  00000  0000  0000  0000                 
end
