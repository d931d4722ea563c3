# One World invoice of 24 lines processed end to end for a customer with an
# item history: both item pages filled (no rate chosen; More to page 2),
# then Print / Process on the World files (the printed copy, the image, the
# saved file, the invoice list, the item counters, the open item, the
# history and the journal; the benchmark puts the files back after each
# run).
program world
include world_invoice_header.fsi
start
show Form8
click Form8.EnterItems
type Form22.Text20 "@INVOICE_ITEM_1@\r"
type Form22.Text11 "1\r"
type Form22.Text1 "@INVOICE_ITEM_2@\r"
type Form22.Text5 "1\r"
type Form22.Text6 "@INVOICE_ITEM_3@\r"
type Form22.Text15 "1\r"
type Form22.Text16 "@INVOICE_ITEM_4@\r"
type Form22.Text21 "1\r"
type Form22.Text22 "@INVOICE_ITEM_5@\r"
type Form22.Text26 "1\r"
type Form22.Text27 "@INVOICE_ITEM_6@\r"
type Form22.Text31 "1\r"
type Form22.Text32 "@INVOICE_ITEM_7@\r"
type Form22.Text36 "1\r"
type Form22.Text37 "@INVOICE_ITEM_8@\r"
type Form22.Text41 "1\r"
type Form22.Text42 "@INVOICE_ITEM_9@\r"
type Form22.Text46 "1\r"
type Form22.Text47 "@INVOICE_ITEM_10@\r"
type Form22.Text51 "1\r"
type Form22.Text52 "@INVOICE_ITEM_11@\r"
type Form22.Text56 "1\r"
type Form22.Text57 "@INVOICE_ITEM_12@\r"
type Form22.Text61 "1\r"
click Form22.vaBtn1
type Form23.Text20 "@INVOICE_ITEM_13@\r"
type Form23.Text11 "1\r"
type Form23.Text1 "@INVOICE_ITEM_14@\r"
type Form23.Text5 "1\r"
type Form23.Text6 "@INVOICE_ITEM_15@\r"
type Form23.Text15 "1\r"
type Form23.Text16 "@INVOICE_ITEM_16@\r"
type Form23.Text21 "1\r"
type Form23.Text22 "@INVOICE_ITEM_17@\r"
type Form23.Text26 "1\r"
type Form23.Text27 "@INVOICE_ITEM_18@\r"
type Form23.Text31 "1\r"
type Form23.Text32 "@INVOICE_ITEM_19@\r"
type Form23.Text36 "1\r"
type Form23.Text37 "@INVOICE_ITEM_20@\r"
type Form23.Text41 "1\r"
type Form23.Text42 "@INVOICE_ITEM_21@\r"
type Form23.Text46 "1\r"
type Form23.Text47 "@INVOICE_ITEM_22@\r"
type Form23.Text51 "1\r"
type Form23.Text52 "@INVOICE_ITEM_23@\r"
type Form23.Text56 "1\r"
type Form23.Text57 "@INVOICE_ITEM_24@\r"
type Form23.Text61 "1\r"
click Form23.vaBtn2
click Form22.vaBtn2
expect text Form8.Text7 "@WORLD_INVOICE_NUMBER@"
expect text Form8.Text70 "@WORLD_INVOICE_BALANCE@"
click Form8.PrintandProcess
expect messages
end
expect forms "Form1"
expect bytes INVOICEI01.DAT @WORLD_INVOICE_DAT_BYTES@ @WORLD_INVOICE_ENTRY_LENGTH@ "@WORLD_INVOICE_ENTRY@"
