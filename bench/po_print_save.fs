# A new purchase order of one line printed and saved: the vendor clicked in
# its alpha list, one item looked up, then Print and save (the next number,
# the saved order, the pending entry, the vendor's open item; the benchmark
# puts the files back after each run).
today 12-17-2026
start
menu Form1 "&Buy inventory" "Purchase orders"
type Form10.Text14 "@PO_LETTER@"
select Form10.List3 @PO_CLICK_ROW@
select Form10.List2 0
mousedown Form10.EnterItems2
type Form24.Text20 "@PO_LOOKUP_ITEM@\r1\r"
click Form24.vaBtn2
mousedown Form10.PrintandSave
expect messages
end
expect forms "Form1"
expect jobs "1"
expect file POSEQ.DAT "@PO_NEXT_AFTER@"
expect head 3 tail 5 file POPRINT.DAT
@PO_NEXT_NUMBER@
12-17-2026
@PO_NEW_VENDOR@
end
