# The purchase order's item page 1: one Enter looks up the last item in use
# at the cost of the last vendor with cost exceptions.
today 12-17-2026
start
show Form24
type Form24.Text14 "\b\b\b\b\b\b\b\b\b\b\b\b\b\b\b\b\b\b\b\b\b\b\b\b\b@PO_LOOKUP_VENDOR@"
type Form24.Text20 "@PO_LOOKUP_ITEM@\r"
expect text Form24.Text10 "@PO_LOOKUP_DESCRIPTION@"
expect text Form24.Text12 "@PO_LOOKUP_COST@"
