# A second pick on the customer pick while the open items of the first are
# still up: the open items are loaded again for the customer just picked,
# so what they show, the header written and the order entry their Exit
# opens are of one customer.
include ../fixtures/process_folder.fsi
file actsrec/1.mon
03-15-2024
1042
 0 
 0 
 100 
 250 
          
 150 
                         
end
file actsrec/2.mon
03-16-2024
2001
 0 
 0 
 75 
 75 
          
 0 
                         
end
start
menu Form1 "&Sell items" "Select customer for invoice"
type Form20.Text12 "1\r"
expect forms
Form1
Form20
Form46
end
expect text Form46.Text1 "ACME SUPPLY              "
expect list Form46.List2
01042  03-15-2024  000000    000000    0250.00   0100.00                                                                                                        
end

# The second pick, Form46 still open: it shows BAKER BROS now.
key Form20.Text12 Ctrl+End
type Form20.Text12 "\b2\r"
expect text Form46.Text1 "BAKER BROS               "
expect list Form46.List2
02001  03-16-2024  000000    000000    0075.00   0075.00                                                                                                        
end
expect head 1 file inptcust.dat "BAKER BROS               "

# Its Exit opens order entry on the customer it shows.
click Form46.ExitButton
expect forms
Form1
Form8
end
expect text Form8.Text14 "BAKER BROS               "
