# The printed A/R ledger for April 2026 (fixture R): all customers (twice,
# the second from cleared totals), by company, by a range past the last
# customer; the refusals; a damaged open-item file; and the two cases where
# the ledger keeps an item of the chosen month out of the past-due items and
# opens a customer's block only with a printed line.
include ../fixtures/ar_reports_folder.fsi
start bare
show Form5
expect formcaption Form5 "A/R Ledger"
type Form5.Text1 "4\r"
expect focus "Form5.Text2"
type Form5.Text2 "2026"

# All customers: 1950 paid in April and 2001 of April with payments take
# the long form; 2010 and 2020 the short one, 2020 (May) collected as past
# due; 2005 paid in full in April adds nothing to the amount due; 1700
# prints nothing; customers 3 and 5 (empty files) get no block.
mousedown Form5.AllCustomers
expect job

                          PRINTER A/R LEDGER FOR  05-18-2026
-----------------------------------------------------------------------------------

         HARBOR SUPPLY                           CUSTOMER #  1
         12 DOCK ST
         PORTVILLE


                                        ORIG. AMT      PAYMENTS         CUR. BAL

  03-05-2026       INV# 1950            60.00          60.00              .00
  04-02-2026       INV# 2001            150.00         100.00             47.50
  04-25-2026       INV# 2010            80.50                             80.50
  05-03-2026       INV# 2020            30.00                             30.00
                                                                        ==========
                                                          AMOUNT DUE ===  158.00

===================================================================================

         MAPLE DINER                             CUSTOMER #  2
         8 ELM RD
         OAKTON


                                        ORIG. AMT      PAYMENTS         CUR. BAL

  01-15-2026       INV# 1900            200.00                            200.00
  12-20-2025       INV# 1880            35.00                             -15.00
  03-02-2025       INV# 1650            12.25                             12.25
                                                                        ==========
                                                          AMOUNT DUE ===  197.25

===================================================================================

         HILLTOP FARM                            CUSTOMER #  4
         RR 2
         GLENDALE


                                        ORIG. AMT      PAYMENTS         CUR. BAL

  04-08-2026       INV# 2005            75.00          75.00              .00
                                                                        ==========
                                                          AMOUNT DUE ===  .00

===================================================================================

          (MONTHLY STATEMENT TOTALS)

         PAYMENTS FOR CURRENT MON: 235.00

              CURRENT MONTH SALES: 305.50

                 TOTAL AMOUNT DUE: 355.25

-----------------------------------------------------------------------------------

                               (PAST DUE REPORT)

    CUST. NAME               INV#         DATE      AMOUNT DUE       PHONE #

    HARBOR SUPPLY             2020     05-03-2026    30.00         555-0101
    MAPLE DINER               1900     01-15-2026    200.00        555-0202
    MAPLE DINER               1880     12-20-2025    -15.00        555-0202
    MAPLE DINER               1650     03-02-2025    12.25         555-0202


                                   PAST DUE TOTAL =  227.25
end
expect log
print PRINTER A/R LEDGER FOR  05-18-2026 (1 page)
end
expect messages
end
# The other five boxes are set, the one pressed is left as the press left it.
expect value Form5.ByCompany "-1"
expect value Form5.ScreenByCo "-1"

# Again: the same job, every total from 0.
click Form5.AllCustomers
expect jobs "2"
expect grep ":" job
         PAYMENTS FOR CURRENT MON: 235.00
              CURRENT MONTH SALES: 305.50
                 TOTAL AMOUNT DUE: 355.25
end
expect grep "AMOUNT DUE ===" job
                                                          AMOUNT DUE ===  158.00
                                                          AMOUNT DUE ===  197.25
                                                          AMOUNT DUE ===  .00
end
expect tail 1 job "                                   PAST DUE TOTAL =  227.25"
# A month typed "04" is the same month.
click Form5.RefreshRibbon
expect focus "Form5.Text1"
expect text Form5.Text2 ""
type Form5.Text1 "04\r2026"
mousedown Form5.AllCustomers
expect grep ":" job
         PAYMENTS FOR CURRENT MON: 235.00
              CURRENT MONTH SALES: 305.50
                 TOTAL AMOUNT DUE: 355.25
end

# By company 2: MAPLE DINER and HILLTOP FARM (QUAY BAKERY, of no company,
# never matches).
type Form5.Text4 "2"
mousedown Form5.ByCompany
expect job

               PRINTER A/R LEDGER FOR COMPANY # 2  AS OF 05-18-2026
-----------------------------------------------------------------------------------

         MAPLE DINER                             CUSTOMER #  2
         8 ELM RD
         OAKTON


                                        ORIG. AMT      PAYMENTS         CUR. BAL

  01-15-2026       INV# 1900            200.00                            200.00
  12-20-2025       INV# 1880            35.00                             -15.00
  03-02-2025       INV# 1650            12.25                             12.25
                                                                        ==========
                                                          AMOUNT DUE ===  197.25

===================================================================================

         HILLTOP FARM                            CUSTOMER #  4
         RR 2
         GLENDALE


                                        ORIG. AMT      PAYMENTS         CUR. BAL

  04-08-2026       INV# 2005            75.00          75.00              .00
                                                                        ==========
                                                          AMOUNT DUE ===  .00

===================================================================================

          (MONTHLY STATEMENT TOTALS)

         PAYMENTS FOR CURRENT MON: 75.00

              CURRENT MONTH SALES: 75.00

                 TOTAL AMOUNT DUE: 197.25

-----------------------------------------------------------------------------------

                               (PAST DUE REPORT)

    CUST. NAME               INV#         DATE      AMOUNT DUE       PHONE #

    MAPLE DINER               1900     01-15-2026    200.00        555-0202
    MAPLE DINER               1880     12-20-2025    -15.00        555-0202
    MAPLE DINER               1650     03-02-2025    12.25         555-0202


                                   PAST DUE TOTAL =  197.25
end

# By range 4 to 9: cut to the five customers of the file.
type Form5.Text7 "4\r"
expect focus "Form5.Text8"
type Form5.Text8 "9"
mousedown Form5.ByRange
expect job

                          PRINTER A/R LEDGER FOR  05-18-2026
-----------------------------------------------------------------------------------

         HILLTOP FARM                            CUSTOMER #  4
         RR 2
         GLENDALE


                                        ORIG. AMT      PAYMENTS         CUR. BAL

  04-08-2026       INV# 2005            75.00          75.00              .00
                                                                        ==========
                                                          AMOUNT DUE ===  .00

===================================================================================

          (MONTHLY STATEMENT TOTALS)

         PAYMENTS FOR CURRENT MON: 75.00

              CURRENT MONTH SALES: 75.00

                 TOTAL AMOUNT DUE: .00

-----------------------------------------------------------------------------------

                               (PAST DUE REPORT)

    CUST. NAME               INV#         DATE      AMOUNT DUE       PHONE #



                                   PAST DUE TOTAL =  .00
end
# A first number above the last: the title, the totals at .00, the
# past-due report without entries.
click Form5.RefreshRibbon
type Form5.Text1 "4\r2026"
type Form5.Text7 "5\r2"
mousedown Form5.ByRange
expect count grep "CUSTOMER #" job "0"
expect grep ".00" job
         PAYMENTS FOR CURRENT MON: .00
              CURRENT MONTH SALES: .00
                 TOTAL AMOUNT DUE: .00
                                   PAST DUE TOTAL =  .00
end
expect jobs "6"

# Refusals: no job, the focus where the message says.
click Form5.RefreshRibbon
type Form5.Text2 "2026"
mousedown Form5.AllCustomers
expect messages
Month and Year Query: Month and Year fields not complete
end
expect focus "Form5.Text1"
click Form5.RefreshRibbon
type Form5.Text1 "4"
type Form5.Text2 "x"
type Form5.Text7 "15"
mousedown Form5.ByRange
expect messages
Month and Year Query: Month and Year fields not complete
end
expect focus "Form5.Text1"
click Form5.RefreshRibbon
type Form5.Text1 "42026"
mousedown Form5.ByCompany
expect messages
Company Number Query: No Company Number Entered
end
expect focus "Form5.Text4"
expect value Form5.ByCompany "-1"
type Form5.Text7 "1"
mousedown Form5.ByRange
expect messages
Customer Range Query: No Customer Range Entered
end
expect focus "Form5.Text7"
expect jobs "6"
expect exists custhist/3.txt "no"

# A damaged open-item file ends the run with a message naming the file and
# prints nothing; the next run starts from cleared totals.
bytes actsrec/2.mon "01-15-2026\r\n1900\r\n 0 \r\n 0 \r\n 200 \r\n 200 \r\n          \r\n 0 \r\n                         \r\n12-20-2025\r\n1880\r\n 0 \r\n 0 \r\n"
mousedown Form5.AllCustomers
expect messages
File Status Query: actsrec/2.mon: entry 2 ends before its 9 values
end
expect jobs "6"
# A folder standing at the file is named the same way, never read as an
# empty file (which would print a total due without MAPLE DINER's 197.25).
remove actsrec/2.mon
mkdir actsrec/2.mon
mousedown Form5.AllCustomers
expect messages
File Status Query: actsrec/2.mon: cannot be read
end
expect jobs "6"
remove actsrec/2.mon
bytes actsrec/2.mon ""
mousedown Form5.AllCustomers
expect grep ":" job
         PAYMENTS FOR CURRENT MON: 235.00
              CURRENT MONTH SALES: 305.50
                 TOTAL AMOUNT DUE: 158.00
end
expect tail 1 job "                                   PAST DUE TOTAL =  30.00"

# Customer 1 alone with an April invoice of original amount 0 and a
# balance: a short line, counted once, never past due.
bytes Customer.dat "HARBOR SUPPLY            12 DOCK ST                                        PORTVILLE                555-0101                11                                                                            H\x00\x00\x00\x00                                                                                                                                                                                                                          "
bytes actsrec/1.mon "04-15-2026\r\n2015\r\n 0 \r\n 0 \r\n 10 \r\n 0 \r\n          \r\n 0 \r\n                         \r\n"
mousedown Form5.AllCustomers
expect job

                          PRINTER A/R LEDGER FOR  05-18-2026
-----------------------------------------------------------------------------------

         HARBOR SUPPLY                           CUSTOMER #  1
         12 DOCK ST
         PORTVILLE


                                        ORIG. AMT      PAYMENTS         CUR. BAL

  04-15-2026       INV# 2015            .00                               10.00
                                                                        ==========
                                                          AMOUNT DUE ===  10.00

===================================================================================

          (MONTHLY STATEMENT TOTALS)

         PAYMENTS FOR CURRENT MON: .00

              CURRENT MONTH SALES: .00

                 TOTAL AMOUNT DUE: 10.00

-----------------------------------------------------------------------------------

                               (PAST DUE REPORT)

    CUST. NAME               INV#         DATE      AMOUNT DUE       PHONE #



                                   PAST DUE TOTAL =  .00
end
# An item without balance of April 2025, paid in June 2025: no line, so no
# block for the customer.
bytes actsrec/1.mon "04-02-2025\r\n1720\r\n 0 \r\n 0 \r\n 0 \r\n 40 \r\n06-01-2025\r\n 40 \r\n                         \r\n"
mousedown Form5.AllCustomers
expect count grep "CUSTOMER #" job "0"
expect count grep "AMOUNT DUE ===" job "0"
expect grep ":" job
         PAYMENTS FOR CURRENT MON: .00
              CURRENT MONTH SALES: .00
                 TOTAL AMOUNT DUE: .00
end

# The menus and the hover sizes.
hover Form5.AllCustomers
expect font Form5.AllCustomers "10 bold"
leave Form5.AllCustomers
expect font Form5.AllCustomers "8 bold"
hover Form5.RefreshRibbon
expect font Form5.RefreshRibbon "12"
menu Form5 "&Help"
expect tail 1 log "help arledger-1012.htm in Corvex8Help"
menu Form5 "&Customer list"
expect tail 1 forms "Form85"
