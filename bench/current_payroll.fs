# "Current payroll": every employee's week moved into the history, the
# current pay zeroed and the payroll entry posted (the benchmark puts the
# files back after each run).
today 12-17-2026
program payroll
start
show Form55
click Form55.WeeklyProc
expect messages
end
expect lamp Form55.vaBtn2 "on &H8000"
expect count file GLTRANS.DAT "@JOURNAL_LINES_AFTER_PAYROLL@"
expect tail 1 head 3 tail 21 file GLTRANS.DAT "PAYROLL ENTRY            "
