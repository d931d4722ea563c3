# The pay walk at the format's last record: the only active employee stands
# at record 32767 (the 32766 records before it blank). Save writes the pay
# and the walk ends after that record: no employee is shown again, and a
# second Save writes nothing (the pay just saved stays, no zeros over it).
include ../fixtures/pay_run.fsi
remove Payroll.dat
record Payroll.dat 32767 Name "ZOE LAST" MaritalStatus "S" Active "Y" HourlyRate 10 OvertimeRate 15
menu Form1 "&Run Payroll" "Calculate payroll"
expect text Form53.Text1 "ZOE LAST           "
type Form53.Text2 "40\r0\r0\r0\r0"
click Form53.CalcPay
click Form53.SaveButton
expect messages
end
expect text Form53.Text1 ""
expect grep "CurrentHours=" record Payroll.dat 32767 "CurrentHours=[40]"
expect grep "CurrentRegularPay=" record Payroll.dat 32767 "CurrentRegularPay=[400]"
# The walk has ended: Save again writes nothing.
click Form53.SaveButton
expect text Form53.Text1 ""
expect grep "CurrentHours=" record Payroll.dat 32767 "CurrentHours=[40]"
expect grep "CurrentRegularPay=" record Payroll.dat 32767 "CurrentRegularPay=[400]"
expect count records Payroll.dat "32767"
# Left and opened again, the walk starts over at record 1 and finds her.
click Form53.Command4
menu Form1 "&Run Payroll" "Calculate payroll"
expect text Form53.Text1 "ZOE LAST           "
