# A customer file cut 400 bytes into customer 2 (BAKER BROS, its ship-to
# city and zip missing): the customer is counted and listed, its missing
# bytes read as zeros, and named by the screen that reads the file; the
# next customer added is 3, written after it, and customer 2's 400 bytes
# stay as they are.
today 12-17-2026
include ../fixtures/past_first_run.fsi
record Customer.dat 1 Name "ACME TOOLS" AlphaCode "A" Address1 "1200 INDUSTRIAL PARKWAY" City "SPRINGFIELD" Phone "217-555-0100"
bytes Customer.dat 425 "BAKER BROS               9 ELM AVE                                         DECATUR                  217-555-0200            11                                                                            B\x00\x00\x00\x00                                                   IL62521                                                BAKER BROS               9 ELM AVE                                         DECATUR     "
start
show Form85
click Form85.ScreenNoAlphaSort
expect messages
File Status Query: Customer.dat: record 2 is cut short: 400 of its 425 bytes
end
expect list Form85.List1
ACME TOOLS                 217-555-0100  1200 INDUSTRIAL PARK SPRINGFIELD                  A      1                               
BAKER BROS                 217-555-0200  9 ELM AVE            DECATUR                      B      2                               
end
# Named once: the next list says nothing more.
click Form85.ScreenNoAlphaSort
expect messages
end
unload Form85

show Form75
expect text Form75.Text79 "3"
tab Form75.SSTab1 1
type Form75.Text1 "CEDAR FARM"
type Form75.Text14 "c"
type Form75.Text9 "1"
click Form75.SaveButton1
expect messages
end
expect bytes Customer.dat 850 25 "CEDAR FARM               "
expect bytes Customer.dat 425 400 "BAKER BROS               9 ELM AVE                                         DECATUR                  217-555-0200            11                                                                            B\x00\x00\x00\x00                                                   IL62521                                                BAKER BROS               9 ELM AVE                                         DECATUR     "
expect bytes Customer.dat 825 25 "\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00"
expect count records Customer.dat "3"
expect exists custhist/3.txt "yes"
