# World customers on "CustomerI01.dat" (501-byte records): two added along
# the whole Enter chain, checked by byte range and field by field, with
# their four side files in the I01 folders; the in-use refusal and the
# three required-field refusals, which write nothing; a change through the
# Change page's number box; a delete into an OPEN slot, which a later name
# beginning "OP" meets; and a file whose last record is cut short.
include ../fixtures/world_folder.fsi
start
expect log "caps on"
show Form75
expect formcaption Form75 "Customers"
expect text Form75.Text79 "1"
tab Form75.SSTab1 1
expect focus "Form75.Text1"
# The World Add page's labels: five address lines, a plain tax ID.
expect caption Form75.lblText3 "Address3:"
expect caption Form75.lblText53 "Address4:"
expect caption Form75.lblText54 "Address5:"
expect caption Form75.lblText13 " Tax ID:"
expect caption Form75.lblText72 "Ship to Address5:"

type Form75.Text1 "HARBOUR LINE TRADING"
key Form75.Text1 Enter
expect text Form75.Text80 "CUSTOMER NOT FOUND"
expect focus "Form75.Text14"
type Form75.Text14 "h"
key Form75.Text14 Enter
expect text Form75.Text14 "H"
expect focus "Form75.Text2"
type Form75.Text2 "14 QUAY STREET"
key Form75.Text2 Enter
expect focus "Form75.Text4"
# Address2 left empty: Enter goes on to Address3, which is empty.
key Form75.Text4 Enter
expect focus "Form75.Text3"
type Form75.Text3 "CORK"
key Form75.Text3 Enter
expect focus "Form75.Text53"
type Form75.Text53 "co cork"
expect text Form75.Text53 "CO CORK"
key Form75.Text53 Enter
expect focus "Form75.Text54"
type Form75.Text54 "T12 X8YZ"
key Form75.Text54 Enter
expect focus "Form75.Text55"
type Form75.Text55 "MAEVE DOYLE"
key Form75.Text55 Enter
type Form75.Text56 "maeve@harbour.example"
key Form75.Text56 Enter
expect focus "Form75.Text7"
type Form75.Text7 "021-555-0147"
key Form75.Text7 Enter
type Form75.Text5 "021-555-0148"
key Form75.Text5 Enter
expect focus "Form75.Text9"
type Form75.Text9 "2"
key Form75.Text9 Enter
expect focus "Form75.Text6"
key Form75.Text6 Enter
expect text Form75.Text6 "1"
expect focus "Form75.Text11"
type Form75.Text11 "NET 30"
key Form75.Text11 Enter
type Form75.Text12 "DOCK 4"
key Form75.Text12 Enter
expect focus "Form75.Text13"
type Form75.Text13 "ie4412907k"
expect text Form75.Text13 "IE4412907K"
key Form75.Text13 Enter
type Form75.Text82 "n"
key Form75.Text82 Enter
type Form75.Text26 "y"
key Form75.Text26 Enter
expect focus "Form75.Text52"
type Form75.Text52 "25"
key Form75.Text52 Enter
type Form75.Text36 "COURIER"
key Form75.Text36 Enter
type Form75.Text50 "5"
key Form75.Text50 Enter
type Form75.Text51 "mk"
key Form75.Text51 Enter
expect focus "Form75.Text61"
type Form75.Text61 "4"
key Form75.Text61 Enter
key Form75.Text62 Enter
key Form75.Text63 Enter
expect focus "Form75.Text67"
# Each empty ship-to box takes its bill-to line; the last keeps the focus.
key Form75.Text67 Enter
key Form75.Text68 Enter
key Form75.Text69 Enter
key Form75.Text70 Enter
key Form75.Text71 Enter
key Form75.Text72 Enter
expect focus "Form75.Text72"
expect text Form75.Text70 "CORK"
expect text Form75.Text71 "CO CORK"
expect text Form75.Text72 "T12 X8YZ"
click Form75.SaveButton1
expect messages
end

# The record, by byte range: the members at their World offsets.
expect bytes CustomerI01.dat 0 25 "HARBOUR LINE TRADING     "
expect bytes CustomerI01.dat 25 25 "14 QUAY STREET           "
expect bytes CustomerI01.dat 50 25 "                         "
expect bytes CustomerI01.dat 75 25 "CORK                     "
expect bytes CustomerI01.dat 100 25 "CO CORK                  "
expect bytes CustomerI01.dat 125 25 "T12 X8YZ                 "
expect bytes CustomerI01.dat 150 24 "021-555-0147021-555-0148"
expect bytes CustomerI01.dat 174 2 "21"
expect bytes CustomerI01.dat 176 25 "NET 30                   "
expect bytes CustomerI01.dat 201 25 "DOCK 4                   "
expect bytes CustomerI01.dat 226 25 "IE4412907K               "
expect bytes CustomerI01.dat 251 2 "YH"
expect bytes CustomerI01.dat 253 4 "\x00\x00\xc8A"
expect bytes CustomerI01.dat 257 20 "COURIER             "
expect bytes CustomerI01.dat 277 6 "5  MKN"
expect bytes CustomerI01.dat 283 25 "MAEVE DOYLE              "
expect bytes CustomerI01.dat 308 40 "maeve@harbour.example                   "
expect bytes CustomerI01.dat 348 3 "4  "
expect bytes CustomerI01.dat 351 25 "HARBOUR LINE TRADING     "
expect bytes CustomerI01.dat 376 25 "14 QUAY STREET           "
expect bytes CustomerI01.dat 401 25 "                         "
expect bytes CustomerI01.dat 426 25 "CORK                     "
expect bytes CustomerI01.dat 451 25 "CO CORK                  "
expect bytes CustomerI01.dat 476 25 "T12 X8YZ                 "
expect count records CustomerI01.dat "1"
# And field by field.
expect records CustomerI01.dat
1: Name=[HARBOUR LINE TRADING     ] | Address1=[14 QUAY STREET           ] | Address2=[                         ] | Address3=[CORK                     ] | Address4=[CO CORK                  ] | Address5=[T12 X8YZ                 ] | Phone=[021-555-0147] | Fax=[021-555-0148] | PriceLevel=[2] | CompanyNumber=[1] | Terms=[NET 30                   ] | Notes=[DOCK 4                   ] | TaxId=[IE4412907K               ] | RoundToNine=[Y] | AlphaCode=[H] | SspPercent=[25] | DeliveryMethod=[COURIER             ] | CommissionPercent=[5  ] | SalesCode=[MK] | UseSsp=[N] | ContactName=[MAEVE DOYLE              ] | Email=[maeve@harbour.example                   ] | BuyCode1=[4] | BuyCode2=[ ] | BuyCode3=[ ] | ShipName=[HARBOUR LINE TRADING     ] | ShipAddress1=[14 QUAY STREET           ] | ShipAddress2=[                         ] | ShipAddress3=[CORK                     ] | ShipAddress4=[CO CORK                  ] | ShipAddress5=[T12 X8YZ                 ]
end
# The four side files in the World folders; the address block of 355 bytes.
expect bytes actsrecI01/1.mon ""
expect bytes custhistI01/1.txt ""
expect bytes custwksI01/1.txt ""
expect bytes custtxtI01/1.txt "Customer\r\n \r\nHARBOUR LINE TRADING     \r\n14 QUAY STREET           \r\n                         \r\nCORK                     \r\nCO CORK                  \r\nT12 X8YZ                 \r\n \r\n \r\nShip to\r\n \r\nHARBOUR LINE TRADING     \r\n14 QUAY STREET           \r\n                         \r\nCORK                     \r\nCO CORK                  \r\nT12 X8YZ                 \r\n"
expect exists Customer.dat "no"
expect exists custtxt/1.txt "no"
expect exists actsrec/1.mon "no"
expect text Form75.Text79 "2"
expect text Form75.Text1 ""
expect text Form75.Text72 ""
expect focus "Form75.Text1"

# A name that begins a stored one is in use: a beep, "CUSTOMER FOUND"
# while the message shows; the same on Save. In small letters it is not.
type Form75.Text1 "HARBOUR"
key Form75.Text1 Enter
expect log "beep"
expect messages "Customer Use Query: Customer already in use"
expect text Form75.Text80 ""
expect focus "Form75.Text1"
click Form75.SaveButton1
expect messages "Customer Use Query: Customer already in use"
key Form75.Text1 Backspace Backspace Backspace Backspace Backspace Backspace Backspace
type Form75.Text1 "harbour"
key Form75.Text1 Enter
expect text Form75.Text80 "CUSTOMER NOT FOUND"
# The three required boxes, each refused with nothing written.
tab Form75.SSTab1 0
tab Form75.SSTab1 1
click Form75.SaveButton1
expect messages "Customer Name Query: No Customer Name"
expect focus "Form75.Text1"
# A name beginning with "OPEN" or with a blank: every walk would take the
# record for a free slot.
type Form75.Text1 "OPEN SEA AS"
click Form75.SaveButton1
expect messages "Customer Name Query: Customer Name Cannot Begin With OPEN Or A Blank"
expect focus "Form75.Text1"
key Form75.Text1 Backspace Backspace Backspace Backspace Backspace Backspace Backspace Backspace Backspace Backspace Backspace
type Form75.Text1 "NORDKAP FISK AS"
click Form75.SaveButton1
expect messages "Alpha Code Query: No Alpha Code"
expect focus "Form75.Text14"
type Form75.Text14 "n"
click Form75.SaveButton1
expect messages "Price Level Query: No Price Level (1-9)"
expect focus "Form75.Text9"
expect count records CustomerI01.dat "1"
expect exists actsrecI01/2.mon "no"
expect exists custtxtI01/2.txt "no"
expect text Form75.Text79 "2"

# The second customer, on the boxes as the refusals left them: address
# lines 3 and 4, the price level by Enter, company 2.
type Form75.Text2 "BRYGGEN 7"
type Form75.Text3 "5003 BERGEN"
type Form75.Text53 "norway"
key Form75.Text9 Enter
expect text Form75.Text9 "1"
type Form75.Text6 "2"
click Form75.SaveButton1
expect messages
end
expect text Form75.Text79 "3"
expect bytes CustomerI01.dat 501 25 "NORDKAP FISK AS          "
expect bytes CustomerI01.dat 601 25 "NORWAY                   "
expect bytes CustomerI01.dat 675 2 "12"
expect bytes CustomerI01.dat 754 4 "\x00\x00\x00\x00"
expect count records CustomerI01.dat "2"

# Change page: the number box finds customer 2; Address4 takes 25
# characters in capitals; only those bytes change.
tab Form75.SSTab1 2
type Form75.Text46 "2"
key Form75.Text46 Enter
expect text Form75.Text40 "2"
expect text Form75.Text18 "5003 BERGEN              "
expect text Form75.Text57 "NORWAY                   "
expect caption Form75.lblText57 "Address4:"
expect caption Form75.lblText60 "Email Add"
expect caption Form75.lblText22 "Phone #:"
expect caption Form75.lblText8 "Fax Num:"
expect caption Form75.lblText27 " Tax ID:  "
focus Form75.Text57
key Form75.Text57 Ctrl+End
type Form75.Text57 "\b\b\b\b\b\b\b\b\b\b\b\b\b\b\b\b\b\b\b\b\b\b\b\b\bvestland norway"
expect text Form75.Text57 "VESTLAND NORWAY"
click Form75.SaveButton2
expect messages
end
expect bytes CustomerI01.dat 601 25 "VESTLAND NORWAY          "
expect record CustomerI01.dat 2
Name=[NORDKAP FISK AS          ]
Address1=[BRYGGEN 7                ]
Address2=[                         ]
Address3=[5003 BERGEN              ]
Address4=[VESTLAND NORWAY          ]
Address5=[                         ]
Phone=[            ]
Fax=[            ]
PriceLevel=[1]
CompanyNumber=[2]
Terms=[                         ]
Notes=[                         ]
TaxId=[                         ]
RoundToNine=[ ]
AlphaCode=[N]
SspPercent=[0]
DeliveryMethod=[                    ]
CommissionPercent=[   ]
SalesCode=[  ]
UseSsp=[ ]
ContactName=[                         ]
Email=[                                        ]
BuyCode1=[ ]
BuyCode2=[ ]
BuyCode3=[ ]
ShipName=[                         ]
ShipAddress1=[                         ]
ShipAddress2=[                         ]
ShipAddress3=[                         ]
ShipAddress4=[                         ]
ShipAddress5=[                         ]
end
expect bytes custtxtI01/2.txt "Customer\r\n \r\nNORDKAP FISK AS          \r\nBRYGGEN 7                \r\n                         \r\n5003 BERGEN              \r\nNORWAY                   \r\n                         \r\n \r\n \r\nShip to\r\n \r\n                         \r\n                         \r\n                         \r\n                         \r\n                         \r\n                         \r\n"
expect text Form75.Text40 ""

# Delete page: Address3 and the tax ID of the customer picked; the delete
# leaves an OPEN slot and empties the four World files.
tab Form75.SSTab1 3
type Form75.Text30 "n"
expect list Form75.List2
NORDKAP FISK AS          
end
select Form75.List2 0
expect caption Form75.lblText33 "Address3:"
expect text Form75.Text33 "5003 BERGEN              "
expect caption Form75.lblText42 " Tax ID: "
expect text Form75.Text42 "                         "
click Form75.DeleteEntry
expect messages
end
expect bytes CustomerI01.dat 501 25 "OPEN                     "
expect bytes CustomerI01.dat 753 5 "O\x00\x00\x00\x00"
expect bytes CustomerI01.dat 852 25 "OPEN                     "
expect record CustomerI01.dat 2
Name=[OPEN                     ]
Address1=[                         ]
Address2=[                         ]
Address3=[                         ]
Address4=[                         ]
Address5=[                         ]
Phone=[            ]
Fax=[            ]
PriceLevel=[ ]
CompanyNumber=[ ]
Terms=[                         ]
Notes=[                         ]
TaxId=[                         ]
RoundToNine=[ ]
AlphaCode=[O]
SspPercent=[0]
DeliveryMethod=[                    ]
CommissionPercent=[   ]
SalesCode=[  ]
UseSsp=[ ]
ContactName=[                         ]
Email=[                                        ]
BuyCode1=[ ]
BuyCode2=[ ]
BuyCode3=[ ]
ShipName=[OPEN                     ]
ShipAddress1=[                         ]
ShipAddress2=[                         ]
ShipAddress3=[                         ]
ShipAddress4=[                         ]
ShipAddress5=[                         ]
end
expect bytes actsrecI01/2.mon ""
expect bytes custhistI01/2.txt ""
expect bytes custwksI01/2.txt ""
expect bytes custtxtI01/2.txt ""
expect bytes CustomerI01.dat 0 25 "HARBOUR LINE TRADING     "

# "OP" begins the OPEN slot's name: in use. A name beginning "OS" is
# added as customer 3, at byte 1002, its SSP percent at 1255.
tab Form75.SSTab1 1
type Form75.Text1 "OP"
key Form75.Text1 Enter
expect messages "Customer Use Query: Customer already in use"
key Form75.Text1 Backspace Backspace
type Form75.Text1 "OSTERIA VERDE"
type Form75.Text14 "o"
type Form75.Text2 "VIA ROMA 3"
key Form75.Text9 Enter
type Form75.Text52 "12"
click Form75.SaveButton1
expect messages
end
expect bytes CustomerI01.dat 1002 25 "OSTERIA VERDE            "
expect bytes CustomerI01.dat 1255 4 "\x00\x00@A"
expect exists actsrecI01/3.mon "yes"
expect exists custhistI01/3.txt "yes"
expect exists custwksI01/3.txt "yes"
expect exists custtxtI01/3.txt "yes"

# A file of two records and a third cut short (398 of its 501 bytes)
# counts three customers, the third named by the screen that reads it; the
# next is 4, written at byte 1503 after it: the third's bytes stay as they
# are, its missing ones zeros, as they read.
unload Form75
file CustomerI01.dat
==================================================================================================
==================================================================================================
==================================================================================================
==================================================================================================
==================================================================================================
==================================================================================================
==================================================================================================
==================================================================================================
==================================================================================================
==================================================================================================
==================================================================================================
==================================================================================================
==================================================================================================
==================================================================================================
end
expect bytes CustomerI01.dat 1399 1 "\n"
expect count records CustomerI01.dat "4"
expect tail 1 records CustomerI01.dat "record 3 is cut short: 398 of its 501 bytes"
show Form75
expect text Form75.Text79 "4"
tab Form75.SSTab1 1
type Form75.Text1 "ZETA IMPORTS"
type Form75.Text14 "z"
type Form75.Text9 "1"
click Form75.SaveButton1
expect messages
File Status Query: CustomerI01.dat: record 3 is cut short: 398 of its 501 bytes
end
expect text Form75.Text79 "5"
expect bytes CustomerI01.dat 1503 25 "ZETA IMPORTS             "
expect bytes CustomerI01.dat 1398 6 "\r\n\x00\x00\x00\x00"
expect bytes CustomerI01.dat 2003 1 " "
expect count records CustomerI01.dat "4"
expect count grep "cut short" records CustomerI01.dat "0"
