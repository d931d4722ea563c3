# One general journal entry posted: each account looked up by Enter, the
# transaction appended and the balances moved (the benchmark puts the
# files back).
today 12-17-2026
start
show Form70
type Form70.Text1 "12-17-2026\rBENCH ENTRY\r101\r12.5\r\r401\r\r12.5\r"
click Form70.SaveButton
expect messages
end
expect bytes GLTRANS.DAT @GLTRANS_BYTES@ @JOURNAL_ENTRY_LENGTH@ "@JOURNAL_ENTRY@"
