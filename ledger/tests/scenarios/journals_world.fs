# The World program's journals post to its own files: "GLTRANSI01.dat" and
# "GlI01.dat"; the USA files stay untouched.
program world
today 05-02-2024
bytes GlI01.dat "101  CASH                     A\x00\x00\x00\x00\x00\x00\x00\x00C401  SALES                    I\x00\x00\x00\x00\x00\x00\x00\x00 "
bytes Gl.dat "101  CASH                     A\x00\x00\x00\x00\x00\x00\x00\x00C"
start bare
show Form64
type Form64.Text1 "05-02-2024\rSALE\r40\r401\r40"
click Form64.SaveButton
expect bytes GLTRANSI01.dat "RECEIPT\r\n05-02-2024 \r\nSALE                     \r\nD\r\n 101 \r\n 40 \r\nC\r\n 401 \r\n 40 \r\nX\r\n 0 \r\n 0 \r\nX\r\n 0 \r\n 0 \r\nX\r\n 0 \r\n 0 \r\nX\r\n 0 \r\n 0 \r\n"
expect records GlI01.dat
1: AccountNumber=[101  ] | Description=[CASH                     ] | AccountType=[A] | MonthBalance=[40] | YearBalance=[40] | SpecialFlag=[C]
2: AccountNumber=[401  ] | Description=[SALES                    ] | AccountType=[I] | MonthBalance=[40] | YearBalance=[40] | SpecialFlag=[ ]
end
expect exists GLTRANS.DAT "no"
expect bytes Gl.dat "101  CASH                     A\x00\x00\x00\x00\x00\x00\x00\x00C"
show Form66
click Form66.cmdScreen
expect list Form66.List1
05-02-2024       SALE                             101        000040.00
                                                  401                      000040.00
--------------------------------------------------------------------------------------
                                                             000040.00    000040.00
end
