# A World quantity changed without Enter: the page taxes the changed row
# again at its rate before Done stores it, so the invoice bills what the
# stock, the counters and the history move by, and the sales tax is the
# line's. A hand-edited extension alone stands; a row whose rate list was
# emptied by a new load keeps the rate its extension shows.
include ../fixtures/process_folder.fsi
# B200, ten at 23 %: 42.00 and 9.66 of tax.
click Form8.EnterItems
type Form22.Text20 "b200\r"
type Form22.Text11 "10\r"
select Form22.List1 3
expect text Form22.Text13 "51.66"
# Changed to 20 without Enter, then Done.
key Form22.Text11 Ctrl+End
type Form22.Text11 "\b\b20"
focus Form22.Text16
click Form22.vaBtn2
expect text Form22.Text13 "103.32"
expect text Form22.Text62 "10"
expect text Form8.Text68 "84.00"
expect text Form8.Text5 "19.32"
expect text Form8.Text70 "103.32"
# The page loaded anew (its rate lists empty); changed to 30 without
# Enter, the line keeps the 23 % its extension shows.
unload Form22
click Form8.EnterItems
expect text Form22.Text11 "20"
expect count list Form22.List1 "0"
key Form22.Text11 Ctrl+End
type Form22.Text11 "\b\b30"
click Form22.vaBtn2
expect text Form22.Text13 "154.98"
expect text Form8.Text68 "126.00"
expect text Form8.Text5 "28.98"
expect text Form8.Text70 "154.98"
# An extension edited by hand, the quantity as entered: it stands, and its
# tax is what it holds over the net.
click Form8.EnterItems
key Form22.Text13 Ctrl+End
type Form22.Text13 "\b\b\b\b\b\b150.00"
click Form22.vaBtn2
expect text Form22.Text13 "150.00"
expect text Form8.Text5 "24.00"
expect text Form8.Text70 "150.00"
click Form8.PrintandProcess
expect messages
end
expect grep "BRASS HINGE" job
30       BRASS HINGE                   B200              BH-200           4.20       150.00
end
# Stock 34 less 30, sold 30; the open item and the tax posted are the
# invoice's.
expect bytes ItemI01.dat 70 6 "4     "
expect file actsrecI01/1.mon
10-14-2026
2041
 0 
 0 
 150 
 150 
          
 0 
                         
end
expect file GLTRANSI01.dat
GENJOUR
10-14-2026 
SALES INVOICE            
C
 401 
 126 
C
 402 
 0 
C
 213 
 24 
D
 110 
 150 
D
 511 
 0 
D
 101 
 0 
end
expect count grep "SalesCount(10)=[30] " records custhistI01/1.txt
1
end
