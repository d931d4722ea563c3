# The month close: the income and expense balances folded into current
# earnings, the transaction file emptied (the benchmark puts the files
# back).
today 12-17-2026
start
show Form71
mousedown Form71.MonthlyProc
expect messages
end
expect count file GLTRANS.DAT "0"
expect count records Gl.dat "@ACCOUNTS@"
