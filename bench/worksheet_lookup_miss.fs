# The purchase worksheet's look-up of a number no item has: the whole item
# file is looked through, nothing changes.
today 12-17-2026
start
menu Form1 "&Buy inventory" "PO worksheet"
type Form51.Text20 "~NO SUCH ITEM~\r"
expect text Form51.Text10 ""
expect focus Form51 "Form51.Text20"
