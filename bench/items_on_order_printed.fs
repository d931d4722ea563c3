# Print ( All ) Items: every line of every unprocessed order.
today 12-17-2026
start
show Form49
mousedown Form49.cmdPrint
expect count unpaged grep "PO #:" job "@PO_PENDING_COUNT@"
