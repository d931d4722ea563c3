# The pay calculation: the first employee shown, a week typed and
# calculated, saved, and the next employee loaded (the benchmark puts
# "Payroll.dat" back after each run).
today 12-17-2026
program payroll
start
show Form53
expect text Form53.Text1 "@PAY_FIRST_NAME@"
type Form53.Text2 "40\r3.5\r10\r15\r5"
click Form53.CalcPay
expect count list Form53.List1 "15"
click Form53.SaveButton
expect messages
end
expect text Form53.Text1 "@PAY_NEXT_NAME@"
