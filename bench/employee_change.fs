# The last employee picked on the Change page, its hourly rate changed and
# saved (the benchmark puts "Payroll.dat" back after each run).
today 12-17-2026
program payroll
start
show Form79
tab Form79.SSTab1 2
select Form79.List1 @EMPLOYEE_CHANGE_ROW@
expect text Form79.Text14 "@EMPLOYEE_CHANGE_NAME@"
key Form79.Text21 End Backspace Backspace Backspace Backspace Backspace Backspace Backspace Backspace Backspace
type Form79.Text21 "99.5"
click Form79.SaveOnChange
expect messages
end
expect bytes Payroll.dat @EMPLOYEE_CHANGE_RATE_AT@ 4 "\x00\x00\xc7\x42"
