# The four closes from the main menu, each a press on its box: the day's,
# week's and month's counters of every item (the deleted slot's too), then
# the year's roll of the items, every customer's item history and the
# vendors; each lamp lights when its close has run. The printouts then show
# the rolled figures. A second yearly close leaves every last-year block 0.
include ../fixtures/sales_close_folder.fsi
start
expect log
caps on
end
menu Form1 "&Processing" "Zero sales history"
expect forms
Form1
Form63
end
expect formcaption Form63 "Zero Company, Customer and Vendor Sales History"
expect caption Form63.Label1 "      Processing will zero current records and update selected period figures "
expect caption Form63.YearlyProc "Yearly  Processing"
# The four boxes start ticked, the four lamps out.
expect value Form63.DailyProc "-1"
expect value Form63.WeeklyProc "-1"
expect value Form63.MonthlyProc "-1"
expect value Form63.YearlyProc "-1"
expect control Form63.vaBtn3
Lamp vaBtn3 text="" caption="" value=0 visible=1 shown=1 enabled=1 locked=0 font=8.25 marquee=0 tab=0 lamp=0 picture=
end
expect records Customer.dat
1: Name=[HARBOR SUPPLY            ] | Address1=[                         ] | Address2=[                         ] | City=[                         ] | Phone=[            ] | Fax=[            ] | PriceLevel=[ ] | CompanyNumber=[ ] | Terms=[                         ] | Notes=[                         ] | StateTaxId=[                         ] | RoundToNine=[ ] | AlphaCode=[H] | SspPercent=[0] | DeliveryMethod=[                    ] | CommissionPercent=[   ] | SalesCode=[  ] | UseSsp=[ ] | ContactName=[                         ] | State=[  ] | Zip=[          ] | Email=[                                        ] | BuyCode1=[ ] | BuyCode2=[ ] | BuyCode3=[ ] | ShipName=[                         ] | ShipAddress1=[                         ] | ShipAddress2=[                         ] | ShipCity=[                         ] | ShipState=[  ] | ShipZip=[          ]
2: Name=[OPEN                     ] | Address1=[                         ] | Address2=[                         ] | City=[                         ] | Phone=[            ] | Fax=[            ] | PriceLevel=[ ] | CompanyNumber=[ ] | Terms=[                         ] | Notes=[                         ] | StateTaxId=[                         ] | RoundToNine=[ ] | AlphaCode=[O] | SspPercent=[0] | DeliveryMethod=[                    ] | CommissionPercent=[   ] | SalesCode=[  ] | UseSsp=[ ] | ContactName=[                         ] | State=[  ] | Zip=[          ] | Email=[                                        ] | BuyCode1=[ ] | BuyCode2=[ ] | BuyCode3=[ ] | ShipName=[OPEN                     ] | ShipAddress1=[                         ] | ShipAddress2=[                         ] | ShipCity=[                         ] | ShipState=[  ] | ShipZip=[          ]
3: Name=[MAPLE DINER              ] | Address1=[                         ] | Address2=[                         ] | City=[                         ] | Phone=[            ] | Fax=[            ] | PriceLevel=[ ] | CompanyNumber=[ ] | Terms=[                         ] | Notes=[                         ] | StateTaxId=[                         ] | RoundToNine=[ ] | AlphaCode=[M] | SspPercent=[0] | DeliveryMethod=[                    ] | CommissionPercent=[   ] | SalesCode=[  ] | UseSsp=[ ] | ContactName=[                         ] | State=[  ] | Zip=[          ] | Email=[                                        ] | BuyCode1=[ ] | BuyCode2=[ ] | BuyCode3=[ ] | ShipName=[                         ] | ShipAddress1=[                         ] | ShipAddress2=[                         ] | ShipCity=[                         ] | ShipState=[  ] | ShipZip=[          ]
end
hover Form63.DailyProc
expect font Form63.DailyProc "12 bold"
leave Form63.DailyProc
expect font Form63.DailyProc "10 bold"

# Daily: the day's sales 0 in every record; the week's, month's and year's kept.
click Form63.DailyProc
expect messages
end
expect records Item.dat
1: ItemNumber=[DRILL-BIT-SET  ] | Description=[DRILL BIT SET 12PC            ] | Category=[1 ] | Cost=[        ] | SKU=[               ] | OnHand=[  45.5] | Reorder=[      ] | Weight=[      ] | Price1=[19.95] | Price2=[0] | Price3=[0] | Price4=[0] | Price5=[0] | Price6=[0] | Price7=[0] | Price8=[0] | Price9=[0] | BeginInventory=[60] | Receipts=[8] | WriteOffs=[2] | TransfersOut=[1] | TransfersIn=[4] | SoldDay=[0] | SoldWeek=[11] | SoldMonth=[27] | SoldYear=[150] | MonthSales(1)=[0] | MonthSales(2)=[20] | MonthSales(3)=[7] | MonthSales(4)=[0] | MonthSales(5)=[0] | MonthSales(6)=[0] | MonthSales(7)=[0] | MonthSales(8)=[0] | MonthSales(9)=[0] | MonthSales(10)=[0] | MonthSales(11)=[0] | MonthSales(12)=[0] | LastYearMonthSales(1)=[0] | LastYearMonthSales(2)=[15] | LastYearMonthSales(3)=[0] | LastYearMonthSales(4)=[0] | LastYearMonthSales(5)=[0] | LastYearMonthSales(6)=[0] | LastYearMonthSales(7)=[0] | LastYearMonthSales(8)=[0] | LastYearMonthSales(9)=[0] | LastYearMonthSales(10)=[0] | LastYearMonthSales(11)=[0] | LastYearMonthSales(12)=[9] | Reserved=[7]
2: ItemNumber=[OPEN           ] | Description=[OPEN                          ] | Category=[1 ] | Cost=[        ] | SKU=[               ] | OnHand=[      ] | Reorder=[      ] | Weight=[      ] | Price1=[0] | Price2=[0] | Price3=[0] | Price4=[0] | Price5=[0] | Price6=[0] | Price7=[0] | Price8=[0] | Price9=[0] | BeginInventory=[0] | Receipts=[0] | WriteOffs=[0] | TransfersOut=[0] | TransfersIn=[0] | SoldDay=[0] | SoldWeek=[0] | SoldMonth=[0] | SoldYear=[0] | MonthSales(1)=[0] | MonthSales(2)=[0] | MonthSales(3)=[0] | MonthSales(4)=[0] | MonthSales(5)=[0] | MonthSales(6)=[0] | MonthSales(7)=[0] | MonthSales(8)=[0] | MonthSales(9)=[0] | MonthSales(10)=[0] | MonthSales(11)=[0] | MonthSales(12)=[0] | LastYearMonthSales(1)=[0] | LastYearMonthSales(2)=[0] | LastYearMonthSales(3)=[0] | LastYearMonthSales(4)=[0] | LastYearMonthSales(5)=[0] | LastYearMonthSales(6)=[0] | LastYearMonthSales(7)=[0] | LastYearMonthSales(8)=[0] | LastYearMonthSales(9)=[0] | LastYearMonthSales(10)=[0] | LastYearMonthSales(11)=[0] | LastYearMonthSales(12)=[0] | Reserved=[0]
3: ItemNumber=[SAW-BLADE      ] | Description=[SAW BLADE 10IN                ] | Category=[2 ] | Cost=[        ] | SKU=[               ] | OnHand=[      ] | Reorder=[      ] | Weight=[      ] | Price1=[0] | Price2=[0] | Price3=[0] | Price4=[0] | Price5=[0] | Price6=[0] | Price7=[0] | Price8=[0] | Price9=[0] | BeginInventory=[12] | Receipts=[5] | WriteOffs=[0] | TransfersOut=[0] | TransfersIn=[0] | SoldDay=[0] | SoldWeek=[1] | SoldMonth=[1] | SoldYear=[1] | MonthSales(1)=[0] | MonthSales(2)=[0] | MonthSales(3)=[1] | MonthSales(4)=[0] | MonthSales(5)=[0] | MonthSales(6)=[0] | MonthSales(7)=[0] | MonthSales(8)=[0] | MonthSales(9)=[0] | MonthSales(10)=[0] | MonthSales(11)=[0] | MonthSales(12)=[0] | LastYearMonthSales(1)=[0] | LastYearMonthSales(2)=[0] | LastYearMonthSales(3)=[0] | LastYearMonthSales(4)=[0] | LastYearMonthSales(5)=[0] | LastYearMonthSales(6)=[0] | LastYearMonthSales(7)=[0] | LastYearMonthSales(8)=[0] | LastYearMonthSales(9)=[0] | LastYearMonthSales(10)=[0] | LastYearMonthSales(11)=[0] | LastYearMonthSales(12)=[0] | Reserved=[0]
end
expect control Form63.vaBtn3
Lamp vaBtn3 text="" caption="" value=0 visible=1 shown=1 enabled=1 locked=0 font=8.25 marquee=0 tab=0 lamp=1 picture=
end
expect value Form63.DailyProc "0"

# The keyboard runs no close: Space and Enter on the box with the focus
# (Tab reaches it) do nothing: no record changes, the box keeps its tick and
# the lamp stays out.
focus Form63.DailyProc
key Form63.DailyProc Tab
expect focus Form63 "Form63.WeeklyProc"
key Form63.WeeklyProc Space
key Form63.WeeklyProc Enter
expect messages
end
expect count grep "SoldWeek=[11]" records Item.dat "1"
expect value Form63.WeeklyProc "-1"
expect lamp Form63.vaBtn1 "off"
# Weekly, pressed with the mouse: its lamp lights.
click Form63.WeeklyProc
expect messages
end
expect records Item.dat
1: ItemNumber=[DRILL-BIT-SET  ] | Description=[DRILL BIT SET 12PC            ] | Category=[1 ] | Cost=[        ] | SKU=[               ] | OnHand=[  45.5] | Reorder=[      ] | Weight=[      ] | Price1=[19.95] | Price2=[0] | Price3=[0] | Price4=[0] | Price5=[0] | Price6=[0] | Price7=[0] | Price8=[0] | Price9=[0] | BeginInventory=[60] | Receipts=[8] | WriteOffs=[2] | TransfersOut=[1] | TransfersIn=[4] | SoldDay=[0] | SoldWeek=[0] | SoldMonth=[27] | SoldYear=[150] | MonthSales(1)=[0] | MonthSales(2)=[20] | MonthSales(3)=[7] | MonthSales(4)=[0] | MonthSales(5)=[0] | MonthSales(6)=[0] | MonthSales(7)=[0] | MonthSales(8)=[0] | MonthSales(9)=[0] | MonthSales(10)=[0] | MonthSales(11)=[0] | MonthSales(12)=[0] | LastYearMonthSales(1)=[0] | LastYearMonthSales(2)=[15] | LastYearMonthSales(3)=[0] | LastYearMonthSales(4)=[0] | LastYearMonthSales(5)=[0] | LastYearMonthSales(6)=[0] | LastYearMonthSales(7)=[0] | LastYearMonthSales(8)=[0] | LastYearMonthSales(9)=[0] | LastYearMonthSales(10)=[0] | LastYearMonthSales(11)=[0] | LastYearMonthSales(12)=[9] | Reserved=[7]
2: ItemNumber=[OPEN           ] | Description=[OPEN                          ] | Category=[1 ] | Cost=[        ] | SKU=[               ] | OnHand=[      ] | Reorder=[      ] | Weight=[      ] | Price1=[0] | Price2=[0] | Price3=[0] | Price4=[0] | Price5=[0] | Price6=[0] | Price7=[0] | Price8=[0] | Price9=[0] | BeginInventory=[0] | Receipts=[0] | WriteOffs=[0] | TransfersOut=[0] | TransfersIn=[0] | SoldDay=[0] | SoldWeek=[0] | SoldMonth=[0] | SoldYear=[0] | MonthSales(1)=[0] | MonthSales(2)=[0] | MonthSales(3)=[0] | MonthSales(4)=[0] | MonthSales(5)=[0] | MonthSales(6)=[0] | MonthSales(7)=[0] | MonthSales(8)=[0] | MonthSales(9)=[0] | MonthSales(10)=[0] | MonthSales(11)=[0] | MonthSales(12)=[0] | LastYearMonthSales(1)=[0] | LastYearMonthSales(2)=[0] | LastYearMonthSales(3)=[0] | LastYearMonthSales(4)=[0] | LastYearMonthSales(5)=[0] | LastYearMonthSales(6)=[0] | LastYearMonthSales(7)=[0] | LastYearMonthSales(8)=[0] | LastYearMonthSales(9)=[0] | LastYearMonthSales(10)=[0] | LastYearMonthSales(11)=[0] | LastYearMonthSales(12)=[0] | Reserved=[0]
3: ItemNumber=[SAW-BLADE      ] | Description=[SAW BLADE 10IN                ] | Category=[2 ] | Cost=[        ] | SKU=[               ] | OnHand=[      ] | Reorder=[      ] | Weight=[      ] | Price1=[0] | Price2=[0] | Price3=[0] | Price4=[0] | Price5=[0] | Price6=[0] | Price7=[0] | Price8=[0] | Price9=[0] | BeginInventory=[12] | Receipts=[5] | WriteOffs=[0] | TransfersOut=[0] | TransfersIn=[0] | SoldDay=[0] | SoldWeek=[0] | SoldMonth=[1] | SoldYear=[1] | MonthSales(1)=[0] | MonthSales(2)=[0] | MonthSales(3)=[1] | MonthSales(4)=[0] | MonthSales(5)=[0] | MonthSales(6)=[0] | MonthSales(7)=[0] | MonthSales(8)=[0] | MonthSales(9)=[0] | MonthSales(10)=[0] | MonthSales(11)=[0] | MonthSales(12)=[0] | LastYearMonthSales(1)=[0] | LastYearMonthSales(2)=[0] | LastYearMonthSales(3)=[0] | LastYearMonthSales(4)=[0] | LastYearMonthSales(5)=[0] | LastYearMonthSales(6)=[0] | LastYearMonthSales(7)=[0] | LastYearMonthSales(8)=[0] | LastYearMonthSales(9)=[0] | LastYearMonthSales(10)=[0] | LastYearMonthSales(11)=[0] | LastYearMonthSales(12)=[0] | Reserved=[0]
end
expect control Form63.vaBtn1
Lamp vaBtn1 text="" caption="" value=0 visible=1 shown=1 enabled=1 locked=0 font=8.25 marquee=0 tab=0 lamp=1 picture=
end
expect value Form63.WeeklyProc "0"

# Monthly: the beginning inventory from the on-hand text ("  45.5"; a
# blank one reads 0), the four movements and the month's sales 0.
click Form63.MonthlyProc
expect messages
end
expect records Item.dat
1: ItemNumber=[DRILL-BIT-SET  ] | Description=[DRILL BIT SET 12PC            ] | Category=[1 ] | Cost=[        ] | SKU=[               ] | OnHand=[  45.5] | Reorder=[      ] | Weight=[      ] | Price1=[19.95] | Price2=[0] | Price3=[0] | Price4=[0] | Price5=[0] | Price6=[0] | Price7=[0] | Price8=[0] | Price9=[0] | BeginInventory=[45.5] | Receipts=[0] | WriteOffs=[0] | TransfersOut=[0] | TransfersIn=[0] | SoldDay=[0] | SoldWeek=[0] | SoldMonth=[0] | SoldYear=[150] | MonthSales(1)=[0] | MonthSales(2)=[20] | MonthSales(3)=[7] | MonthSales(4)=[0] | MonthSales(5)=[0] | MonthSales(6)=[0] | MonthSales(7)=[0] | MonthSales(8)=[0] | MonthSales(9)=[0] | MonthSales(10)=[0] | MonthSales(11)=[0] | MonthSales(12)=[0] | LastYearMonthSales(1)=[0] | LastYearMonthSales(2)=[15] | LastYearMonthSales(3)=[0] | LastYearMonthSales(4)=[0] | LastYearMonthSales(5)=[0] | LastYearMonthSales(6)=[0] | LastYearMonthSales(7)=[0] | LastYearMonthSales(8)=[0] | LastYearMonthSales(9)=[0] | LastYearMonthSales(10)=[0] | LastYearMonthSales(11)=[0] | LastYearMonthSales(12)=[9] | Reserved=[7]
2: ItemNumber=[OPEN           ] | Description=[OPEN                          ] | Category=[1 ] | Cost=[        ] | SKU=[               ] | OnHand=[      ] | Reorder=[      ] | Weight=[      ] | Price1=[0] | Price2=[0] | Price3=[0] | Price4=[0] | Price5=[0] | Price6=[0] | Price7=[0] | Price8=[0] | Price9=[0] | BeginInventory=[0] | Receipts=[0] | WriteOffs=[0] | TransfersOut=[0] | TransfersIn=[0] | SoldDay=[0] | SoldWeek=[0] | SoldMonth=[0] | SoldYear=[0] | MonthSales(1)=[0] | MonthSales(2)=[0] | MonthSales(3)=[0] | MonthSales(4)=[0] | MonthSales(5)=[0] | MonthSales(6)=[0] | MonthSales(7)=[0] | MonthSales(8)=[0] | MonthSales(9)=[0] | MonthSales(10)=[0] | MonthSales(11)=[0] | MonthSales(12)=[0] | LastYearMonthSales(1)=[0] | LastYearMonthSales(2)=[0] | LastYearMonthSales(3)=[0] | LastYearMonthSales(4)=[0] | LastYearMonthSales(5)=[0] | LastYearMonthSales(6)=[0] | LastYearMonthSales(7)=[0] | LastYearMonthSales(8)=[0] | LastYearMonthSales(9)=[0] | LastYearMonthSales(10)=[0] | LastYearMonthSales(11)=[0] | LastYearMonthSales(12)=[0] | Reserved=[0]
3: ItemNumber=[SAW-BLADE      ] | Description=[SAW BLADE 10IN                ] | Category=[2 ] | Cost=[        ] | SKU=[               ] | OnHand=[      ] | Reorder=[      ] | Weight=[      ] | Price1=[0] | Price2=[0] | Price3=[0] | Price4=[0] | Price5=[0] | Price6=[0] | Price7=[0] | Price8=[0] | Price9=[0] | BeginInventory=[0] | Receipts=[0] | WriteOffs=[0] | TransfersOut=[0] | TransfersIn=[0] | SoldDay=[0] | SoldWeek=[0] | SoldMonth=[0] | SoldYear=[1] | MonthSales(1)=[0] | MonthSales(2)=[0] | MonthSales(3)=[1] | MonthSales(4)=[0] | MonthSales(5)=[0] | MonthSales(6)=[0] | MonthSales(7)=[0] | MonthSales(8)=[0] | MonthSales(9)=[0] | MonthSales(10)=[0] | MonthSales(11)=[0] | MonthSales(12)=[0] | LastYearMonthSales(1)=[0] | LastYearMonthSales(2)=[0] | LastYearMonthSales(3)=[0] | LastYearMonthSales(4)=[0] | LastYearMonthSales(5)=[0] | LastYearMonthSales(6)=[0] | LastYearMonthSales(7)=[0] | LastYearMonthSales(8)=[0] | LastYearMonthSales(9)=[0] | LastYearMonthSales(10)=[0] | LastYearMonthSales(11)=[0] | LastYearMonthSales(12)=[0] | Reserved=[0]
end
expect control Form63.vaBtn2
Lamp vaBtn2 text="" caption="" value=0 visible=1 shown=1 enabled=1 locked=0 font=8.25 marquee=0 tab=0 lamp=1 picture=
end

# Yearly: this year's months into last year's, this year's 0, in the items,
# customer 1's history (its counts untouched) and the vendors; customers 2
# (a free slot) and 3 get empty history files; the customers are not changed.
click Form63.YearlyProc
expect messages
end
expect records Item.dat
1: ItemNumber=[DRILL-BIT-SET  ] | Description=[DRILL BIT SET 12PC            ] | Category=[1 ] | Cost=[        ] | SKU=[               ] | OnHand=[  45.5] | Reorder=[      ] | Weight=[      ] | Price1=[19.95] | Price2=[0] | Price3=[0] | Price4=[0] | Price5=[0] | Price6=[0] | Price7=[0] | Price8=[0] | Price9=[0] | BeginInventory=[45.5] | Receipts=[0] | WriteOffs=[0] | TransfersOut=[0] | TransfersIn=[0] | SoldDay=[0] | SoldWeek=[0] | SoldMonth=[0] | SoldYear=[0] | MonthSales(1)=[0] | MonthSales(2)=[0] | MonthSales(3)=[0] | MonthSales(4)=[0] | MonthSales(5)=[0] | MonthSales(6)=[0] | MonthSales(7)=[0] | MonthSales(8)=[0] | MonthSales(9)=[0] | MonthSales(10)=[0] | MonthSales(11)=[0] | MonthSales(12)=[0] | LastYearMonthSales(1)=[0] | LastYearMonthSales(2)=[20] | LastYearMonthSales(3)=[7] | LastYearMonthSales(4)=[0] | LastYearMonthSales(5)=[0] | LastYearMonthSales(6)=[0] | LastYearMonthSales(7)=[0] | LastYearMonthSales(8)=[0] | LastYearMonthSales(9)=[0] | LastYearMonthSales(10)=[0] | LastYearMonthSales(11)=[0] | LastYearMonthSales(12)=[0] | Reserved=[7]
2: ItemNumber=[OPEN           ] | Description=[OPEN                          ] | Category=[1 ] | Cost=[        ] | SKU=[               ] | OnHand=[      ] | Reorder=[      ] | Weight=[      ] | Price1=[0] | Price2=[0] | Price3=[0] | Price4=[0] | Price5=[0] | Price6=[0] | Price7=[0] | Price8=[0] | Price9=[0] | BeginInventory=[0] | Receipts=[0] | WriteOffs=[0] | TransfersOut=[0] | TransfersIn=[0] | SoldDay=[0] | SoldWeek=[0] | SoldMonth=[0] | SoldYear=[0] | MonthSales(1)=[0] | MonthSales(2)=[0] | MonthSales(3)=[0] | MonthSales(4)=[0] | MonthSales(5)=[0] | MonthSales(6)=[0] | MonthSales(7)=[0] | MonthSales(8)=[0] | MonthSales(9)=[0] | MonthSales(10)=[0] | MonthSales(11)=[0] | MonthSales(12)=[0] | LastYearMonthSales(1)=[0] | LastYearMonthSales(2)=[0] | LastYearMonthSales(3)=[0] | LastYearMonthSales(4)=[0] | LastYearMonthSales(5)=[0] | LastYearMonthSales(6)=[0] | LastYearMonthSales(7)=[0] | LastYearMonthSales(8)=[0] | LastYearMonthSales(9)=[0] | LastYearMonthSales(10)=[0] | LastYearMonthSales(11)=[0] | LastYearMonthSales(12)=[0] | Reserved=[0]
3: ItemNumber=[SAW-BLADE      ] | Description=[SAW BLADE 10IN                ] | Category=[2 ] | Cost=[        ] | SKU=[               ] | OnHand=[      ] | Reorder=[      ] | Weight=[      ] | Price1=[0] | Price2=[0] | Price3=[0] | Price4=[0] | Price5=[0] | Price6=[0] | Price7=[0] | Price8=[0] | Price9=[0] | BeginInventory=[0] | Receipts=[0] | WriteOffs=[0] | TransfersOut=[0] | TransfersIn=[0] | SoldDay=[0] | SoldWeek=[0] | SoldMonth=[0] | SoldYear=[0] | MonthSales(1)=[0] | MonthSales(2)=[0] | MonthSales(3)=[0] | MonthSales(4)=[0] | MonthSales(5)=[0] | MonthSales(6)=[0] | MonthSales(7)=[0] | MonthSales(8)=[0] | MonthSales(9)=[0] | MonthSales(10)=[0] | MonthSales(11)=[0] | MonthSales(12)=[0] | LastYearMonthSales(1)=[0] | LastYearMonthSales(2)=[0] | LastYearMonthSales(3)=[1] | LastYearMonthSales(4)=[0] | LastYearMonthSales(5)=[0] | LastYearMonthSales(6)=[0] | LastYearMonthSales(7)=[0] | LastYearMonthSales(8)=[0] | LastYearMonthSales(9)=[0] | LastYearMonthSales(10)=[0] | LastYearMonthSales(11)=[0] | LastYearMonthSales(12)=[0] | Reserved=[0]
end
expect records custhist/1.txt
1: ItemNumber=[DRILL-BIT-SET  ] | Category=[1 ] | Description=[DRILL BIT SET 12PC            ] | SalesCount(1)=[0] | SalesCount(2)=[2] | SalesCount(3)=[1] | SalesCount(4)=[0] | SalesCount(5)=[0] | SalesCount(6)=[0] | SalesCount(7)=[0] | SalesCount(8)=[0] | SalesCount(9)=[0] | SalesCount(10)=[0] | SalesCount(11)=[0] | SalesCount(12)=[0] | SalesCountSpare(1)=[0] | SalesCountSpare(2)=[0] | SalesCountSpare(3)=[0] | SalesCountSpare(4)=[0] | SalesCountSpare(5)=[9] | SalesCountSpare(6)=[0] | SalesCountSpare(7)=[0] | SalesCountSpare(8)=[0] | SalesCountSpare(9)=[0] | SalesCountSpare(10)=[0] | SalesCountSpare(11)=[0] | SalesCountSpare(12)=[0] | SalesMoney(1)=[0] | SalesMoney(2)=[0] | SalesMoney(3)=[0] | SalesMoney(4)=[0] | SalesMoney(5)=[0] | SalesMoney(6)=[0] | SalesMoney(7)=[0] | SalesMoney(8)=[0] | SalesMoney(9)=[0] | SalesMoney(10)=[0] | SalesMoney(11)=[0] | SalesMoney(12)=[0] | SalesMoneyLastYear(1)=[0] | SalesMoneyLastYear(2)=[40] | SalesMoneyLastYear(3)=[14.5] | SalesMoneyLastYear(4)=[0] | SalesMoneyLastYear(5)=[0] | SalesMoneyLastYear(6)=[0] | SalesMoneyLastYear(7)=[0] | SalesMoneyLastYear(8)=[0] | SalesMoneyLastYear(9)=[0] | SalesMoneyLastYear(10)=[0] | SalesMoneyLastYear(11)=[0] | SalesMoneyLastYear(12)=[0]
2: ItemNumber=[SAW-BLADE      ] | Category=[2 ] | Description=[SAW BLADE 10IN                ] | SalesCount(1)=[4] | SalesCount(2)=[0] | SalesCount(3)=[0] | SalesCount(4)=[0] | SalesCount(5)=[0] | SalesCount(6)=[0] | SalesCount(7)=[0] | SalesCount(8)=[0] | SalesCount(9)=[0] | SalesCount(10)=[0] | SalesCount(11)=[0] | SalesCount(12)=[0] | SalesCountSpare(1)=[0] | SalesCountSpare(2)=[0] | SalesCountSpare(3)=[0] | SalesCountSpare(4)=[0] | SalesCountSpare(5)=[0] | SalesCountSpare(6)=[0] | SalesCountSpare(7)=[0] | SalesCountSpare(8)=[0] | SalesCountSpare(9)=[0] | SalesCountSpare(10)=[0] | SalesCountSpare(11)=[0] | SalesCountSpare(12)=[0] | SalesMoney(1)=[0] | SalesMoney(2)=[0] | SalesMoney(3)=[0] | SalesMoney(4)=[0] | SalesMoney(5)=[0] | SalesMoney(6)=[0] | SalesMoney(7)=[0] | SalesMoney(8)=[0] | SalesMoney(9)=[0] | SalesMoney(10)=[0] | SalesMoney(11)=[0] | SalesMoney(12)=[0] | SalesMoneyLastYear(1)=[60] | SalesMoneyLastYear(2)=[0] | SalesMoneyLastYear(3)=[0] | SalesMoneyLastYear(4)=[0] | SalesMoneyLastYear(5)=[0] | SalesMoneyLastYear(6)=[0] | SalesMoneyLastYear(7)=[0] | SalesMoneyLastYear(8)=[0] | SalesMoneyLastYear(9)=[0] | SalesMoneyLastYear(10)=[0] | SalesMoneyLastYear(11)=[0] | SalesMoneyLastYear(12)=[0]
end
expect bytes custhist/2.txt ""
expect bytes custhist/3.txt ""
expect records VENDOR.dat
1: Name=[HARBOR FREIGHT           ] | Address=[                         ] | Address2=[                         ] | CityStateZip=[                         ] | Phone=[            ] | Fax=[            ] | CompanyNumber=[ ] | Terms=[                         ] | Notes=[                         ] | AlphaCode=[H] | PurchasesThisYear(1)=[0] | PurchasesThisYear(2)=[0] | PurchasesThisYear(3)=[0] | PurchasesThisYear(4)=[0] | PurchasesThisYear(5)=[0] | PurchasesThisYear(6)=[0] | PurchasesThisYear(7)=[0] | PurchasesThisYear(8)=[0] | PurchasesThisYear(9)=[0] | PurchasesThisYear(10)=[0] | PurchasesThisYear(11)=[0] | PurchasesThisYear(12)=[0] | PurchasesLastYear(1)=[0] | PurchasesLastYear(2)=[0] | PurchasesLastYear(3)=[125.75] | PurchasesLastYear(4)=[0] | PurchasesLastYear(5)=[0] | PurchasesLastYear(6)=[0] | PurchasesLastYear(7)=[0] | PurchasesLastYear(8)=[0] | PurchasesLastYear(9)=[0] | PurchasesLastYear(10)=[0] | PurchasesLastYear(11)=[0] | PurchasesLastYear(12)=[0]
2: Name=[OPEN                     ] | Address=[                         ] | Address2=[                         ] | CityStateZip=[                         ] | Phone=[            ] | Fax=[            ] | CompanyNumber=[ ] | Terms=[                         ] | Notes=[                         ] | AlphaCode=[O] | PurchasesThisYear(1)=[0] | PurchasesThisYear(2)=[0] | PurchasesThisYear(3)=[0] | PurchasesThisYear(4)=[0] | PurchasesThisYear(5)=[0] | PurchasesThisYear(6)=[0] | PurchasesThisYear(7)=[0] | PurchasesThisYear(8)=[0] | PurchasesThisYear(9)=[0] | PurchasesThisYear(10)=[0] | PurchasesThisYear(11)=[0] | PurchasesThisYear(12)=[0] | PurchasesLastYear(1)=[0] | PurchasesLastYear(2)=[0] | PurchasesLastYear(3)=[0] | PurchasesLastYear(4)=[0] | PurchasesLastYear(5)=[0] | PurchasesLastYear(6)=[0] | PurchasesLastYear(7)=[0] | PurchasesLastYear(8)=[0] | PurchasesLastYear(9)=[0] | PurchasesLastYear(10)=[0] | PurchasesLastYear(11)=[0] | PurchasesLastYear(12)=[0]
end
expect records Customer.dat
1: Name=[HARBOR SUPPLY            ] | Address1=[                         ] | Address2=[                         ] | City=[                         ] | Phone=[            ] | Fax=[            ] | PriceLevel=[ ] | CompanyNumber=[ ] | Terms=[                         ] | Notes=[                         ] | StateTaxId=[                         ] | RoundToNine=[ ] | AlphaCode=[H] | SspPercent=[0] | DeliveryMethod=[                    ] | CommissionPercent=[   ] | SalesCode=[  ] | UseSsp=[ ] | ContactName=[                         ] | State=[  ] | Zip=[          ] | Email=[                                        ] | BuyCode1=[ ] | BuyCode2=[ ] | BuyCode3=[ ] | ShipName=[                         ] | ShipAddress1=[                         ] | ShipAddress2=[                         ] | ShipCity=[                         ] | ShipState=[  ] | ShipZip=[          ]
2: Name=[OPEN                     ] | Address1=[                         ] | Address2=[                         ] | City=[                         ] | Phone=[            ] | Fax=[            ] | PriceLevel=[ ] | CompanyNumber=[ ] | Terms=[                         ] | Notes=[                         ] | StateTaxId=[                         ] | RoundToNine=[ ] | AlphaCode=[O] | SspPercent=[0] | DeliveryMethod=[                    ] | CommissionPercent=[   ] | SalesCode=[  ] | UseSsp=[ ] | ContactName=[                         ] | State=[  ] | Zip=[          ] | Email=[                                        ] | BuyCode1=[ ] | BuyCode2=[ ] | BuyCode3=[ ] | ShipName=[OPEN                     ] | ShipAddress1=[                         ] | ShipAddress2=[                         ] | ShipCity=[                         ] | ShipState=[  ] | ShipZip=[          ]
3: Name=[MAPLE DINER              ] | Address1=[                         ] | Address2=[                         ] | City=[                         ] | Phone=[            ] | Fax=[            ] | PriceLevel=[ ] | CompanyNumber=[ ] | Terms=[                         ] | Notes=[                         ] | StateTaxId=[                         ] | RoundToNine=[ ] | AlphaCode=[M] | SspPercent=[0] | DeliveryMethod=[                    ] | CommissionPercent=[   ] | SalesCode=[  ] | UseSsp=[ ] | ContactName=[                         ] | State=[  ] | Zip=[          ] | Email=[                                        ] | BuyCode1=[ ] | BuyCode2=[ ] | BuyCode3=[ ] | ShipName=[                         ] | ShipAddress1=[                         ] | ShipAddress2=[                         ] | ShipCity=[                         ] | ShipState=[  ] | ShipZip=[          ]
end
expect control Form63.vaBtn4
Lamp vaBtn4 text="" caption="" value=0 visible=1 shown=1 enabled=1 locked=0 font=8.25 marquee=0 tab=0 lamp=1 picture=
end
expect exists Corvex8.jnl "no"
expect folder "."

# The printouts show the rolled figures: the drill bit set sold nothing yet
# this year, 20 in February and 7 in March last year; the vendor bought
# nothing yet this year, 125.75 in March last year.
menu Form1 "&Reports" "Item sales and info" "24 month sales history"
mousedown Form29.PrintAllItems
expect log
print PRINT-OUT OF 24 MONTH HISTORY IN CATEGORY NUMBER ORDER AS OF  03-10-2026 (1 page)
end
expect job

                          PRINT-OUT OF 24 MONTH HISTORY IN CATEGORY NUMBER ORDER AS OF  03-10-2026

CAT  | DESCRIP.  | JAN    |   FEB  |   MAR   |   APR   |   MAY   |   JUN   |   JUL   |   AUG   |   SEP   |   OCT   |   NOV  | DEC
-----------------------------------------------------------------------------------------------------------------------------------------
1    |DRILL BIT  |        |        |         |         |         |         |         |         |         |         |        |
     | 2025      |        |20      |7        |         |         |         |         |         |         |         |        |
-----------------------------------------------------------------------------------------------------------------------------------------
    VARIENCE =   |        |-20     |-7       |         |         |         |         |         |         |         |        |
=========================================================================================================================================
end
unload Form29
menu Form1 "&Reports" "Vendor sales and info" "Item purchase cost"
mousedown Form33.PrintAllVendors
expect log
print PRINT-OUT OF 24 MONTH HISTORY IN BY VENDOR AS OF  03-10-2026 (1 page)
end
expect job

        PRINT-OUT OF 24 MONTH HISTORY IN BY VENDOR AS OF  03-10-2026

REC# | NAME      | JAN    |   FEB  |   MAR   |   APR   |   MAY   |   JUN   |   JUL   |   AUG   |   SEP   |   OCT   |   NOV  | DEC
-----------------------------------------------------------------------------------------------------------------------------------------
 1   |HARBOR FRE |.00     |.00     |.00      |.00      |.00      |.00      | .00     |.00      |.00      |.00      |.00     |.00
     | 2025      |.00     |.00     |125.75   |.00      |.00      |.00      |.00      |.00      |.00      |.00      |.00     |.00
-----------------------------------------------------------------------------------------------------------------------------------------
    VARIENCE =   |.00     |.00     |-125.75  |.00      |.00      |.00      |.00      |.00      |.00      |.00      |.00     |.00
=========================================================================================================================================
end
unload Form33

# A second yearly close in a row: every last-year block is 0; the lamp stays lit.
mousedown Form63.YearlyProc
expect messages
end
expect records Item.dat
1: ItemNumber=[DRILL-BIT-SET  ] | Description=[DRILL BIT SET 12PC            ] | Category=[1 ] | Cost=[        ] | SKU=[               ] | OnHand=[  45.5] | Reorder=[      ] | Weight=[      ] | Price1=[19.95] | Price2=[0] | Price3=[0] | Price4=[0] | Price5=[0] | Price6=[0] | Price7=[0] | Price8=[0] | Price9=[0] | BeginInventory=[45.5] | Receipts=[0] | WriteOffs=[0] | TransfersOut=[0] | TransfersIn=[0] | SoldDay=[0] | SoldWeek=[0] | SoldMonth=[0] | SoldYear=[0] | MonthSales(1)=[0] | MonthSales(2)=[0] | MonthSales(3)=[0] | MonthSales(4)=[0] | MonthSales(5)=[0] | MonthSales(6)=[0] | MonthSales(7)=[0] | MonthSales(8)=[0] | MonthSales(9)=[0] | MonthSales(10)=[0] | MonthSales(11)=[0] | MonthSales(12)=[0] | LastYearMonthSales(1)=[0] | LastYearMonthSales(2)=[0] | LastYearMonthSales(3)=[0] | LastYearMonthSales(4)=[0] | LastYearMonthSales(5)=[0] | LastYearMonthSales(6)=[0] | LastYearMonthSales(7)=[0] | LastYearMonthSales(8)=[0] | LastYearMonthSales(9)=[0] | LastYearMonthSales(10)=[0] | LastYearMonthSales(11)=[0] | LastYearMonthSales(12)=[0] | Reserved=[7]
2: ItemNumber=[OPEN           ] | Description=[OPEN                          ] | Category=[1 ] | Cost=[        ] | SKU=[               ] | OnHand=[      ] | Reorder=[      ] | Weight=[      ] | Price1=[0] | Price2=[0] | Price3=[0] | Price4=[0] | Price5=[0] | Price6=[0] | Price7=[0] | Price8=[0] | Price9=[0] | BeginInventory=[0] | Receipts=[0] | WriteOffs=[0] | TransfersOut=[0] | TransfersIn=[0] | SoldDay=[0] | SoldWeek=[0] | SoldMonth=[0] | SoldYear=[0] | MonthSales(1)=[0] | MonthSales(2)=[0] | MonthSales(3)=[0] | MonthSales(4)=[0] | MonthSales(5)=[0] | MonthSales(6)=[0] | MonthSales(7)=[0] | MonthSales(8)=[0] | MonthSales(9)=[0] | MonthSales(10)=[0] | MonthSales(11)=[0] | MonthSales(12)=[0] | LastYearMonthSales(1)=[0] | LastYearMonthSales(2)=[0] | LastYearMonthSales(3)=[0] | LastYearMonthSales(4)=[0] | LastYearMonthSales(5)=[0] | LastYearMonthSales(6)=[0] | LastYearMonthSales(7)=[0] | LastYearMonthSales(8)=[0] | LastYearMonthSales(9)=[0] | LastYearMonthSales(10)=[0] | LastYearMonthSales(11)=[0] | LastYearMonthSales(12)=[0] | Reserved=[0]
3: ItemNumber=[SAW-BLADE      ] | Description=[SAW BLADE 10IN                ] | Category=[2 ] | Cost=[        ] | SKU=[               ] | OnHand=[      ] | Reorder=[      ] | Weight=[      ] | Price1=[0] | Price2=[0] | Price3=[0] | Price4=[0] | Price5=[0] | Price6=[0] | Price7=[0] | Price8=[0] | Price9=[0] | BeginInventory=[0] | Receipts=[0] | WriteOffs=[0] | TransfersOut=[0] | TransfersIn=[0] | SoldDay=[0] | SoldWeek=[0] | SoldMonth=[0] | SoldYear=[0] | MonthSales(1)=[0] | MonthSales(2)=[0] | MonthSales(3)=[0] | MonthSales(4)=[0] | MonthSales(5)=[0] | MonthSales(6)=[0] | MonthSales(7)=[0] | MonthSales(8)=[0] | MonthSales(9)=[0] | MonthSales(10)=[0] | MonthSales(11)=[0] | MonthSales(12)=[0] | LastYearMonthSales(1)=[0] | LastYearMonthSales(2)=[0] | LastYearMonthSales(3)=[0] | LastYearMonthSales(4)=[0] | LastYearMonthSales(5)=[0] | LastYearMonthSales(6)=[0] | LastYearMonthSales(7)=[0] | LastYearMonthSales(8)=[0] | LastYearMonthSales(9)=[0] | LastYearMonthSales(10)=[0] | LastYearMonthSales(11)=[0] | LastYearMonthSales(12)=[0] | Reserved=[0]
end
expect records custhist/1.txt
1: ItemNumber=[DRILL-BIT-SET  ] | Category=[1 ] | Description=[DRILL BIT SET 12PC            ] | SalesCount(1)=[0] | SalesCount(2)=[2] | SalesCount(3)=[1] | SalesCount(4)=[0] | SalesCount(5)=[0] | SalesCount(6)=[0] | SalesCount(7)=[0] | SalesCount(8)=[0] | SalesCount(9)=[0] | SalesCount(10)=[0] | SalesCount(11)=[0] | SalesCount(12)=[0] | SalesCountSpare(1)=[0] | SalesCountSpare(2)=[0] | SalesCountSpare(3)=[0] | SalesCountSpare(4)=[0] | SalesCountSpare(5)=[9] | SalesCountSpare(6)=[0] | SalesCountSpare(7)=[0] | SalesCountSpare(8)=[0] | SalesCountSpare(9)=[0] | SalesCountSpare(10)=[0] | SalesCountSpare(11)=[0] | SalesCountSpare(12)=[0] | SalesMoney(1)=[0] | SalesMoney(2)=[0] | SalesMoney(3)=[0] | SalesMoney(4)=[0] | SalesMoney(5)=[0] | SalesMoney(6)=[0] | SalesMoney(7)=[0] | SalesMoney(8)=[0] | SalesMoney(9)=[0] | SalesMoney(10)=[0] | SalesMoney(11)=[0] | SalesMoney(12)=[0] | SalesMoneyLastYear(1)=[0] | SalesMoneyLastYear(2)=[0] | SalesMoneyLastYear(3)=[0] | SalesMoneyLastYear(4)=[0] | SalesMoneyLastYear(5)=[0] | SalesMoneyLastYear(6)=[0] | SalesMoneyLastYear(7)=[0] | SalesMoneyLastYear(8)=[0] | SalesMoneyLastYear(9)=[0] | SalesMoneyLastYear(10)=[0] | SalesMoneyLastYear(11)=[0] | SalesMoneyLastYear(12)=[0]
2: ItemNumber=[SAW-BLADE      ] | Category=[2 ] | Description=[SAW BLADE 10IN                ] | SalesCount(1)=[4] | SalesCount(2)=[0] | SalesCount(3)=[0] | SalesCount(4)=[0] | SalesCount(5)=[0] | SalesCount(6)=[0] | SalesCount(7)=[0] | SalesCount(8)=[0] | SalesCount(9)=[0] | SalesCount(10)=[0] | SalesCount(11)=[0] | SalesCount(12)=[0] | SalesCountSpare(1)=[0] | SalesCountSpare(2)=[0] | SalesCountSpare(3)=[0] | SalesCountSpare(4)=[0] | SalesCountSpare(5)=[0] | SalesCountSpare(6)=[0] | SalesCountSpare(7)=[0] | SalesCountSpare(8)=[0] | SalesCountSpare(9)=[0] | SalesCountSpare(10)=[0] | SalesCountSpare(11)=[0] | SalesCountSpare(12)=[0] | SalesMoney(1)=[0] | SalesMoney(2)=[0] | SalesMoney(3)=[0] | SalesMoney(4)=[0] | SalesMoney(5)=[0] | SalesMoney(6)=[0] | SalesMoney(7)=[0] | SalesMoney(8)=[0] | SalesMoney(9)=[0] | SalesMoney(10)=[0] | SalesMoney(11)=[0] | SalesMoney(12)=[0] | SalesMoneyLastYear(1)=[0] | SalesMoneyLastYear(2)=[0] | SalesMoneyLastYear(3)=[0] | SalesMoneyLastYear(4)=[0] | SalesMoneyLastYear(5)=[0] | SalesMoneyLastYear(6)=[0] | SalesMoneyLastYear(7)=[0] | SalesMoneyLastYear(8)=[0] | SalesMoneyLastYear(9)=[0] | SalesMoneyLastYear(10)=[0] | SalesMoneyLastYear(11)=[0] | SalesMoneyLastYear(12)=[0]
end
expect records VENDOR.dat
1: Name=[HARBOR FREIGHT           ] | Address=[                         ] | Address2=[                         ] | CityStateZip=[                         ] | Phone=[            ] | Fax=[            ] | CompanyNumber=[ ] | Terms=[                         ] | Notes=[                         ] | AlphaCode=[H] | PurchasesThisYear(1)=[0] | PurchasesThisYear(2)=[0] | PurchasesThisYear(3)=[0] | PurchasesThisYear(4)=[0] | PurchasesThisYear(5)=[0] | PurchasesThisYear(6)=[0] | PurchasesThisYear(7)=[0] | PurchasesThisYear(8)=[0] | PurchasesThisYear(9)=[0] | PurchasesThisYear(10)=[0] | PurchasesThisYear(11)=[0] | PurchasesThisYear(12)=[0] | PurchasesLastYear(1)=[0] | PurchasesLastYear(2)=[0] | PurchasesLastYear(3)=[0] | PurchasesLastYear(4)=[0] | PurchasesLastYear(5)=[0] | PurchasesLastYear(6)=[0] | PurchasesLastYear(7)=[0] | PurchasesLastYear(8)=[0] | PurchasesLastYear(9)=[0] | PurchasesLastYear(10)=[0] | PurchasesLastYear(11)=[0] | PurchasesLastYear(12)=[0]
2: Name=[OPEN                     ] | Address=[                         ] | Address2=[                         ] | CityStateZip=[                         ] | Phone=[            ] | Fax=[            ] | CompanyNumber=[ ] | Terms=[                         ] | Notes=[                         ] | AlphaCode=[O] | PurchasesThisYear(1)=[0] | PurchasesThisYear(2)=[0] | PurchasesThisYear(3)=[0] | PurchasesThisYear(4)=[0] | PurchasesThisYear(5)=[0] | PurchasesThisYear(6)=[0] | PurchasesThisYear(7)=[0] | PurchasesThisYear(8)=[0] | PurchasesThisYear(9)=[0] | PurchasesThisYear(10)=[0] | PurchasesThisYear(11)=[0] | PurchasesThisYear(12)=[0] | PurchasesLastYear(1)=[0] | PurchasesLastYear(2)=[0] | PurchasesLastYear(3)=[0] | PurchasesLastYear(4)=[0] | PurchasesLastYear(5)=[0] | PurchasesLastYear(6)=[0] | PurchasesLastYear(7)=[0] | PurchasesLastYear(8)=[0] | PurchasesLastYear(9)=[0] | PurchasesLastYear(10)=[0] | PurchasesLastYear(11)=[0] | PurchasesLastYear(12)=[0]
end
expect control Form63.vaBtn4
Lamp vaBtn4 text="" caption="" value=0 visible=1 shown=1 enabled=1 locked=0 font=8.25 marquee=0 tab=0 lamp=1 picture=
end

# A right-button press is a press: the daily close runs again (nothing
# left to zero), its box read unticked now, its lamp as it was.
mousedown Form63.DailyProc
expect messages
end
expect control Form63.vaBtn3
Lamp vaBtn3 text="" caption="" value=0 visible=1 shown=1 enabled=1 locked=0 font=8.25 marquee=0 tab=0 lamp=1 picture=
end

# The help pages, one for each close.
menu Form63 "&Help on Daily"
menu Form63 "&Help on Weekly"
menu Form63 "&Help on Monthly"
menu Form63 "&Help on Yearly"
expect log
help dailyprocessing-1033.htm in Corvex8Help
help mainweeklyprocess-1085.htm in Corvex8Help
help mainmonthprocess-1056.htm in Corvex8Help
help mailyearlyprocess-1088.htm in Corvex8Help
end
expect folder "."

# Exit, opened from the menu: the screen closes, and the purge screen of
# paid invoices with it.
show Form2
click Form63.ExitButton
expect forms
Form1
end
