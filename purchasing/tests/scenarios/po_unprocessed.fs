# The list of unprocessed orders (F-RC, from the main menu): its rows and
# sums, both printouts, Review and Delete with their refusals, a missing
# list, and the list beside an order already on the entry screen.
include ../fixtures/po_receiving.fsi
start
menu Form1 "&Buy inventory" "Recall, process, unprocessed PO's"
expect formcaption Form25 "Unprocessed Purchase Orders"

# 1. One row an entry; the sums of the balances and deposits.
expect list Form25.List1
KESTREL MILLS              05-30-2025      00163.00      00025.00      288
NORTHWIND PARTS            06-02-2025      00060.50      00000.00      301
KITE SUPPLY                06-10-2025      00042.25      -00015.00      305
end
expect text Form25.Text1 "265.75"
expect text Form25.Text3 "10.00"

# 2. Print This List (the rule runs to the page's edge, which cuts it).
mousedown Form25.cmdPrint
expect job

                      Unprocessed PO's as of 06-18-2025

   Vendor                    DATE        PO Total           Deposits        PO#
------------------------------------------------------------------------------------------------
KESTREL MILLS             05-30-2025     163.00              25.00          288
NORTHWIND PARTS           06-02-2025     60.50               .00            301
KITE SUPPLY               06-10-2025     42.25               -15.00         305
------------------------------------------------------------------------------------------------
                                 PO TOT.=265.75    DEP. TOT.=10.00
end
# Printed twice, the same totals.
mousedown Form25.cmdPrint
expect tail 1 job "                                 PO TOT.=265.75    DEP. TOT.=10.00"

# 3. Print PO Deposits: the orders with a deposit, the short date.
mousedown Form25.PrintDeposits
expect job

            OUTSTANDING DEPOSITS ON PO'S AS OF 6/18/2025


 VENDOR:                   PO#:            DATE                      DEPOSIT

KESTREL MILLS               288         05-30-2025                   25.00
KITE SUPPLY                 305         06-10-2025                   -15.00

                                                             TOTAL = 10.00
end
expect text Form25.Text1 "265.75"

# 4. Review: no number, an order not saved, then 0288.
type Form25.Text2 "abc"
mousedown Form25.ReviewPO
expect messages
Purchase Order Number Query: No PO Number Entered
end
expect value Form25.ReviewPO "-1"
expect focus "Form25.Text2"
type Form25.Text2 "\b\b\b777"
mousedown Form25.ReviewPO
expect messages
Purchase Order Number Query: Purchase Order Not Found
end
expect forms
Form1
Form25
end
type Form25.Text2 "\b\b\b0288"
mousedown Form25.ReviewPO
expect forms
Form1
Form10
end
expect text Form10.Text7 "288"
mousedown Form10.ExitButton
expect forms
Form1
Form25
end

# 5. Delete: an order not listed (processed earlier) is refused and its
# file kept; 0301 leaves the list with its saved order, and nothing else
# changes.
type Form25.Text2 "250"
mousedown Form25.DeletePO
expect messages
Purchase Order Number Query: PO Not On Unprocessed List
end
expect value Form25.DeletePO "-1"
expect exists porders/250.po "yes"
expect count file POPRINT.DAT "15"
type Form25.Text2 "\b\b\b0301"
mousedown Form25.DeletePO
expect messages
end
expect file POPRINT.DAT
 288 
05-30-2025
KESTREL MILLS            
 25 
 163 
 305 
06-10-2025
KITE SUPPLY              
-15 
 42.25 
end
expect exists porders/301.po "no"
expect count file vendors/1.ven "32"
expect count file GLTRANS.DAT "21"
expect list Form25.List1
KESTREL MILLS              05-30-2025      00163.00      00025.00      288
KITE SUPPLY                06-10-2025      00042.25      -00015.00      305
end
expect text Form25.Text1 "205.25"
expect text Form25.Text3 "10.00"
expect text Form25.Text2 ""
# A list that cannot be rewritten: named, every file as it was.
type Form25.Text2 "305"
failwrite POPRINT.DAT
mousedown Form25.DeletePO
expect messages
File Status Query: POPRINT.DAT: cannot be written
end
expect exists porders/305.po "yes"
expect count file POPRINT.DAT "10"

# 6. No list at all: an empty list and sums, the printouts' headings.
remove POPRINT.DAT
unload Form25
show Form25
expect count list Form25.List1 "0"
expect text Form25.Text1 ""
expect text Form25.Text3 ""
mousedown Form25.cmdPrint
expect job

                      Unprocessed PO's as of 06-18-2025

   Vendor                    DATE        PO Total           Deposits        PO#
------------------------------------------------------------------------------------------------
end
mousedown Form25.PrintDeposits
expect job

            OUTSTANDING DEPOSITS ON PO'S AS OF 6/18/2025


 VENDOR:                   PO#:            DATE                      DEPOSIT


                                                             TOTAL = .00
end
type Form25.Text2 "288"
mousedown Form25.DeletePO
expect messages
Purchase Order Number Query: PO Not On Unprocessed List
end
expect exists porders/288.po "yes"

# 7. The entry screen open on a new order: Review brings it to the front
# as it is. With a review open, the list's Exit leaves the review flags
# alone: Print and save there still only prints.
unload Form25
set NewPoFlag "Y"
show Form10
expect text Form10.Text7 " 310"
show Form25
type Form25.Text2 "288"
mousedown Form25.ReviewPO
expect forms
Form1
Form25
Form10
end
expect text Form10.Text7 " 310"
mousedown Form10.ExitButton
mousedown Form25.ReviewPO
expect text Form10.Text7 "288"
menu Form1 "&Reports" "Vendor sales and info" "Print purchase order deposits"
click Form25.ExitButton
expect forms
Form1
Form10
end
mousedown Form10.PrintandSave
expect messages
end
expect grep "P.O. #" job "541-555-0100                                                  P.O. # : 288"
expect exists POPRINT.DAT "no"
expect file POSEQ.DAT " 310 "
expect forms
Form1
end

# The boxes grow under the mouse, the print buttons turn bold; Help.
show Form25
expect font Form25.ReviewPO "8 bold"
hover Form25.ReviewPO
expect font Form25.ReviewPO "10 bold"
leave Form25.ReviewPO
expect font Form25.DeletePO "8 bold"
hover Form25.DeletePO
expect font Form25.DeletePO "10 bold"
expect font Form25.PrintDeposits "8.25"
hover Form25.PrintDeposits
expect font Form25.PrintDeposits "8.25 bold"
leave Form25.PrintDeposits
expect font Form25.PrintDeposits "8.25"
menu Form25 "&Help"
expect tail 1 log "help unprocessedpos-1109.htm in Corvex8Help"
