# A journal whose last transaction is cut short: the screens that show the
# balances its postings moved (the account display, the profit and loss
# statement, the balance sheet) show them as they stand and then name the
# transaction, so the user knows the journal no longer lists them all.
# Once the file is mended they say nothing.
today 03-15-2024
include ../fixtures/statement_accounts.fsi
bytes GLTRANS.DAT "GENJOUR\r\n03-15-2024 \r\nTEST                     \r\nX\r\n 0 \r\n 0 \r\nX\r\n 0 \r\n 0 \r\nX\r\n 0 \r\n 0 \r\nX\r\n 0 \r\n 0 \r\nX\r\n 0 \r\n 0 \r\nX\r\n 0 \r\n 0 \r\nGENJOUR\r\n03-15-2024 \r\nPAYROLL ENTRY            \r\nC\r\n 101 \r\n"
start bare

show Form65
type Form65.Text1 "101\r"
expect text Form65.Text2 "CASH CHECKING            "
expect messages
File Status Query: GLTRANS.DAT: entry 2 ends before its 21 values
end
unload Form65

show Form68
click Form68.cmdScreen
expect count grep "SALES" list Form68.List1 "1"
expect messages
File Status Query: GLTRANS.DAT: entry 2 ends before its 21 values
end
click Form68.cmdPrint
expect jobs "1"
expect messages
File Status Query: GLTRANS.DAT: entry 2 ends before its 21 values
end
unload Form68

show Form69
click Form69.cmdScreen
expect messages
File Status Query: GLTRANS.DAT: entry 2 ends before its 21 values
end
unload Form69

# Mended: the cut transaction taken away.
bytes GLTRANS.DAT "GENJOUR\r\n03-15-2024 \r\nTEST                     \r\nX\r\n 0 \r\n 0 \r\nX\r\n 0 \r\n 0 \r\nX\r\n 0 \r\n 0 \r\nX\r\n 0 \r\n 0 \r\nX\r\n 0 \r\n 0 \r\nX\r\n 0 \r\n 0 \r\n"
show Form68
click Form68.cmdScreen
show Form69
click Form69.cmdScreen
show Form65
type Form65.Text1 "101\r"
expect messages
end
