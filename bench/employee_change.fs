# The last employee picked on the Change page, its hourly rate changed and
# saved, then picked again (the benchmark puts "Payroll.dat" back after
# each run).
today 12-17-2026
program payroll
start
show Form79
tab Form79.SSTab1 2
select Form79.List1 @EMPLOYEE_CHANGE_ROW@
expect text Form79.Text14 "@EMPLOYEE_CHANGE_NAME@"
key Form79.Text21 Ctrl+End Backspace Backspace Backspace Backspace Backspace Backspace Backspace Backspace Backspace
type Form79.Text21 "99.5"
click Form79.SaveOnChange
expect messages
end
# Picked again, the record shows the rate saved.
select Form79.List1 @EMPLOYEE_CHANGE_ROW@
expect text Form79.Text21 "99.5"
