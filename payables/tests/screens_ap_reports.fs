# Pictures of the payables report screens (vendor balances with a screen
# listing, the A/P ledger with the four totals shown, a vendor's statement
# of due dates) and rendered pages of the balances printout, the A/P ledger
# and the due-date printout, under the Qt front-end (not a scenario: it
# checks little and writes docs/screens). Run from the repository root:
#   QT_QPA_PLATFORM=offscreen <build>/tools/formscript/formscript --qt payables/tests/screens_ap_reports.fs
include fixtures/ap_reports_folder.fsi
start bare
show Form44
click Form44.cmdScreen
expect text Form44.Text1 "000190.00"
screenshot Form44 docs/screens/form44_vendor_balances.png
click Form44.cmdPrint
render /tmp/vendor_balances_print.pdf docs/screens/vendor_balances_print.png
close Form44

show Form16
type Form16.Text1 "6\r2025"
type Form16.Text4 "1"
type Form16.Text7 "1\r4"
type Form16.Text13 "1\r4"
type Form16.Text11 "1"
mousedown Form16.ScreenTotAP
expect text Form16.Text5 "175.01"
mousedown Form16.AllVendors
render /tmp/ap_ledger_print.pdf docs/screens/ap_ledger_print.png
screenshot Form16 docs/screens/form16_ap_ledger.png
close Form16

show Form36
click Form36.PrintAllDueDates
render /tmp/ap_due_dates_print.pdf docs/screens/ap_due_dates_print.png
type Form36.Text15 "h"
select Form36.List2 0
expect text Form36.Text3 "185.00"
screenshot Form36 docs/screens/form36_ap_due_dates.png
