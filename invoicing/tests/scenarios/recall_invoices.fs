# The recall screen: the invoice transactions with the total of their
# balances, the printed list line by line, Reprint invoice and Packing slip
# from the image of an invoice processed here (1050, balance 53.00), the
# number typed as "01050", "0123", "abc" and one without an image, Refresh,
# and Review in invoicer: order entry on the processed invoice, whose
# Print / Process reprints it and closes order entry and the recall screen.
include ../fixtures/process_folder.fsi
include ../fixtures/acme_header.fsi
file INVOICE.DAT
123
03-14-2024
BAKER BROS
45.5
KL
end
set NewInvoiceFlag "Y"
set CustomerKey "ACME SUPPLY"
start
print log
show Form8
click Form8.EnterItems
type Form22.Text20 "w100\r"
type Form22.Text11 "5\r"
click Form22.vaBtn2
click Form8.ApplySalesTax
click Form8.PrintandProcess
expect messages
end
expect log "print *****  INVOICE  ***** (1 page)"

menu Form1 "&Sell items" "Print functions" "Reprint invoice / Packing slip"
expect formcaption Form28 "Recall Invoices"
expect list Form28.List1
00123      03-14-2024           BAKER BROS                         000045.50                                                                                    
01050      03-15-2024           ACME SUPPLY                        000053.00                                                                                    
end
expect text Form28.Text1 "000098.50"
expect focus "Form28.Text2"

# The printed list: the number as read, the amounts without leading zeros.
hover Form28.cmdPrint
expect font Form28.cmdPrint "8.25 bold"
mousedown Form28.cmdPrint
expect log "print LIST OF INVOICES AS OF 03-15-2024 (1 page)"
expect job

                        LIST OF INVOICES AS OF 03-15-2024

 Invoice    Date                  Name                                 Total

 123       03-14-2024            BAKER BROS                           45.50
 1050      03-15-2024            ACME SUPPLY                          53.00

                                                           TOTAL   =  98.50
end
# Printed again, the total starts from zero.
mousedown Form28.cmdPrint
expect jobs "3"
expect log "print LIST OF INVOICES AS OF 03-15-2024 (1 page)"
expect job

                        LIST OF INVOICES AS OF 03-15-2024

 Invoice    Date                  Name                                 Total

 123       03-14-2024            BAKER BROS                           45.50
 1050      03-15-2024            ACME SUPPLY                          53.00

                                                           TOTAL   =  98.50
end

# Reprint from the image, typed with a leading zero: the title from column
# 30, the totals rows from 62 (their amounts now at 77), the received line
# as it stands; at 9 points.
type Form28.Text2 "01050"
mousedown Form28.ReprintINV
expect messages
end
expect log "print *****  INVOICE  ***** (1 page)"
expect job


                             *****  INVOICE  *****



BRIGHT TOOLS INC                                         DATE: 03-15-2024
12 MILL ROAD                                       INVOICE # :  1050
SPRINGFIELD IL 62701
555-0100                                              P.O. # :
==========================================================================================================
CUSTOMER:                         SHIP TO:                      DELIVERY: UPS
ACME SUPPLY                       ACME WAREHOUSE                SALESMAN: JD
1 MAIN ST                         9 DOCK RD
SUITE 5
DAYTON                            DAYTON
OH                                OH
45402                             45403
==========================================================================================================
TERMS: NET 30
==========================================================================================================
QUANT:    DESCRIPTION:                 PRODUCT:               SKU         COST:      EXTENSION:
------    -------------------------    ---------------   ---------------  ------     ----------
5        WIDGET                        W100              SKU-W100         10.00      50.00




























==========================================================================================================
PRODUCT WEIGHT= 7.5   POUNDS
==========================================================================================================

                                                             SUBTOTAL:      50.00
                                                             SALES TAX:     3.00
RECEIVED IN GOOD ORDER BY: ----------------------X                          TOTAL NET DUE: 53.00

end
expect folder "."

# The packing slip: 54 values of the image, the third replaced by the
# slip's title at column 20, the item lines cut at 71 characters (no
# prices), then the notes, a rule, the weight and a rule cut at 62.
mousedown Form28.PackingSlip
expect messages
end
expect log "print ** (1 page)"
expect job

**
                        *****  PACKING SLIP  *****


BRIGHT TOOLS INC                                         DATE: 03-15-2024
12 MILL ROAD                                       INVOICE # :  1050
SPRINGFIELD IL 62701
555-0100                                              P.O. # :
================================================================================================
CUSTOMER:                         SHIP TO:                      DELIVERY: UPS
ACME SUPPLY                       ACME WAREHOUSE                SALESMAN: JD
1 MAIN ST                         9 DOCK RD
SUITE 5
DAYTON                            DAYTON
OH                                OH
45402                             45403
================================================================================================
TERMS: NET 30
================================================================================================
QUANT:    DESCRIPTION:                 PRODUCT:               SKU
------    -------------------------    ---------------   --------------
5        WIDGET                        W100              SKU-W100




























==============================================================
PRODUCT WEIGHT= 7.5   POUNDS
==============================================================
end
expect folder "."

# Refusals: "abc" (no number) by each box, then a number without an image;
# no print job starts, the pressed box shows as chosen, the focus goes back
# to the number.
expect jobs "5"
type Form28.Text2 "\b\b\b\b\babc"
mousedown Form28.ReviewINV
mousedown Form28.ReprintINV
mousedown Form28.PackingSlip
expect messages
Invoice Number Query: No Invoice Number Entered
Invoice Number Query: No Invoice Number Entered
Invoice Number Query: No Invoice Number Entered
end
expect value Form28.ReviewINV "-1"
expect value Form28.PackingSlip "-1"
type Form28.Text2 "\b\b\b0123"
mousedown Form28.ReprintINV
mousedown Form28.PackingSlip
expect messages
Invoice Query: Invoice Not Found
Invoice Query: Invoice Not Found
end
expect jobs "5"
expect focus "Form28.Text2"
expect folder "."
expect forms
Form1
Form28
end

# Review of a number with no saved invoice: order entry refuses it and the
# recall screen comes back.
type Form28.Text2 "999"
mousedown Form28.ReviewINV
expect messages
Invoice Query: Invoice Not Found
end
expect forms
Form1
Form28
end
expect text Form28.Text2 ""

# Refresh on the screen loaded anew: the number emptied and focused,
# Reprint and Packing slip chosen, Review not touched.
type Form28.Text2 "12"
focus Form28.List1
click Form28.RefreshRibbon
expect text Form28.Text2 ""
expect focus "Form28.Text2"
expect value Form28.ReprintINV "-1"
expect value Form28.PackingSlip "-1"
expect value Form28.ReviewINV "0"

# Review in invoicer, " 1050" typed: order entry shows the processed
# invoice; its Print / Process reprints it and closes order entry and the
# recall screen, writing nothing but the hand-over files.
type Form28.Text2 " 1050"
hover Form28.ReviewINV
expect font Form28.ReviewINV "10 bold"
mousedown Form28.ReviewINV
expect forms
Form1
Form8
end
expect text Form8.Text7 "1050"
expect text Form8.Text14 "ACME SUPPLY"
expect text Form8.Text70 "53.00"
click Form8.PrintandProcess
expect messages
end
expect forms "Form1"
expect log "print *****  INVOICE  ***** (1 page)"
expect bytes importit.dat ""
expect bytes inptcust.dat ""
expect file INVSEQEN.DAT "1051"
expect file INVOICE.DAT
123
03-14-2024
BAKER BROS
45.5
KL
 1050
03-15-2024
ACME SUPPLY              
53.00
JD
end

menu Form1 "&Sell items" "Recall invoices in invoicer"
menu Form28 "&Help"
expect log "help recallinvoices-1051.htm in Corvex8Help"
click Form28.ExitButton
expect forms "Form1"

# Without "INVOICE.DAT": an empty list, a total of zero, a printout with
# its headings and a total of .00.
remove INVOICE.DAT
menu Form1 "&Sell items" "Recall invoices in invoicer"
expect list Form28.List1
end
expect text Form28.Text1 "000000.00"
mousedown Form28.cmdPrint
expect job

                        LIST OF INVOICES AS OF 03-15-2024

 Invoice    Date                  Name                                 Total


                                                           TOTAL   =  .00
end
expect exists INVOICE.DAT "no"
