# The payroll program's start, its menu and its gate. "SYSRUN.DAT" is
# shared with the USA program: value 3 chooses the launcher of both, and a
# switch in either rewrites value 3 only.
today 05-22-2026
program payroll
file SYSRUN.DAT
 4 
n
YES
Y
end
start
# Caps Lock on, then value 3 "YES": the gate, in the data folder.
expect log
caps on
sound newemail.WAV
end
expect forms
Form99
end
expect formcaption Form99 "Kelvarin Main Gate"
expect folder "."
expect caption Form99.RefreshRibbon "Use Kelvarin Interface"
expect messages
end

# Tax tables, on a press of any button: the three entries padded to 30,
# once, however often the ball is pressed.
mousedown Form99.SSRibbon3
mousedown Form99.SSRibbon3
expect count list Form99.List1 "3"
expect head 1 list Form99.List1 "STATE ((FLAT PERCENT)) TABLES "
expect head 1 tail 2 list Form99.List1 "FEDERAL TABLES                "
expect tail 1 list Form99.List1 "STATE ((GRADUATED)) TABLES    "
expect log
sound SBSNPWDG.WAV
sound SBSNPWDG.WAV
end
# The ball pressed is lit and up again.
expect count grep "picture=ball-green" control Form99.SSRibbon3 "1"
expect value Form99.SSRibbon3 "0"
select Form99.List1 1
expect log "sound COMPLETE.WAV"
expect forms
Form99
Form60
end
expect formcaption Form60 "Change Federal Tax Tables"
unload Form60

# Run Payroll, Reports and Options act on a click only.
mousedown Form99.SSRibbon5
mousedown Form99.SSRibbon2
mousedown Form99.SSRibbon4
expect forms
Form99
end
expect count list Form99.List1 "3"
expect log
end
click Form99.SSRibbon5
expect formcaption Form53 "Calculate Current Payroll"
expect caption Form53.Label1 "  Payroll For:"
unload Form53
click Form99.SSRibbon2
expect count list Form99.List1 "3"
expect head 1 list Form99.List1 "PAYROLL SUMMARIES                       "
expect tail 1 list Form99.List1 "PRINT EMPLOYEE DATA                     "
select Form99.List1 0
expect formcaption Form59 "Payroll Reports"
unload Form59
select Form99.List1 1
expect formcaption Form51 "Employee Lists "
unload Form51
select Form99.List1 2
expect formcaption Form62 "Payroll Employee Data"
unload Form62
click Form99.SSRibbon4
expect formcaption Form34 "System Run Options"
unload Form34
expect log
beep
sound SBSNPWDG.WAV
sound SBSNPWDG.WAV
sound COMPLETE.WAV
sound COMPLETE.WAV
sound COMPLETE.WAV
sound SBSNPWDG.WAV
end
# The other entries of the tax-table group.
mousedown Form99.SSRibbon3
select Form99.List1 0
expect formcaption Form58 "Change State Tax Tables"
unload Form58
select Form99.List1 2
expect formcaption Form61 "Change State Tax Tables (Graduated charts)"
unload Form61
expect log
sound SBSNPWDG.WAV
sound COMPLETE.WAV
sound COMPLETE.WAV
end
# The balls that act on a press: each empties the list first.
mousedown Form99.SSRibbon1
expect count list Form99.List1 "0"
expect formcaption Form54 "Employee Pay History Change Screen"
unload Form54
mousedown Form99.SSRibbon7
expect formcaption Form79 "Employees"
unload Form79
mousedown Form99.SSRibbon8
expect formcaption Form55 "Payroll Processing"
unload Form55
mousedown Form99.SSRibbon9
expect formcaption Form56 "Print Payroll Checks"
unload Form56
expect log
sound SBSNPWDG.WAV
sound SBSNPWDG.WAV
sound SBSNPWDG.WAV
sound SBSNPWDG.WAV
end
# Help: the main page from the current folder.
mousedown Form99.SSRibbon6
expect log
help indexPay.htm in .
sound SBSNPWDG.WAV
end
expect forms
Form99
end

# The way back: value 3 "N", values 1, 2 and 4 as read; the menu loaded
# anew (Caps Lock on again).
click Form99.RefreshRibbon
expect file SYSRUN.DAT
 4 
n
N
Y
end
expect log
sound LASER.WAV
caps on
end
expect forms
Form1
end
expect formcaption Form1 "Kelvarin 2.0"
expect menus Form1
&Run Payroll
  Calculate payroll
  Print checks
  Change employee pay history
&Employee Database
&Reports
  Payroll summaries
  Employee lists 
  Print employee data
&Processing
&Tax Tables
  Change state tables (flat percent)
  Change federal tables
  Change state tables (graduated charts)
&System options
&Help
  &Main program
  About / Email Support / Donate
  Learn Bookkeeping ( eBook )
end

# Every menu item opens its screen or stand-in.
menu Form1 "&Run Payroll" "Calculate payroll"
expect formcaption Form53 "Calculate Current Payroll"
expect log "beep"
menu Form1 "&Run Payroll" "Print checks"
expect formcaption Form56 "Print Payroll Checks"
menu Form1 "&Run Payroll" "Change employee pay history"
expect formcaption Form54 "Employee Pay History Change Screen"
menu Form1 "&Employee Database"
expect formcaption Form79 "Employees"
menu Form1 "&Reports" "Payroll summaries"
expect formcaption Form59 "Payroll Reports"
menu Form1 "&Reports" "Employee lists "
expect formcaption Form51 "Employee Lists "
menu Form1 "&Reports" "Print employee data"
expect formcaption Form62 "Payroll Employee Data"
menu Form1 "&Processing"
expect formcaption Form55 "Payroll Processing"
menu Form1 "&Tax Tables" "Change state tables (flat percent)"
expect formcaption Form58 "Change State Tax Tables"
menu Form1 "&Tax Tables" "Change state tables (graduated charts)"
expect formcaption Form61 "Change State Tax Tables (Graduated charts)"
menu Form1 "&System options"
expect formcaption Form34 "System Run Options"
menu Form1 "&Tax Tables" "Change federal tables"
expect forms
Form1
Form53
Form56
Form54
Form79
Form59
Form51
Form62
Form55
Form58
Form61
Form34
Form60
end
# A screen's help page is opened from the payroll help folder, and the
# data folder is current again after it; the menu's help pages are opened
# from the current folder.
menu Form60 "&Help"
expect log "help ChangeFederalTables.htm in PayHelp"
expect folder "."
menu Form79 "&Help on Add"
menu Form79 "&Help on Change"
menu Form79 "&Help on Delete"
menu Form34 "&Help"
menu Form58 "&Help"
menu Form61 "&Help"
expect log
help AddEmployee.htm in PayHelp
help ChangeEmpData.htm in PayHelp
help DeleteEmployee.htm in PayHelp
help SystemRunOptions.htm in PayHelp
help ChangeStateTables.htm in PayHelp
help ChangeStateGradCharts.htm in PayHelp
end
menu Form1 "&Help" "&Main program"
menu Form1 "&Help" "About / Email Support / Donate"
menu Form1 "&Help" "Learn Bookkeeping ( eBook )"
expect log
help indexPay.htm in .
help KelvarinSupport.htm in .
help VendrixAccountingHelp.htm in .
end
expect folder "."
expect messages
end

# "Use Moonport Interface" grows under the pointer and, on a press,
# switches to the gate: value 3 "Y", the others as read.
expect font Form1.SSRibbon9 "9.75 bold"
hover Form1.SSRibbon9
expect font Form1.SSRibbon9 "12 bold"
leave Form1.SSRibbon9
expect font Form1.SSRibbon9 "10 bold"
mousedown Form1.SSRibbon9
expect file SYSRUN.DAT
 4 
n
Y
Y
end
expect log
sound LASER.WAV
sound newemail.WAV
end
expect visible Form99.List1 "yes"
expect count list Form99.List1 "0"
# The USA program started on the same folder comes up in its gate too ...
program usa
start
expect forms
Form99
end
expect formcaption Form99 "Moonport-USA-Main Gate"
# ... and its way back brings both back to their menus.
click Form99.RefreshRibbon
expect forms
Form1
end
expect bytes SYSRUN.DAT " 4 \r\nn\r\nN\r\nY\r\n"
program payroll
start
expect forms
Form1
end

# Only a capital Y chooses the gate ("YES" did above): a lower-case y starts
# the menu.
file SYSRUN.DAT
 4 
n
y
Y
end
start
expect forms
Form1
end

# Started in another folder (as the USA program may start it from an
# account folder), the program makes the data folder current at once: no
# file of its own is sought or made in that folder.
mkdir actsrec
start in actsrec
expect folder "."
menu Form1 "&Employee Database"
expect count list Form79.List1 "0"
expect exists actsrec/Payroll.dat "no"
expect exists Payroll.dat "no"
expect folder "."

# A missing "SYSRUN.DAT" starts the menu without a message; the switch
# then names the file, writes nothing and the menu stays.
remove SYSRUN.DAT
start
expect forms
Form1
end
expect messages
end
mousedown Form1.SSRibbon9
expect messages
File Status Query: SYSRUN.DAT: file not found
end
expect exists SYSRUN.DAT "no"
expect forms
Form1
end
# A short one alike.
file SYSRUN.DAT
 4 
n
end
start
expect forms
Form1
end
expect messages
end
mousedown Form1.SSRibbon9
expect messages
File Status Query: SYSRUN.DAT: input past end of file
end
expect bytes SYSRUN.DAT " 4 \r\nn\r\n"
expect forms
Form1
end
