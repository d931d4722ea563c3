# The list of unprocessed purchase orders: one row for each entry of
# "POPRINT.DAT", with the sums of the balances and deposits.
today 12-17-2026
start
show Form25
expect count list Form25.List1 "@PO_PENDING_COUNT@"
expect head 1 list Form25.List1 "@PO_PENDING_FIRST@"
expect tail 1 list Form25.List1 "@PO_PENDING_LAST@"
expect text Form25.Text1 "@PO_PENDING_TOTAL@"
expect text Form25.Text3 "@PO_PENDING_DEPOSITS@"
