# Invoice notes that begin with a double quote, then the recall screen's
# reprint: the image is printed line by line as written, the notes as
# typed and every line after them (the weight, the totals and TOTAL NET
# DUE at their columns).
include ../fixtures/process_folder.fsi
click Form8.EnterItems
type Form22.Text20 "d45\r"
type Form22.Text11 "2\r"
focus Form22.Text16
click Form22.vaBtn2
type Form8.Text18 "\"FRAGILE"
type Form8.Text8 "4\r"
click Form8.PrintandProcess
expect messages
end
expect grep "FRAGILE" file invimgsI01/2041.inv
                             "FRAGILE
end
show Form28
type Form28.Text2 "2041"
mousedown Form28.ReprintINV
expect messages
end
expect jobs "2"
expect tail 9 job
"FRAGILE
==========================================================================================================
PRODUCT WEIGHT= 3.    POUNDS
==========================================================================================================

                                                                            SUBTOTAL:      50.00
                                                                            SHIPPING:      4.00
RECEIVED IN GOOD ORDER BY: ----------------------X                          TOTAL NET DUE: 54.00

end
