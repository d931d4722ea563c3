# Pictures of the payables screens (payments with a vendor's invoices
# listed, one paid and another chosen; monthly processing after a run)
# under the Qt front-end (not a scenario: it checks little and writes
# docs/screens). Run from the repository root:
#   QT_QPA_PLATFORM=offscreen <build>/tools/formscript/formscript --qt payables/tests/screens_payables.fs
include fixtures/vendor_folder.fsi
start bare
show Form9
type Form9.Text15 "n"
select Form9.List1 0
select Form9.List2 0
key Form9.Text4 Ctrl+End Backspace Backspace Backspace Backspace Backspace Backspace
type Form9.Text4 "100.10\r"
key Form9.Text5 Ctrl+End Backspace
type Form9.Text5 "3307\r\r"
expect messages
end
select Form9.List2 1
expect text Form9.Text8 "5133"
screenshot Form9 docs/screens/form9_ap_payments.png
close Form9

show Form59
type Form59.Text1 "4"
mousedown Form59.ProcAllMnths
expect messages
end
expect text Form59.Text2 "4"
screenshot Form59 docs/screens/form59_ap_monthly_processing.png
