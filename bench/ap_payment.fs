# The A/P payment screen: vendor 1 (a thousand open items) picked, 10 paid
# on its first invoice owing at least 10 with check 4417: its file
# rewritten, the journal and the accounts posted (the benchmark puts the
# files back after each run).
today 12-17-2026
start
show Form9
type Form9.Text15 "@AP_LETTER@"
select Form9.List1 @AP_ROW@
expect text Form9.Text1 "@AP_NAME@"
select Form9.List2 @AP_ITEM_ROW@
expect text Form9.Text8 "@AP_INVOICE@"
key Form9.Text4 Ctrl+End Backspace Backspace Backspace Backspace Backspace Backspace Backspace Backspace Backspace
type Form9.Text4 "10\r"
key Form9.Text5 Home Delete Delete Delete Delete Delete Delete
type Form9.Text5 "4417\r\r"
expect messages
end
expect text Form9.Text3 "10.00"
expect bytes GLTRANS.DAT @AP_GLTRANS_BYTES@ @AP_ENTRY_LENGTH@ "@AP_ENTRY@"
expect grep "@AP_PAID_ROW@" list Form9.List2 "@AP_PAID_ROW@"
