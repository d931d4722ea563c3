# One employee added on the Employees screen's Add page (the benchmark puts
# "Payroll.dat" back after each run).
today 12-17-2026
program payroll
start
show Form79
tab Form79.SSTab1 1
type Form79.Text1 "BENCH NEW EMPLOYEE\r1 BENCH ST\rAUSTIN TX 78701\r123-45-6789\rs\ry\r2\r1\r\r\r25\r37.5\r0\r0"
click Form79.SaveButton
expect messages
end
expect count list Form79.List1 "@EMPLOYEES_AFTER_ADD@"
expect tail 1 list Form79.List1 "BENCH NEW EMPLOYEE                                "
