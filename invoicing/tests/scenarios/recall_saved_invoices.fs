# The saved invoices: the list of "INVPRINT.DAT" with the total of the
# balances (the fifth value), its printout, the refusals of both actions,
# a Delete of a number with two entries, 77.4 matching nothing, an invoice
# saved from order entry listed, and Review in invoicer: order entry
# completing it, whose Print / Process takes its entry off the list.
include ../fixtures/process_folder.fsi
include ../fixtures/saved_invoice_1042.fsi
file INVPRINT.DAT
77
03-01-2024
BAKER BROS
10
88.5
640
03-02-2024
CORNER STORE
0
42.5
77
03-03-2024
BAKER BROS
0
88.5
end
start
print log
menu Form1 "&Sell items" "Saved invoices"
expect formcaption Form53 "Saved Invoices"
expect list Form53.List1
00077      03-01-2024           BAKER BROS                         000088.50                                                                                    
00640      03-02-2024           CORNER STORE                       000042.50                                                                                    
00077      03-03-2024           BAKER BROS                         000088.50                                                                                    
end
expect text Form53.Text1 "000219.50"

mousedown Form53.cmdPrint
expect log "print LIST OF SAVED INVOICES AS OF 03-15-2024 (1 page)"
expect job

                        LIST OF SAVED INVOICES AS OF 03-15-2024

 Invoice    Date                  Name                                 Total

 77        03-01-2024            BAKER BROS                           88.50
 640       03-02-2024            CORNER STORE                         42.50
 77        03-03-2024            BAKER BROS                           88.50

                                                           TOTAL   =  219.50
end

# The refusals: nothing read or written; Review keeps the screen, Delete
# loads it anew (the number box empty).
type Form53.Text2 "abc"
mousedown Form53.ReviewINV
expect messages
Invoice Number Query: No Invoice Number Entered
end
expect value Form53.ReviewINV "-1"
expect focus "Form53.Text2"
expect text Form53.Text2 "abc"
mousedown Form53.DeleteINV
expect messages
Invoice Number Query: No INVOICE Number Entered
end
expect text Form53.Text2 ""
expect value Form53.ReviewINV "0"
expect list Form53.List1
00077      03-01-2024           BAKER BROS                         000088.50                                                                                    
00640      03-02-2024           CORNER STORE                       000042.50                                                                                    
00077      03-03-2024           BAKER BROS                         000088.50                                                                                    
end

# A number on no entry (77.4 is not 77): the file is rewritten with the
# same entries in their order, numbers and amounts as numbers, names at 25.
type Form53.Text2 "77.4"
mousedown Form53.DeleteINV
expect messages
end
expect file INVPRINT.DAT
 77 
03-01-2024
BAKER BROS               
 10 
 88.5 
 640 
03-02-2024
CORNER STORE             
 0 
 42.5 
 77 
03-03-2024
BAKER BROS               
 0 
 88.5 
end

# Delete 77: both of its entries go, without a question; the screen is
# loaded anew.
type Form53.Text2 "77"
mousedown Form53.DeleteINV
expect messages
end
expect file INVPRINT.DAT
 640 
03-02-2024
CORNER STORE             
 0 
 42.5 
end
expect list Form53.List1
00640      03-02-2024           CORNER STORE                       000042.50                                                                                    
end
expect text Form53.Text1 "000042.50"
expect text Form53.Text2 ""

# Refresh: both boxes chosen, the number emptied and focused.
type Form53.Text2 "5"
hover Form53.DeleteINV
expect font Form53.DeleteINV "14 bold"
leave Form53.DeleteINV
click Form53.RefreshRibbon
expect value Form53.ReviewINV "-1"
expect value Form53.DeleteINV "-1"
expect text Form53.Text2 ""
expect focus "Form53.Text2"
menu Form53 "&Help"
expect log "help savedinvoices-1112.htm in Corvex8Help"
click Form53.ExitButton

# An invoice saved on order entry joins the list.
include ../fixtures/acme_header.fsi
include ../fixtures/widget_lines.fsi
set NewInvoiceFlag "Y"
set ItemsEnteredFlag "YES"
set CustomerKey "ACME SUPPLY"
show Form8
click Form8.SaveInvoice
expect messages
end
expect file INVSEQEN.DAT "1051"
menu Form1 "&Sell items" "Saved invoices"
expect list Form53.List1
00640      03-02-2024           CORNER STORE                       000042.50                                                                                    
01050      03-15-2024           ACME SUPPLY                        000100.00                                                                                    
end
expect text Form53.Text1 "000142.50"

# Review 1050: order entry completes it; Print / Process processes it and
# its entry leaves the list. The invoice sequence is not moved again.
type Form53.Text2 "01050"
mousedown Form53.ReviewINV
expect forms
Form1
Form8
end
expect text Form8.Text7 "1050"
expect text Form8.Text14 "ACME SUPPLY"
click Form8.PrintandProcess
expect messages
end
expect forms "Form1"
expect log "print *****  INVOICE  ***** (1 page)"
expect file INVPRINT.DAT
 640 
03-02-2024
CORNER STORE             
 0 
 42.5 
end
expect file INVSEQEN.DAT "1051"
expect bytes INVOICE.DAT 0 6 "1050\r\n"
menu Form1 "&Sell items" "Saved invoices"
expect list Form53.List1
00640      03-02-2024           CORNER STORE                       000042.50                                                                                    
end

# A deleted entry's saved file stays, so Review still opens it.
type Form53.Text2 "640"
mousedown Form53.DeleteINV
expect bytes INVPRINT.DAT ""
expect exists invoices/1042.inv "yes"
type Form53.Text2 "1042"
mousedown Form53.ReviewINV
expect text Form8.Text7 "1042"
click Form8.ExitButton
expect forms
Form1
Form53
end

# Without "INVPRINT.DAT": an empty list and total, a printout with its
# headings, and a Delete that writes nothing.
remove INVPRINT.DAT
unload Form53
show Form53
expect list Form53.List1
end
expect text Form53.Text1 "000000.00"
mousedown Form53.cmdPrint
expect job

                        LIST OF SAVED INVOICES AS OF 03-15-2024

 Invoice    Date                  Name                                 Total


                                                           TOTAL   =  .00
end
type Form53.Text2 "640"
mousedown Form53.DeleteINV
expect exists INVPRINT.DAT "no"
expect forms
Form1
Form53
end
