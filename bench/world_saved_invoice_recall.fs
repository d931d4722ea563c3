# The last saved World invoice recalled into order entry to be completed:
# its header, lines and stored totals read, "importit.dat" written again
# and the customer looked up again.
program world
today 12-17-2026
set SavedInvoiceOpened "Y"
set CompletingSavedInvoice "Y"
set FromSavedInvoices "Y"
set SavedInvoiceFileName "@WORLD_SAVED_FILE@"
start
show Form8
expect messages
end
expect text Form8.Text68 "@WORLD_SAVED_SUBTOTAL@"
expect text Form8.Text5 "@WORLD_SAVED_TAX@"
expect text Form8.Text70 "@WORLD_SAVED_BALANCE@"
