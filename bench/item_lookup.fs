# The item screen's Change page: the look-up by item number of the last
# item in use (the whole file is looked through before it).
today 12-17-2026
start
show Form76
tab Form76.SSTab1 2
type Form76.txtName "@ITEM_LOOKUP_NUMBER@\r"
expect text Form76.Text59 "@ITEM_LOOKUP_RECORD@"
expect text Form76.Text21 "@ITEM_LOOKUP_DESCRIPTION@"
