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
expect count file GLTRANS.DAT "@GLTRANS_LINES_AFTER_ONE@"
expect head 9 tail 21 file GLTRANS.DAT
GENJOUR
12-17-2026 
BENCH ENTRY              
D
 101 
 12.5 
C
 401 
 12.5 
end
