# The payment screen: the customers of a letter, the last customer with an
# invoice owing at least 10 picked, 10 paid on it with check 4417 (the
# benchmark puts the files back after each run).
today 12-17-2026
start
show Form19
type Form19.Text15 "@PAY_LETTER@"
select Form19.List1 @PAY_ROW@
expect text Form19.Text1 "@PAY_NAME@"
select Form19.List2 @PAY_ITEM_ROW@
expect text Form19.Text8 "@PAY_INVOICE@"
type Form19.Text4 "10\r0\r"
key Form19.Text5 Home Delete
type Form19.Text5 "4417\r"
key Form19.Text6 Enter
expect messages
end
expect bytes PAYDATA.DAT @PAYDATA_BYTES@ @PAY_ENTRY_LENGTH@ "@PAY_ENTRY@"
