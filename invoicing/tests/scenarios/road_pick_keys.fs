# The customer pick's alpha box: a key that is no letter repeats the letter
# before it; before any letter there is none, so nothing is listed (not the
# customers whose alpha code is blank, here ABLE TOOLS).
include ../fixtures/road_folder.fsi
bytes Customer.dat "ACME SUPPLY              1 MAIN ST                SUITE 5                  DAYTON                   555-111-2222            11NET 30                   CALL AHEAD                                        NA\x00\x00\x00\x00UPS                    JDN                         OH45402                                                ACME WAREHOUSE           9 DOCK RD                                         DAYTON                   OH45403     OPEN                                                                                                555-111-2222                                                                                          A\x00\x00\x00\x00                                                                                                          OPEN                                                                                                            ABLE TOOLS               7 HILL RD                                         SPRINGFIELD              555-777-8888            11NET 30                                                                     N \x00\x00\x00\x00FEDEX                  KLN                         OH45402                                                ABLE TOOLS               7 HILL RD                                         SPRINGFIELD              OH45403     "
start
menu Form1 "&Sell items" "Select customer for invoice"
type Form20.Text25 "1"
expect list Form20.List1
end
# After "A", a digit lists the A customers again.
type Form20.Text25 "A"
type Form20.Text25 "1"
expect list Form20.List1
ACME SUPPLY                1 MAIN ST                  DAYTON                                                                      
ACME SUPPLY                1 MAIN ST                  DAYTON                                                                      
end
