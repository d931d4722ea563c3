# The invoice item page: one Enter looks up the last item in use (the
# benchmark removes the hand-over file after each run).
include invoice_header.fsi
start
show Form8
click Form8.EnterItems
type Form22.Text20 "@ITEM_LOOKUP_NUMBER@\r"
expect text Form22.Text10 "@ITEM_LOOKUP_DESCRIPTION@"
