# Pictures of the receivables screens (payments with a customer's invoices
# listed and one chosen, the payment log listed, its emptying with the lamp
# lit) and a rendered page of the printed payment log, under the Qt
# front-end (not a scenario: it checks little and writes docs/screens).
# Run from the repository root:
#   QT_QPA_PLATFORM=offscreen <build>/tools/formscript/formscript --qt receivables/tests/screens_receivables.fs
include fixtures/receivables_folder.fsi
start bare
show Form19
type Form19.Text15 "h"
select Form19.List1 0
select Form19.List2 1
type Form19.Text4 "100\r2.5\r"
key Form19.Text5 Home Delete
type Form19.Text5 "4417\r\r"
select Form19.List2 0
type Form19.Text4 "60\r0\r"
expect messages
end
screenshot Form19 docs/screens/form19_payments.png
type Form19.Text5 "\r\r"
close Form19
show Form18
click Form18.cmdScreen
screenshot Form18 docs/screens/form18_payment_data.png
click Form18.cmdPrint
render /tmp/payment_log_print.pdf docs/screens/payment_log_print.png
close Form18
show Form4
mousedown Form4.ZeroTrans
screenshot Form4 docs/screens/form4_delete_payment_data.png
