# The payroll employee list printed: every record, each row under its
# rule.
today 12-17-2026
program payroll
start
show Form51
click Form51.cmdPrint
expect jobs "1"
expect count grep "-----" job "@EMPLOYEE_LIST_RULES@"
expect head 7 job


                     PRINT-OUT OF EMPLOYEES AS OF 12-17-2026

          NAME           |         ADDRESS              |    CITY STATE ZIP            |EMP #
------------------------------------------------------------------------------------------------
@EMPLOYEE_PRINT_FIRST@
end
expect tail 2 unpaged job
@EMPLOYEE_PRINT_LAST@
------------------------------------------------------------------------------------------------
end
