# The transaction register: one line per posting of "GLTRANS.DAT" with the
# debit and credit totals, printed or appended to the list. A file of 5
# bytes or fewer, or none, holds nothing; a posting replaces such a file
# and appends to a longer one.
# Accounts: 101 CASH (A, flagged C), 401 SALES (I), 201 LOANS (L) 50/50.
today 05-01-2024
bytes Gl.dat "101  CASH                     A\x00\x00\x00\x00\x00\x00\x00\x00C401  SALES                    I\x00\x00\x00\x00\x00\x00\x00\x00 201  LOANS                    L\x00\x00HB\x00\x00HB "
bytes GLTRANS.DAT "JUNK\n"
start bare

# Five bytes count as empty: the printed register is its heading alone, the
# list gains nothing.
show Form66
expect formcaption Form66 "G/L Monthly Transaction Journal"
click cmdScreen
expect list List1
end
click cmdPrint
expect job

                  GENERAL LEDGER TRANSACTION REGISTER FOR 05-01-2024

 DATE              DESCRIPTION                 ACCOUNT #      DEBIT         CREDIT
--------------------------------------------------------------------------------------
end
expect log
print GENERAL LEDGER TRANSACTION REGISTER FOR 05-01-2024 (1 page)
end
expect bytes GLTRANS.DAT "JUNK\n"

# A general journal entry: 101 debit 12.5, 401 credit 12.5, 999 credit 3
# (on no account). The five bytes are replaced.
show Form70
type Form70.Text1 "05-01-2024\rTEST\r101\r12.5\r\r401\r\r12.5\r999"
type Form70.Text16 "3"
click Form70.SaveButton
expect messages
end
expect bytes GLTRANS.DAT "GENJOUR\r\n05-01-2024 \r\nTEST                     \r\nD\r\n 101 \r\n 12.5 \r\nC\r\n 401 \r\n 12.5 \r\nC\r\n 999 \r\n 3 \r\nX\r\n 0 \r\n 0 \r\nX\r\n 0 \r\n 0 \r\nX\r\n 0 \r\n 0 \r\n"
expect bytes Gl.dat "101  CASH                     A\x00\x00HA\x00\x00HAC401  SALES                    I\x00\x00HA\x00\x00HA 201  LOANS                    L\x00\x00HB\x00\x00HB "
unload Form70

# On screen: the date and description lead slot 1, 50 blanks the others;
# the totals' credit stands one column left of the credits above it.
hover Form66.cmdScreen
expect font Form66.cmdScreen "10 bold"
leave Form66.cmdScreen
click Form66.cmdScreen
expect list Form66.List1
05-01-2024       TEST                             101        000012.50
                                                  401                      000012.50
                                                  999                      000003.00
--------------------------------------------------------------------------------------
                                                             000012.50    000015.50
end
click Form66.cmdPrint
expect log
print GENERAL LEDGER TRANSACTION REGISTER FOR 05-01-2024 (1 page)
end
expect job

                  GENERAL LEDGER TRANSACTION REGISTER FOR 05-01-2024

 DATE              DESCRIPTION                 ACCOUNT #      DEBIT         CREDIT
--------------------------------------------------------------------------------------
05-01-2024       TEST                            101        000012.50
                                                 401                      000012.50
                                                 999                      000003.00
--------------------------------------------------------------------------------------
                                                            000012.50     000015.50
end

# A second posting is appended; each press of Screen adds a whole register
# below what the list holds.
show Form64
type Form64.Text1 "05-02-2024\rCASH SALE\r20\r401\r20"
click Form64.SaveButton
unload Form64
expect bytes GLTRANS.DAT "GENJOUR\r\n05-01-2024 \r\nTEST                     \r\nD\r\n 101 \r\n 12.5 \r\nC\r\n 401 \r\n 12.5 \r\nC\r\n 999 \r\n 3 \r\nX\r\n 0 \r\n 0 \r\nX\r\n 0 \r\n 0 \r\nX\r\n 0 \r\n 0 \r\nRECEIPT\r\n05-02-2024 \r\nCASH SALE                \r\nD\r\n 101 \r\n 20 \r\nC\r\n 401 \r\n 20 \r\nX\r\n 0 \r\n 0 \r\nX\r\n 0 \r\n 0 \r\nX\r\n 0 \r\n 0 \r\nX\r\n 0 \r\n 0 \r\n"
click Form66.cmdScreen
expect list Form66.List1
05-01-2024       TEST                             101        000012.50
                                                  401                      000012.50
                                                  999                      000003.00
--------------------------------------------------------------------------------------
                                                             000012.50    000015.50
05-01-2024       TEST                             101        000012.50
                                                  401                      000012.50
                                                  999                      000003.00
--------------------------------------------------------------------------------------
05-02-2024       CASH SALE                        101        000020.00
                                                  401                      000020.00
--------------------------------------------------------------------------------------
                                                             000032.50    000035.50
end
unload Form66

# A file written by hand: a credit of 0 is not listed, a lower-case x is a
# credit, slot 1 empty leaves no line with the date, account 5 shows as 005
# and 1010 moves its amount one column right. A transaction cut short at
# the end is named once the ones before it are listed; the printout prints
# nothing.
file GLTRANS.DAT
GENJOUR
05-03-2024 
ODD SLOTS                
X
 0 
 0 
C
 401 
 0 
x
 5 
 1.5 
D
 1010 
 2 
X
 0 
 0 
X
 0 
 0 
GENJOUR
05-04-2024 
CUT SHORT
D
 101 
end
show Form66
click cmdScreen
expect list List1
                                                  005                      000001.50
                                                  1010        000002.00
--------------------------------------------------------------------------------------
                                                             000002.00    000001.50
end
expect messages
File Status Query: GLTRANS.DAT: entry 2 ends before its 21 values
end
click cmdPrint
expect messages
File Status Query: GLTRANS.DAT: entry 2 ends before its 21 values
end
expect jobs "2"

# No posting joins the cut transaction: a cash receipt is refused naming
# it, and neither file changes.
show Form64
type Form64.Text1 "05-05-2024\rCASH SALE\r20\r401\r20"
click Form64.SaveButton
expect messages
File Status Query: GLTRANS.DAT: entry 2 ends before its 21 values
end
expect count file GLTRANS.DAT "26"
expect bytes Gl.dat "101  CASH                     A\x00\x00\x02B\x00\x00\x02BC401  SALES                    I\x00\x00\x02B\x00\x00\x02B 201  LOANS                    L\x00\x00HB\x00\x00HB "

# Mended by taking the cut transaction away, its last line left without
# its line end: the receipt is posted after a line end, and the register
# lists it.
bytes GLTRANS.DAT "GENJOUR\r\n05-03-2024 \r\nODD SLOTS                \r\nX\r\n 0 \r\n 0 \r\nC\r\n 401 \r\n 0 \r\nx\r\n 5 \r\n 1.5 \r\nD\r\n 1010 \r\n 2 \r\nX\r\n 0 \r\n 0 \r\nX\r\n 0 \r\n 0 "
click Form64.SaveButton
expect messages
end
unload Form64
expect tail 22 file GLTRANS.DAT
 0 
RECEIPT
05-05-2024 
CASH SALE                
D
 101 
 20 
C
 401 
 20 
X
 0 
 0 
X
 0 
 0 
X
 0 
 0 
X
 0 
 0 
end
click Form66.cmdScreen
expect tail 6 list Form66.List1
                                                  1010        000002.00
--------------------------------------------------------------------------------------
05-05-2024       CASH SALE                        101        000020.00
                                                  401                      000020.00
--------------------------------------------------------------------------------------
                                                             000022.00    000021.50
end
expect messages
end

# No file at all (nothing posted since installation): nothing to list.
remove GLTRANS.DAT
unload Form66
show Form66
click cmdScreen
expect list List1
end
click cmdPrint
expect job

                  GENERAL LEDGER TRANSACTION REGISTER FOR 05-01-2024

 DATE              DESCRIPTION                 ACCOUNT #      DEBIT         CREDIT
--------------------------------------------------------------------------------------
end
expect exists GLTRANS.DAT "no"
menu Form66 "&Help"
expect log
error GLTRANS.DAT: entry 2 ends before its 21 values
error GLTRANS.DAT: entry 2 ends before its 21 values
print GENERAL LEDGER TRANSACTION REGISTER FOR 05-01-2024 (1 page)
help montransjournal-1057.htm in Corvex8Help
end
