# A/P monthly processing of November: every vendor's file read and written
# back without its paid items of the month (the benchmark puts the files
# back after each run).
today 12-17-2026
start
show Form59
type Form59.Text1 "@AP_MONTH@"
mousedown Form59.ProcAllMnths
expect messages
end
expect text Form59.Text2 "@VENDORS@"
expect bytes vendors/@AP_MONTHLY_VENDOR@.ven "@AP_MONTHLY_FILE@"
