# The way back to the menu: the run options are read as they stand at the
# click and rewritten with "N" as the third value, the laser sound plays, the
# menu comes up and the gate goes with the steps of its opening still due.
# Reopened, the gate plays its whole opening again.
include ../fixtures/gate_at_start.fsi
start
expect forms
Form99
end
advance 4000
expect control Form99.SSRibbon9
Ribbon SSRibbon9 text="" caption="" value=0 visible=1 shown=1 enabled=1 locked=0 font=8.25 marquee=0 tab=0 lamp=0 picture=ball-green
end
# Meanwhile the run options screen has changed values 1, 2 and 4.
bytes SYSRUN.DAT " 7 \r\nN\r\nY\r\nn\r\n"
print log
click Form99.RefreshRibbon
expect bytes SYSRUN.DAT " 7 \r\nN\r\nN\r\nn\r\n"
expect forms
Form1
end
expect log
sound LASER.WAV
caps on
end
advance 20000
expect log
end
expect forms
Form1
end
# Back to the gate from the menu: the opening starts again from the top.
mousedown Form1.SSRibbon9
expect bytes SYSRUN.DAT " 7 \r\nN\r\nY\r\nn\r\n"
expect forms
Form99
end
expect control Form99.SSRibbon9
Ribbon SSRibbon9 text="" caption="" value=0 visible=1 shown=1 enabled=1 locked=0 font=8.25 marquee=0 tab=0 lamp=0 picture=ball-red
end
expect visible Form99.Shape1(0) "no"
expect visible Form99.Shape1(4) "no"
expect visible Form99.SSRibbon16 "no"
# Reports used at 4.5 s stays green until the 8-second step turns it red;
# the opening ends with Help alone green, the Reports list still shown.
advance 4500
click Form99.SSRibbon2
expect control Form99.SSRibbon2
Ribbon SSRibbon2 text="" caption="" value=0 visible=1 shown=1 enabled=1 locked=0 font=8.25 marquee=0 tab=0 lamp=0 picture=ball-green
end
expect control Form99.SSRibbon9
Ribbon SSRibbon9 text="" caption="" value=0 visible=1 shown=1 enabled=1 locked=0 font=8.25 marquee=0 tab=0 lamp=0 picture=ball-red
end
advance 3000
expect control Form99.SSRibbon2
Ribbon SSRibbon2 text="" caption="" value=0 visible=1 shown=1 enabled=1 locked=0 font=8.25 marquee=0 tab=0 lamp=0 picture=ball-green
end
advance 500
expect control Form99.SSRibbon2
Ribbon SSRibbon2 text="" caption="" value=0 visible=1 shown=1 enabled=1 locked=0 font=8.25 marquee=0 tab=0 lamp=0 picture=ball-red
end
expect control Form99.SSRibbon5
Ribbon SSRibbon5 text="" caption="" value=0 visible=1 shown=1 enabled=1 locked=0 font=8.25 marquee=0 tab=0 lamp=0 picture=ball-green
end
expect visible Form99.Shape1(2) "yes"
expect visible Form99.SSRibbon16 "yes"
advance 1000
expect control Form99.SSRibbon1
Ribbon SSRibbon1 text="" caption="" value=0 visible=1 shown=1 enabled=1 locked=0 font=8.25 marquee=0 tab=0 lamp=0 picture=ball-red
end
expect control Form99.SSRibbon2
Ribbon SSRibbon2 text="" caption="" value=0 visible=1 shown=1 enabled=1 locked=0 font=8.25 marquee=0 tab=0 lamp=0 picture=ball-red
end
expect control Form99.SSRibbon3
Ribbon SSRibbon3 text="" caption="" value=0 visible=1 shown=1 enabled=1 locked=0 font=8.25 marquee=0 tab=0 lamp=0 picture=ball-red
end
expect control Form99.SSRibbon4
Ribbon SSRibbon4 text="" caption="" value=0 visible=1 shown=1 enabled=1 locked=0 font=8.25 marquee=0 tab=0 lamp=0 picture=ball-red
end
expect control Form99.SSRibbon5
Ribbon SSRibbon5 text="" caption="" value=0 visible=1 shown=1 enabled=1 locked=0 font=8.25 marquee=0 tab=0 lamp=0 picture=ball-red
end
expect control Form99.SSRibbon6
Ribbon SSRibbon6 text="" caption="" value=0 visible=1 shown=1 enabled=1 locked=0 font=8.25 marquee=0 tab=0 lamp=0 picture=ball-green
end
expect control Form99.SSRibbon7
Ribbon SSRibbon7 text="" caption="" value=0 visible=1 shown=1 enabled=1 locked=0 font=8.25 marquee=0 tab=0 lamp=0 picture=ball-red
end
expect control Form99.SSRibbon8
Ribbon SSRibbon8 text="" caption="" value=0 visible=1 shown=1 enabled=1 locked=0 font=8.25 marquee=0 tab=0 lamp=0 picture=ball-red
end
expect control Form99.SSRibbon9
Ribbon SSRibbon9 text="" caption="" value=0 visible=1 shown=1 enabled=1 locked=0 font=8.25 marquee=0 tab=0 lamp=0 picture=ball-red
end
expect selected Form99.List1 "-1"
expect list Form99.List1
ITEM SALES AND INFO
  Items list
  Item price list
  Item search/low stock
  Sales and inventory
  24 Month sales history
  Adjustments to inventory
  Item sales ranking
  Recall invoices
CUSTOMER SALES AND INFO
  Customer list
  Customer sorts
  Item and total sales money
  Monthly customer sales money
  Item sales count
  Ranking of items sold
  Print SKU's, SSP's, & Price excep.
  No buy report
VENDOR SALES AND INFO
  Vendor list
  Print PO deposits
  Item purchase cost
  Display/Print item cost excep.
INVOICE TRANSACTIONS
  Invoice transactions
SALESMAN REPORT
  Super Moonport Salesman Report
end
# Back to the menu and once more to the gate: Buy inventory used at 5.5 s
# stays green beside Help.
click Form99.RefreshRibbon
expect bytes SYSRUN.DAT " 7 \r\nN\r\nN\r\nn\r\n"
expect forms
Form1
end
mousedown Form1.SSRibbon9
advance 5500
click Form99.SSRibbon1
advance 6000
expect control Form99.SSRibbon1
Ribbon SSRibbon1 text="" caption="" value=0 visible=1 shown=1 enabled=1 locked=0 font=8.25 marquee=0 tab=0 lamp=0 picture=ball-green
end
expect control Form99.SSRibbon2
Ribbon SSRibbon2 text="" caption="" value=0 visible=1 shown=1 enabled=1 locked=0 font=8.25 marquee=0 tab=0 lamp=0 picture=ball-red
end
expect control Form99.SSRibbon3
Ribbon SSRibbon3 text="" caption="" value=0 visible=1 shown=1 enabled=1 locked=0 font=8.25 marquee=0 tab=0 lamp=0 picture=ball-red
end
expect control Form99.SSRibbon4
Ribbon SSRibbon4 text="" caption="" value=0 visible=1 shown=1 enabled=1 locked=0 font=8.25 marquee=0 tab=0 lamp=0 picture=ball-red
end
expect control Form99.SSRibbon5
Ribbon SSRibbon5 text="" caption="" value=0 visible=1 shown=1 enabled=1 locked=0 font=8.25 marquee=0 tab=0 lamp=0 picture=ball-red
end
expect control Form99.SSRibbon6
Ribbon SSRibbon6 text="" caption="" value=0 visible=1 shown=1 enabled=1 locked=0 font=8.25 marquee=0 tab=0 lamp=0 picture=ball-green
end
expect control Form99.SSRibbon7
Ribbon SSRibbon7 text="" caption="" value=0 visible=1 shown=1 enabled=1 locked=0 font=8.25 marquee=0 tab=0 lamp=0 picture=ball-red
end
expect control Form99.SSRibbon8
Ribbon SSRibbon8 text="" caption="" value=0 visible=1 shown=1 enabled=1 locked=0 font=8.25 marquee=0 tab=0 lamp=0 picture=ball-red
end
expect control Form99.SSRibbon9
Ribbon SSRibbon9 text="" caption="" value=0 visible=1 shown=1 enabled=1 locked=0 font=8.25 marquee=0 tab=0 lamp=0 picture=ball-red
end
expect list Form99.List1
VENDOR CASH PURCHASES
PURCHASE ORDERS
RECALL, PROCESS PO's
VENDOR COST EXCEPTIONS
SEARCH FOR OPEN ITEMS
PO WORKSHEET
end
# A run options file that is short or missing at the click: a message names
# the file, nothing is written and the gate stays.
bytes SYSRUN.DAT " 1 \r\nY\r\n"
click Form99.RefreshRibbon
expect messages
File Status Query: SYSRUN.DAT: input past end of file
end
expect bytes SYSRUN.DAT " 1 \r\nY\r\n"
expect forms
Form99
end
remove SYSRUN.DAT
click Form99.RefreshRibbon
expect messages
File Status Query: SYSRUN.DAT: file not found
end
expect exists SYSRUN.DAT "no"
expect forms
Form99
end
