# A ledger posting that cannot be made whole makes nothing. With a folder
# standing where "Gl.dat" must be read, the general journal's Save and the
# expense payment are refused, naming the file: no transaction is written
# and the expense is still owed in full. A write that fails midway is put
# back with the files before it, the screen keeps what was typed, and the
# same press goes through once the cause is gone.
today 05-02-2024
include ../fixtures/journal_accounts.fsi
bytes Expenses.Dat " 1 \r\n 510 \r\nLANDLORD            \r\nR-9            \r\n01-01-2024\r\n01-31-2024\r\n300\r\n300\r\n"
start bare

# The general journal: an entry typed while the account file is whole.
show Form70
type Text1 "05-02-2024\rLOAN\r"
type Text3 "101\r75\r\r"
type Text6 "201\r\r75\r"
expect text Text7 "AP                       "

# A folder at "Gl.dat": refused before anything is written.
remove Gl.dat
mkdir Gl.dat
click SaveButton
expect messages
File Status Query: Gl.dat: cannot be read
end
expect exists GLTRANS.DAT "no"
expect text Text5 "75"
expect text Text14 "75"

# The account file back, its rewrite fails after the transaction was
# written: the transaction file is taken away again.
remove Gl.dat
include ../fixtures/journal_accounts.fsi
failwrite Gl.dat
click SaveButton
expect messages
File Status Query: Gl.dat: cannot be written
end
expect exists GLTRANS.DAT "no"
expect bytes Gl.dat "101  CASH                     A\x00\x00\x00\x00\x00\x00\x00\x00C401  SALES                    I\x00\x00\x00\x00\x00\x00\x00\x00 510  RENT                     X\x00\x00\x00\x00\x00\x00\x00\x00 201  AP                       L\x00\x00\x00\x00\x00\x00\x00\x00 "
expect text Text5 "75"

# The same press again: posted once, and the screen starts over.
click SaveButton
expect messages
end
expect bytes GLTRANS.DAT "GENJOUR\r\n05-02-2024 \r\nLOAN                     \r\nD\r\n 101 \r\n 75 \r\nC\r\n 201 \r\n 75 \r\nX\r\n 0 \r\n 0 \r\nX\r\n 0 \r\n 0 \r\nX\r\n 0 \r\n 0 \r\nX\r\n 0 \r\n 0 \r\n"
expect bytes Gl.dat "101  CASH                     A\x00\x00\x96B\x00\x00\x96BC401  SALES                    I\x00\x00\x00\x00\x00\x00\x00\x00 510  RENT                     X\x00\x00\x00\x00\x00\x00\x00\x00 201  AP                       L\x00\x00\x96B\x00\x00\x96B "
expect text Text1 ""
unload Form70

# The expense payment: the entry picked, then a folder at "Gl.dat". The
# amount owed stays 300 and no transaction is added.
include ../fixtures/journal_accounts.fsi
remove GLTRANS.DAT
show Form62
select Form62.List2 0
remove Gl.dat
mkdir Gl.dat
type Form62.Text2 "120\r"
expect messages
File Status Query: Gl.dat: cannot be read
end
expect bytes Expenses.Dat " 1 \r\n 510 \r\nLANDLORD            \r\nR-9            \r\n01-01-2024\r\n01-31-2024\r\n300\r\n300\r\n"
expect exists GLTRANS.DAT "no"
expect list Form62.List2
00001   LANDLORD                  R-9               01-01-2024 01-31-2024  00300.00   00300.00
end

# The account file back, the transaction's write fails after the log was
# rewritten: the log is put back as it was.
remove Gl.dat
include ../fixtures/journal_accounts.fsi
failwrite GLTRANS.DAT
key Form62.Text2 Enter
expect messages
File Status Query: GLTRANS.DAT: cannot be written
end
expect bytes Expenses.Dat " 1 \r\n 510 \r\nLANDLORD            \r\nR-9            \r\n01-01-2024\r\n01-31-2024\r\n300\r\n300\r\n"
expect exists GLTRANS.DAT "no"
expect bytes Gl.dat "101  CASH                     A\x00\x00\x00\x00\x00\x00\x00\x00C401  SALES                    I\x00\x00\x00\x00\x00\x00\x00\x00 510  RENT                     X\x00\x00\x00\x00\x00\x00\x00\x00 201  AP                       L\x00\x00\x00\x00\x00\x00\x00\x00 "
expect text Form62.Text2 "120"

# Enter again: paid once, all three files together.
key Form62.Text2 Enter
expect messages
end
expect bytes Expenses.Dat " 1 \r\n 510 \r\nLANDLORD            \r\nR-9            \r\n01-01-2024\r\n01-31-2024\r\n300\r\n180\r\n"
expect bytes GLTRANS.DAT "DISBURS\r\n05-02-2024 \r\nEXPENSE PAYMENTS         \r\nD\r\n 510 \r\n 120 \r\nC\r\n 101 \r\n 120 \r\nX\r\n 0 \r\n 0 \r\nX\r\n 0 \r\n 0 \r\nX\r\n 0 \r\n 0 \r\nX\r\n 0 \r\n 0 \r\n"
expect bytes Gl.dat "101  CASH                     A\x00\x00\xF0\xC2\x00\x00\xF0\xC2C401  SALES                    I\x00\x00\x00\x00\x00\x00\x00\x00 510  RENT                     X\x00\x00\xF0B\x00\x00\xF0B 201  AP                       L\x00\x00\x00\x00\x00\x00\x00\x00 "
