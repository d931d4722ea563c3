# A customer's open items before order entry, for the customer handed over
# by the pick.
include invoice_header.fsi
start
show Form46
expect text Form46.Text1 "@INVOICE_NAME@"
expect count list Form46.List2 "@OPEN46_COUNT@"
expect head 1 list Form46.List2 "@OPEN46_FIRST@"
expect tail 1 list Form46.List2 "@OPEN46_LAST@"
