# The A/R ledger of December printed for every customer: a block for each
# customer with something to list, the month's totals, the past-due report.
today 12-17-2026
start
show Form5
type Form5.Text1 "12"
type Form5.Text2 "2026"
mousedown Form5.AllCustomers
expect messages
end
expect jobs "1"
expect count grep "CUSTOMER # " job "@LEDGER_BLOCKS@"
expect head 1 grep "CUSTOMER # " job "@LEDGER_FIRST@"
expect tail 1 grep "CUSTOMER # " job "@LEDGER_LAST@"
expect grep "TOTAL AMOUNT DUE" job "@LEDGER_TOTAL@"
