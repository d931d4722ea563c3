# Invoice 1050 processed on the invoice road is listed by the invoice
# transaction list with its total and printed; the zeroing empties the list
# and lights its lamp while the list screen, still open, keeps its row.
include ../fixtures/processed_1050.fsi
menu Form1 "&Reports" "Invoice transactions"
expect formcaption Form30 "Invoice Transactions"
expect list Form30.List1
01050      03-15-2024           ACME SUPPLY                        000050.00                                                                                    
end
expect text Form30.Text1 "000050.00"
hover Form30.cmdPrint
expect font Form30.cmdPrint "10 bold"
leave Form30.cmdPrint
expect font Form30.cmdPrint "10"
mousedown Form30.cmdPrint
expect job

                        LIST OF INVOICES AS OF 03-15-2024

 Invoice    Date                  Name                                 Total

 1050      03-15-2024            ACME SUPPLY                          50.00

                                                           TOTAL   =  50.00
end
expect log
print LIST OF INVOICES AS OF 03-15-2024 (1 page)
end
menu Form30 "&Help"
expect log
help listinvtrans-1058.htm in Corvex8Help
end

# The zeroing, from the menu: the first press finds the box unchecked (the
# list is emptied, the lamp stays dark), the second finds it checked.
menu Form1 "&Processing" "Zero invoice transaction file"
expect formcaption Form37 "Zero Invoice Transaction File"
click Form37.ZeroTrans
expect bytes INVOICE.DAT ""
expect control Form37.vaBtn2
Lamp vaBtn2 text="" caption="" value=0 visible=1 shown=1 enabled=1 locked=0 font=8.25 marquee=0 tab=0 lamp=0 picture=
end
click Form37.ZeroTrans
expect bytes INVOICE.DAT ""
expect control Form37.vaBtn2
Lamp vaBtn2 text="" caption="" value=0 visible=1 shown=1 enabled=1 locked=0 font=8.25 marquee=0 tab=0 lamp=1 picture=
end
expect messages
end
hover Form37.ZeroTrans
expect font Form37.ZeroTrans "12 bold"
leave Form37.ZeroTrans
expect font Form37.ZeroTrans "10 bold"
menu Form37 "&Help"
expect log
help zeroinvtranslist-1089.htm in Corvex8Help
end

# The list screen still shows its row; its printout reads the file anew:
# headings and a total of .00.
expect text Form30.Text1 "000050.00"
expect list Form30.List1
01050      03-15-2024           ACME SUPPLY                        000050.00                                                                                    
end
mousedown Form30.cmdPrint
expect job

                        LIST OF INVOICES AS OF 03-15-2024

 Invoice    Date                  Name                                 Total


                                                           TOTAL   =  .00
end
# Shown again, it lists nothing and totals 000000.00.
click Form30.ExitButton
click Form37.Command4
menu Form1 "&Reports" "Invoice transactions"
expect list Form30.List1
end
expect text Form30.Text1 "000000.00"
