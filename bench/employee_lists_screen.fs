# The payroll employee list on the screen: every record, one row each, by
# record number.
today 12-17-2026
program payroll
start
show Form51
click Form51.cmdScreen
expect count list Form51.List1 "@EMPLOYEES@"
expect head 1 list Form51.List1 "@EMPLOYEE_SCREEN_FIRST@"
expect tail 1 list Form51.List1 "@EMPLOYEE_SCREEN_LAST@"
