# Each group ball fills the entry list with its rows, to the character
# (the Databases row "GENERAL LEDGER " ends in a blank), lights itself alone,
# plays its sound and springs back up. Used twice, it gives the same rows
# once. Headings open nothing and play nothing, whatever group was used
# before.
include ../fixtures/gate_at_start.fsi
start
advance 12000
print log
expect list Form99.List1
end
# Buy inventory
click Form99.SSRibbon1
expect list Form99.List1
VENDOR CASH PURCHASES
PURCHASE ORDERS
RECALL, PROCESS PO's
VENDOR COST EXCEPTIONS
SEARCH FOR OPEN ITEMS
PO WORKSHEET
end
expect log
sound SBSNPWDG.WAV
end
expect control Form99.SSRibbon1
Ribbon SSRibbon1 text="" caption="" value=0 visible=1 shown=1 enabled=1 locked=0 font=8.25 marquee=0 tab=0 lamp=0 picture=ball-green
end
expect control Form99.SSRibbon6
Ribbon SSRibbon6 text="" caption="" value=0 visible=1 shown=1 enabled=1 locked=0 font=8.25 marquee=0 tab=0 lamp=0 picture=ball-red
end
expect control Form99.SSRibbon9
Ribbon SSRibbon9 text="" caption="" value=0 visible=1 shown=1 enabled=1 locked=0 font=8.25 marquee=0 tab=0 lamp=0 picture=ball-red
end
# Reports
click Form99.SSRibbon2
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
expect log
sound SBSNPWDG.WAV
end
expect control Form99.SSRibbon2
Ribbon SSRibbon2 text="" caption="" value=0 visible=1 shown=1 enabled=1 locked=0 font=8.25 marquee=0 tab=0 lamp=0 picture=ball-green
end
expect control Form99.SSRibbon6
Ribbon SSRibbon6 text="" caption="" value=0 visible=1 shown=1 enabled=1 locked=0 font=8.25 marquee=0 tab=0 lamp=0 picture=ball-red
end
expect control Form99.SSRibbon9
Ribbon SSRibbon9 text="" caption="" value=0 visible=1 shown=1 enabled=1 locked=0 font=8.25 marquee=0 tab=0 lamp=0 picture=ball-red
end
# Accounting
click Form99.SSRibbon3
expect list Form99.List1
ACCOUNTS RECEIVABLE
  Payments
  A/R Screen statements
  Print statements
  Customer balances
  Fix entered invoices
  A/R Ledger
  Daily payment data
  Delete daily payment file
ACCOUNTS PAYABLE
  A/P Payments
  Screen statements/Due dates
  Vendor balances
  Print cost exceptions
  A/P Ledger
GENERAL LEDGER
  Cash disbursements
  Cash receipts
  General journal
  Chart of accounts
  Account display
  Income statement
  Balance sheet
  Monthly transaction journal
  Manually adjust GL balances
EXPENSE TRACKER
  Run tracker
MOONPORT PAYROLL
  Run payroll
end
expect log
sound SBSNPWDG.WAV
end
expect control Form99.SSRibbon3
Ribbon SSRibbon3 text="" caption="" value=0 visible=1 shown=1 enabled=1 locked=0 font=8.25 marquee=0 tab=0 lamp=0 picture=ball-green
end
expect control Form99.SSRibbon6
Ribbon SSRibbon6 text="" caption="" value=0 visible=1 shown=1 enabled=1 locked=0 font=8.25 marquee=0 tab=0 lamp=0 picture=ball-red
end
expect control Form99.SSRibbon9
Ribbon SSRibbon9 text="" caption="" value=0 visible=1 shown=1 enabled=1 locked=0 font=8.25 marquee=0 tab=0 lamp=0 picture=ball-red
end
# Options
click Form99.SSRibbon4
expect list Form99.List1
SYSTEM RUN
INTEGRATION OF GENERAL LEDGER
end
expect log
sound SBSNPWDG.WAV
end
expect control Form99.SSRibbon4
Ribbon SSRibbon4 text="" caption="" value=0 visible=1 shown=1 enabled=1 locked=0 font=8.25 marquee=0 tab=0 lamp=0 picture=ball-green
end
expect control Form99.SSRibbon6
Ribbon SSRibbon6 text="" caption="" value=0 visible=1 shown=1 enabled=1 locked=0 font=8.25 marquee=0 tab=0 lamp=0 picture=ball-red
end
expect control Form99.SSRibbon9
Ribbon SSRibbon9 text="" caption="" value=0 visible=1 shown=1 enabled=1 locked=0 font=8.25 marquee=0 tab=0 lamp=0 picture=ball-red
end
# Sell items
click Form99.SSRibbon5
expect list Form99.List1
SELL ITEMS
  Select customer for invoice
  Recall invoices in invoicer
  Saved invoices
  Enter SKU, SSP, & price excep.
PRINT FUNCTIONS
  Reprint invoice/packing slip
  Print SKU's, SSP's & price excep.
end
expect log
sound SBSNPWDG.WAV
end
expect control Form99.SSRibbon5
Ribbon SSRibbon5 text="" caption="" value=0 visible=1 shown=1 enabled=1 locked=0 font=8.25 marquee=0 tab=0 lamp=0 picture=ball-green
end
expect control Form99.SSRibbon6
Ribbon SSRibbon6 text="" caption="" value=0 visible=1 shown=1 enabled=1 locked=0 font=8.25 marquee=0 tab=0 lamp=0 picture=ball-red
end
expect control Form99.SSRibbon9
Ribbon SSRibbon9 text="" caption="" value=0 visible=1 shown=1 enabled=1 locked=0 font=8.25 marquee=0 tab=0 lamp=0 picture=ball-red
end
# Databases
click Form99.SSRibbon7
expect list Form99.List1
CUSTOMERS
ITEMS
VENDORS
GENERAL LEDGER 
STOCK BENCH
end
expect log
sound SBSNPWDG.WAV
end
expect control Form99.SSRibbon7
Ribbon SSRibbon7 text="" caption="" value=0 visible=1 shown=1 enabled=1 locked=0 font=8.25 marquee=0 tab=0 lamp=0 picture=ball-green
end
expect control Form99.SSRibbon6
Ribbon SSRibbon6 text="" caption="" value=0 visible=1 shown=1 enabled=1 locked=0 font=8.25 marquee=0 tab=0 lamp=0 picture=ball-red
end
expect control Form99.SSRibbon9
Ribbon SSRibbon9 text="" caption="" value=0 visible=1 shown=1 enabled=1 locked=0 font=8.25 marquee=0 tab=0 lamp=0 picture=ball-red
end
# Processing
click Form99.SSRibbon8
expect list Form99.List1
ZERO SALES HISTORY
PURGE A/R PAID INVOICES
ZERO INVOICE TRANSACTION FILE
A/P PROCESSING
G/L PROCESSING
end
expect log
sound SBSNPWDG.WAV
end
expect control Form99.SSRibbon8
Ribbon SSRibbon8 text="" caption="" value=0 visible=1 shown=1 enabled=1 locked=0 font=8.25 marquee=0 tab=0 lamp=0 picture=ball-green
end
expect control Form99.SSRibbon6
Ribbon SSRibbon6 text="" caption="" value=0 visible=1 shown=1 enabled=1 locked=0 font=8.25 marquee=0 tab=0 lamp=0 picture=ball-red
end
expect control Form99.SSRibbon9
Ribbon SSRibbon9 text="" caption="" value=0 visible=1 shown=1 enabled=1 locked=0 font=8.25 marquee=0 tab=0 lamp=0 picture=ball-red
end
# The same ball twice: the same rows, not doubled.
click Form99.SSRibbon8
expect list Form99.List1
ZERO SALES HISTORY
PURGE A/R PAID INVOICES
ZERO INVOICE TRANSACTION FILE
A/P PROCESSING
G/L PROCESSING
end
# Headings: nothing opens, nothing plays. Databases was used before the
# Accounting list, and its entry "GENERAL LEDGER" is not reached from the
# Accounting heading of that name.
click Form99.SSRibbon7
click Form99.SSRibbon2
print log
select Form99.List1 0
select Form99.List1 9
select Form99.List1 18
select Form99.List1 23
select Form99.List1 25
click Form99.SSRibbon3
print log
select Form99.List1 0
select Form99.List1 9
select Form99.List1 15
select Form99.List1 25
select Form99.List1 27
click Form99.SSRibbon5
print log
select Form99.List1 0
select Form99.List1 5
expect log
end
expect messages
end
expect forms
Form99
end
