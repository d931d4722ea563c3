# Pictures of the invoice transaction list, its zeroing and the fax of a
# past invoice, for review, under the Qt front-end (not a scenario: it
# checks little and writes docs/screens). Run from the repository root:
#   QT_QPA_PLATFORM=offscreen <build>/tools/formscript/formscript --qt invoicing/tests/screens_fax.fs
faxdevice 3
include fixtures/processed_1050.fsi
file INVOICE.DAT
 1048
03-12-2024
BAKER BROS
125.4
KL
 1049
03-14-2024
"SMITH, JOHN"
-10.25
JD
 1050
03-15-2024
ACME SUPPLY
50.00
JD
end
show Form30
screenshot Form30 docs/screens/form30_invoice_transactions.png
mousedown Form30.cmdPrint
render /tmp/invoice_transactions.pdf docs/screens/invoice_transactions_print.png
show Form37
click Form37.ZeroTrans
click Form37.ZeroTrans
expect bytes INVOICE.DAT ""
screenshot Form37 docs/screens/form37_zero_invoice_transactions.png
show Form54
type Form54.Text2 "1050"
mousedown Form54.SendFaxRibbon
expect caption Form54.Label1 "Fax sent"
screenshot Form54 docs/screens/form54_fax_sent.png
unload Form54
faxdevice none
show Form54
type Form54.Text2 "1050"
mousedown Form54.SendFaxRibbon
expect caption Form54.Label1 "No Fax Modem Found"
screenshot Form54 docs/screens/form54_no_fax_modem.png
