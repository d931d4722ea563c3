# Customer Lists: every customer in record order and in alpha order, on the
# screen and printed, with an OPEN slot among the records.
#
# Customer.dat, six records:
#   1 ACME TOOLS     A  its first address line is cut to 20 in the lists
#   2 BAKER BROS     B
#   3 OPEN slot      O  listed like any other record
#   4 ZENITH SUPPLY  Z
#   5 CARLTON MILLS     blank alpha code: on no pass of the alpha order
#   6 ABLE HARDWARE  A
today 12-17-2026
include ../fixtures/past_first_run.fsi
bytes Customer.dat "ACME TOOLS               1200 INDUSTRIAL PARKWAY W                         SPRINGFIELD              217-555-0100            11                                                                            A\x00\x00\x00\x00                                                   IL62701                                                ACME TOOLS               1200 INDUSTRIAL PARKWAY W                         SPRINGFIELD              IL62701     BAKER BROS               9 ELM AVE                                         DECATUR                  217-555-0200            11                                                                            B\x00\x00\x00\x00                                                   IL62521                                                BAKER BROS               9 ELM AVE                                         DECATUR                  IL62521     OPEN                                                                                                                                                                                                      O\x00\x00\x00\x00                                                                                                          OPEN                                                                                                            ZENITH SUPPLY            77 LAKE SHORE DR                                  CHICAGO                  312-555-0300            11                                                                            Z\x00\x00\x00\x00                                                   IL60601                                                ZENITH SUPPLY            77 LAKE SHORE DR                                  CHICAGO                  IL60601     CARLTON MILLS            5 RIVER RD                                        ALTON                    618-555-0400            11                                                                             \x00\x00\x00\x00                                                   IL62002                                                CARLTON MILLS            5 RIVER RD                                        ALTON                    IL62002     ABLE HARDWARE            300 MAIN ST                                       PEORIA                   309-555-0500            11                                                                            A\x00\x00\x00\x00                                                   IL61602                                                ABLE HARDWARE            300 MAIN ST                                       PEORIA                   IL61602     "
start
print  log
show Form85
expect list Form85.List1
end
# The list buttons: 8.25 points, 12 under the pointer, 10 after it leaves.
hover Form85.ScreenNoAlphaSort
expect font Form85.ScreenNoAlphaSort "12"
leave Form85.ScreenNoAlphaSort
expect font Form85.ScreenNoAlphaSort "10"
# Record order: name, phone, address (20), city, alpha at 92, number at 99; 130 characters a row.
click Form85.ScreenNoAlphaSort
expect list Form85.List1
ACME TOOLS                 217-555-0100  1200 INDUSTRIAL PARK SPRINGFIELD                  A      1                               
BAKER BROS                 217-555-0200  9 ELM AVE            DECATUR                      B      2                               
OPEN                                                                                       O      3                               
ZENITH SUPPLY              312-555-0300  77 LAKE SHORE DR     CHICAGO                      Z      4                               
CARLTON MILLS              618-555-0400  5 RIVER RD           ALTON                               5                               
ABLE HARDWARE              309-555-0500  300 MAIN ST          PEORIA                       A      6                               
end
# Alpha order empties the list first: the A group, B, the OPEN slot under O, Z.
click Form85.ScreenAlphaSort
expect list Form85.List1
ACME TOOLS                 217-555-0100  1200 INDUSTRIAL PARK SPRINGFIELD                  A      1                               
ABLE HARDWARE              309-555-0500  300 MAIN ST          PEORIA                       A      6                               
BAKER BROS                 217-555-0200  9 ELM AVE            DECATUR                      B      2                               
OPEN                                                                                       O      3                               
ZENITH SUPPLY              312-555-0300  77 LAKE SHORE DR     CHICAGO                      Z      4                               
end
click Form85.ScreenAlphaSort
expect list Form85.List1
ACME TOOLS                 217-555-0100  1200 INDUSTRIAL PARK SPRINGFIELD                  A      1                               
ABLE HARDWARE              309-555-0500  300 MAIN ST          PEORIA                       A      6                               
BAKER BROS                 217-555-0200  9 ELM AVE            DECATUR                      B      2                               
OPEN                                                                                       O      3                               
ZENITH SUPPLY              312-555-0300  77 LAKE SHORE DR     CHICAGO                      Z      4                               
end
# A row click does nothing.
select Form85.List1 2
expect list Form85.List1
ACME TOOLS                 217-555-0100  1200 INDUSTRIAL PARK SPRINGFIELD                  A      1                               
ABLE HARDWARE              309-555-0500  300 MAIN ST          PEORIA                       A      6                               
BAKER BROS                 217-555-0200  9 ELM AVE            DECATUR                      B      2                               
OPEN                                                                                       O      3                               
ZENITH SUPPLY              312-555-0300  77 LAKE SHORE DR     CHICAGO                      Z      4                               
end
# The printed lists: one job each, "courier new" 9 points; the rule of 181
# dashes is cut at the page edge (106 columns at 9 points); no totals.
click Form85.PrintNoAlphaSort
expect jobs "1"
expect job


                                  PRINT-OUT OF CUSTOMERS AS OF 12-17-2026

CUSTOMER                   PHONE         ADDRESS               CITY                      ALPHA  CUSTOMER#
----------------------------------------------------------------------------------------------------------
ACME TOOLS                 217-555-0100  1200 INDUSTRIAL PARK  SPRINGFIELD                 A      1
----------------------------------------------------------------------------------------------------------
BAKER BROS                 217-555-0200  9 ELM AVE             DECATUR                     B      2
----------------------------------------------------------------------------------------------------------
OPEN                                                                                       O      3
----------------------------------------------------------------------------------------------------------
ZENITH SUPPLY              312-555-0300  77 LAKE SHORE DR      CHICAGO                     Z      4
----------------------------------------------------------------------------------------------------------
CARLTON MILLS              618-555-0400  5 RIVER RD            ALTON                              5
----------------------------------------------------------------------------------------------------------
ABLE HARDWARE              309-555-0500  300 MAIN ST           PEORIA                      A      6
----------------------------------------------------------------------------------------------------------
end
click Form85.PrintAlphaSort
expect jobs "2"
expect job


                                  PRINT-OUT OF CUSTOMERS AS OF 12-17-2026

CUSTOMER                   PHONE         ADDRESS               CITY                      ALPHA  CUSTOMER#
----------------------------------------------------------------------------------------------------------
ACME TOOLS                 217-555-0100  1200 INDUSTRIAL PARK  SPRINGFIELD                 A      1
----------------------------------------------------------------------------------------------------------
ABLE HARDWARE              309-555-0500  300 MAIN ST           PEORIA                      A      6
----------------------------------------------------------------------------------------------------------
BAKER BROS                 217-555-0200  9 ELM AVE             DECATUR                     B      2
----------------------------------------------------------------------------------------------------------
OPEN                                                                                       O      3
----------------------------------------------------------------------------------------------------------
ZENITH SUPPLY              312-555-0300  77 LAKE SHORE DR      CHICAGO                     Z      4
----------------------------------------------------------------------------------------------------------
end
expect log
print PRINT-OUT OF CUSTOMERS AS OF 12-17-2026 (1 page)
print PRINT-OUT OF CUSTOMERS AS OF 12-17-2026 (1 page)
end
expect messages
end
# The printed lists leave the screen list as it was.
expect list Form85.List1
ACME TOOLS                 217-555-0100  1200 INDUSTRIAL PARK SPRINGFIELD                  A      1                               
ABLE HARDWARE              309-555-0500  300 MAIN ST          PEORIA                       A      6                               
BAKER BROS                 217-555-0200  9 ELM AVE            DECATUR                      B      2                               
OPEN                                                                                       O      3                               
ZENITH SUPPLY              312-555-0300  77 LAKE SHORE DR     CHICAGO                      Z      4                               
end
# Help goes to the help folder and back; the menu shows the customer screen
# and the list stays open under it.
menu Form85 "&Help"
expect log "help custquicklist-1108.htm in Corvex8Help"
expect folder "."
menu Form85 "&Customer data base"
expect forms
Form1
Form85
Form75
end
# Exit closes the list and shows nothing else.
show Form85
click Form85.ExitButton
expect forms
Form1
Form75
end
expect folder "."
