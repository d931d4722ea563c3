# Customer Sorts on the screen: the nine selections over one customer file,
# the 3-D check boxes that choose by being left clear, the refusals, and
# lines appended to the list until Refresh empties it.
#
# Customer.dat, six records (level, city, state, zip, tax id, buy codes 1 2 3):
#   1 ACME TOOLS      A  1 SPRINGFIELD IL 62701       "ST-4411"     A B C
#   2 OPEN slot       O
#   3 BAKER BROS      B  2 SPRING      TX 77373       blank         A   C
#   4 CARLTON MILLS   ~  3 SPRING      TX 77373-1234  "     TX-88"  B B
#   5 OPENSHAW FARMS  O  1 TULSA       OK 74101       "OK-1"        A A A
#   6 DELTA DEPOT     D  9 SPRINGFIELD IL 62701       "IL-77"       a B C
# (~ a blank alpha code). OPENSHAW begins with OPEN, so only No Alpha lists it.
today 12-17-2026
include ../fixtures/past_first_run.fsi
include ../fixtures/sorts_customers.fsi
start
print  log
show Form15
expect value Form15.CustSortAlpha "1"
expect value Form15.CityCodeSort "1"
# Nothing chosen: record order, OPEN slots included.
menu Form15 "&Screen"
expect list Form15.List1
ACME TOOLS                 0001      1       217-555-0100    217-555-0101                                                         
OPEN                       0002                                                                                                   
BAKER BROS                 0003      2       281-555-0200    281-555-0201                                                         
CARLTON MILLS              0004      3       281-555-0300                                                                         
OPENSHAW FARMS             0005      1       918-555-0400    918-555-0401                                                         
DELTA DEPOT                0006      9       217-555-0600    217-555-0601                                                         
end
# Alpha Sort: the letter groups in the order of the letters file; no OPEN
# slots, no OPENSHAW, no blank alpha code.
click Form15.RefreshRibbon
expect list Form15.List1
end
click Form15.CustSortAlpha
expect value Form15.CustSortAlpha "0"
expect value Form15.CustNoSortAlpha "1"
expect focus "Form15.CustSortAlpha"
menu Form15 "&Screen"
expect list Form15.List1
ACME TOOLS                 0001      1       217-555-0100    217-555-0101                                                         
BAKER BROS                 0003      2       281-555-0200    281-555-0201                                                         
DELTA DEPOT                0006      9       217-555-0600    217-555-0601                                                         
end
print  log
# No Alpha: every record in record order.
click Form15.RefreshRibbon
click Form15.CustNoSortAlpha
menu Form15 "&Screen"
expect list Form15.List1
ACME TOOLS                 0001      1       217-555-0100    217-555-0101                                                         
OPEN                       0002                                                                                                   
BAKER BROS                 0003      2       281-555-0200    281-555-0201                                                         
CARLTON MILLS              0004      3       281-555-0300                                                                         
OPENSHAW FARMS             0005      1       918-555-0400    918-555-0401                                                         
DELTA DEPOT                0006      9       217-555-0600    217-555-0601                                                         
end
# Buy code block 1: the press ticks the other boxes and moves the focus to
# the block's box; an empty box is refused and nothing is listed.
click Form15.RefreshRibbon
click Form15.CustSortAlpha
click Form15.BuyCodeSort1
expect value Form15.CustSortAlpha "1"
expect value Form15.BuyCodeSort1 "0"
expect focus "Form15.Text61"
menu Form15 "&Screen"
expect messages "Buy Code Query: No Buy Code Entered"
expect list Form15.List1
end
expect focus "Form15.Text61"
type Form15.Text61 "A"
key Form15.Text61 Enter
expect text Form15.Text61 "A"
menu Form15 "&Screen"
expect list Form15.List1
                     Buy Code Sort for Block 1 =A                                                                                 
ACME TOOLS                 0001      1       217-555-0100    217-555-0101                                                         
----------------------------------------------------------------------------                                                      
BAKER BROS                 0003      2       281-555-0200    281-555-0201                                                         
----------------------------------------------------------------------------                                                      
end
expect log "beep"
# Block 2 (Enter in its box does nothing either) and block 3.
click Form15.RefreshRibbon
click Form15.BuyCodeSort2
type Form15.Text62 "B"
key Form15.Text62 Enter
menu Form15 "&Screen"
expect list Form15.List1
                     Buy Code Sort for Block 2 =B                                                                                 
ACME TOOLS                 0001      1       217-555-0100    217-555-0101                                                         
----------------------------------------------------------------------------                                                      
CARLTON MILLS              0004      3       281-555-0300                                                                         
----------------------------------------------------------------------------                                                      
DELTA DEPOT                0006      9       217-555-0600    217-555-0601                                                         
----------------------------------------------------------------------------                                                      
end
click Form15.RefreshRibbon
click Form15.BuyCodeSort3
type Form15.Text63 "C"
menu Form15 "&Screen"
expect list Form15.List1
                     Buy Code Sort for Block 3 =C                                                                                 
ACME TOOLS                 0001      1       217-555-0100    217-555-0101                                                         
----------------------------------------------------------------------------                                                      
BAKER BROS                 0003      2       281-555-0200    281-555-0201                                                         
----------------------------------------------------------------------------                                                      
DELTA DEPOT                0006      9       217-555-0600    217-555-0601                                                         
----------------------------------------------------------------------------                                                      
end
expect log
beep
beep
end
# No Tax ID: a blank tax id and one whose first five characters are blanks.
click Form15.RefreshRibbon
click Form15.StateTaxIDSort
menu Form15 "&Screen"
expect list Form15.List1
BAKER BROS                 0003      2       281-555-0200    281-555-0201                                                         
CARLTON MILLS              0004      3       281-555-0300                                                                         
end
expect log "beep"
# Zip code: refused while the box is empty; 77373 does not match 77373-1234.
click Form15.RefreshRibbon
click Form15.ZipCodeSort
expect focus "Form15.Text1"
menu Form15 "&Screen"
expect messages "Input Field Query: No Entry in Input Field"
type Form15.Text1 "77373"
menu Form15 "&Screen"
expect list Form15.List1
BAKER BROS                 0003      2       281-555-0200    281-555-0201                                                         
end
# State: " tx" loses its blank and does not match TX; TEXAS is cut to TE,
# which matches nobody; TX lists the two Texas customers, and a second
# listing appends the same lines again.
click Form15.RefreshRibbon
click Form15.StateCodeSort
type Form15.Text1 " tx"
menu Form15 "&Screen"
key Form15.Text1 Backspace Backspace Backspace
type Form15.Text1 "TEXAS"
menu Form15 "&Screen"
expect list Form15.List1
end
click Form15.RefreshRibbon
click Form15.StateCodeSort
type Form15.Text1 "TX"
menu Form15 "&Screen"
menu Form15 "&Screen"
expect list Form15.List1
BAKER BROS                 0003      2       281-555-0200    281-555-0201                                                         
CARLTON MILLS              0004      3       281-555-0300                                                                         
BAKER BROS                 0003      2       281-555-0200    281-555-0201                                                         
CARLTON MILLS              0004      3       281-555-0300                                                                         
end
# City: the whole field is compared, so SPRING does not match SPRINGFIELD.
click Form15.RefreshRibbon
click Form15.CityCodeSort
type Form15.Text1 "   SPRING"
menu Form15 "&Screen"
expect list Form15.List1
BAKER BROS                 0003      2       281-555-0200    281-555-0201                                                         
CARLTON MILLS              0004      3       281-555-0300                                                                         
end
expect messages
end
# The space bar presses a box as the mouse does: the press ticks State
# again and moves the focus to the input box, so City alone is chosen and
# no city is "IL".
click Form15.RefreshRibbon
type Form15.Text1 "IL"
click Form15.StateCodeSort
focus Form15.CityCodeSort
key Form15.CityCodeSort Space
expect value Form15.StateCodeSort "1"
expect value Form15.CityCodeSort "0"
expect focus "Form15.Text1"
menu Form15 "&Screen"
expect list Form15.List1
end
# A second click on the chosen box ticks it again: nothing is chosen.
click Form15.RefreshRibbon
click Form15.CustSortAlpha
click Form15.CustSortAlpha
expect value Form15.CustSortAlpha "1"
menu Form15 "&Screen"
expect list Form15.List1
ACME TOOLS                 0001      1       217-555-0100    217-555-0101                                                         
OPEN                       0002                                                                                                   
BAKER BROS                 0003      2       281-555-0200    281-555-0201                                                         
CARLTON MILLS              0004      3       281-555-0300                                                                         
OPENSHAW FARMS             0005      1       918-555-0400    918-555-0401                                                         
DELTA DEPOT                0006      9       217-555-0600    217-555-0601                                                         
end
# Hover sizes.
hover Form15.BuyCodeSort2
expect font Form15.BuyCodeSort2 "12 bold"
leave Form15.BuyCodeSort2
expect font Form15.BuyCodeSort2 "8 bold"
hover Form15.ZipCodeSort
expect font Form15.ZipCodeSort "10 bold"
hover Form15.RefreshRibbon
expect font Form15.RefreshRibbon "12"
leave Form15.RefreshRibbon
expect font Form15.RefreshRibbon "10"
# The customer screen opens over the sorts; Exit closes the sorts.
menu Form15 "&Customer database"
expect forms
Form1
Form15
Form75
end
menu Form15 "&Help"
expect log "help customersorts-1028.htm in Corvex8Help"
expect folder "."
menu Form15 "&Exit"
expect forms
Form1
Form75
end
expect messages
end
# It opens again in its design state.
show Form15
expect value Form15.StateCodeSort "1"
expect text Form15.Text1 ""
expect list Form15.List1
end
