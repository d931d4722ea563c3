# The A/P ledger of December printed for every vendor: a block for each
# vendor with something to list, the month's totals, the past-due report.
today 12-17-2026
start
show Form16
type Form16.Text1 "12"
type Form16.Text2 "2026"
mousedown Form16.AllVendors
expect messages
end
expect jobs "1"
expect count grep "VENDOR # " job "@APL_BLOCKS@"
expect head 1 grep "VENDOR # " job "@APL_FIRST@"
expect tail 1 grep "VENDOR # " job "@APL_LAST@"
expect grep "TOTAL AMOUNT DUE" job "@APL_TOTAL@"
