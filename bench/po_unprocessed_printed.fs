# The list of unprocessed purchase orders printed ("Print This List..").
today 12-17-2026
start
show Form25
mousedown Form25.cmdPrint
expect count unpaged grep "-----" job "2"
expect count grep "@PO_LIST_BALANCE_SUM@" job "1"
expect tail 1 job "@PO_LIST_TOTALS@"
