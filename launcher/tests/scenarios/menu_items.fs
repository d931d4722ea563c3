# Menu items that start programs and help pages, a screen opened once by
# two choices, and the ledger integration display.
start
print log
menu Form1 "&Accounting" "&Payroll"
expect log "start Kelvarin maximized without waiting in ."
menu Form1 "&Accounting" "&Payroll"
expect log "start Kelvarin maximized without waiting in ."
menu Form1 "&Help" "Main program"
expect log "help index.htm in ."
menu Form1 "&Help" "About / Email Support / Donate"
expect log "help Corvex8Support.htm in ."
menu Form1 "&Help" "Learn Bookkeeping ( eBook )"
expect log "help VendrixAccountingHelp.htm in ."
expect folder "."

# The recall screen, on two menus, opens once.
menu Form1 "&Buy inventory" "Search for open items"
expect formcaption Form49 "A/P Search for items on order"
menu Form1 "&Sell items" "Recall invoices in invoicer"
expect formcaption Form28 "Recall Invoices"
menu Form1 "&Reports" "Item sales and info" "Recall invoices in invoicer"
expect forms
Form1
Form49
Form28
end
close Form28
close Form49

# The ledger integration display: seventeen fixed accounts, no file (the
# start laid the built-in accounts down; without them it shows the same).
remove Gl.dat
menu Form1 "&System options" "General ledger integration"
expect text Text1 "101"
expect text Text4 "130"
expect text Text8 "213"
expect text Text10 "302"
expect text Text14 "410"
expect text Text15 "420"
expect text Text17 "511"
expect exists Gl.dat "no"
type Text1 "9"
click ExitButton
menu Form1 "&System options" "General ledger integration"
expect text Text1 "101"
menu Form7 "&Help"
expect log "help glintegration-1045.htm in Corvex8Help"
expect messages
end
