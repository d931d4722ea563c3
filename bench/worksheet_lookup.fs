# The purchase worksheet's look-up of the last item in use (the whole item
# file is looked through before it), then of a number no item has.
today 12-17-2026
start
menu Form1 "&Buy inventory" "PO worksheet"
type Form51.Text20 "@ITEM_LOOKUP_NUMBER@\r"
expect text Form51.Text10 "@ITEM_LOOKUP_DESCRIPTION@"
expect focus Form51 "Form51.Text14"
