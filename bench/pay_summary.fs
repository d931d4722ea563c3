# The current pay summary and the year-to-date report, printed.
today 12-17-2026
program payroll
start
show Form59
click Form59.CurPaySumm
expect count grep "WEEKLY PAYROLL                         REPORT DATED  12-17-2026" job "1"
expect count grep "WEEKLY TOTALS" job "1"
click Form59.YearlyTotals
expect count grep "YEARLY PAYROLL                         REPORT DATED  12-17-2026" job "1"
expect count grep "YEARLY TOTALS" job "1"
