# The statement on screen: a customer's items with an invoice number or
# payments, the present balance; the rows of each pick added below those of
# the one before until Refresh; a missing open-item file shows the name and
# nothing else.
include ../fixtures/statements_folder.fsi
start bare
show Form21
expect formcaption Form21 "A/R Screen Statements"

# The H customers; the focus goes to the list.
type Form21.Text15 "h"
expect list Form21.List2
HARBOR SUPPLY            
HILLTOP FARM             
end
expect focus "Form21.List2"

# HARBOR SUPPLY: four rows, the paid invoice among them at 0.
select Form21.List2 0
expect text Form21.Text1 "HARBOR SUPPLY            "
expect text Form21.Text2 "12 DOCK ST               "
expect text Form21.Text5 "158.00"
expect list Form21.List1
03-05-2026     Inv #01950         00060.00        00060.00        00000.00
04-02-2026     Inv #02001         00150.00        00100.00        00047.50
04-25-2026     Inv #02010         00080.50        00000.00        00080.50
05-03-2026     Inv #02020         00030.00        00000.00        00030.00
end

# Refresh clears the screen and goes back to the alpha box.
click Form21.RefreshRibbon
expect list Form21.List1
end
expect list Form21.List2
end
expect text Form21.Text1 ""
expect text Form21.Text5 ""
expect focus "Form21.Text15"

# HILLTOP FARM: the item without an invoice number and without payments is
# hidden, and its 9.99 is not added.
type Form21.Text15 "h"
select Form21.List2 1
expect text Form21.Text1 "HILLTOP FARM             "
expect text Form21.Text2 "RR 2                     "
expect text Form21.Text5 ".00"
expect list Form21.List1
04-08-2026     Inv #02005         00075.00        00075.00        00000.00
02-11-2025     Inv #01700         00020.00        00000.00        00000.00
end

# Without Refresh, MAPLE DINER's rows come below HILLTOP FARM's; the boxes
# show MAPLE DINER alone. The credit's minus sign moves the rest of its row.
type Form21.Text15 "m"
expect list Form21.List2
HARBOR SUPPLY            
HILLTOP FARM             
MAPLE DINER              
end
select Form21.List2 2
expect text Form21.Text1 "MAPLE DINER              "
expect text Form21.Text2 "8 ELM RD                 "
expect text Form21.Text5 "197.25"
expect list Form21.List1
04-08-2026     Inv #02005         00075.00        00075.00        00000.00
02-11-2025     Inv #01700         00020.00        00000.00        00000.00
01-15-2026     Inv #01900         00200.00        00000.00        00200.00
12-20-2025     Inv #01880         00035.00        00050.00        -00015.00
03-02-2025     Inv #01650         00012.25        00000.00        00012.25
end

# A key that is no letter lists the last letter's customers again; the free
# slot is never listed.
key Form21.Text15 5
expect count list Form21.List2 "4"
expect tail 1 list Form21.List2 "MAPLE DINER              "
type Form21.Text15 "o"
expect count list Form21.List2 "4"

# QUAY BAKERY without an open-item file: name and address, no rows, ".00",
# no message; nothing is created.
click Form21.RefreshRibbon
remove actsrec/5.mon
type Form21.Text15 "q"
select Form21.List2 0
expect text Form21.Text1 "QUAY BAKERY              "
expect text Form21.Text2 "1 PIER RD                "
expect text Form21.Text5 ".00"
expect list Form21.List1
end
expect messages
end
expect exists actsrec/5.mon "no"

# An empty file reads the same; a file that ends inside an item is named.
click Form21.RefreshRibbon
bytes actsrec/2.mon "01-15-2026\r\n1900\r\n 0 \r\n"
type Form21.Text15 "m"
select Form21.List2 0
expect messages
File Status Query: actsrec/2.mon: entry 1 ends before its 9 values
end
expect log
error actsrec/2.mon: entry 1 ends before its 9 values
end
expect list Form21.List1
end

# The menu items.
menu Form21 "&Customer list"
expect forms
Form21
Form85
end
menu Form21 "&Help"
expect log
help arscreenstate-1015.htm in Corvex8Help
end
click Form21.ExitButton
expect forms
Form85
end

# The World program shows its own customers' statements; its printed
# statements list the World customers too.
program world
start bare
bytes CustomerI01.dat "KOBE TRADING             1-2 CHUO                                                                                                                                             1                                                                             K\x00\x00\x00\x00                                                                                                                                                                                                                                                    "
bytes actsrecI01/1.mon "04-02-2026\r\n3001\r\n 0 \r\n 0 \r\n 80 \r\n 80 \r\n          \r\n 0 \r\n                         \r\n03-01-2026\r\n2990\r\n 0 \r\n 0 \r\n 0 \r\n 25 \r\n03-20-2026\r\n 25 \r\n                         \r\n"
show Form21
type Form21.Text15 "k"
select Form21.List2 0
expect text Form21.Text2 "1-2 CHUO                 "
expect text Form21.Text5 "80.00"
expect list Form21.List1
04-02-2026     Inv #03001         00080.00        00000.00        00080.00
03-01-2026     Inv #02990         00025.00        00025.00        00000.00
end
show Form45
expect list Form45.List1
K      0001    KOBE TRADING                       
end
