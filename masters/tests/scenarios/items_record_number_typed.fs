# The item screen's Change page shows the record number typed, rounded to a
# whole number, whether or not such a record exists; a number beyond the
# file finds nothing and a save names no record.
include ../fixtures/stockbench_items.fsi
show Form76
tab Form76.SSTab1 2
type Form76.Text22 "40000\r"
expect text Form76.Text59 "40000"
expect text Form76.Text21 ""
type Form76.Text22 "\b\b\b\b\b2.5\r"
expect text Form76.Text59 "2"
expect text Form76.Text21 "BOLT HEX GALVANISED 3/8 X 2IN "
type Form76.Text22 "\b\b\b1E9\r"
expect text Form76.Text59 "1000000000"
