# A saved purchase order of 24 rows opened for review: its header, rows
# (the SKU of each row whose item number begins with a number) and totals,
# the rows written to "importit.dat" (the benchmark puts it back).
today 12-17-2026
set SavedPoFileName "@PO_SAVED_FILE@"
set ReviewSavedPoFlag "Y"
set SavedPoShownFlag "Y"
start
show Form10
expect list Form10.List3
@PO_SAVED_VENDOR@
end
expect text Form10.Text68 "@PO_SAVED_SUBTOTAL@"
expect text Form10.Text70 "@PO_SAVED_BALANCE@"
expect head 1 tail 216 file importit.dat "@PO_SAVED_ITEM@"
