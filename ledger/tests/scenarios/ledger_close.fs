# The month and the year close: each folds the income and expense balances
# into the earnings accounts by the statement's own income rule (inventory
# purchases and freight in subtract), empties the transaction file, and
# lights the lamp beside its button. A chart without the account a close
# carries into is refused and nothing changes; so is a journal that ends
# inside a transaction, which a close would empty before it could ever be
# listed or printed whole.
today 03-15-2024
bytes GLTRANS.DAT "GENJOUR\r\n03-15-2024 \r\nTEST                     \r\nX\r\n 0 \r\n 0 \r\nX\r\n 0 \r\n 0 \r\nX\r\n 0 \r\n 0 \r\nX\r\n 0 \r\n 0 \r\nX\r\n 0 \r\n 0 \r\nX\r\n 0 \r\n 0 \r\n"
# The chart of the statements without its current-earnings flag.
bytes Gl.dat "101  CASH CHECKING            A\x00\x00zD\x00@\x1CEC210  ACCOUNTS PAYABLE         L\x00\x00 B\x00\x00 B 301  RETAINED EARNINGS        P\x00\x00\xE0@\x00@\x9CER302  CURRENT EARNINGS         P\x00\x00@@\x00\x00\x00\x00 401  SALES                    I\x00\x00HD\x00\x00HD 409  DISCOUNTS GIVEN          I\x00\x00\x00\x00\x00\x00\x00\x00 410  INVENTORY PURCHASES      I\x00\x00HC\x00\x00HC 420  FREIGHT IN               I\x00\x00HB\x00\x00\x96B 440  Freight In               I\x00\x00 A\x00\x00 A 510  WAGES                    X\x00\x00\x96C\x00\x00\x96C 511  DISCOUNTS TAKEN          X\x00\x00\x00\x00\x00\x00 B "
start bare
show Form71
expect formcaption Form71 "G/L Processing Menu"
expect caption Label1 "Processing will zero current records and update selected period figures "
expect caption MonthlyProc "Monthly Processing"
expect caption YearlyProc "Yearly  Processing"
expect control vaBtn3
Lamp vaBtn3 text="" caption="" value=0 visible=1 shown=1 enabled=1 locked=0 font=8.25 marquee=0 tab=0 lamp=0 picture=
end
expect control vaBtn1
Lamp vaBtn1 text="" caption="" value=0 visible=1 shown=1 enabled=1 locked=0 font=8.25 marquee=0 tab=0 lamp=0 picture=
end
hover MonthlyProc
expect font MonthlyProc "12 bold"
leave MonthlyProc
expect font MonthlyProc "10 bold"

mousedown MonthlyProc
mousedown YearlyProc
expect messages
Ledger Close Query: No Current Earnings Account (flag E) in Gl.dat
Ledger Close Query: No Current Earnings Account (flag E) in Gl.dat
end
expect bytes Gl.dat "101  CASH CHECKING            A\x00\x00zD\x00@\x1CEC210  ACCOUNTS PAYABLE         L\x00\x00 B\x00\x00 B 301  RETAINED EARNINGS        P\x00\x00\xE0@\x00@\x9CER302  CURRENT EARNINGS         P\x00\x00@@\x00\x00\x00\x00 401  SALES                    I\x00\x00HD\x00\x00HD 409  DISCOUNTS GIVEN          I\x00\x00\x00\x00\x00\x00\x00\x00 410  INVENTORY PURCHASES      I\x00\x00HC\x00\x00HC 420  FREIGHT IN               I\x00\x00HB\x00\x00\x96B 440  Freight In               I\x00\x00 A\x00\x00 A 510  WAGES                    X\x00\x00\x96C\x00\x00\x96C 511  DISCOUNTS TAKEN          X\x00\x00\x00\x00\x00\x00 B "
expect bytes GLTRANS.DAT "GENJOUR\r\n03-15-2024 \r\nTEST                     \r\nX\r\n 0 \r\n 0 \r\nX\r\n 0 \r\n 0 \r\nX\r\n 0 \r\n 0 \r\nX\r\n 0 \r\n 0 \r\nX\r\n 0 \r\n 0 \r\nX\r\n 0 \r\n 0 \r\n"
expect control vaBtn3
Lamp vaBtn3 text="" caption="" value=0 visible=1 shown=1 enabled=1 locked=0 font=8.25 marquee=0 tab=0 lamp=0 picture=
end
expect control vaBtn1
Lamp vaBtn1 text="" caption="" value=0 visible=1 shown=1 enabled=1 locked=0 font=8.25 marquee=0 tab=0 lamp=0 picture=
end
# Without the retained-earnings flag the month close may run, the year close
# may not.
bytes Gl.dat "101  CASH CHECKING            A\x00\x00zD\x00@\x1CEC210  ACCOUNTS PAYABLE         L\x00\x00 B\x00\x00 B 301  RETAINED EARNINGS        P\x00\x00\xE0@\x00@\x9CE 302  CURRENT EARNINGS         P\x00\x00@@\x00\x00\x00\x00E401  SALES                    I\x00\x00HD\x00\x00HD 409  DISCOUNTS GIVEN          I\x00\x00\x00\x00\x00\x00\x00\x00 410  INVENTORY PURCHASES      I\x00\x00HC\x00\x00HC 420  FREIGHT IN               I\x00\x00HB\x00\x00\x96B 440  Freight In               I\x00\x00 A\x00\x00 A 510  WAGES                    X\x00\x00\x96C\x00\x00\x96C 511  DISCOUNTS TAKEN          X\x00\x00\x00\x00\x00\x00 B "
mousedown YearlyProc
expect messages
Ledger Close Query: No Retained Earnings Account (flag R) in Gl.dat
end
expect bytes Gl.dat "101  CASH CHECKING            A\x00\x00zD\x00@\x1CEC210  ACCOUNTS PAYABLE         L\x00\x00 B\x00\x00 B 301  RETAINED EARNINGS        P\x00\x00\xE0@\x00@\x9CE 302  CURRENT EARNINGS         P\x00\x00@@\x00\x00\x00\x00E401  SALES                    I\x00\x00HD\x00\x00HD 409  DISCOUNTS GIVEN          I\x00\x00\x00\x00\x00\x00\x00\x00 410  INVENTORY PURCHASES      I\x00\x00HC\x00\x00HC 420  FREIGHT IN               I\x00\x00HB\x00\x00\x96B 440  Freight In               I\x00\x00 A\x00\x00 A 510  WAGES                    X\x00\x00\x96C\x00\x00\x96C 511  DISCOUNTS TAKEN          X\x00\x00\x00\x00\x00\x00 B "
expect bytes GLTRANS.DAT "GENJOUR\r\n03-15-2024 \r\nTEST                     \r\nX\r\n 0 \r\n 0 \r\nX\r\n 0 \r\n 0 \r\nX\r\n 0 \r\n 0 \r\nX\r\n 0 \r\n 0 \r\nX\r\n 0 \r\n 0 \r\nX\r\n 0 \r\n 0 \r\n"
expect control vaBtn1
Lamp vaBtn1 text="" caption="" value=0 visible=1 shown=1 enabled=1 locked=0 font=8.25 marquee=0 tab=0 lamp=0 picture=
end

# The month close: the income and expense month balances become 0, the
# month's net (560 - 300 = 260, as the statement shows it) goes to the year
# balance of 302; the month balance of 302 and every other account stay.
include ../fixtures/statement_accounts.fsi
mousedown MonthlyProc
expect messages
end
expect records Gl.dat
1: AccountNumber=[101  ] | Description=[CASH CHECKING            ] | AccountType=[A] | MonthBalance=[1000] | YearBalance=[2500] | SpecialFlag=[C]
2: AccountNumber=[210  ] | Description=[ACCOUNTS PAYABLE         ] | AccountType=[L] | MonthBalance=[40] | YearBalance=[40] | SpecialFlag=[ ]
3: AccountNumber=[301  ] | Description=[RETAINED EARNINGS        ] | AccountType=[P] | MonthBalance=[7] | YearBalance=[5000] | SpecialFlag=[R]
4: AccountNumber=[302  ] | Description=[CURRENT EARNINGS         ] | AccountType=[P] | MonthBalance=[3] | YearBalance=[260] | SpecialFlag=[E]
5: AccountNumber=[401  ] | Description=[SALES                    ] | AccountType=[I] | MonthBalance=[0] | YearBalance=[800] | SpecialFlag=[ ]
6: AccountNumber=[409  ] | Description=[DISCOUNTS GIVEN          ] | AccountType=[I] | MonthBalance=[0] | YearBalance=[0] | SpecialFlag=[ ]
7: AccountNumber=[410  ] | Description=[INVENTORY PURCHASES      ] | AccountType=[I] | MonthBalance=[0] | YearBalance=[200] | SpecialFlag=[ ]
8: AccountNumber=[420  ] | Description=[FREIGHT IN               ] | AccountType=[I] | MonthBalance=[0] | YearBalance=[75] | SpecialFlag=[ ]
9: AccountNumber=[440  ] | Description=[Freight In               ] | AccountType=[I] | MonthBalance=[0] | YearBalance=[10] | SpecialFlag=[ ]
10: AccountNumber=[510  ] | Description=[WAGES                    ] | AccountType=[X] | MonthBalance=[0] | YearBalance=[300] | SpecialFlag=[ ]
11: AccountNumber=[511  ] | Description=[DISCOUNTS TAKEN          ] | AccountType=[X] | MonthBalance=[0] | YearBalance=[40] | SpecialFlag=[ ]
end
expect bytes GLTRANS.DAT ""
expect control vaBtn3
Lamp vaBtn3 text="" caption="" value=0 visible=1 shown=1 enabled=1 locked=0 font=8.25 marquee=0 tab=0 lamp=1 picture=
end
expect control vaBtn1
Lamp vaBtn1 text="" caption="" value=0 visible=1 shown=1 enabled=1 locked=0 font=8.25 marquee=0 tab=0 lamp=0 picture=
end
# A journal cut inside a transaction: the close is refused naming it, and
# neither file changes.
bytes GLTRANS.DAT "GENJOUR\r\n03-15-2024 \r\nTEST                     \r\nX\r\n 0 \r\n 0 \r\nX\r\n 0 \r\n 0 \r\nX\r\n 0 \r\n 0 \r\nX\r\n 0 \r\n 0 \r\nX\r\n 0 \r\n 0 \r\nX\r\n 0 \r\n 0 \r\nGENJOUR\r\n03-15-2024 \r\nTEST\r\n"
mousedown MonthlyProc
mousedown YearlyProc
expect messages
File Status Query: GLTRANS.DAT: entry 2 ends before its 21 values; nothing was closed
File Status Query: GLTRANS.DAT: entry 2 ends before its 21 values; nothing was closed
end
expect bytes GLTRANS.DAT "GENJOUR\r\n03-15-2024 \r\nTEST                     \r\nX\r\n 0 \r\n 0 \r\nX\r\n 0 \r\n 0 \r\nX\r\n 0 \r\n 0 \r\nX\r\n 0 \r\n 0 \r\nX\r\n 0 \r\n 0 \r\nX\r\n 0 \r\n 0 \r\nGENJOUR\r\n03-15-2024 \r\nTEST\r\n"
expect head 4 records Gl.dat
1: AccountNumber=[101  ] | Description=[CASH CHECKING            ] | AccountType=[A] | MonthBalance=[1000] | YearBalance=[2500] | SpecialFlag=[C]
2: AccountNumber=[210  ] | Description=[ACCOUNTS PAYABLE         ] | AccountType=[L] | MonthBalance=[40] | YearBalance=[40] | SpecialFlag=[ ]
3: AccountNumber=[301  ] | Description=[RETAINED EARNINGS        ] | AccountType=[P] | MonthBalance=[7] | YearBalance=[5000] | SpecialFlag=[R]
4: AccountNumber=[302  ] | Description=[CURRENT EARNINGS         ] | AccountType=[P] | MonthBalance=[3] | YearBalance=[260] | SpecialFlag=[E]
end
# A second month close moves nothing, and empties the journal again.
bytes GLTRANS.DAT "GENJOUR\r\n03-15-2024 \r\nTEST                     \r\nX\r\n 0 \r\n 0 \r\nX\r\n 0 \r\n 0 \r\nX\r\n 0 \r\n 0 \r\nX\r\n 0 \r\n 0 \r\nX\r\n 0 \r\n 0 \r\nX\r\n 0 \r\n 0 \r\n"
click MonthlyProc
expect records Gl.dat
1: AccountNumber=[101  ] | Description=[CASH CHECKING            ] | AccountType=[A] | MonthBalance=[1000] | YearBalance=[2500] | SpecialFlag=[C]
2: AccountNumber=[210  ] | Description=[ACCOUNTS PAYABLE         ] | AccountType=[L] | MonthBalance=[40] | YearBalance=[40] | SpecialFlag=[ ]
3: AccountNumber=[301  ] | Description=[RETAINED EARNINGS        ] | AccountType=[P] | MonthBalance=[7] | YearBalance=[5000] | SpecialFlag=[R]
4: AccountNumber=[302  ] | Description=[CURRENT EARNINGS         ] | AccountType=[P] | MonthBalance=[3] | YearBalance=[260] | SpecialFlag=[E]
5: AccountNumber=[401  ] | Description=[SALES                    ] | AccountType=[I] | MonthBalance=[0] | YearBalance=[800] | SpecialFlag=[ ]
6: AccountNumber=[409  ] | Description=[DISCOUNTS GIVEN          ] | AccountType=[I] | MonthBalance=[0] | YearBalance=[0] | SpecialFlag=[ ]
7: AccountNumber=[410  ] | Description=[INVENTORY PURCHASES      ] | AccountType=[I] | MonthBalance=[0] | YearBalance=[200] | SpecialFlag=[ ]
8: AccountNumber=[420  ] | Description=[FREIGHT IN               ] | AccountType=[I] | MonthBalance=[0] | YearBalance=[75] | SpecialFlag=[ ]
9: AccountNumber=[440  ] | Description=[Freight In               ] | AccountType=[I] | MonthBalance=[0] | YearBalance=[10] | SpecialFlag=[ ]
10: AccountNumber=[510  ] | Description=[WAGES                    ] | AccountType=[X] | MonthBalance=[0] | YearBalance=[300] | SpecialFlag=[ ]
11: AccountNumber=[511  ] | Description=[DISCOUNTS TAKEN          ] | AccountType=[X] | MonthBalance=[0] | YearBalance=[40] | SpecialFlag=[ ]
end
expect bytes GLTRANS.DAT ""

# The year close: both balances of the income and expense accounts become
# 0; 302's year balance (260) and the month's net (now 0) go to 301
# (5000 + 260); the month balances of 301 and 302 stay. A missing journal is
# made, empty.
remove GLTRANS.DAT
mousedown YearlyProc
expect records Gl.dat
1: AccountNumber=[101  ] | Description=[CASH CHECKING            ] | AccountType=[A] | MonthBalance=[1000] | YearBalance=[2500] | SpecialFlag=[C]
2: AccountNumber=[210  ] | Description=[ACCOUNTS PAYABLE         ] | AccountType=[L] | MonthBalance=[40] | YearBalance=[40] | SpecialFlag=[ ]
3: AccountNumber=[301  ] | Description=[RETAINED EARNINGS        ] | AccountType=[P] | MonthBalance=[7] | YearBalance=[5260] | SpecialFlag=[R]
4: AccountNumber=[302  ] | Description=[CURRENT EARNINGS         ] | AccountType=[P] | MonthBalance=[3] | YearBalance=[0] | SpecialFlag=[E]
5: AccountNumber=[401  ] | Description=[SALES                    ] | AccountType=[I] | MonthBalance=[0] | YearBalance=[0] | SpecialFlag=[ ]
6: AccountNumber=[409  ] | Description=[DISCOUNTS GIVEN          ] | AccountType=[I] | MonthBalance=[0] | YearBalance=[0] | SpecialFlag=[ ]
7: AccountNumber=[410  ] | Description=[INVENTORY PURCHASES      ] | AccountType=[I] | MonthBalance=[0] | YearBalance=[0] | SpecialFlag=[ ]
8: AccountNumber=[420  ] | Description=[FREIGHT IN               ] | AccountType=[I] | MonthBalance=[0] | YearBalance=[0] | SpecialFlag=[ ]
9: AccountNumber=[440  ] | Description=[Freight In               ] | AccountType=[I] | MonthBalance=[0] | YearBalance=[0] | SpecialFlag=[ ]
10: AccountNumber=[510  ] | Description=[WAGES                    ] | AccountType=[X] | MonthBalance=[0] | YearBalance=[0] | SpecialFlag=[ ]
11: AccountNumber=[511  ] | Description=[DISCOUNTS TAKEN          ] | AccountType=[X] | MonthBalance=[0] | YearBalance=[0] | SpecialFlag=[ ]
end
expect exists GLTRANS.DAT "yes"
expect bytes GLTRANS.DAT ""
expect control vaBtn1
Lamp vaBtn1 text="" caption="" value=0 visible=1 shown=1 enabled=1 locked=0 font=8.25 marquee=0 tab=0 lamp=1 picture=
end
expect messages
end

menu Form71 "&Help on Monthly"
menu Form71 "&Help on Yearly"
expect log
help monledgerprocess-1054.htm in Corvex8Help
help yearlyledgerprocess-1086.htm in Corvex8Help
end
expect folder "."
click ExitButton
expect forms
end
# A new load starts with both lamps out.
show Form71
expect control vaBtn3
Lamp vaBtn3 text="" caption="" value=0 visible=1 shown=1 enabled=1 locked=0 font=8.25 marquee=0 tab=0 lamp=0 picture=
end
expect control vaBtn1
Lamp vaBtn1 text="" caption="" value=0 visible=1 shown=1 enabled=1 locked=0 font=8.25 marquee=0 tab=0 lamp=0 picture=
end

# A month balance that is not a number (no writer stores one) in the fifth
# account, 401 SALES: the close names the file, the record and the member,
# carries nothing and leaves the journal; the lamp stays out.
bytes GLTRANS.DAT "GENJOUR\r\n03-15-2024 \r\nTEST                     \r\nX\r\n 0 \r\n 0 \r\nX\r\n 0 \r\n 0 \r\nX\r\n 0 \r\n 0 \r\nX\r\n 0 \r\n 0 \r\nX\r\n 0 \r\n 0 \r\nX\r\n 0 \r\n 0 \r\n"
bytes Gl.dat 191 "\x00\x00\xc0\x7f"
mousedown MonthlyProc
expect messages
Ledger Close Query: Gl.dat: record 5, MonthBalance is not a number - Monthly Processing not done
end
expect bytes Gl.dat 191 4 "\x00\x00\xc0\x7f"
expect bytes GLTRANS.DAT "GENJOUR\r\n03-15-2024 \r\nTEST                     \r\nX\r\n 0 \r\n 0 \r\nX\r\n 0 \r\n 0 \r\nX\r\n 0 \r\n 0 \r\nX\r\n 0 \r\n 0 \r\nX\r\n 0 \r\n 0 \r\nX\r\n 0 \r\n 0 \r\n"
expect lamp vaBtn3 "off"
