# The Change and Delete pages of the customer screen: alpha look-ups that
# add to their list, the number look-up, a change, a save with no customer
# shown, and the delete of the second of two customers of the same name,
# which leaves the first one and its files as they were.
include ../fixtures/three_customers.fsi
expect messages
end
expect text Form75.Text79 "4"
file actsrec/1.mon
01-05-2026
1001
 0 
 0 
 40 
 40 
          
 0 
                         
end
file actsrec/3.mon
01-02-2026
2001
 0 
 0 
 100 
 100 
          
 0 
                         
01-03-2026
2002
 0 
 0 
 0 
 50 
01-10-2026
 50 
                         
01-04-2026
2003
 0 
 0 
 25.5 
 25.5 
          
 0 
                         
end

# Change page: M twice lists the M customers twice; the list is not emptied first.
tab Form75.SSTab1 2
expect focus "Form75.Text25"
expect visible Form75.ribTravelVia(1) "yes"
# The legend of the red stars, as on the Add page.
expect caption Form75.Label92 "*"
expect caption Form75.Label93 "Is a Required Field"
expect visible Form75.Label93 "yes"
key Form75.Text25 M
expect focus "Form75.List1"
key Form75.Text25 M
expect list Form75.List1
0001 Miller Co                
0003 Mason Bros               
0001 Miller Co                
0003 Mason Bros               
end
select Form75.List1 1
expect text Form75.Text40 "3"
expect text Form75.Text16 "Mason Bros               "
expect text Form75.Text24 "4"
expect text Form75.Text47 "0"
expect focus "Form75.Text16"
# Rename the customer to the first customer's name, as a change allows.
key Form75.Text16 Ctrl+End
key Form75.Text16 Backspace Backspace Backspace Backspace Backspace Backspace Backspace Backspace Backspace Backspace Backspace Backspace Backspace Backspace Backspace Backspace Backspace Backspace Backspace Backspace Backspace Backspace Backspace Backspace Backspace
type Form75.Text16 "Miller Co"
key Form75.Text16 Enter
expect focus "Form75.Text29"
# The price level takes digits only: a letter moves on to Company # and is dropped.
type Form75.Text24 "x"
expect focus "Form75.Text10"
expect text Form75.Text24 "4"
key Form75.Text47 Ctrl+End
key Form75.Text47 Backspace
type Form75.Text47 "2.5"
# A name that every walk of the file would take for a free slot is
# refused, nothing written: one beginning with a blank or with "OPEN".
key Form75.Text16 Ctrl+End
key Form75.Text16 Backspace Backspace Backspace Backspace Backspace Backspace Backspace Backspace Backspace
type Form75.Text16 " Miller Co"
click Form75.SaveButton2
expect messages
Customer Name Query: Customer Name Cannot Begin With OPEN Or A Blank
end
expect focus "Form75.Text16"
expect bytes Customer.dat 850 25 "Mason Bros               "
key Form75.Text16 Ctrl+End
key Form75.Text16 Backspace Backspace Backspace Backspace Backspace Backspace Backspace Backspace Backspace Backspace
type Form75.Text16 "OPEN"
click Form75.SaveButton2
expect messages
Customer Name Query: Customer Name Cannot Begin With OPEN Or A Blank
end
key Form75.Text16 Ctrl+End
key Form75.Text16 Backspace Backspace Backspace Backspace
type Form75.Text16 "Miller Co"
click Form75.SaveButton2
expect messages
end
expect focus "Form75.Text25"
expect text Form75.Text40 ""
expect text Form75.Text16 ""
expect list Form75.List1
end
expect records Customer.dat
1: Name=[Miller Co                ] | Address1=[                         ] | Address2=[                         ] | City=[                         ] | Phone=[            ] | Fax=[            ] | PriceLevel=[2] | CompanyNumber=[1] | Terms=[                         ] | Notes=[                         ] | StateTaxId=[                         ] | RoundToNine=[ ] | AlphaCode=[M] | SspPercent=[0] | DeliveryMethod=[                    ] | CommissionPercent=[   ] | SalesCode=[  ] | UseSsp=[ ] | ContactName=[                         ] | State=[  ] | Zip=[          ] | Email=[                                        ] | BuyCode1=[ ] | BuyCode2=[ ] | BuyCode3=[ ] | ShipName=[                         ] | ShipAddress1=[                         ] | ShipAddress2=[                         ] | ShipCity=[                         ] | ShipState=[  ] | ShipZip=[          ]
2: Name=[Otto Parts               ] | Address1=[                         ] | Address2=[                         ] | City=[                         ] | Phone=[            ] | Fax=[            ] | PriceLevel=[1] | CompanyNumber=[1] | Terms=[                         ] | Notes=[                         ] | StateTaxId=[                         ] | RoundToNine=[ ] | AlphaCode=[O] | SspPercent=[0] | DeliveryMethod=[                    ] | CommissionPercent=[   ] | SalesCode=[  ] | UseSsp=[ ] | ContactName=[                         ] | State=[  ] | Zip=[          ] | Email=[                                        ] | BuyCode1=[ ] | BuyCode2=[ ] | BuyCode3=[ ] | ShipName=[                         ] | ShipAddress1=[                         ] | ShipAddress2=[                         ] | ShipCity=[                         ] | ShipState=[  ] | ShipZip=[          ]
3: Name=[Miller Co                ] | Address1=[                         ] | Address2=[                         ] | City=[                         ] | Phone=[            ] | Fax=[            ] | PriceLevel=[4] | CompanyNumber=[1] | Terms=[                         ] | Notes=[                         ] | StateTaxId=[                         ] | RoundToNine=[ ] | AlphaCode=[M] | SspPercent=[2.5] | DeliveryMethod=[                    ] | CommissionPercent=[   ] | SalesCode=[  ] | UseSsp=[ ] | ContactName=[                         ] | State=[  ] | Zip=[          ] | Email=[                                        ] | BuyCode1=[ ] | BuyCode2=[ ] | BuyCode3=[ ] | ShipName=[                         ] | ShipAddress1=[                         ] | ShipAddress2=[                         ] | ShipCity=[                         ] | ShipState=[  ] | ShipZip=[          ]
end
# The address block is written once, at the add: the change leaves it.
expect file custtxt/3.txt
Customer
 
Mason Bros               
                         
                         
                         
  
          
 
 
Ship to
 
                         
                         
                         
                         
  
          
end

# Save with no customer shown writes nothing.
type Form75.Text16 "Nobody"
click Form75.SaveButton2
expect records Customer.dat
1: Name=[Miller Co                ] | Address1=[                         ] | Address2=[                         ] | City=[                         ] | Phone=[            ] | Fax=[            ] | PriceLevel=[2] | CompanyNumber=[1] | Terms=[                         ] | Notes=[                         ] | StateTaxId=[                         ] | RoundToNine=[ ] | AlphaCode=[M] | SspPercent=[0] | DeliveryMethod=[                    ] | CommissionPercent=[   ] | SalesCode=[  ] | UseSsp=[ ] | ContactName=[                         ] | State=[  ] | Zip=[          ] | Email=[                                        ] | BuyCode1=[ ] | BuyCode2=[ ] | BuyCode3=[ ] | ShipName=[                         ] | ShipAddress1=[                         ] | ShipAddress2=[                         ] | ShipCity=[                         ] | ShipState=[  ] | ShipZip=[          ]
2: Name=[Otto Parts               ] | Address1=[                         ] | Address2=[                         ] | City=[                         ] | Phone=[            ] | Fax=[            ] | PriceLevel=[1] | CompanyNumber=[1] | Terms=[                         ] | Notes=[                         ] | StateTaxId=[                         ] | RoundToNine=[ ] | AlphaCode=[O] | SspPercent=[0] | DeliveryMethod=[                    ] | CommissionPercent=[   ] | SalesCode=[  ] | UseSsp=[ ] | ContactName=[                         ] | State=[  ] | Zip=[          ] | Email=[                                        ] | BuyCode1=[ ] | BuyCode2=[ ] | BuyCode3=[ ] | ShipName=[                         ] | ShipAddress1=[                         ] | ShipAddress2=[                         ] | ShipCity=[                         ] | ShipState=[  ] | ShipZip=[          ]
3: Name=[Miller Co                ] | Address1=[                         ] | Address2=[                         ] | City=[                         ] | Phone=[            ] | Fax=[            ] | PriceLevel=[4] | CompanyNumber=[1] | Terms=[                         ] | Notes=[                         ] | StateTaxId=[                         ] | RoundToNine=[ ] | AlphaCode=[M] | SspPercent=[2.5] | DeliveryMethod=[                    ] | CommissionPercent=[   ] | SalesCode=[  ] | UseSsp=[ ] | ContactName=[                         ] | State=[  ] | Zip=[          ] | Email=[                                        ] | BuyCode1=[ ] | BuyCode2=[ ] | BuyCode3=[ ] | ShipName=[                         ] | ShipAddress1=[                         ] | ShipAddress2=[                         ] | ShipCity=[                         ] | ShipState=[  ] | ShipZip=[          ]
end

# The number look-up: rounded half to even; 0 and numbers past the count show nothing.
mousedown Form75.RefreshPage
expect text Form75.Text16 ""
type Form75.Text46 "2.5"
key Form75.Text46 Enter
expect text Form75.Text40 "2"
expect text Form75.Text16 "Otto Parts               "
mousedown Form75.RefreshPage
type Form75.Text46 "0"
key Form75.Text46 Enter
expect text Form75.Text40 ""
type Form75.Text46 "4"
key Form75.Text46 Enter
expect text Form75.Text40 ""
hover Form75.RefreshPage
expect control Form75.RefreshPage
Button3D RefreshPage text="" caption="Refresh Page" value=0 visible=1 shown=1 enabled=1 locked=0 font=12 marquee=0 tab=0 lamp=0 picture=
end
leave Form75.RefreshPage
expect control Form75.RefreshPage
Button3D RefreshPage text="" caption="Refresh Page" value=0 visible=1 shown=1 enabled=1 locked=0 font=10 marquee=0 tab=0 lamp=0 picture=
end

# Delete page: both Miller Co rows are listed; the second is picked with its balance.
tab Form75.SSTab1 3
expect focus "Form75.Text30"
# Step markers: 1 blinks beside the alpha box, then 2 beside the list, then 3 beside the button.
expect control Form75.ribTravelVia1(1)
Ribbon ribTravelVia1(1) text="" caption="1" value=0 visible=1 shown=1 enabled=1 locked=0 font=12b marquee=3 tab=0 lamp=0 picture=
end
key Form75.Text30 M
expect list Form75.List2
Miller Co                
Miller Co                
end
expect focus "Form75.List2"
expect control Form75.ribTravelVia2(0)
Ribbon ribTravelVia2(0) text="" caption="2" value=0 visible=1 shown=1 enabled=1 locked=0 font=12b marquee=3 tab=0 lamp=0 picture=
end
select Form75.List2 1
expect text Form75.Text31 "Miller Co                "
expect text Form75.Text39 "4"
expect text Form75.Text45 "125.50"
expect focus "Form75.DeleteEntry"
expect control Form75.ribTravelVia3(0)
Ribbon ribTravelVia3(0) text="" caption="3" value=0 visible=1 shown=1 enabled=1 locked=0 font=12b marquee=3 tab=0 lamp=0 picture=
end
click Form75.DeleteEntry
expect messages
end
expect focus "Form75.Text30"
expect list Form75.List2
end
expect text Form75.Text31 ""
expect bytes actsrec/3.mon ""
expect bytes custtxt/3.txt ""
expect bytes custhist/3.txt ""
expect bytes custwks/3.txt ""
expect bytes actsrec/1.mon "01-05-2026\r\n1001\r\n 0 \r\n 0 \r\n 40 \r\n 40 \r\n          \r\n 0 \r\n                         \r\n"
expect bytes custtxt/1.txt "Customer\r\n \r\nMiller Co                \r\n                         \r\n                         \r\n                         \r\n  \r\n          \r\n \r\n \r\nShip to\r\n \r\n                         \r\n                         \r\n                         \r\n                         \r\n  \r\n          \r\n"
# A second press with nothing picked writes nothing.
click Form75.DeleteEntry
expect bytes Customer.dat "Miller Co                                                                                                                   21                                                                            M\x00\x00\x00\x00                                                                                                                                                                                                                          Otto Parts                                                                                                                  11                                                                            O\x00\x00\x00\x00                                                                                                                                                                                                                          OPEN                                                                                                                                                                                                      O\x00\x00\x00\x00                                                                                                          OPEN                                                                                                            "

# The OPEN slot shows under O on the Delete page, never on the Change page.
key Form75.Text30 O
expect list Form75.List2
Otto Parts               
OPEN                     
end
tab Form75.SSTab1 2
key Form75.Text25 O
expect list Form75.List1
0002 Otto Parts               
end
# "New Customer #" is not changed by a delete, and "OPEN" is a name in use.
tab Form75.SSTab1 1
expect text Form75.Text79 "4"
type Form75.Text1 "OPEN"
key Form75.Text1 Enter
expect messages
Customer Use Query: Customer already in use
end
expect focus "Form75.Text1"
tab Form75.SSTab1 2
click Form75.ExitButton
print forms
