# The World balances, ledger and statements: the balances show and print the
# first address line under "ADDRESS", the ledger and the statement print the
# second address line as the third line of the customer block, with the
# open items of "actsrecI01" and the headings of "HEADINGSI01.dat".
include ../fixtures/wl_folder.fsi
start
show Form43
expect caption Form43.Label7 "Address"
click Form43.cmdScreen
expect list Form43.List1
00001       HARBOUR LINE TRADING       14 QUAY STREET                 120.40                                                      
00004       HOLM & SONS                22 HIGH STREET NORTH           75.00                                                       
end
expect text Form43.Text1 "195.40"
click Form43.cmdPrint
expect job


                    PRINT-OUT OF CUSTOMER BALANCES AS OF 11-05-2026

CUST. #     |      NAME                |    ADDRESS                      | PHONE            | BALANCE
----------------------------------------------------------------------------------------------------------
00001         HARBOUR LINE TRADING         14 QUAY STREET                  021-555-0147       000120.40
00004         HOLM & SONS                  22 HIGH STREET NORTH SIDE       01-555-7788        000075.00


                                                                                 TOTAL DUE = 000195.40
end
unload Form43
show Form5
type Form5.Text1 "10\r2026"
click Form5.AllCustomers
expect job

                          PRINTER A/R LEDGER FOR  11-05-2026
-----------------------------------------------------------------------------------

         HARBOUR LINE TRADING                    CUSTOMER #  1
         14 QUAY STREET
         UNIT 3


                                        ORIG. AMT      PAYMENTS         CUR. BAL

  10-02-2026       INV# 2035            120.40                            120.40
                                                                        ==========
                                                          AMOUNT DUE ===  120.40

===================================================================================

         HOLM & SONS                             CUSTOMER #  4
         22 HIGH STREET NORTH SIDE
         QUAY ROAD 9


                                        ORIG. AMT      PAYMENTS         CUR. BAL

  09-18-2026       INV# 2031            75.00                             75.00
                                                                        ==========
                                                          AMOUNT DUE ===  75.00

===================================================================================

          (MONTHLY STATEMENT TOTALS)

         PAYMENTS FOR CURRENT MON: .00

              CURRENT MONTH SALES: 120.40

                 TOTAL AMOUNT DUE: 195.40

-----------------------------------------------------------------------------------

                               (PAST DUE REPORT)

    CUST. NAME               INV#         DATE      AMOUNT DUE       PHONE #

    HOLM & SONS               2031     09-18-2026    75.00         01-555-7788


                                   PAST DUE TOTAL =  75.00
end
unload Form5
show Form45
type Form45.Text7 "4\r"
type Form45.Text8 "4"
mousedown Form45.PrintByRange
expect job


                          MONTHLY STATEMENT FOR  11-05-2026
-----------------------------------------------------------------------------------

         LIFFEY IMPORTS LTD
         4 DOCK ROAD
         DUBLIN 1
         +353 1 555 0100
================================================================================

         HOLM & SONS                             CUSTOMER #  4
         22 HIGH STREET NORTH SIDE
         QUAY ROAD 9


  INV. DATE                             ORIG. AMT      PAYMENTS         CUR. BAL

  09-18-2026       INV# 2031            75.00          .00              75.00
  08-03-2026       INV# 2012            40.00          40.00            .00













































                                                                        ==========
                                        115.00           AMOUNT DUE ===  75.00
----------------------------------------------------------------------------------
end
expect messages
end
expect count grep "PRAIRIE" job "0"
