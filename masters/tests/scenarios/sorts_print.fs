# Customer Sorts on the printer: the nine printed reports over the same
# customer file as the screen scenario, each one print job; the printer's
# own order of choices and its fallback to the alpha report; the refusals,
# which print nothing.
#
# Customer.dat, six records (level, city, state, zip, tax id, buy codes 1 2 3):
#   1 ACME TOOLS      A  1 SPRINGFIELD IL 62701       "ST-4411"     A B C
#   2 OPEN slot       O
#   3 BAKER BROS      B  2 SPRING      TX 77373       blank         A   C
#   4 CARLTON MILLS   ~  3 SPRING      TX 77373-1234  "     TX-88"  B B
#   5 OPENSHAW FARMS  O  1 TULSA       OK 74101       "OK-1"        A A A
#   6 DELTA DEPOT     D  9 SPRINGFIELD IL 62701       "IL-77"       a B C
# (~ a blank alpha code). Free slots, OPENSHAW with them, are never printed.
today 12-17-2026
include ../fixtures/past_first_run.fsi
include ../fixtures/sorts_customers.fsi
start
print  log
show Form15
# Nothing chosen: the printer gives the alpha report (the screen would list
# in record order).
menu Form15 "&Printer"
expect jobs "1"
expect job


                    PRINT-OUT OF CUSTOMERS AS OF 12-17-2026

CUST # |         CUSTOMER                   |LEV.|  PHONE #     |   FAX #
------------------------------------------------------------------------------------------------
 1     |ACME TOOLS                          |1   |217-555-0100  |217-555-0101
------------------------------------------------------------------------------------------------
 3     |BAKER BROS                          |2   |281-555-0200  |281-555-0201
------------------------------------------------------------------------------------------------
 6     |DELTA DEPOT                         |9   |217-555-0600  |217-555-0601
------------------------------------------------------------------------------------------------
end
# No Alpha: record order, free slots left out.
click Form15.CustNoSortAlpha
menu Form15 "&Printer"
expect job


                    PRINT-OUT OF CUSTOMERS AS OF 12-17-2026

CUST # |         CUSTOMER                   |LEV.|  PHONE #     |   FAX #
------------------------------------------------------------------------------------------------
 1     |ACME TOOLS                          |1   |217-555-0100  |217-555-0101
------------------------------------------------------------------------------------------------
 3     |BAKER BROS                          |2   |281-555-0200  |281-555-0201
------------------------------------------------------------------------------------------------
 4     |CARLTON MILLS                       |3   |281-555-0300  |
------------------------------------------------------------------------------------------------
 6     |DELTA DEPOT                         |9   |217-555-0600  |217-555-0601
------------------------------------------------------------------------------------------------
end
# Alpha Sort.
click Form15.CustSortAlpha
menu Form15 "&Printer"
expect job


                    PRINT-OUT OF CUSTOMERS AS OF 12-17-2026

CUST # |         CUSTOMER                   |LEV.|  PHONE #     |   FAX #
------------------------------------------------------------------------------------------------
 1     |ACME TOOLS                          |1   |217-555-0100  |217-555-0101
------------------------------------------------------------------------------------------------
 3     |BAKER BROS                          |2   |281-555-0200  |281-555-0201
------------------------------------------------------------------------------------------------
 6     |DELTA DEPOT                         |9   |217-555-0600  |217-555-0601
------------------------------------------------------------------------------------------------
end
# No Tax ID.
click Form15.StateTaxIDSort
menu Form15 "&Printer"
expect job


         PRINT-OUT OF CUSTOMERS WITHOUT TAX ID'S AS OF 12-17-2026

CUST # |         CUSTOMER                   |LEV.|  PHONE #     |   FAX #
------------------------------------------------------------------------------------------------
 3     |BAKER BROS                          |2   |281-555-0200  |281-555-0201
------------------------------------------------------------------------------------------------
 4     |CARLTON MILLS                       |3   |281-555-0300  |
------------------------------------------------------------------------------------------------
end
# Buy code blocks: refused while the box is empty, then the title repeats
# the box as typed.
click Form15.BuyCodeSort1
menu Form15 "&Printer"
expect messages "Buy Code Query: No Buy Code Entered"
expect jobs "4"
type Form15.Text61 "A"
menu Form15 "&Printer"
expect job
                     Buy Code Sort for Block 1 =A

CUST # |         CUSTOMER                   |LEV.|  PHONE #     |   FAX #
------------------------------------------------------------------------------------------------
 1     |ACME TOOLS                          |1   |217-555-0100  |217-555-0101
------------------------------------------------------------------------------------------------
 3     |BAKER BROS                          |2   |281-555-0200  |281-555-0201
------------------------------------------------------------------------------------------------
end
click Form15.BuyCodeSort2
type Form15.Text62 "B"
menu Form15 "&Printer"
expect job
                     Buy Code Sort for Block 2 =B

CUST # |         CUSTOMER                   |LEV.|  PHONE #     |   FAX #
------------------------------------------------------------------------------------------------
 1     |ACME TOOLS                          |1   |217-555-0100  |217-555-0101
------------------------------------------------------------------------------------------------
 4     |CARLTON MILLS                       |3   |281-555-0300  |
------------------------------------------------------------------------------------------------
 6     |DELTA DEPOT                         |9   |217-555-0600  |217-555-0601
------------------------------------------------------------------------------------------------
end
click Form15.BuyCodeSort3
type Form15.Text63 " "
menu Form15 "&Printer"
expect messages "Buy Code Query: No Buy Code Entered"
key Form15.Text63 Backspace
type Form15.Text63 "C"
menu Form15 "&Printer"
expect job
                     Buy Code Sort for Block 3 =C

CUST # |         CUSTOMER                   |LEV.|  PHONE #     |   FAX #
------------------------------------------------------------------------------------------------
 1     |ACME TOOLS                          |1   |217-555-0100  |217-555-0101
------------------------------------------------------------------------------------------------
 3     |BAKER BROS                          |2   |281-555-0200  |281-555-0201
------------------------------------------------------------------------------------------------
 6     |DELTA DEPOT                         |9   |217-555-0600  |217-555-0601
------------------------------------------------------------------------------------------------
end
# Zip code: refused while Text1 is empty; the zip stands against "AS OF ".
click Form15.ZipCodeSort
menu Form15 "&Printer"
expect messages "Input Field Query: No Entry in Input Field"
expect jobs "7"
type Form15.Text1 "77373"
menu Form15 "&Printer"
expect job
                    PRINT-OUT OF CUSTOMERS WITH ZIPCODE  77373     AS OF 12-17-2026

CUST # |         CUSTOMER                   |LEV.|  PHONE #     |   FAX #
------------------------------------------------------------------------------------------------
 3     |BAKER BROS                          |2   |281-555-0200  |281-555-0201
------------------------------------------------------------------------------------------------
end
# State: the typed text cut to two characters.
click Form15.StateCodeSort
key Form15.Text1 Backspace Backspace Backspace Backspace Backspace
type Form15.Text1 "  TEXAS"
menu Form15 "&Printer"
expect job
                    PRINT-OUT OF CUSTOMERS FOR STATE  TE   AS OF 12-17-2026

CUST # |         CUSTOMER                   |LEV.|  PHONE #     |   FAX #
------------------------------------------------------------------------------------------------
end
key Form15.Text1 Backspace Backspace Backspace Backspace Backspace Backspace Backspace
type Form15.Text1 "tx"
menu Form15 "&Printer"
expect job
                    PRINT-OUT OF CUSTOMERS FOR STATE  tx   AS OF 12-17-2026

CUST # |         CUSTOMER                   |LEV.|  PHONE #     |   FAX #
------------------------------------------------------------------------------------------------
end
# City: the whole 25 characters in the title.
click Form15.CityCodeSort
key Form15.Text1 Backspace Backspace
type Form15.Text1 "SPRING"
menu Form15 "&Printer"
expect job
     PRINT-OUT OF CUSTOMERS FOR CITY  SPRING                      AS OF 12-17-2026

CUST # |         CUSTOMER                   |LEV.|  PHONE #     |   FAX #
------------------------------------------------------------------------------------------------
 3     |BAKER BROS                          |2   |281-555-0200  |281-555-0201
------------------------------------------------------------------------------------------------
 4     |CARLTON MILLS                       |3   |281-555-0300  |
------------------------------------------------------------------------------------------------
end
expect jobs "11"
# The space bar presses No Alpha as the mouse does: the press ticks City,
# so both the screen and the printer take No Alpha.
focus Form15.CustNoSortAlpha
key Form15.CustNoSortAlpha Space
expect value Form15.CityCodeSort "1"
expect value Form15.CustNoSortAlpha "0"
menu Form15 "&Screen"
expect list Form15.List1
ACME TOOLS                 0001      1       217-555-0100    217-555-0101                                                         
OPEN                       0002                                                                                                   
BAKER BROS                 0003      2       281-555-0200    281-555-0201                                                         
CARLTON MILLS              0004      3       281-555-0300                                                                         
OPENSHAW FARMS             0005      1       918-555-0400    918-555-0401                                                         
DELTA DEPOT                0006      9       217-555-0600    217-555-0601                                                         
end
menu Form15 "&Printer"
expect job


                    PRINT-OUT OF CUSTOMERS AS OF 12-17-2026

CUST # |         CUSTOMER                   |LEV.|  PHONE #     |   FAX #
------------------------------------------------------------------------------------------------
 1     |ACME TOOLS                          |1   |217-555-0100  |217-555-0101
------------------------------------------------------------------------------------------------
 3     |BAKER BROS                          |2   |281-555-0200  |281-555-0201
------------------------------------------------------------------------------------------------
 4     |CARLTON MILLS                       |3   |281-555-0300  |
------------------------------------------------------------------------------------------------
 6     |DELTA DEPOT                         |9   |217-555-0600  |217-555-0601
------------------------------------------------------------------------------------------------
end
expect log
print PRINT-OUT OF CUSTOMERS AS OF 12-17-2026 (1 page)
print PRINT-OUT OF CUSTOMERS AS OF 12-17-2026 (1 page)
print PRINT-OUT OF CUSTOMERS AS OF 12-17-2026 (1 page)
print PRINT-OUT OF CUSTOMERS WITHOUT TAX ID'S AS OF 12-17-2026 (1 page)
print Buy Code Sort for Block 1 =A (1 page)
print Buy Code Sort for Block 2 =B (1 page)
print Buy Code Sort for Block 3 =C (1 page)
print PRINT-OUT OF CUSTOMERS WITH ZIPCODE  77373     AS OF 12-17-2026 (1 page)
print PRINT-OUT OF CUSTOMERS FOR STATE  TE   AS OF 12-17-2026 (1 page)
print PRINT-OUT OF CUSTOMERS FOR STATE  tx   AS OF 12-17-2026 (1 page)
print PRINT-OUT OF CUSTOMERS FOR CITY  SPRING                      AS OF 12-17-2026 (1 page)
print PRINT-OUT OF CUSTOMERS AS OF 12-17-2026 (1 page)
end
expect messages
end
# Without the letters file the alpha report says so and prints nothing.
remove SortAlphaDat.Dat
click Form15.RefreshRibbon
menu Form15 "&Printer"
expect messages "File Status Query: SortAlphaDat.Dat: file not found"
expect jobs "12"
click Form15.CustSortAlpha
menu Form15 "&Screen"
expect messages "File Status Query: SortAlphaDat.Dat: file not found"
expect list Form15.List1
end
