# The pay checks of every employee with pay this week, one job.
today 12-17-2026
program payroll
start
show Form56
click Form56.PrintAllChecks
expect jobs "@CHECK_JOBS@"
# The date of each check, once a page.
expect count grep "12-17-2026" job "@CHECK_PAGES@"
