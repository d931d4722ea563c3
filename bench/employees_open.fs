# The payroll program's Employees screen opened on every employee: both
# lists filled, one row a record.
today 12-17-2026
program payroll
start
show Form79
expect count list Form79.List1 "@EMPLOYEES@"
expect count list Form79.List2 "@EMPLOYEES@"
expect head 1 list Form79.List1 "@EMPLOYEE_LIST_FIRST@"
expect tail 1 list Form79.List2 "@EMPLOYEE_LIST_LAST@"
