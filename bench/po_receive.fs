# A purchase order received: reviewed from the list of unprocessed orders,
# its items reviewed, the vendor's invoice typed, then Process PO (stock,
# the vendor's purchases, its invoice item, the saved order, the posting,
# every vendor's open-item file kept to its invoice items, the order off
# the list; the benchmark puts the files back after each run).
today 12-17-2026
start
show Form25
type Form25.Text2 "@PO_RECEIVE_NUMBER@"
mousedown Form25.ReviewPO
mousedown Form10.ReviewItems
click Form24.vaBtn2
type Form10.Text4 "BENCH-1\r12-31-2026"
mousedown Form10.ProcessPO
expect messages
end
expect forms
Form1
Form25
end
expect count list Form25.List1 "@PO_RECEIVE_LEFT@"
expect tail 2 file vendors/@PO_RECEIVE_VENDOR@.ven
BENCH-1
12-31-2026
end
