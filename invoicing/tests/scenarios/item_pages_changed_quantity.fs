# A quantity changed on an item page without Enter: the page extends the
# row again when it stores its rows, so the invoice bills what the stock
# and the history move by. A quantity that is not a number is refused
# there with a beep, its box focused, and nothing is stored.
include ../fixtures/process_folder.fsi
include ../fixtures/acme_header.fsi
set NewInvoiceFlag "Y"
set CustomerKey "ACME SUPPLY"
start
expect log
caps on
end
show Form8
click Form8.EnterItems
type Form22.Text20 "w100\r"
type Form22.Text11 "1\r"
expect text Form22.Text13 "10.00"
expect text Form22.Text62 "1.5"

# Changed to "x" without Enter: Done refuses and stores nothing.
key Form22.Text11 Ctrl+End
type Form22.Text11 "\bx"
click Form22.vaBtn2
expect log
beep
end
expect focus "Form22.Text11"
expect forms
Form1
Form8
Form22
end
expect exists importit.dat "no"

# Changed to 5 without Enter: Done extends the row again.
type Form22.Text11 "\b5"
click Form22.vaBtn2
expect log
end
expect text Form22.Text13 "50.00"
expect text Form22.Text62 "7.5"
expect text Form8.Text68 "50.00"
expect text Form8.Text70 "50.00"
click Form8.PrintandProcess
expect messages
end
expect grep "WIDGET" job
5        WIDGET                        W100              SKU-W100         10.00      50.00
end
# Billed 50.00, and the stock moved by 5.
expect bytes Item.dat 70 6 "45    "
expect file actsrec/1.mon
03-15-2024
1050
 0 
 0 
 50 
 50 
          
 0 
                         
end
