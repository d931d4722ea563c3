# The code list and the listings by code: "Item.Txt" missing (an empty
# code list, the file not made), its values cut to two characters with a
# comma ending a value, the exact match of a code (case and blanks count),
# the grouping in file order with a code given twice, a code without items,
# and a pick that survives a category listing.
#
# Item.dat: the six items of the fixture, categories "1 ", "2 ", "01",
# " 1", "ab" and "2 ".
today 12-17-2026
include ../fixtures/stockbench_items.fsi

# No "Item.Txt": no codes, every item in record order; the grouping lists nothing.
show Form60
expect list Form60.List2
end
expect exists Item.Txt "no"
expect list Form60.List1
0001  1    A-1               ANVIL                       0040.00  0055.00   0002            0000  00000  00000  00000  00000  0000  0000  0000                  
0002  2    B-2               BOLT HEX GALVANISED 3/8 X   0000.10  12345.00   0500            0000  00000  00000  00000  00000  0000  0000  0000                 
0003  01   C-3               CLAMP                       0003.00  0006.00   0020            0000  00000  00000  00000  00000  0000  0000  0000                  
0004   1   D-4               DRILL                       0030.00  0049.00   0004            0000  00000  00000  00000  00000  0000  0000  0000                  
0005  ab   E-5               EPOXY                       0002.00  0004.50   0030            0000  00000  00000  00000  00000  0000  0000  0000                  
0006  2    F-6               FILE                        0001.50  0003.00   0012            0000  00000  00000  00000  00000  0000  0000  0000                  
end
click Form60.SortMasterList
expect list Form60.List1
end
expect focus "Form60.List2"
click Form60.RefreshRibbon
expect list Form60.List1
0001  1    A-1               ANVIL                       0040.00  0055.00   0002            0000  00000  00000  00000  00000  0000  0000  0000                  
0002  2    B-2               BOLT HEX GALVANISED 3/8 X   0000.10  12345.00   0500            0000  00000  00000  00000  00000  0000  0000  0000                 
0003  01   C-3               CLAMP                       0003.00  0006.00   0020            0000  00000  00000  00000  00000  0000  0000  0000                  
0004   1   D-4               DRILL                       0030.00  0049.00   0004            0000  00000  00000  00000  00000  0000  0000  0000                  
0005  ab   E-5               EPOXY                       0002.00  0004.50   0030            0000  00000  00000  00000  00000  0000  0000  0000                  
0006  2    F-6               FILE                        0001.50  0003.00   0012            0000  00000  00000  00000  00000  0000  0000  0000                  
end
expect exists Item.Txt "no"

# The codes as the file gives them, read again at each refill.
file Item.Txt
2
1,AB
9
2
123
end
click Form60.RefreshRibbon
expect list Form60.List2
2   
1   
AB  
9   
2   
12  
end
# Code 1 lists "1 " alone: not " 1", not "01".
select Form60.List2 1
expect list Form60.List1
0001  1    A-1               ANVIL                       0040.00  0055.00   0002            0000  00000  00000  00000  00000  0000  0000  0000                  
end
# AB is not ab; 9 has no items.
select Form60.List2 2
expect list Form60.List1
end
select Form60.List2 3
expect list Form60.List1
end
# The grouping: codes in file order, each code's items in record order,
# code 2 twice; items of no code left out.
click Form60.SortMasterList
expect list Form60.List1
0002  2    B-2               BOLT HEX GALVANISED 3/8 X   0000.10  12345.00   0500            0000  00000  00000  00000  00000  0000  0000  0000                 
0006  2    F-6               FILE                        0001.50  0003.00   0012            0000  00000  00000  00000  00000  0000  0000  0000                  
0001  1    A-1               ANVIL                       0040.00  0055.00   0002            0000  00000  00000  00000  00000  0000  0000  0000                  
0002  2    B-2               BOLT HEX GALVANISED 3/8 X   0000.10  12345.00   0500            0000  00000  00000  00000  00000  0000  0000  0000                 
0006  2    F-6               FILE                        0001.50  0003.00   0012            0000  00000  00000  00000  00000  0000  0000  0000                  
end

# A picked item stays in the edit row through a category listing and is
# saved from there (its blank reorder level is stored as 0).
select Form60.List1 1
expect text Form60.Text16 "6"
select Form60.List2 1
expect text Form60.Text16 "6"
expect text Form60.Text3 "F-6            "
key Form60.Text7 Delete Delete Delete Delete Delete Delete
type Form60.Text7 "15"
click Form60.SaveButton
expect list Form60.List1
0001  1    A-1               ANVIL                       0040.00  0055.00   0002            0000  00000  00000  00000  00000  0000  0000  0000                  
0002  2    B-2               BOLT HEX GALVANISED 3/8 X   0000.10  12345.00   0500            0000  00000  00000  00000  00000  0000  0000  0000                 
0003  01   C-3               CLAMP                       0003.00  0006.00   0020            0000  00000  00000  00000  00000  0000  0000  0000                  
0004   1   D-4               DRILL                       0030.00  0049.00   0004            0000  00000  00000  00000  00000  0000  0000  0000                  
0005  ab   E-5               EPOXY                       0002.00  0004.50   0030            0000  00000  00000  00000  00000  0000  0000  0000                  
0006  2    F-6               FILE                        0001.50  0003.00   0015   000   0000  00000  00000  00000  00000  0000  0000  0000                     
end
