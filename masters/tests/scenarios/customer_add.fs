# Adding two customers on the customer screen: every box of the first one
# typed through the Enter chain (letters folded to capitals where the box
# does it), the second one with the Enter defaults (price level and company
# "1", ship-to copied from bill-to). The customer file, the four files of
# each customer and the address blocks are checked byte for byte.
today 12-17-2026
start
show Form75
expect text Form75.Text79 "1"
tab Form75.SSTab1 1
expect focus "Form75.Text1"
expect visible Form75.ribTravelVia(0) "yes"
type Form75.Text1 "Acme Tools"
key Form75.Text1 Enter
expect text Form75.Text80 "CUSTOMER NOT FOUND"
expect focus "Form75.Text14"
type Form75.Text14 "a"
key Form75.Text14 Enter
expect focus "Form75.Text2"
type Form75.Text2 "12 Main St"
key Form75.Text2 Enter
expect focus "Form75.Text4"
type Form75.Text4 "Suite 5"
key Form75.Text4 Enter
expect focus "Form75.Text3"
type Form75.Text3 "Springfield"
key Form75.Text3 Enter
expect focus "Form75.Text53"
# With City filled, Enter in Address2 keeps the focus there.
key Form75.Text4 Enter
expect focus "Form75.Text4"
type Form75.Text53 "il"
key Form75.Text53 Enter
expect focus "Form75.Text54"
expect text Form75.Text53 "IL"
type Form75.Text54 "62701"
key Form75.Text54 Enter
expect focus "Form75.Text55"
type Form75.Text55 "Jo Ann Smith"
key Form75.Text55 Enter
expect focus "Form75.Text56"
type Form75.Text56 "jo@acme.example"
key Form75.Text56 Enter
expect focus "Form75.Text7"
type Form75.Text7 "217-555-0100"
key Form75.Text7 Enter
expect focus "Form75.Text5"
type Form75.Text5 "217-555-0101"
key Form75.Text5 Enter
expect focus "Form75.Text9"
type Form75.Text9 "3"
key Form75.Text9 Enter
expect focus "Form75.Text6"
type Form75.Text6 "2"
key Form75.Text6 Enter
expect focus "Form75.Text11"
type Form75.Text11 "Net 30"
key Form75.Text11 Enter
expect focus "Form75.Text12"
type Form75.Text12 "Call first"
key Form75.Text12 Enter
expect focus "Form75.Text13"
type Form75.Text13 "st-4411"
key Form75.Text13 Enter
expect focus "Form75.Text82"
type Form75.Text82 "y"
key Form75.Text82 Enter
expect focus "Form75.Text26"
type Form75.Text26 "n"
key Form75.Text26 Enter
expect focus "Form75.Text52"
type Form75.Text52 "7.5"
key Form75.Text52 Enter
expect focus "Form75.Text36"
type Form75.Text36 "UPS Ground"
key Form75.Text36 Enter
expect focus "Form75.Text50"
type Form75.Text50 "5"
key Form75.Text50 Enter
expect focus "Form75.Text51"
type Form75.Text51 "jb"
key Form75.Text51 Enter
expect focus "Form75.Text61"
type Form75.Text61 "1"
key Form75.Text61 Enter
expect focus "Form75.Text62"
type Form75.Text62 "2"
key Form75.Text62 Enter
expect focus "Form75.Text63"
type Form75.Text63 "3"
key Form75.Text63 Enter
expect focus "Form75.Text67"
type Form75.Text67 "Acme Warehouse"
key Form75.Text67 Enter
expect focus "Form75.Text68"
type Form75.Text68 "400 Dock Rd"
key Form75.Text68 Enter
expect focus "Form75.Text69"
key Form75.Text69 Enter
expect focus "Form75.Text70"
type Form75.Text70 "Peoria"
key Form75.Text70 Enter
expect focus "Form75.Text71"
type Form75.Text71 "il"
key Form75.Text71 Enter
expect focus "Form75.Text72"
key Form75.Text72 Enter
expect focus "Form75.Text72"
expect text Form75.Text72 "62701"
click Form75.SaveButton1
expect messages
end
expect text Form75.Text79 "2"
expect focus "Form75.Text1"
expect text Form75.Text1 ""
expect text Form75.Text72 ""
expect bytes Customer.dat "Acme Tools               12 Main St               Suite 5                  Springfield              217-555-0100217-555-010132Net 30                   Call first               ST-4411                  NA\x00\x00\xf0@UPS Ground          5  JBYJo Ann Smith             IL62701     jo@acme.example                         123Acme Warehouse           400 Dock Rd              Suite 5                  Peoria                   IL62701     "
expect bytes custtxt/1.txt "Customer\r\n \r\nAcme Tools               \r\n12 Main St               \r\nSuite 5                  \r\nSpringfield              \r\nIL\r\n62701     \r\n \r\n \r\nShip to\r\n \r\nAcme Warehouse           \r\n400 Dock Rd              \r\nSuite 5                  \r\nPeoria                   \r\nIL\r\n62701     \r\n"
expect bytes actsrec/1.mon ""
expect bytes custhist/1.txt ""
expect bytes custwks/1.txt ""

# The second customer: a name that begins like no stored one, the defaults of the Enter key.
type Form75.Text1 "Baker Bros"
key Form75.Text1 Enter
expect focus "Form75.Text14"
type Form75.Text14 "b"
key Form75.Text14 Enter
expect focus "Form75.Text2"
type Form75.Text2 "9 Elm Ave"
key Form75.Text2 Enter
expect focus "Form75.Text4"
key Form75.Text4 Enter
expect focus "Form75.Text3"
type Form75.Text3 "Decatur"
key Form75.Text3 Enter
expect focus "Form75.Text53"
type Form75.Text53 "IL"
key Form75.Text53 Enter
expect focus "Form75.Text54"
type Form75.Text54 "62521"
key Form75.Text54 Enter
expect focus "Form75.Text55"
key Form75.Text55 Enter
expect focus "Form75.Text56"
key Form75.Text56 Enter
expect focus "Form75.Text7"
type Form75.Text7 "217-555-0200"
key Form75.Text7 Enter
expect focus "Form75.Text5"
key Form75.Text5 Enter
expect focus "Form75.Text9"
key Form75.Text9 Enter
expect focus "Form75.Text6"
expect text Form75.Text9 "1"
key Form75.Text6 Enter
expect focus "Form75.Text11"
expect text Form75.Text6 "1"
key Form75.Text11 Enter
expect focus "Form75.Text12"
key Form75.Text12 Enter
expect focus "Form75.Text13"
key Form75.Text13 Enter
expect focus "Form75.Text82"
key Form75.Text82 Enter
expect focus "Form75.Text26"
key Form75.Text26 Enter
expect focus "Form75.Text52"
key Form75.Text52 Enter
expect focus "Form75.Text36"
key Form75.Text36 Enter
expect focus "Form75.Text50"
key Form75.Text50 Enter
expect focus "Form75.Text51"
key Form75.Text51 Enter
expect focus "Form75.Text61"
key Form75.Text61 Enter
expect focus "Form75.Text62"
key Form75.Text62 Enter
expect focus "Form75.Text63"
key Form75.Text63 Enter
expect focus "Form75.Text67"
key Form75.Text67 Enter
expect focus "Form75.Text68"
key Form75.Text68 Enter
expect focus "Form75.Text69"
key Form75.Text69 Enter
expect focus "Form75.Text70"
key Form75.Text70 Enter
expect focus "Form75.Text71"
key Form75.Text71 Enter
expect focus "Form75.Text72"
key Form75.Text72 Enter
expect focus "Form75.Text72"
click Form75.SaveButton1
expect messages
end
expect text Form75.Text79 "3"
expect bytes Customer.dat "Acme Tools               12 Main St               Suite 5                  Springfield              217-555-0100217-555-010132Net 30                   Call first               ST-4411                  NA\x00\x00\xf0@UPS Ground          5  JBYJo Ann Smith             IL62701     jo@acme.example                         123Acme Warehouse           400 Dock Rd              Suite 5                  Peoria                   IL62701     Baker Bros               9 Elm Ave                                         Decatur                  217-555-0200            11                                                                            B\x00\x00\x00\x00                                                   IL62521                                                Baker Bros               9 Elm Ave                                         Decatur                  IL62521     "
expect bytes custtxt/2.txt "Customer\r\n \r\nBaker Bros               \r\n9 Elm Ave                \r\n                         \r\nDecatur                  \r\nIL\r\n62521     \r\n \r\n \r\nShip to\r\n \r\nBaker Bros               \r\n9 Elm Ave                \r\n                         \r\nDecatur                  \r\nIL\r\n62521     \r\n"
expect bytes actsrec/2.mon ""
expect bytes custhist/2.txt ""
expect bytes custwks/2.txt ""
expect records Customer.dat
1: Name=[Acme Tools               ] | Address1=[12 Main St               ] | Address2=[Suite 5                  ] | City=[Springfield              ] | Phone=[217-555-0100] | Fax=[217-555-0101] | PriceLevel=[3] | CompanyNumber=[2] | Terms=[Net 30                   ] | Notes=[Call first               ] | StateTaxId=[ST-4411                  ] | RoundToNine=[N] | AlphaCode=[A] | SspPercent=[7.5] | DeliveryMethod=[UPS Ground          ] | CommissionPercent=[5  ] | SalesCode=[JB] | UseSsp=[Y] | ContactName=[Jo Ann Smith             ] | State=[IL] | Zip=[62701     ] | Email=[jo@acme.example                         ] | BuyCode1=[1] | BuyCode2=[2] | BuyCode3=[3] | ShipName=[Acme Warehouse           ] | ShipAddress1=[400 Dock Rd              ] | ShipAddress2=[Suite 5                  ] | ShipCity=[Peoria                   ] | ShipState=[IL] | ShipZip=[62701     ]
2: Name=[Baker Bros               ] | Address1=[9 Elm Ave                ] | Address2=[                         ] | City=[Decatur                  ] | Phone=[217-555-0200] | Fax=[            ] | PriceLevel=[1] | CompanyNumber=[1] | Terms=[                         ] | Notes=[                         ] | StateTaxId=[                         ] | RoundToNine=[ ] | AlphaCode=[B] | SspPercent=[0] | DeliveryMethod=[                    ] | CommissionPercent=[   ] | SalesCode=[  ] | UseSsp=[ ] | ContactName=[                         ] | State=[IL] | Zip=[62521     ] | Email=[                                        ] | BuyCode1=[ ] | BuyCode2=[ ] | BuyCode3=[ ] | ShipName=[Baker Bros               ] | ShipAddress1=[9 Elm Ave                ] | ShipAddress2=[                         ] | ShipCity=[Decatur                  ] | ShipState=[IL] | ShipZip=[62521     ]
end
