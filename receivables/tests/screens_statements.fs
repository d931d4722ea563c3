# Pictures of the statement screens (a customer's statement, the printed
# statements' customer list, the correction with an item picked, the purge)
# and a rendered printed statement, under the Qt front-end (not a
# scenario: it checks little and writes docs/screens).
# Run from the repository root:
#   QT_QPA_PLATFORM=offscreen <build>/tools/formscript/formscript --qt receivables/tests/screens_statements.fs
include fixtures/statements_folder.fsi
start bare
show Form21
type Form21.Text15 "m"
select Form21.List2 0
screenshot Form21 docs/screens/form21_screen_statements.png
close Form21
show Form45
type Form45.Text7 "1\r2"
screenshot Form45 docs/screens/form45_print_statements.png
mousedown Form45.PrintByRange
render /tmp/statement.pdf docs/screens/statement_print.png
close Form45
show Form38
type Form38.Text15 "h"
select Form38.List1 0
select Form38.List2 2
screenshot Form38 docs/screens/form38_fix_entered_invoices.png
close Form38
show Form2
type Form2.Text1 "4"
mousedown Form2.ProcSingleMnth
screenshot Form2 docs/screens/form2_purge_paid_invoices.png
