# A click on an entry plays "COMPLETE.WAV" and opens its screen (or starts
# the payroll program); the gate stays open beside it. One entry of each
# group, the payroll entry, the help ball and the fax ball.
include ../fixtures/gate_at_start.fsi
start
advance 12000
print log
# Buy inventory: "PO WORKSHEET".
click Form99.SSRibbon1
print log
select Form99.List1 5
expect log
sound COMPLETE.WAV
end
expect forms
Form99
Form51
end
# Reports: "  Super Moonport Salesman Report".
click Form99.SSRibbon2
print log
select Form99.List1 26
expect log
sound COMPLETE.WAV
end
expect forms
Form99
Form51
Form39
end
# Accounting: "  Run tracker".
click Form99.SSRibbon3
print log
select Form99.List1 26
expect log
sound COMPLETE.WAV
end
expect forms
Form99
Form51
Form39
Form62
end
# Accounting: "  Run payroll" starts the payroll program in the data folder.
select Form99.List1 28
expect log
sound COMPLETE.WAV
start Kelvarin maximized without waiting in .
end
# Options: "INTEGRATION OF GENERAL LEDGER".
click Form99.SSRibbon4
print log
select Form99.List1 1
expect log
sound COMPLETE.WAV
end
expect forms
Form99
Form51
Form39
Form62
Form7
end
# Sell items: "  Recall invoices in invoicer" opens its screen once, although
# the Reports list (whose "  Recall invoices" it begins with) was used before.
click Form99.SSRibbon5
print log
select Form99.List1 2
expect log
sound COMPLETE.WAV
end
expect forms
Form99
Form51
Form39
Form62
Form7
Form28
end
# Sell items: the SKU report, spelt as this list spells it.
select Form99.List1 7
expect log
sound COMPLETE.WAV
end
expect forms
Form99
Form51
Form39
Form62
Form7
Form28
Form72
end
# Databases: "GENERAL LEDGER " (ending in a blank) opens the ledger.
click Form99.SSRibbon7
print log
select Form99.List1 3
expect log
sound COMPLETE.WAV
end
expect forms
Form99
Form51
Form39
Form62
Form7
Form28
Form72
Form78
end
# Processing: "G/L PROCESSING".
click Form99.SSRibbon8
print log
select Form99.List1 4
expect log
sound COMPLETE.WAV
end
expect forms
Form99
Form51
Form39
Form62
Form7
Form28
Form72
Form78
Form71
end
# An open screen chosen again only comes to the front.
click Form99.SSRibbon1
print log
select Form99.List1 5
expect log
sound COMPLETE.WAV
end
expect forms
Form99
Form39
Form62
Form7
Form28
Form72
Form78
Form71
Form51
end
# Fax Invoice: the fax screen, an empty list, twice.
click Form99.SSRibbon9
expect list Form99.List1
end
expect log
sound SBSNPWDG.WAV
end
close Form54
click Form99.SSRibbon9
expect list Form99.List1
end
expect forms
Form99
Form39
Form62
Form7
Form28
Form72
Form78
Form71
Form51
Form54
end
expect control Form99.SSRibbon9
Ribbon SSRibbon9 text="" caption="" value=0 visible=1 shown=1 enabled=1 locked=0 font=8.25 marquee=0 tab=0 lamp=0 picture=ball-green
end
# Help acts on a press of any mouse button: the help page from the current
# folder, an empty list, its ball lit.
click Form99.SSRibbon1
print log
mousedown Form99.SSRibbon6
expect log
help index.htm in .
sound SBSNPWDG.WAV
end
expect list Form99.List1
end
expect control Form99.SSRibbon6
Ribbon SSRibbon6 text="" caption="" value=0 visible=1 shown=1 enabled=1 locked=0 font=8.25 marquee=0 tab=0 lamp=0 picture=ball-green
end
expect control Form99.SSRibbon1
Ribbon SSRibbon1 text="" caption="" value=0 visible=1 shown=1 enabled=1 locked=0 font=8.25 marquee=0 tab=0 lamp=0 picture=ball-red
end
# A full click on Help opens the page once and leaves the ball up.
click Form99.SSRibbon6
expect log
help index.htm in .
sound SBSNPWDG.WAV
end
expect value Form99.SSRibbon6 "0"
expect folder "."
expect messages
end
