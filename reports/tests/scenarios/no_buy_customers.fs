# The customers who have not bought: the option boxes (chosen while not
# ticked), the checks in their order, the buy-code filter block by block,
# OPEN slots skipped ("Openshaw" examined), customers without a history
# listed and their empty file made, rows added until "&Refresh"; the
# printout with Month 1's leading blank dropped, the months cancelling each
# other listed; no filter when no code is typed.
include ../fixtures/no_buy.fsi
start
menu Form1 "&Reports" "Customer sales and info" "Customer no buy report"
expect formcaption Form48 "Report of Customers Who Have Not Bought In Selected Months"
expect value Form48.BuyCodeSort1 "-1"
expect value Form48.BuyCodeSort2 "-1"
expect value Form48.BuyCodeSort3 "-1"
expect value Form48.NoBuyCodes "-1"
type Form48.Text1 "MAR\r"
expect focus Form48 "Form48.Text2"
type Form48.Text2 "JANLAST"
click Form48.BuyCodeSort2
expect value Form48.BuyCodeSort2 "0"
expect value Form48.BuyCodeSort1 "-1"
expect focus Form48 "Form48.Text62"
menu Form48 "&Screen"
expect messages
Buy Code 2 Query: No Buy Code Entered
end
expect count list Form48.List1 "0"

type Form48.Text62 "B"
menu Form48 "&Screen"
expect messages
end
expect list Form48.List1
CEDAR CAFE                 0004      3       555-0104        555-0194                                                             
DOGWOOD INN                0005      1       555-0105                                                                             
Openshaw Mills             0006      4       555-0106        555-0196                                                             
end
expect bytes custhist/4.txt ""
expect bytes custhist/6.txt ""
expect exists custhist/3.txt "no"
menu Form48 "&Screen"
expect count list Form48.List1 "6"
expect tail 1 list Form48.List1 "Openshaw Mills             0006      4       555-0106        555-0196                                                             "

menu Form48 "&Refresh"
expect count list Form48.List1 "0"
expect text Form48.Text1 ""
expect text Form48.Text62 ""
expect value Form48.BuyCodeSort2 "-1"
expect focus Form48 "Form48.Text1"
type Form48.Text1 " MAR"
type Form48.Text2 "APR"
click Form48.BuyCodeSort2
type Form48.Text62 "B"
menu Form48 "&Printer"
expect jobs "1"
expect job


  PRINT-OUT OF NO BUY CUSTOMERS FOR MONTH1  MAR AND MONTH2 APR AS OF 03-10-2026
                         For Buy Codes   B
CUST # |         CUSTOMER                   |LEV.|  PHONE #     |   FAX #
------------------------------------------------------------------------------------------------
 4     |CEDAR CAFE                          |3   |555-0104      |555-0194
------------------------------------------------------------------------------------------------
 6     |Openshaw Mills                      |4   |555-0106      |555-0196
------------------------------------------------------------------------------------------------
 7     |ELM STREET DELI                     |2   |555-0107      |555-0197
------------------------------------------------------------------------------------------------
end

# Both months emptied: refused on paper too.
type Form48.Text1 "\b\b\b\b"
type Form48.Text2 "\b\b\b"
menu Form48 "&Printer"
expect messages
Months Chosen Query: Choose at least One Month
end
expect focus Form48 "Form48.Text1"
expect jobs "1"

# No option, no code: every customer examined.
menu Form48 "&Refresh"
type Form48.Text1 "MAR"
type Form48.Text2 "APR"
menu Form48 "&Screen"
expect list Form48.List1
BIRCH LTD                  0002      1       555-0102        555-0192                                                             
CEDAR CAFE                 0004      3       555-0104        555-0194                                                             
Openshaw Mills             0006      4       555-0106        555-0196                                                             
ELM STREET DELI            0007      2       555-0107        555-0197                                                             
end

# "No buy codes" empties the code boxes and heads the page "All Buy Codes".
type Form48.Text61 "A"
click Form48.NoBuyCodes
expect text Form48.Text61 ""
expect focus Form48 "Form48.Text1"
menu Form48 "&Printer"
expect grep "Buy Codes" job "                         All Buy Codes"
expect count grep "|" job "5"
# Pressed again, it is no longer chosen.
click Form48.NoBuyCodes
expect value Form48.NoBuyCodes "1"

hover Form48.BuyCodeSort1
expect font Form48.BuyCodeSort1 "12 bold"
leave Form48.BuyCodeSort1
expect font Form48.BuyCodeSort1 "8 bold"
menu Form48 "&Help"
expect tail 1 log "help custnobuyrpt-1098.htm in Corvex8Help"
menu Form48 "&Exit"
expect forms
Form1
end
