# The item cost exception display and printout (F-CE with NORTHWIND's
# BR200 at 2.95 and KITE's GS15 at 6.75 and PL9 at 0): an item's vendors,
# an item without vendors, an item number not on file, a second look-up
# appended, Refresh, and the printout of every vendor's exceptions.
include ../fixtures/cost_exceptions.fsi
file vendwks/1.txt
1
BRASS HINGE                   
BR200          
3.20
2.95
end
file vendwks/4.txt
 2 
GASKET SET
GS15
7
6.75
 3 
PULLEY
PL9
11.75
0
end
start
menu Form1 "&Reports" "Vendor sales and info" "Display / Print item cost exceptions"
expect formcaption Form50 "Display / Print item cost exceptions "

# 1. GS15 at KESTREL and KITE, in vendor order.
type Form50.Text1 "GS15\r"
expect text Form50.Text6 "GS15           "
expect text Form50.Text3 "GASKET SET                    "
expect text Form50.Text5 "7.00"
expect list Form50.List1
KESTREL MILLS                                     6.40
KITE SUPPLY                                       6.75
end

# 2. PL9: KITE's 0 is no exception; nothing added.
type Form50.Text1 "\b\b\b\bPL9\r"
expect text Form50.Text5 "11.75"
expect count list Form50.List1 "2"
# Small letters find no item: the message, the box emptied, the boxes
# keep PL9; the vendors are scanned all the same (nothing for gs15).
type Form50.Text1 "\b\b\bgs15\r"
expect messages
Item Query: No Such Item
end
expect text Form50.Text1 ""
expect text Form50.Text6 "PL9            "
expect count list Form50.List1 "2"
# BR200 adds NORTHWIND below.
type Form50.Text1 "BR200\r"
expect tail 1 list Form50.List1 "NORTHWIND PARTS                                   2.95"

# 3. The printout: vendors 1, 2 and 4 (3 is deleted, its file empty).
click Form50.PrintCostExep
expect job


                PRINT-OUT OF VENDOR COST EXCEPTIONS AS OF 6/18/2025
-------------------------------------------------------------------------------

VENDOR NUMBER =  1    NORTHWIND PARTS

DESCRIPTION                   PRODUCT                        NEW COST
-----------                   -------                        --------
BRASS HINGE                   BR200                             2.95
-------------------------------------------------------------------------------

VENDOR NUMBER =  2    KESTREL MILLS

DESCRIPTION                   PRODUCT                        NEW COST
-----------                   -------                        --------
GASKET SET                    GS15                              6.40
-------------------------------------------------------------------------------

VENDOR NUMBER =  4    KITE SUPPLY

DESCRIPTION                   PRODUCT                        NEW COST
-----------                   -------                        --------
GASKET SET                    GS15                              6.75
-------------------------------------------------------------------------------
end

# 4. Refresh empties everything; the menus and hover fonts.
click Form50.RefreshRibbon
expect count list Form50.List1 "0"
expect text Form50.Text6 ""
expect focus "Form50.Text1"
menu Form50 "&Help"
expect tail 1 log "help dispprintcostexep-1104.htm in Corvex8Help"
menu Form50 "&Item list"
expect tail 1 forms "Form13"

# 5. A vendor whose entries are all 0 keeps its block without lines; a
# missing file is passed over; with no file over 10 bytes the printout is
# its title and one rule.
bytes vendwks/4.txt " 3 \r\nPULLEY\r\nPL9\r\n11.75\r\n0\r\n"
remove vendwks/2.txt
click Form50.PrintCostExep
expect tail 7 job
-------------------------------------------------------------------------------

VENDOR NUMBER =  4    KITE SUPPLY

DESCRIPTION                   PRODUCT                        NEW COST
-----------                   -------                        --------
-------------------------------------------------------------------------------
end
bytes vendwks/1.txt ""
bytes vendwks/4.txt "1\n\n\n\n1\n"
click Form50.PrintCostExep
expect job


                PRINT-OUT OF VENDOR COST EXCEPTIONS AS OF 6/18/2025
-------------------------------------------------------------------------------
end

# 6. One vendor's file damaged (KESTREL's cut inside its entry): passed
# over and named; the other vendors are displayed and printed.
bytes vendwks/1.txt " 1 \r\nBRASS HINGE\r\nBR200\r\n3.20\r\n2.95\r\n"
bytes vendwks/2.txt " 2 \r\nGASKET SET\r\nGS15\r\n7.00\r\n"
bytes vendwks/4.txt " 2 \r\nGASKET SET\r\nGS15\r\n7\r\n6.75\r\n"
click Form50.RefreshRibbon
type Form50.Text1 "GS15\r"
expect list Form50.List1
KITE SUPPLY                                       6.75
end
expect messages
File Status Query: Bad or Missing Data for a Vendor, passed over:
vendwks/2.txt: entry 1 ends before its 5 values
end
click Form50.PrintCostExep
expect messages
File Status Query: Bad or Missing Data for a Vendor, passed over:
vendwks/2.txt: entry 1 ends before its 5 values
end
expect count grep "VENDOR NUMBER" job "2"
expect grep "VENDOR NUMBER" job
VENDOR NUMBER =  1    NORTHWIND PARTS
VENDOR NUMBER =  4    KITE SUPPLY
end
