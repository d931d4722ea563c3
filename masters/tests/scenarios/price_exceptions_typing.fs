# Customer price exceptions typed over the boxes a picked row fills: typing
# replaces the text the screen set, a box is read by its leading
# number, a new price that no file could read back is refused before
# anything is written, and a damaged exception file is named, its entries
# before the damage listed, and never rewritten.
#
# Items (stockbench_items): 1 A-1 ANVIL Price1 55 ... 3 C-3 CLAMP Price1 6.
# Customer 1 Miller Co (alpha M, level 2), 2 Otto Parts (O, level 1).
include ../fixtures/stockbench_items.fsi
unload Form76
include ../fixtures/three_customers.fsi
unload Form75
expect messages
end
# Otto Parts holds one entry for C-3 in the masked form.
bytes custwks/2.txt " 3 \r\nC-3            \r\nCLAMP                         \r\n0006.00\r\n0005.00\r\n0000.00\r\nS-3            \r\n"

show Form6
type Form6.Text15 "o"
select Form6.List1 0
select Form6.List2 2
expect focus "Form6.Text11"
# A box filled by the screen is selected whole, the caret at its end.
expect caret Form6.Text12 "[.00]|"
expect caret Form6.Text7 "[S-3            ]|"
# The new price typed over: End, Backspaces, the price.
key Form6.Text11 Ctrl+End
type Form6.Text11 "\b\b\b\b4.5\r"
expect focus "Form6.Text12"
# Typed straight into the SSP box: "9.9" replaces ".00".
type Form6.Text12 "9.9"
expect caret Form6.Text12 "9.9|"
key Form6.Text12 Enter
# Home ends the selection: the SKU typed at the start of the box goes
# before the blanks the box holds, and the SKU is stored, not the blanks.
key Form6.Text7 Home
key Form6.Text7 Delete Delete Delete
type Form6.Text7 "OT-3\r"
expect messages
end
expect bytes custwks/2.txt " 3 \r\nC-3            \r\nCLAMP                         \r\n0006.00\r\n0004.50\r\n0009.90\r\nOT-3           \r\n"
expect list Form6.List2
0001  A-1              ANVIL                           00055.00     00000.00     00000.00                  
0002  B-2              BOLT HEX GALVANISED 3/8 X 2IN   12345.00     00000.00     00000.00                  
0003  C-3              CLAMP                           00006.00     00004.50     00009.90   OT-3           
0004  D-4              DRILL                           00049.00     00000.00     00000.00                  
0005  E-5              EPOXY                           00004.50     00000.00     00000.00                  
0006  F-6              FILE                            00003.00     00000.00     00000.00                  
end

# A new price of 45 digits does not fit the file's Single: refused, the
# focus in its box, nothing written.
select Form6.List2 0
key Form6.Text11 Ctrl+End
type Form6.Text11 "\b\b\b123456789012345678901234567890123456789012345\r\r\r"
expect messages
Number Query: Overflow: 123456789012345678901234567890123456789012345 does not fit a single-precision number
end
expect focus "Form6.Text11"
expect bytes custwks/2.txt " 3 \r\nC-3            \r\nCLAMP                         \r\n0006.00\r\n0004.50\r\n0009.90\r\nOT-3           \r\n"

# A file whose last entry is cut short: the entries before it are listed,
# the file is named with the entry, and a save leaves it as it is.
bytes custwks/2.txt " 3 \r\nC-3            \r\nCLAMP                         \r\n0006.00\r\n0004.50\r\n0009.90\r\nOT-3           \r\n 1 \r\nA-1            \r\nANVIL\r\n"
click Form6.RefreshRibbon
type Form6.Text15 "o"
select Form6.List1 0
expect messages
File Status Query: custwks/2.txt: entry 2 ends before its 7 values
end
expect list Form6.List2
0001  A-1              ANVIL                           00055.00     00000.00     00000.00                  
0002  B-2              BOLT HEX GALVANISED 3/8 X 2IN   12345.00     00000.00     00000.00                  
0003  C-3              CLAMP                           00006.00     00004.50     00009.90   OT-3           
0004  D-4              DRILL                           00049.00     00000.00     00000.00                  
0005  E-5              EPOXY                           00004.50     00000.00     00000.00                  
0006  F-6              FILE                            00003.00     00000.00     00000.00                  
end
select Form6.List2 3
key Form6.Text11 Ctrl+End
type Form6.Text11 "\b\b\b40\r\r\r"
expect messages
File Status Query: custwks/2.txt: entry 2 ends before its 7 values
end
expect bytes custwks/2.txt " 3 \r\nC-3            \r\nCLAMP                         \r\n0006.00\r\n0004.50\r\n0009.90\r\nOT-3           \r\n 1 \r\nA-1            \r\nANVIL\r\n"

# A number beyond its type is named by its entry and value.
bytes custwks/2.txt " 3 \r\nC-3\r\nCLAMP\r\n6\r\n1E39\r\n0\r\nS\r\n"
click Form6.RefreshRibbon
type Form6.Text15 "o"
select Form6.List1 0
expect messages
File Status Query: custwks/2.txt: entry 1, value 5 is out of range
end
