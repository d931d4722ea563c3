# The inventory centre's way to the stock adjustment and back, its Delete,
# the other menu entries and the hover looks: the item screen opened from
# the menu starts on Adjust Inventory and its Exit shows the centre loaded
# afresh; Delete leaves an OPEN slot that keeps its category; Deletes that
# name no record write nothing.
today 12-17-2026
file Item.Txt
1
2
end
start
show Form60
click Form60.AddEntry
type Form60.Text4 "1"
key Form60.Text3 Ctrl+End
type Form60.Text3 "\b\b\b\bH1"
key Form60.Text6 Ctrl+End
type Form60.Text6 "\b\b\b\bHAMMER"
type Form60.Text5 "7.5"
type Form60.Text10 "9.99"
type Form60.Text7 "12"
type Form60.Text8 "4"
click Form60.SaveButton
click Form60.AddEntry
type Form60.Text4 "2"
key Form60.Text3 Ctrl+End
type Form60.Text3 "\b\b\b\bS2"
key Form60.Text6 Ctrl+End
type Form60.Text6 "\b\b\b\bSAW"
type Form60.Text5 "12"
type Form60.Text10 "21.95"
type Form60.Text7 "5"
type Form60.Text8 "1"
type Form60.Text13 "3"
click Form60.SaveButton
expect list Form60.List1
0001  1    H1                HAMMER                      0007.50  0009.99   0012   004   0000  00000  00000  00000  00000  0000  0000  0000                     
0002  2    S2                SAW                         0012.00  0021.95   0005   001   0000  00000  00000  00000  00003  0000  0000  0000                     
end

# Adjust Stock Levels: the item screen on its Adjust Inventory page.
select Form60.List1 0
menu Form60 "&Adjust Stock Levels"
expect forms
Form1
Form60
Form76
end
expect tab Form76.SSTab1 "4"
expect focus "Form76.ItemReceipts"
click Form76.ItemReceipts
type Form76.Text38 "s2\r4\r"
click Form76.SaveButton4
# Its Exit closes both and shows the centre again, read afresh.
click Form76.ExitButton
expect forms
Form1
Form60
end
expect list Form60.List1
0001  1    H1                HAMMER                      0007.50  0009.99   0012   004   0000  00000  00000  00000  00000  0000  0000  0000                     
0002  2    S2                SAW                         0012.00  0021.95   0009   001   0000  00000  00000  00000  00007  0000  0000  0000                     
end
expect text Form60.Text16 ""
expect text Form60.Text3 ""
# The flag is spent: the item screen opened again starts on its title page.
show Form76
expect tab Form76.SSTab1 "0"
unload Form76

# Delete: "OPEN" as number and description, category kept, the rest blank
# or 0; no question asked. The slot stays listed under its code.
select Form60.List1 1
click Form60.DeleteEntry
expect messages
end
expect list Form60.List1
0001  1    H1                HAMMER                      0007.50  0009.99   0012   004   0000  00000  00000  00000  00000  0000  0000  0000                     
0002  2    OPEN              OPEN                                  0000.00                     0000  00000  00000  00000  00000  0000  0000  0000               
end
expect focus "Form60.List2"
expect text Form60.Text16 ""
expect record Item.dat 2
ItemNumber=[OPEN           ]
Description=[OPEN                          ]
Category=[2 ]
Cost=[        ]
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
select Form60.List2 1
expect list Form60.List1
0002  2    OPEN              OPEN                                  0000.00                     0000  00000  00000  00000  00000  0000  0000  0000               
end

# Add then Delete writes nothing: the working record is one past the end.
# The mark of a new entry outlives the Delete, so the next Save of a picked
# line appends it.
click Form60.AddEntry
expect text Form60.Text16 "3"
click Form60.DeleteEntry
expect records Item.dat
1: ItemNumber=[H1             ] | Description=[HAMMER                        ] | Category=[1 ] | Cost=[7.5     ] | SKU=[               ] | OnHand=[12    ] | Reorder=[4     ] | Weight=[      ] | Price1=[9.99] | Price2=[0] | Price3=[0] | Price4=[0] | Price5=[0] | Price6=[0] | Price7=[0] | Price8=[0] | Price9=[0] | BeginInventory=[0] | Receipts=[0] | WriteOffs=[0] | TransfersOut=[0] | TransfersIn=[0] | SoldDay=[0] | SoldWeek=[0] | SoldMonth=[0] | SoldYear=[0] | MonthSales(1)=[0] | MonthSales(2)=[0] | MonthSales(3)=[0] | MonthSales(4)=[0] | MonthSales(5)=[0] | MonthSales(6)=[0] | MonthSales(7)=[0] | MonthSales(8)=[0] | MonthSales(9)=[0] | MonthSales(10)=[0] | MonthSales(11)=[0] | MonthSales(12)=[0] | LastYearMonthSales(1)=[0] | LastYearMonthSales(2)=[0] | LastYearMonthSales(3)=[0] | LastYearMonthSales(4)=[0] | LastYearMonthSales(5)=[0] | LastYearMonthSales(6)=[0] | LastYearMonthSales(7)=[0] | LastYearMonthSales(8)=[0] | LastYearMonthSales(9)=[0] | LastYearMonthSales(10)=[0] | LastYearMonthSales(11)=[0] | LastYearMonthSales(12)=[0] | Reserved=[0]
2: ItemNumber=[OPEN           ] | Description=[OPEN                          ] | Category=[2 ] | Cost=[        ] | SKU=[               ] | OnHand=[      ] | Reorder=[      ] | Weight=[      ] | Price1=[0] | Price2=[0] | Price3=[0] | Price4=[0] | Price5=[0] | Price6=[0] | Price7=[0] | Price8=[0] | Price9=[0] | BeginInventory=[0] | Receipts=[0] | WriteOffs=[0] | TransfersOut=[0] | TransfersIn=[0] | SoldDay=[0] | SoldWeek=[0] | SoldMonth=[0] | SoldYear=[0] | MonthSales(1)=[0] | MonthSales(2)=[0] | MonthSales(3)=[0] | MonthSales(4)=[0] | MonthSales(5)=[0] | MonthSales(6)=[0] | MonthSales(7)=[0] | MonthSales(8)=[0] | MonthSales(9)=[0] | MonthSales(10)=[0] | MonthSales(11)=[0] | MonthSales(12)=[0] | LastYearMonthSales(1)=[0] | LastYearMonthSales(2)=[0] | LastYearMonthSales(3)=[0] | LastYearMonthSales(4)=[0] | LastYearMonthSales(5)=[0] | LastYearMonthSales(6)=[0] | LastYearMonthSales(7)=[0] | LastYearMonthSales(8)=[0] | LastYearMonthSales(9)=[0] | LastYearMonthSales(10)=[0] | LastYearMonthSales(11)=[0] | LastYearMonthSales(12)=[0] | Reserved=[0]
end
select Form60.List1 0
click Form60.SaveButton
expect list Form60.List1
0001  1    H1                HAMMER                      0007.50  0009.99   0012   004   0000  00000  00000  00000  00000  0000  0000  0000                     
0002  2    OPEN              OPEN                                  0000.00                     0000  00000  00000  00000  00000  0000  0000  0000               
0003  1    H1                HAMMER                      0007.50  0009.99   0012   004   0000  00000  00000  00000  00000  0000  0000  0000                     
end
# A Delete with no working record writes nothing either.
click Form60.DeleteEntry
expect list Form60.List1
0001  1    H1                HAMMER                      0007.50  0009.99   0012   004   0000  00000  00000  00000  00000  0000  0000  0000                     
0002  2    OPEN              OPEN                                  0000.00                     0000  00000  00000  00000  00000  0000  0000  0000               
0003  1    H1                HAMMER                      0007.50  0009.99   0012   004   0000  00000  00000  00000  00000  0000  0000  0000                     
end

# The other entries open their screens; help opens its page.
menu Form60 " &Item search / Low stock"
menu Form60 "   &Sales and Inventory"
menu Form60 "     &Inventory Adjustment Report"
expect forms
Form1
Form60
Form82
Form12
Form41
end
menu Form60 "         &Help"
expect log
caps on
help stockbench.htm in Corvex8Help
end

# Hover: ribbons grow, print buttons turn bold.
hover Form60.RefreshRibbon
expect font Form60.RefreshRibbon "12"
leave Form60.RefreshRibbon
expect font Form60.RefreshRibbon "10"
hover Form60.PrintSelected
expect font Form60.PrintSelected "8.25 bold"
leave Form60.PrintSelected
expect font Form60.PrintSelected "8.25"

# Exit closes the centre.
click Form60.ExitButton
expect forms
Form1
Form82
Form12
Form41
end
