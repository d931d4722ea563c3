# The three part lists, line for line: every record in record order (an
# OPEN slot deleted in the centre among them), the records grouped by the
# codes of "Item.Txt" in file order with codes matched as numbers, and the
# records of the selected code (with none selected, code 0). A description
# of 30 characters, a price of 12345.00 and the counters show the columns.
#
# Item.dat, six items from the item screen, categories as typed there:
#   1 A-1 "1 "   2 B-2 "2 "   3 C-3 "01"   4 D-4 " 1" (changed)
#   5 E-5 "ab"   6 F-6 "2 " (deleted in the centre)
today 12-17-2026
file Item.Txt
2
1
end
include ../fixtures/stockbench_items.fsi
show Form60
# Counters and a reorder level on A-1; F-6 deleted.
select Form60.List1 0
key Form60.Text8 Delete Delete Delete Delete Delete Delete
type Form60.Text8 "5"
key Form60.Text9 Delete
type Form60.Text9 "3"
key Form60.Text11 Delete
type Form60.Text11 "9"
key Form60.Text12 Delete
type Form60.Text12 "41"
key Form60.Text14 Delete
type Form60.Text14 "388"
key Form60.Text13 Delete
type Form60.Text13 "48"
key Form60.Text15 Delete
type Form60.Text15 "7"
key Form60.Text24 Delete
type Form60.Text24 "6"
key Form60.Text23 Delete
type Form60.Text23 "2"
click Form60.SaveButton
select Form60.List1 5
click Form60.DeleteEntry
expect list Form60.List1
0001  1    A-1               ANVIL                       0040.00  0055.00   0002   005   0003  00009  00041  00388  00048  0007  0006  0002                     
0002  2    B-2               BOLT HEX GALVANISED 3/8 X   0000.10  12345.00   0500            0000  00000  00000  00000  00000  0000  0000  0000                 
0003  01   C-3               CLAMP                       0003.00  0006.00   0020            0000  00000  00000  00000  00000  0000  0000  0000                  
0004   1   D-4               DRILL                       0030.00  0049.00   0004            0000  00000  00000  00000  00000  0000  0000  0000                  
0005  ab   E-5               EPOXY                       0002.00  0004.50   0030            0000  00000  00000  00000  00000  0000  0000  0000                  
0006  2    OPEN              OPEN                                  0000.00                     0000  00000  00000  00000  00000  0000  0000  0000               
end

# Unsorted: every record in record order.
click Form60.PrintAll
expect job


                                PRINT-OUT OF PARTS IN UNSORTED CATEGORY CODE ORDER AS OF 12-17-2026

CAT#|  ITEM #       | DESCRIPTION                  | COST  | PRICE1 | STOCK | RERD| SDY| SWK| SMO | SYR | REC.| WOFS
------------------------------------------------------------------------------------------------------------------------
 1   A-1             ANVIL                            40.00   55.00     0002  0005  003  009  0041 00388  0048  0002
 2   B-2             BOLT HEX GALVANISED 3/8 X 2IN    0.10    12345.00  0500        000  000  0000 00000  0000  0000
 01  C-3             CLAMP                            3.00    6.00      0020        000  000  0000 00000  0000  0000
  1  D-4             DRILL                            30.00   49.00     0004        000  000  0000 00000  0000  0000
 ab  E-5             EPOXY                            2.00    4.50      0030        000  000  0000 00000  0000  0000
 2   OPEN            OPEN                                     0.00                  000  000  0000 00000  0000  0000
end
# Sorted: code 2, then code 1, each in record order.
mousedown Form60.PrintAllSorted
expect job


                                PRINT-OUT OF PARTS IN CATEGORY CODE ORDER AS OF 12-17-2026

CAT#|  ITEM #       | DESCRIPTION                  | COST  | PRICE1 | STOCK | RERD| SDY| SWK| SMO | SYR | REC.| WOFS
------------------------------------------------------------------------------------------------------------------------
 2   B-2             BOLT HEX GALVANISED 3/8 X 2IN    0.10    12345.00  0500        000  000  0000 00000  0000  0000
 2   OPEN            OPEN                                     0.00                  000  000  0000 00000  0000  0000
 1   A-1             ANVIL                            40.00   55.00     0002  0005  003  009  0041 00388  0048  0002
 01  C-3             CLAMP                            3.00    6.00      0020        000  000  0000 00000  0000  0000
  1  D-4             DRILL                            30.00   49.00     0004        000  000  0000 00000  0000  0000
end
# Selected with no code chosen: code 0, which letters and blanks read as.
mousedown Form60.PrintSelected
expect job


                                PRINT-OUT OF PARTS IN CATEGORY CODE ORDER AS OF 12-17-2026

CAT#|  ITEM #       | DESCRIPTION                  | COST  | PRICE1 | STOCK | RERD| SDY| SWK| SMO | SYR | REC.| WOFS
------------------------------------------------------------------------------------------------------------------------
 ab  E-5             EPOXY                            2.00    4.50      0030        000  000  0000 00000  0000  0000
end
# Code 1 selected: "1 ", " 1" and "01".
select Form60.List2 1
mousedown Form60.PrintSelected
expect job


                                PRINT-OUT OF PARTS IN CATEGORY CODE ORDER AS OF 12-17-2026

CAT#|  ITEM #       | DESCRIPTION                  | COST  | PRICE1 | STOCK | RERD| SDY| SWK| SMO | SYR | REC.| WOFS
------------------------------------------------------------------------------------------------------------------------
 1   A-1             ANVIL                            40.00   55.00     0002  0005  003  009  0041 00388  0048  0002
 01  C-3             CLAMP                            3.00    6.00      0020        000  000  0000 00000  0000  0000
  1  D-4             DRILL                            30.00   49.00     0004        000  000  0000 00000  0000  0000
end
expect jobs "4"
expect log
caps on
print PRINT-OUT OF PARTS IN UNSORTED CATEGORY CODE ORDER AS OF 12-17-2026 (1 page)
print PRINT-OUT OF PARTS IN CATEGORY CODE ORDER AS OF 12-17-2026 (1 page)
print PRINT-OUT OF PARTS IN CATEGORY CODE ORDER AS OF 12-17-2026 (1 page)
print PRINT-OUT OF PARTS IN CATEGORY CODE ORDER AS OF 12-17-2026 (1 page)
end
# An empty "Item.Txt": the sorted list is the heading block alone.
file Item.Txt
end
mousedown Form60.PrintAllSorted
expect job


                                PRINT-OUT OF PARTS IN CATEGORY CODE ORDER AS OF 12-17-2026

CAT#|  ITEM #       | DESCRIPTION                  | COST  | PRICE1 | STOCK | RERD| SDY| SWK| SMO | SYR | REC.| WOFS
------------------------------------------------------------------------------------------------------------------------
end
