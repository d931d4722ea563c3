# Pictures of the receivables report screens (the A/R ledger with the four
# totals shown, customer balances with a screen listing) and a rendered
# page of the printed A/R ledger, under the Qt front-end (not a scenario:
# it checks little and writes docs/screens).
# Run from the repository root:
#   QT_QPA_PLATFORM=offscreen <build>/tools/formscript/formscript --qt receivables/tests/screens_ar_reports.fs
include fixtures/ar_reports_folder.fsi
start bare
show Form5
type Form5.Text1 "4\r2026"
type Form5.Text4 "2"
type Form5.Text7 "1\r5"
type Form5.Text13 "1\r5"
mousedown Form5.ScreenTotAR
expect text Form5.Text5 "355.25"
mousedown Form5.AllCustomers
render /tmp/ar_ledger_print.pdf docs/screens/ar_ledger_print.png
screenshot Form5 docs/screens/form5_ar_ledger.png
close Form5
show Form43
click Form43.cmdScreen
expect text Form43.Text1 "355.25"
screenshot Form43 docs/screens/form43_customer_balances.png
