# The payroll pay history change screen opened on every employee, the last
# record picked, its year-to-date net pay changed and saved, then picked
# again (the benchmark puts "Payroll.dat" back after each run).
today 12-17-2026
program payroll
start
show Form54
expect count list Form54.List1 "@EMPLOYEES@"
expect head 1 list Form54.List1 "@PAY_HISTORY_LIST_FIRST@"
expect tail 1 list Form54.List1 "@PAY_HISTORY_LIST_LAST@"
select Form54.List1 @PAY_HISTORY_ROW@
expect text Form54.Text33 "@PAY_HISTORY_NET_YEAR@"
key Form54.Text33 Ctrl+End Backspace Backspace Backspace Backspace Backspace Backspace Backspace Backspace Backspace Backspace Backspace Backspace
type Form54.Text33 "4321.5"
click Form54.SaveButton
expect messages
end
expect forms
Form1
end
show Form54
select Form54.List1 @PAY_HISTORY_ROW@
expect text Form54.Text33 "4321.50"
