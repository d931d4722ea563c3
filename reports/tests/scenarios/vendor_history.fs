# The vendor purchase history: every vendor, skipping the free slot and the
# vendor whose amounts cancel out; then the range screen: vendors 3 to 9 of
# a file of four (5 to 9 not read), a clearing click, 0 to 2 (vendor 0 not
# read, vendor 1 skipped, vendor 2's January too wide for its room carrying
# each row on), and a last number of 32767 refused.
include ../fixtures/history_printouts.fsi
start
menu Form1 "&Reports" "Vendor sales and info" "Item purchase cost"
expect formcaption Form33 "Printer 24 Month Purchases"
expect font Form33.PrintAllVendors "8.25 bold"
hover Form33.PrintSelVendors
expect font Form33.PrintSelVendors "10 bold"
leave Form33.PrintSelVendors
expect font Form33.PrintSelVendors "8 bold"
mousedown Form33.PrintAllVendors
expect job

        PRINT-OUT OF 24 MONTH HISTORY IN BY VENDOR AS OF  03-10-2026

REC# | NAME      | JAN    |   FEB  |   MAR   |   APR   |   MAY   |   JUN   |   JUL   |   AUG   |   SEP   |   OCT   |   NOV  | DEC
-----------------------------------------------------------------------------------------------------------------------------------------
 2   |HARBOR FRE |250.00  |.00     |.00      |.00      |.00      |.00      | 1200.50 |.00      |.00      |.00      |.00     |.00
     | 2025      |300.00  |.00     |.00      |.00      |.00      |.00      |.00      |.00      |.00      |.00      |.00     |.00
-----------------------------------------------------------------------------------------------------------------------------------------
    VARIENCE =   |-50.00  |.00     |.00      |.00      |.00      |.00      |1200.50  |.00      |.00      |.00      |.00     |.00
=========================================================================================================================================
 3   |NORTHWIND  |.00     |.00     |.00      |.00      |.00      |.00      | .00     |.00      |.00      |.00      |.00     |.00
     | 2025      |.00     |.00     |.00      |.00      |.00      |.00      |.00      |.00      |.00      |.00      |45.25   |.00
-----------------------------------------------------------------------------------------------------------------------------------------
    VARIENCE =   |.00     |.00     |.00      |.00      |.00      |.00      |.00      |.00      |.00      |.00      |-45.25  |.00
=========================================================================================================================================
end
expect folder "."
menu Form33 "&Help"

# The range screen takes the place of this one.
mousedown Form33.PrintSelVendors
expect forms
Form1
Form35
end
expect formcaption Form35 "Printer 24 Month Vendor Purchases"
type Form35.Text1 "3\r"
expect focus Form35 "Form35.Text2"
type Form35.Text2 "9"
click Form35.Check1
expect jobs "2"
expect job

        PRINT-OUT OF 24 MONTH HISTORY IN VENDOR RANGE ORDER AS OF  03-10-2026

REC# | NAME        | JAN  |   FEB  |   MAR   |   APR   |   MAY   |   JUN   |   JUL   |   AUG   |   SEP   |   OCT   |   NOV  | DEC
-----------------------------------------------------------------------------------------------------------------------------------------
 3   |NORTHWIND    | .00  |  .00   |  .00    |  .00    | .00     | .00     |.00      |.00      |.00      | .00     |  .00   | .00
     | 2025        | .00  |  .00   |  .00    |  .00    | .00     | .00     |.00      |.00      |.00      | .00     |  45.25 | .00
-----------------------------------------------------------------------------------------------------------------------------------------
    VARIENCE =     | .00  |  .00   |  .00    |  .00    | .00     | .00     |.00      |.00      |.00      | .00     |  -45.25| .00
=========================================================================================================================================
end
expect text Form35.Text1 " "
expect text Form35.Text2 " "

# A clearing click prints nothing and blanks the boxes.
type Form35.Text1 "3"
click Form35.Check1
expect jobs "2"
expect text Form35.Text1 " "
type Form35.Text1 "0"
type Form35.Text2 "2"
click Form35.Check1
expect jobs "3"
expect job

        PRINT-OUT OF 24 MONTH HISTORY IN VENDOR RANGE ORDER AS OF  03-10-2026

REC# | NAME        | JAN  |   FEB  |   MAR   |   APR   |   MAY   |   JUN   |   JUL   |   AUG   |   SEP   |   OCT   |   NOV  | DEC
-----------------------------------------------------------------------------------------------------------------------------------------
 2   |HARBOR FRE   | 250.00
                          |  .00   |  .00    |  .00    | .00     | .00     |1200.50  |.00      |.00      | .00     |  .00   | .00
     | 2025        | 300.00
                          |  .00   |  .00    |  .00    | .00     | .00     |.00      |.00      |.00      | .00     |  .00   | .00
-----------------------------------------------------------------------------------------------------------------------------------------
    VARIENCE =     | -50.00
                          |  .00   |  .00    |  .00    | .00     | .00     |1200.50  |.00      |.00      | .00     |  .00   | .00
=========================================================================================================================================
end

click Form35.Check1
type Form35.Text1 "1"
type Form35.Text2 "32767"
click Form35.Check1
expect messages
Vendor Range Query: Range Out of Bounds
end
expect jobs "3"
expect text Form35.Text2 " "

menu Form35 "&Vendor list"
expect forms
Form1
Form35
Form11
end
unload Form11
menu Form35 "&Help"
expect log
caps on
print PRINT-OUT OF 24 MONTH HISTORY IN BY VENDOR AS OF  03-10-2026 (1 page)
help vendoritempurchcost-1083.htm in Corvex8Help
print PRINT-OUT OF 24 MONTH HISTORY IN VENDOR RANGE ORDER AS OF  03-10-2026 (1 page)
print PRINT-OUT OF 24 MONTH HISTORY IN VENDOR RANGE ORDER AS OF  03-10-2026 (1 page)
help vendpurbyrange-1097.htm in Corvex8Help
end
# Exit closes the range screen; the screen before it does not come back.
click Form35.Command4
expect forms
Form1
end
expect folder "."
# Space on a box with the focus presses it; Exit closes the screen.
menu Form1 "&Reports" "Vendor sales and info" "Item purchase cost"
key Form33.PrintAllVendors Space
expect jobs "4"
expect count grep "VARIENCE =" job "2"
click Form33.Command4
expect forms
Form1
end
