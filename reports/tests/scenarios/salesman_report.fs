# The salesman report: an empty code refused; the invoices of one code
# listed (rows appended run after run, the sums of the last run) and
# printed, each with its customer's commission (the first customer of a
# name counts; a customer no record names earns nothing); a code of one
# character found; small letters finding nothing; a missing invoice list
# read as empty. The report writes nothing and changes no folder.
include ../fixtures/salesman.fsi
start
menu Form1 "&Reports" "Salesman report"
expect formcaption Form39 "Salesman Report"
hover Form39.cmdScreen
expect font Form39.cmdScreen "10 bold"
leave Form39.cmdScreen
expect font Form39.cmdScreen "10"
hover Form39.cmdPrint
expect font Form39.cmdPrint "10 bold"
leave Form39.cmdPrint
expect font Form39.cmdPrint "10"
click Form39.cmdScreen
expect messages
Sales Code Query: No Sales Code Entered
end
expect focus Form39 "Form39.Text1"
expect count list Form39.List1 "0"
click Form39.cmdPrint
expect messages
Sales Code Query: No Sales Code Entered
end
expect jobs "0"
type Form39.Text1 "JD"
click Form39.cmdScreen
expect list Form39.List1
02041    04-02-2026       HARBOR SUPPLY                  00480.00      00057.60                                                                                 
02043    04-06-2026       HARBOR SUPPLY                  -00060.00      -00007.20                                                                               
02044    04-07-2026       CLOSED ACCOUNT CO              00200.00      00000.00                                                                                 
end
expect text Form39.Text2 "620.00"
expect text Form39.Text3 "50.40"
click Form39.cmdScreen
expect count list Form39.List1 "6"
expect text Form39.Text2 "620.00"
expect text Form39.Text3 "50.40"
click Form39.cmdPrint
expect job

                LIST OF SALESMAN    (JD ) INVOICES AS OF 4/10/2026

 Invoice  Date             Name                              Total           Commish

 2041    04-02-2026       HARBOR SUPPLY                     00480.00          00057.60
 2043    04-06-2026       HARBOR SUPPLY                     -00060.00         -00007.20
 2044    04-07-2026       CLOSED ACCOUNT CO                 00200.00          00000.00

                                                     TOTAL= 00620.00   COMM.= 00050.40
end
type Form39.Text1 "\b\bJ"
click Form39.cmdScreen
expect tail 1 list Form39.List1
02045    04-08-2026       MAPLE DINER                    00019.99      00001.50                                                                                 
end
expect text Form39.Text2 "19.99"
expect text Form39.Text3 "1.50"
type Form39.Text1 "\bjd"
click Form39.cmdScreen
expect count list Form39.List1 "7"
expect text Form39.Text2 ".00"
expect text Form39.Text3 ".00"
click Form39.cmdPrint
expect job

                LIST OF SALESMAN    (jd ) INVOICES AS OF 4/10/2026

 Invoice  Date             Name                              Total           Commish


                                                     TOTAL= 00000.00   COMM.= 00000.00
end
remove INVOICE.DAT
type Form39.Text1 "\b\bJD"
click Form39.cmdScreen
expect count list Form39.List1 "7"
expect text Form39.Text2 ".00"
expect text Form39.Text3 ".00"
click Form39.cmdPrint
expect job

                LIST OF SALESMAN    (JD ) INVOICES AS OF 4/10/2026

 Invoice  Date             Name                              Total           Commish


                                                     TOTAL= 00000.00   COMM.= 00000.00
end
expect messages
end
expect folder "."
expect exists INVOICE.DAT "no"
expect records Customer.dat
1: Name=[HARBOR SUPPLY            ] | Address1=[                         ] | Address2=[                         ] | City=[                         ] | Phone=[            ] | Fax=[            ] | PriceLevel=[ ] | CompanyNumber=[ ] | Terms=[                         ] | Notes=[                         ] | StateTaxId=[                         ] | RoundToNine=[ ] | AlphaCode=[ ] | SspPercent=[0] | DeliveryMethod=[                    ] | CommissionPercent=[12 ] | SalesCode=[JD] | UseSsp=[ ] | ContactName=[                         ] | State=[  ] | Zip=[          ] | Email=[                                        ] | BuyCode1=[ ] | BuyCode2=[ ] | BuyCode3=[ ] | ShipName=[                         ] | ShipAddress1=[                         ] | ShipAddress2=[                         ] | ShipCity=[                         ] | ShipState=[  ] | ShipZip=[          ]
2: Name=[MAPLE DINER              ] | Address1=[                         ] | Address2=[                         ] | City=[                         ] | Phone=[            ] | Fax=[            ] | PriceLevel=[ ] | CompanyNumber=[ ] | Terms=[                         ] | Notes=[                         ] | StateTaxId=[                         ] | RoundToNine=[ ] | AlphaCode=[ ] | SspPercent=[0] | DeliveryMethod=[                    ] | CommissionPercent=[7.5] | SalesCode=[KL] | UseSsp=[ ] | ContactName=[                         ] | State=[  ] | Zip=[          ] | Email=[                                        ] | BuyCode1=[ ] | BuyCode2=[ ] | BuyCode3=[ ] | ShipName=[                         ] | ShipAddress1=[                         ] | ShipAddress2=[                         ] | ShipCity=[                         ] | ShipState=[  ] | ShipZip=[          ]
3: Name=[HARBOR SUPPLY            ] | Address1=[                         ] | Address2=[                         ] | City=[                         ] | Phone=[            ] | Fax=[            ] | PriceLevel=[ ] | CompanyNumber=[ ] | Terms=[                         ] | Notes=[                         ] | StateTaxId=[                         ] | RoundToNine=[ ] | AlphaCode=[ ] | SspPercent=[0] | DeliveryMethod=[                    ] | CommissionPercent=[50 ] | SalesCode=[JD] | UseSsp=[ ] | ContactName=[                         ] | State=[  ] | Zip=[          ] | Email=[                                        ] | BuyCode1=[ ] | BuyCode2=[ ] | BuyCode3=[ ] | ShipName=[                         ] | ShipAddress1=[                         ] | ShipAddress2=[                         ] | ShipCity=[                         ] | ShipState=[  ] | ShipZip=[          ]
end
expect jobs "3"
