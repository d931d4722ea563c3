# The printed A/P ledger for June 2025 (fixture R): all vendors (twice, the
# second from cleared totals), by company, by a range past the last vendor;
# the refusals; a damaged open-item file ending a run. The ledger counts an
# item of the chosen month once (HAZEL FARMS's 35.00 is not past due as
# well), and each saved order prints its own deposit line (KESTREL
# PRINTING's order 66, whose item a payment dropped, too).
include ../fixtures/ap_reports_folder.fsi
start bare
show Form16
expect formcaption Form16 "A/P Ledger"
type Form16.Text1 "6\r"
expect focus "Form16.Text2"
type Form16.Text2 "2025"
hover Form16.AllVendors
expect font Form16.AllVendors "10 bold"
leave Form16.AllVendors
expect font Form16.AllVendors "8 bold"
mousedown Form16.AllVendors
expect job

                          PRINTER A/P LEDGER FOR  06-20-2025
-----------------------------------------------------------------------------------

         HARTWELL SUPPLY                         VENDOR #  1
         9 MILL LANE
         TOLEDO OH 43604


                                        ORIG. AMT      PAY & DEP.       CUR. BAL

06-03-2025    PO#  61      INV# 7001        200.00      80.00           120.00
06-03-2025    PO#  61      INV# 7001        200.00                      120.00
05-10-2025    PO#  55      INV# 6950        150.00      150.00          .00
04-20-2025    PO#  50      INV# 6900        65.00                       65.00
06-14-2025    PO#  63      INV# 0           210.00                      -30.00
06-14-2025    PO#  63                        (DEPOSIT)  30.00
                                                                        ==========
                                                     AMOUNT DUE ===     155.00

--------------------------------------------------------------------------------

         KESTREL PRINTING                        VENDOR #  3
         71 PRESS ST
         LIMA OH 45801


                                        ORIG. AMT      PAY & DEP.       CUR. BAL

06-09-2025    PO#  62      INV# 8102        45.00       44.99           .01
06-09-2025    PO#  62      INV# 8102        45.00                       .01
06-19-2025    PO#  66                        (DEPOSIT)  15.00
                                                                        ==========
                                                     AMOUNT DUE ===     .01

--------------------------------------------------------------------------------

         HAZEL FARMS                             VENDOR #  4
         3 ORCHARD WAY
         ADA OH 45810


                                        ORIG. AMT      PAY & DEP.       CUR. BAL

06-18-2025    PO#  64      INV# 9010        .00                         35.00
                                                                        ==========
                                                     AMOUNT DUE ===     35.00

--------------------------------------------------------------------------------

                (MONTHLY STATEMENT TOTALS)



         PAYMENTS FOR CURRENT MON: 274.99

          CURRENT MONTH PURCHASES: 245.00

                 TOTAL AMOUNT DUE: 190.01

--------------------------------------------------------------------------------

                               (PAST DUE REPORT)

    VEND NAME                INV#         DATE        AMOUNT DUE     PHONE #

    HARTWELL SUPPLY           6900     04-20-2025     65.00        419-555-0180


                                   PAST DUE TOTAL =   65.00
end
expect log
print PRINTER A/P LEDGER FOR  06-20-2025 (1 page)
end
expect messages
end
# The other five boxes are set, the one pressed is left as the press left it.
expect value Form16.ByCompany "-1"
expect value Form16.ScreenTotAP "-1"

# Again: the same job, every total from 0.
click Form16.AllVendors
expect jobs "2"
expect grep ":" job
         PAYMENTS FOR CURRENT MON: 274.99
          CURRENT MONTH PURCHASES: 245.00
                 TOTAL AMOUNT DUE: 190.01
end
expect grep "AMOUNT DUE ===" job
                                                     AMOUNT DUE ===     155.00
                                                     AMOUNT DUE ===     .01
                                                     AMOUNT DUE ===     35.00
end
expect tail 1 job "                                   PAST DUE TOTAL =   65.00"

# By company 2: KESTREL PRINTING alone.
type Form16.Text4 "2"
mousedown Form16.ByCompany
expect job

               PRINTER A/P LEDGER FOR COMPANY # 2  AS OF 06-20-2025
-----------------------------------------------------------------------------------

         KESTREL PRINTING                        VENDOR #  3
         71 PRESS ST
         LIMA OH 45801


                                        ORIG. AMT      PAY & DEP.       CUR. BAL

06-09-2025    PO#  62      INV# 8102        45.00       44.99           .01
06-09-2025    PO#  62      INV# 8102        45.00                       .01
06-19-2025    PO#  66                        (DEPOSIT)  15.00
                                                                        ==========
                                                     AMOUNT DUE ===     .01

--------------------------------------------------------------------------------

                (MONTHLY STATEMENT TOTALS)



         PAYMENTS FOR CURRENT MON: 44.99

          CURRENT MONTH PURCHASES: 45.00

                 TOTAL AMOUNT DUE: .01

--------------------------------------------------------------------------------

                               (PAST DUE REPORT)

    VEND NAME                INV#         DATE        AMOUNT DUE     PHONE #



                                   PAST DUE TOTAL =   .00
end

# By range 9 to 12, past the last vendor: the title, totals of 0 and an
# empty past-due report.
type Form16.Text7 "9\r"
expect focus "Form16.Text8"
type Form16.Text8 "12"
mousedown Form16.ByRange
expect job

                          PRINTER A/P LEDGER FOR  06-20-2025
-----------------------------------------------------------------------------------

                (MONTHLY STATEMENT TOTALS)



         PAYMENTS FOR CURRENT MON: .00

          CURRENT MONTH PURCHASES: .00

                 TOTAL AMOUNT DUE: .00

--------------------------------------------------------------------------------

                               (PAST DUE REPORT)

    VEND NAME                INV#         DATE        AMOUNT DUE     PHONE #



                                   PAST DUE TOTAL =   .00
end
# A range of 3 to 99999 (beyond 16 bits) is cut to the vendors of the file.
click Form16.RefreshRibbon
type Form16.Text1 "6\r2025"
type Form16.Text7 "3\r99999"
mousedown Form16.ByRange
expect grep "VENDOR # " job
         KESTREL PRINTING                        VENDOR #  3
         HAZEL FARMS                             VENDOR #  4
end
expect grep "TOTAL AMOUNT DUE" job "                 TOTAL AMOUNT DUE: 35.01"
# A year typed "09" is the year 9: no item is of the month, every balance
# is past due (and the deposit of saved order 63 is taken off the amount
# due all the same).
click Form16.RefreshRibbon
type Form16.Text1 "6\r09"
mousedown Form16.AllVendors
expect grep ":" job
         PAYMENTS FOR CURRENT MON: .00
          CURRENT MONTH PURCHASES: .00
                 TOTAL AMOUNT DUE: 190.01
end
expect tail 1 job "                                   PAST DUE TOTAL =   220.01"
expect jobs "6"

# Refusals: no job, the focus where each says, the boxes set.
click Form16.RefreshRibbon
mousedown Form16.AllVendors
expect messages
Month and Year Query: Month and Year fields not complete
end
expect focus "Form16.Text1"
expect value Form16.AllVendors "-1"
expect value Form16.PastDueRange "-1"
type Form16.Text2 "2025"
mousedown Form16.ByCompany
expect messages
Month and Year Query: Month and Year fields not complete
end
type Form16.Text1 "6"
mousedown Form16.ByCompany
expect messages
Company Number Query: No Company Number Entered
end
expect focus "Form16.Text4"
expect value Form16.ByCompany "-1"
type Form16.Text7 "1"
type Form16.Text8 "0"
mousedown Form16.ByRange
expect messages
Vendor Range Query: No Vendor Range Entered
end
expect focus "Form16.Text7"
type Form16.Text4 "x"
mousedown Form16.ByCompany
expect messages
Company Number Query: No Company Number Entered
end
expect jobs "6"

# HARTWELL's block is printed, then KESTREL PRINTING's file ends inside an
# item: the run ends with the message naming the file, and the job with
# what it printed.
bytes vendors/3.ven "06-09-2025\r\n 62 \r\n 0 \r\n 0 \r\n .01 \r\n 45 \r\n06-11-2025\r\n"
click Form16.RefreshRibbon
type Form16.Text1 "6\r2025"
mousedown Form16.AllVendors
expect messages
File Status Query: vendors/3.ven: entry 1 ends before its 16 values
end
expect jobs "7"
expect tail 4 job
                                                                        ==========
                                                     AMOUNT DUE ===     155.00

--------------------------------------------------------------------------------
end
expect tail 2 log
print PRINTER A/P LEDGER FOR  06-20-2025 (1 page)
error vendors/3.ven: entry 1 ends before its 16 values
end
# Restored, the next run prints the totals of the first.
include ../fixtures/ap_reports_folder.fsi
mousedown Form16.AllVendors
expect messages
end
expect grep ":" job
         PAYMENTS FOR CURRENT MON: 274.99
          CURRENT MONTH PURCHASES: 245.00
                 TOTAL AMOUNT DUE: 190.01
end
expect tail 1 job "                                   PAST DUE TOTAL =   65.00"

# HAZEL FARMS's file missing: passed over as an empty one. "POPRINT.DAT"
# missing: no deposit lines.
remove vendors/4.ven
remove POPRINT.DAT
mousedown Form16.AllVendors
expect messages
end
expect grep "VENDOR # " job
         HARTWELL SUPPLY                         VENDOR #  1
         KESTREL PRINTING                        VENDOR #  3
end
expect count grep "(DEPOSIT)" job "0"
expect grep "TOTAL AMOUNT DUE" job "                 TOTAL AMOUNT DUE: 155.01"

# From the keyboard: Tab from the year to the first box, Space presses it
# as the mouse does; each run's boxes follow it in the tab order.
include ../fixtures/ap_reports_folder.fsi
click Form16.RefreshRibbon
type Form16.Text1 "6\r2025"
key Form16.Text2 Tab
expect focus "Form16.AllVendors"
key Form16.AllVendors Space
expect messages
end
expect grep "TOTAL AMOUNT DUE" job "                 TOTAL AMOUNT DUE: 190.01"
expect tail 1 job "                                   PAST DUE TOTAL =   65.00"
key Form16.AllVendors Tab Tab
expect focus "Form16.Text7"
key Form16.Text7 Tab Tab Tab Tab Tab Tab Tab
expect focus "Form16.Text4"
