# Pictures of the item screen's five pages for review, under the Qt
# front-end (not a scenario: it checks little and writes docs/screens).
# Run from the repository root:
#   QT_QPA_PLATFORM=offscreen <build>/tools/formscript/formscript --qt masters/tests/screens_items.fs
today 12-17-2026
start
show Form76
screenshot Form76 docs/screens/form76-title.png
# Add: two items saved, a third half typed.
tab Form76.SSTab1 1
type Form76.Text3 "p-1\rPUMP\r\r7.50\r3\r2\r4.5\rPMP-001\r10.00\r9.99\r0\r7.5\r5"
click Form76.SaveButton
type Form76.Text3 "q-9\rVALVE 20MM\r2\r1.25\r40\r10\r.5\rVLV-020\r4\r3.75\r3.5"
click Form76.SaveButton
type Form76.Text3 "r-5\rRELAY 5A\r3\r2.25\r12\r"
expect messages
end
screenshot Form76 docs/screens/form76-add.png
# Change: the first item with the margins of its prices.
tab Form76.SSTab1 2
type Form76.txtName "p-1\r"
screenshot Form76 docs/screens/form76-change.png
# Delete: the second item picked.
tab Form76.SSTab1 3
select Form76.List2 1
screenshot Form76 docs/screens/form76-delete.png
# Adjust Inventory: receipts of 5 on P-1 about to be saved.
tab Form76.SSTab1 4
click Form76.ItemReceipts
type Form76.Text38 "p-1\r5\r"
screenshot Form76 docs/screens/form76-adjust.png
