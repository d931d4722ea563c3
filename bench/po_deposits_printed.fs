# The outstanding deposits on unprocessed purchase orders printed ("Print
# PO Deposits..").
today 12-17-2026
start
show Form25
mousedown Form25.PrintDeposits
expect tail 1 job "@PO_DEPOSITS_TOTAL@"
