# The payroll employee data printout: one line for every record between
# two rules (a stored number of five digits puts the rest of its record on
# the next line: the last line checked is the last record's last).
today 12-17-2026
program payroll
start
show Form62
click Form62.Command1
expect jobs "1"
expect count grep "-----" job "2"
expect head 1 tail 2 unpaged job "@EMPLOYEE_DATA_LAST@"
expect head 8 job


               PRINT-OUT OF EMPLOYEE DATA AS OF 12-17-2026


Number  Name                 Address           City                  SS #       Married  Active   Exemp.    Rate    OT.Rate
-----------------------------------------------------------------------------------------------------------------------------------------
@EMPLOYEE_DATA_FIRST@
end
