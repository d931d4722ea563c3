# A World invoice of 24 lines, each looked up, its quantity entered and a
# rate chosen on both item pages; Done works out the net subtotal and the
# line taxes, writes "importit.dat" and order entry shows the totals.
program world
include world_entry_header.fsi
start
show Form8
include world_invoice_lines.fsi
expect text Form8.Text68 "@WORLD_INVOICE_SUBTOTAL@"
expect text Form8.Text5 "@WORLD_INVOICE_TAX@"
expect text Form8.Text70 "@WORLD_INVOICE_BALANCE@"
