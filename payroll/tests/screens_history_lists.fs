# Pictures of the payroll program's pay history change screen and employee
# lists for review, under the Qt front-end (not a scenario: it checks
# little and writes docs/screens). Run from the repository root with a Qt
# build:
#   QT_QPA_PLATFORM=offscreen <build>/tools/formscript/formscript --qt payroll/tests/screens_history_lists.fs
include fixtures/employees_made.fsi

# A history typed in and saved, then picked again.
menu Form1 "&Run Payroll" "Change employee pay history"
select Form54.List1 0
key Form54.Text3 Ctrl+End Backspace Backspace Backspace
type Form54.Text3 "2880"
key Form54.Text14 Ctrl+End Backspace Backspace Backspace
type Form54.Text14 "8640"
key Form54.Text25 Ctrl+End Backspace Backspace Backspace
type Form54.Text25 "17280"
key Form54.Text4 Ctrl+End Backspace Backspace Backspace
type Form54.Text4 "162"
key Form54.Text15 Ctrl+End Backspace Backspace Backspace
type Form54.Text15 "486"
key Form54.Text26 Ctrl+End Backspace Backspace Backspace
type Form54.Text26 "972"
key Form54.Text6 Ctrl+End Backspace Backspace Backspace
type Form54.Text6 "3042"
key Form54.Text17 Ctrl+End Backspace Backspace Backspace
type Form54.Text17 "9126"
key Form54.Text28 Ctrl+End Backspace Backspace Backspace
type Form54.Text28 "18252"
key Form54.Text7 Ctrl+End Backspace Backspace Backspace
type Form54.Text7 "188.60"
key Form54.Text18 Ctrl+End Backspace Backspace Backspace
type Form54.Text18 "565.81"
key Form54.Text29 Ctrl+End Backspace Backspace Backspace
type Form54.Text29 "1131.62"
key Form54.Text34 Ctrl+End Backspace Backspace Backspace
type Form54.Text34 "44.11"
key Form54.Text35 Ctrl+End Backspace Backspace Backspace
type Form54.Text35 "132.33"
key Form54.Text36 Ctrl+End Backspace Backspace Backspace
type Form54.Text36 "264.65"
key Form54.Text8 Ctrl+End Backspace Backspace Backspace
type Form54.Text8 "301.25"
key Form54.Text19 Ctrl+End Backspace Backspace Backspace
type Form54.Text19 "903.75"
key Form54.Text30 Ctrl+End Backspace Backspace Backspace
type Form54.Text30 "1807.50"
key Form54.Text13 Ctrl+End Backspace Backspace Backspace
type Form54.Text13 "50"
key Form54.Text23 Ctrl+End Backspace Backspace Backspace
type Form54.Text23 "150"
key Form54.Text24 Ctrl+End Backspace Backspace Backspace
type Form54.Text24 "300"
key Form54.Text11 Ctrl+End Backspace Backspace Backspace
type Form54.Text11 "2458.04"
key Form54.Text22 Ctrl+End Backspace Backspace Backspace
type Form54.Text22 "7374.11"
key Form54.Text33 Ctrl+End Backspace Backspace Backspace
type Form54.Text33 "14748.23"
click Form54.SaveButton
menu Form1 "&Run Payroll" "Change employee pay history"
select Form54.List1 0
screenshot Form54 docs/screens/payroll_form54_pay_history.png
close Form54

# The list on the screen, and on paper.
menu Form1 "&Reports" "Employee lists "
click Form51.cmdScreen
hover Form51.cmdPrint
screenshot Form51 docs/screens/payroll_form51_employee_lists.png
click Form51.cmdPrint
render /tmp/payroll_employee_list_print.pdf docs/screens/payroll_employee_list_print.png
close Form51

# The employee data printout.
menu Form1 "&Reports" "Print employee data"
screenshot Form62 docs/screens/payroll_form62_employee_data.png
click Form62.Command1
render /tmp/payroll_employee_data_print.pdf docs/screens/payroll_employee_data_print.png
