# The item cost exception display: the look-up item at every vendor.
today 12-17-2026
start
show Form50
type Form50.Text1 "@PO_LOOKUP_ITEM@\r"
expect text Form50.Text3 "@PO_LOOKUP_DESCRIPTION@"
