# Receiving (F-RC): order 288 reviewed from the list of unprocessed
# orders, line 2's quantity set to what came, the totals keys, the vendor's
# invoice and due date, Process PO: stock and receipts up, the vendor's
# June purchases, its invoice item (every vendor's order items dropped),
# the saved order with the quantities received, the "VENDOR INVOICE"
# posting (debits equal credits), the order off the list, and the list
# shown anew.
include ../fixtures/po_receiving.fsi
start
menu Form1 "&Buy inventory" "Recall, process, unprocessed PO's"
type Form25.Text2 "288"
mousedown Form25.ReviewPO
expect text Form10.Text7 "288"

# 1. Review Items; line 2 received 24; Done through page 2.
mousedown Form10.ReviewItems
key Form24.Text5 Ctrl+End
type Form24.Text5 "\b\b24\r"
click Form24.vaBtn2
click Form27.vaBtn2
click Form24.vaBtn2
expect text Form10.Text68 "158.80"
expect text Form10.Text70 "133.80"
expect text Form10.Text69 "25"

# 2. The totals keys lead to the vendor's invoice.
type Form10.Text8 "10\r"
expect text Form10.Text70 "143.80"
key Form10.Text1 Enter
expect text Form10.Text70 "143.80"
expect focus "Form10.Text5"
key Form10.Text5 Enter
expect focus "Form10.Text4"
type Form10.Text4 "K-5521\r"
expect focus "Form10.Text16"
type Form10.Text16 "07-18-2025"
mousedown Form10.ProcessPO
expect messages
end

# 3. The vendor's invoice item, as the purge rewrites it; the other
# vendors keep their invoice items alone.
expect file vendors/2.ven
06-18-2025
288
0
0
 143.8 
 143.8 
          
 25 






K-5521
07-18-2025
end
expect file vendors/1.ven
04-11-2025
0
0
0
 212.4 
 212.4 
          
 0 






N-77
05-11-2025
end
expect bytes vendors/4.ven ""
expect bytes vendors/3.ven ""

# 4. Stock: on hand and receipts of each line's item; June purchases.
expect records Item.dat
1: ItemNumber=[BR200          ] | Description=[BRASS HINGE                   ] | Category=[1 ] | Cost=[3.2     ] | SKU=[SKU-BR200      ] | OnHand=[ 64   ] | Reorder=[      ] | Weight=[      ] | Price1=[0] | Price2=[0] | Price3=[0] | Price4=[0] | Price5=[0] | Price6=[0] | Price7=[0] | Price8=[0] | Price9=[0] | BeginInventory=[0] | Receipts=[24] | WriteOffs=[0] | TransfersOut=[0] | TransfersIn=[0] | SoldDay=[0] | SoldWeek=[0] | SoldMonth=[0] | SoldYear=[0] | MonthSales(1)=[0] | MonthSales(2)=[0] | MonthSales(3)=[0] | MonthSales(4)=[0] | MonthSales(5)=[0] | MonthSales(6)=[0] | MonthSales(7)=[0] | MonthSales(8)=[0] | MonthSales(9)=[0] | MonthSales(10)=[0] | MonthSales(11)=[0] | MonthSales(12)=[0] | LastYearMonthSales(1)=[0] | LastYearMonthSales(2)=[0] | LastYearMonthSales(3)=[0] | LastYearMonthSales(4)=[0] | LastYearMonthSales(5)=[0] | LastYearMonthSales(6)=[0] | LastYearMonthSales(7)=[0] | LastYearMonthSales(8)=[0] | LastYearMonthSales(9)=[0] | LastYearMonthSales(10)=[0] | LastYearMonthSales(11)=[0] | LastYearMonthSales(12)=[0] | Reserved=[0]
2: ItemNumber=[GS15           ] | Description=[GASKET SET                    ] | Category=[1 ] | Cost=[7       ] | SKU=[SKU-GS15       ] | OnHand=[ 5    ] | Reorder=[      ] | Weight=[      ] | Price1=[0] | Price2=[0] | Price3=[0] | Price4=[0] | Price5=[0] | Price6=[0] | Price7=[0] | Price8=[0] | Price9=[0] | BeginInventory=[0] | Receipts=[0] | WriteOffs=[0] | TransfersOut=[0] | TransfersIn=[0] | SoldDay=[0] | SoldWeek=[0] | SoldMonth=[0] | SoldYear=[0] | MonthSales(1)=[0] | MonthSales(2)=[0] | MonthSales(3)=[0] | MonthSales(4)=[0] | MonthSales(5)=[0] | MonthSales(6)=[0] | MonthSales(7)=[0] | MonthSales(8)=[0] | MonthSales(9)=[0] | MonthSales(10)=[0] | MonthSales(11)=[0] | MonthSales(12)=[0] | LastYearMonthSales(1)=[0] | LastYearMonthSales(2)=[0] | LastYearMonthSales(3)=[0] | LastYearMonthSales(4)=[0] | LastYearMonthSales(5)=[0] | LastYearMonthSales(6)=[0] | LastYearMonthSales(7)=[0] | LastYearMonthSales(8)=[0] | LastYearMonthSales(9)=[0] | LastYearMonthSales(10)=[0] | LastYearMonthSales(11)=[0] | LastYearMonthSales(12)=[0] | Reserved=[0]
3: ItemNumber=[PL9            ] | Description=[PULLEY                        ] | Category=[1 ] | Cost=[11.75   ] | SKU=[SKU-PL9        ] | OnHand=[ 4    ] | Reorder=[      ] | Weight=[      ] | Price1=[0] | Price2=[0] | Price3=[0] | Price4=[0] | Price5=[0] | Price6=[0] | Price7=[0] | Price8=[0] | Price9=[0] | BeginInventory=[0] | Receipts=[4] | WriteOffs=[0] | TransfersOut=[0] | TransfersIn=[0] | SoldDay=[0] | SoldWeek=[0] | SoldMonth=[0] | SoldYear=[0] | MonthSales(1)=[0] | MonthSales(2)=[0] | MonthSales(3)=[0] | MonthSales(4)=[0] | MonthSales(5)=[0] | MonthSales(6)=[0] | MonthSales(7)=[0] | MonthSales(8)=[0] | MonthSales(9)=[0] | MonthSales(10)=[0] | MonthSales(11)=[0] | MonthSales(12)=[0] | LastYearMonthSales(1)=[0] | LastYearMonthSales(2)=[0] | LastYearMonthSales(3)=[0] | LastYearMonthSales(4)=[0] | LastYearMonthSales(5)=[0] | LastYearMonthSales(6)=[0] | LastYearMonthSales(7)=[0] | LastYearMonthSales(8)=[0] | LastYearMonthSales(9)=[0] | LastYearMonthSales(10)=[0] | LastYearMonthSales(11)=[0] | LastYearMonthSales(12)=[0] | Reserved=[0]
4: ItemNumber=[4410           ] | Description=[WING NUT                      ] | Category=[1 ] | Cost=[.35     ] | SKU=[SKU-4410       ] | OnHand=[ 300  ] | Reorder=[      ] | Weight=[      ] | Price1=[0] | Price2=[0] | Price3=[0] | Price4=[0] | Price5=[0] | Price6=[0] | Price7=[0] | Price8=[0] | Price9=[0] | BeginInventory=[0] | Receipts=[100] | WriteOffs=[0] | TransfersOut=[0] | TransfersIn=[0] | SoldDay=[0] | SoldWeek=[0] | SoldMonth=[0] | SoldYear=[0] | MonthSales(1)=[0] | MonthSales(2)=[0] | MonthSales(3)=[0] | MonthSales(4)=[0] | MonthSales(5)=[0] | MonthSales(6)=[0] | MonthSales(7)=[0] | MonthSales(8)=[0] | MonthSales(9)=[0] | MonthSales(10)=[0] | MonthSales(11)=[0] | MonthSales(12)=[0] | LastYearMonthSales(1)=[0] | LastYearMonthSales(2)=[0] | LastYearMonthSales(3)=[0] | LastYearMonthSales(4)=[0] | LastYearMonthSales(5)=[0] | LastYearMonthSales(6)=[0] | LastYearMonthSales(7)=[0] | LastYearMonthSales(8)=[0] | LastYearMonthSales(9)=[0] | LastYearMonthSales(10)=[0] | LastYearMonthSales(11)=[0] | LastYearMonthSales(12)=[0] | Reserved=[0]
end
expect record VENDOR.dat 2
Name=[KESTREL MILLS            ]
Address=[9 RIVER ST               ]
Address2=[                         ]
CityStateZip=[DOVER DE 19901           ]
Phone=[302-555-0190]
Fax=[302-555-0191]
CompanyNumber=[1]
Terms=[2% 10 NET 30             ]
Notes=[RUSH ORDERS OK           ]
AlphaCode=[K]
PurchasesThisYear(1)=[0]
PurchasesThisYear(2)=[0]
PurchasesThisYear(3)=[0]
PurchasesThisYear(4)=[0]
PurchasesThisYear(5)=[0]
PurchasesThisYear(6)=[158.8]
PurchasesThisYear(7)=[0]
PurchasesThisYear(8)=[0]
PurchasesThisYear(9)=[0]
PurchasesThisYear(10)=[0]
PurchasesThisYear(11)=[0]
PurchasesThisYear(12)=[0]
PurchasesLastYear(1)=[0]
PurchasesLastYear(2)=[0]
PurchasesLastYear(3)=[0]
PurchasesLastYear(4)=[0]
PurchasesLastYear(5)=[0]
PurchasesLastYear(6)=[0]
PurchasesLastYear(7)=[0]
PurchasesLastYear(8)=[0]
PurchasesLastYear(9)=[0]
PurchasesLastYear(10)=[0]
PurchasesLastYear(11)=[0]
PurchasesLastYear(12)=[0]
end

# 5. The saved order with the invoice number, today's date, the
# quantities as received and the found items at 30.
expect file porders/288.po
KESTREL MILLS            
9 RIVER ST               
DOVER DE 19901           
K-5521
UPS
06-18-2025
 288 
 24 
4410           
WING NUT
4410                          
100
.35       
35.00     
BR200          
BRASS HINGE
BR200                         
24
3.20      
76.80     
               

                              

          
          
               

                              

          
          
               

                              

          
          
               

                              

          
          
               

                              

          
          
               

                              

          
          
               

                              

          
          
               

                              

          
          
               

                              

          
          
               

                              

          
          
PL9            
PULLEY
PL9                           
4
11.75     
47.00     
               

                              

          
          
               

                              

          
          
               

                              

          
          
               

                              

          
          
               

                              

          
          
               

                              

          
          
               

                              

          
          
               

                              

          
          
               

                              

          
          
               

                              

          
          
               

                              

          
          
SHIP TO DOCK 2           
07-18-2025
158.80
10


25
143.80
end

# 6. The posting: credits 210 and 109, debits 410 and 420, 409 by the
# discounts (none); debits 168.8 = credits 168.8.
expect tail 21 file GLTRANS.DAT
GENJOUR
06-18-2025 
VENDOR INVOICE           
C
 210 
 143.8 
C
 109 
 25 
D
 410 
 158.8 
D
 420 
 10 
C
 409 
 0 
 
 0 
 0 
end
expect records Gl.dat
1: AccountNumber=[101  ] | Description=[CASH IN BANK             ] | AccountType=[A] | MonthBalance=[900] | YearBalance=[4000] | SpecialFlag=[C]
2: AccountNumber=[109  ] | Description=[VENDOR DEPOSITS          ] | AccountType=[A] | MonthBalance=[0] | YearBalance=[0] | SpecialFlag=[ ]
3: AccountNumber=[210  ] | Description=[ACCOUNTS PAYABLE         ] | AccountType=[L] | MonthBalance=[143.8] | YearBalance=[1343.8] | SpecialFlag=[ ]
4: AccountNumber=[409  ] | Description=[PURCHASE DISCOUNTS       ] | AccountType=[I] | MonthBalance=[0] | YearBalance=[0] | SpecialFlag=[ ]
5: AccountNumber=[410  ] | Description=[INVENTORY PURCHASES      ] | AccountType=[I] | MonthBalance=[158.8] | YearBalance=[158.8] | SpecialFlag=[ ]
6: AccountNumber=[420  ] | Description=[FREIGHT IN               ] | AccountType=[I] | MonthBalance=[10] | YearBalance=[10] | SpecialFlag=[ ]
end

# 7. The order off the list; the work files emptied; the list shown anew.
expect file POPRINT.DAT
 301 
06-02-2025
NORTHWIND PARTS          
 0 
 60.5 
 305 
06-10-2025
KITE SUPPLY              
-15 
 42.25 
end
expect bytes importit.dat ""
expect bytes inptvend.dat ""
expect forms
Form1
Form25
end
expect list Form25.List1
NORTHWIND PARTS            06-02-2025      00060.50      00000.00      301
KITE SUPPLY                06-10-2025      00042.25      -00015.00      305
end
