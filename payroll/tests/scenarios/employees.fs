# The Employees screen on "Payroll.dat": Adds checked byte for byte and
# member by member, a Delete that leaves an OPEN slot, two employees of one
# name changed and deleted by the row picked (the other byte for byte as it
# was), the Change rules of the deduction kind and the allowance, and the
# refusals, after which the file is as it was.
include ../fixtures/payroll_folder.fsi
start
menu Form1 "&Employee Database"
expect formcaption Form79 "Employees"
expect tab Form79.SSTab1 "0"
expect count list Form79.List1 "0"
expect exists Payroll.dat "no"

# The first Add makes the file: record 1, 340 bytes.
tab Form79.SSTab1 1
expect focus "Form79.Text1"
type Form79.Text1 "HANNA VOGEL\r7 BIRCH LANE\rAUSTIN TX 78702\r412-55-0193\rs\ry\r1\r1\r3\r12.50\r18\r27\r0\r0"
expect text Form79.Text5 "S"
expect text Form79.Text6 "Y"
expect focus "Form79.Text38"
click Form79.Option1
click Form79.SaveButton
expect messages
end
expect bytes Payroll.dat 0 2 "\x01\x00"
expect bytes Payroll.dat 2 19 "HANNA VOGEL        "
expect bytes Payroll.dat 92 11 "\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00"
expect bytes Payroll.dat 103 3 "SY%"
expect bytes Payroll.dat 106 4 "\x01\x00\x01\x00"
expect bytes Payroll.dat 110 4 "\x00\x00\x40\x40"
expect bytes Payroll.dat 114 4 "\x00\x00\x48\x41"
expect bytes Payroll.dat 118 4 "\x00\x00\x96\x42"
expect bytes Payroll.dat 122 4 "\xcd\xcc\x4c\x3f"
expect bytes Payroll.dat 126 4 "\x00\x00\x90\x41"
expect bytes Payroll.dat 130 4 "\x00\x00\xd8\x41"
expect bytes Payroll.dat 134 8 "\x00\x00\x00\x00\x00\x00\x00\x00"
expect bytes Payroll.dat 142 198 "\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00"
expect count records Payroll.dat "1"
expect head 19 record Payroll.dat 1
EmployeeNumber=[1]
Name=[HANNA VOGEL        ]
Address=[7 BIRCH LANE                  ]
CityStateZip=[AUSTIN TX 78702               ]
SocialSecurityNumber=[412-55-0193]
Reserved=[\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00]
MaritalStatus=[S]
Active=[Y]
DeductionKind=[%]
FedExemptions=[1]
StateExemptions=[1]
NonTaxDeduction=[3]
Insurance=[12.5]
FedAllowanceAmount=[75]
AllowanceFactor=[0.8]
HourlyRate=[18]
OvertimeRate=[27]
AddFedWithholding=[0]
AddStateWithholding=[0]
end
# The page is empty again, ready for the next one; both lists show it.
expect text Form79.Text1 ""
expect value Form79.Option1 "0"
expect focus "Form79.Text1"
expect list Form79.List2
HANNA VOGEL                                       
end

# Four more: an empty one, a married one with a dollar deduction, an exempt
# one without a deduction and a single one.
type Form79.Text1 "TEMP WORKER"
click Form79.SaveButton
type Form79.Text1 "MARCO DIAZ\r\r\r\rm\ry\r3\r2\r20\r30\r22.40\r33.60\r10\r2.5"
click Form79.Option2
click Form79.SaveButton
type Form79.Text1 "OLGA PETROVA\r\r\r\re\ry\r0\r0\r\r0\r15\r22.5\r7\r1.75"
click Form79.SaveButton
type Form79.Text1 "TOM REED\r\r\r\rs\ry\r0\r0\r\r0\r10\r15\r0\r0"
click Form79.SaveButton
expect messages
end
expect count records Payroll.dat "5"
expect head 19 record Payroll.dat 2
EmployeeNumber=[2]
Name=[TEMP WORKER        ]
Address=[                              ]
CityStateZip=[                              ]
SocialSecurityNumber=[           ]
Reserved=[\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00]
MaritalStatus=[ ]
Active=[ ]
DeductionKind=[ ]
FedExemptions=[0]
StateExemptions=[0]
NonTaxDeduction=[0]
Insurance=[0]
FedAllowanceAmount=[0]
AllowanceFactor=[0.8]
HourlyRate=[0]
OvertimeRate=[0]
AddFedWithholding=[0]
AddStateWithholding=[0]
end
expect head 19 record Payroll.dat 3
EmployeeNumber=[3]
Name=[MARCO DIAZ         ]
Address=[                              ]
CityStateZip=[                              ]
SocialSecurityNumber=[           ]
Reserved=[\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00]
MaritalStatus=[M]
Active=[Y]
DeductionKind=[$]
FedExemptions=[3]
StateExemptions=[2]
NonTaxDeduction=[20]
Insurance=[30]
FedAllowanceAmount=[225]
AllowanceFactor=[0.8]
HourlyRate=[22.4]
OvertimeRate=[33.6]
AddFedWithholding=[10]
AddStateWithholding=[2.5]
end
expect bytes Payroll.dat 798 4 "\x00\x00\x61\x43"
expect bytes Payroll.dat 1123 3 "EY "
expect bytes Payroll.dat 1463 3 "SY "
expect grep "Rate" record Payroll.dat 5
HourlyRate=[10]
OvertimeRate=[15]
end

# Delete: row 1 (record 2) becomes an OPEN slot, Reserved as it was; a
# second Delete after the one pick deletes nothing.
tab Form79.SSTab1 3
expect focus "Form79.List2"
expect control Form79.ribTravelVia1(1)
Ribbon ribTravelVia1(1) text="" caption="1" value=0 visible=1 shown=1 enabled=1 locked=0 font=12b marquee=3 tab=0 lamp=0 picture=
end
select Form79.List2 1
expect text Form79.Text25 "TEMP WORKER        "
expect text Form79.Text31 "0"
expect focus "Form79.DeleteEntry"
expect grep "marquee=3" control Form79.ribTravelVia2(0)
Ribbon ribTravelVia2(0) text="" caption="2" value=0 visible=1 shown=1 enabled=1 locked=0 font=12b marquee=3 tab=0 lamp=0 picture=
end
click Form79.DeleteEntry
expect record Payroll.dat 2
EmployeeNumber=[0]
Name=[OPEN               ]
Address=[                              ]
CityStateZip=[                              ]
SocialSecurityNumber=[           ]
Reserved=[\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00]
MaritalStatus=[ ]
Active=[ ]
DeductionKind=[ ]
FedExemptions=[0]
StateExemptions=[0]
NonTaxDeduction=[0]
Insurance=[0]
FedAllowanceAmount=[0]
AllowanceFactor=[0]
HourlyRate=[0]
OvertimeRate=[0]
AddFedWithholding=[0]
AddStateWithholding=[0]
PayHistory(1,1)=[0]
PayHistory(1,2)=[0]
PayHistory(1,3)=[0]
PayHistory(2,1)=[0]
PayHistory(2,2)=[0]
PayHistory(2,3)=[0]
PayHistory(3,1)=[0]
PayHistory(3,2)=[0]
PayHistory(3,3)=[0]
PayHistory(4,1)=[0]
PayHistory(4,2)=[0]
PayHistory(4,3)=[0]
PayHistory(5,1)=[0]
PayHistory(5,2)=[0]
PayHistory(5,3)=[0]
PayHistory(6,1)=[0]
PayHistory(6,2)=[0]
PayHistory(6,3)=[0]
PayHistory(7,1)=[0]
PayHistory(7,2)=[0]
PayHistory(7,3)=[0]
PayHistory(8,1)=[0]
PayHistory(8,2)=[0]
PayHistory(8,3)=[0]
PayHistory(9,1)=[0]
PayHistory(9,2)=[0]
PayHistory(9,3)=[0]
PayHistory(10,1)=[0]
PayHistory(10,2)=[0]
PayHistory(10,3)=[0]
PayHistory(11,1)=[0]
PayHistory(11,2)=[0]
PayHistory(11,3)=[0]
PayHistory(12,1)=[0]
PayHistory(12,2)=[0]
PayHistory(12,3)=[0]
CurrentHours=[0]
CurrentRegularPay=[0]
CurrentOvertimeHours=[0]
CurrentOvertimePay=[0]
CurrentAdditionalIncome=[0]
CurrentWages=[0]
CurrentFica=[0]
CurrentMedicare=[0]
CurrentNonTaxDeduction=[0]
CurrentFedWithholding=[0]
CurrentStateWithholding=[0]
CurrentOtherDeductions=[0]
CurrentNetPay=[0]
CurrentInsurance=[0]
end
expect head 2 list Form79.List1
HANNA VOGEL                                       
OPEN                                              
end
expect head 2 list Form79.List2
HANNA VOGEL                                       
OPEN                                              
end
expect text Form79.Text25 ""
expect focus "Form79.List2"
click Form79.DeleteEntry
expect count records Payroll.dat "5"
expect head 1 grep "TOM REED" records Payroll.dat
5: EmployeeNumber=[5] | Name=[TOM REED           ] | Address=[                              ] | CityStateZip=[                              ] | SocialSecurityNumber=[           ] | Reserved=[\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00] | MaritalStatus=[S] | Active=[Y] | DeductionKind=[ ] | FedExemptions=[0] | StateExemptions=[0] | NonTaxDeduction=[0] | Insurance=[0] | FedAllowanceAmount=[0] | AllowanceFactor=[0.8] | HourlyRate=[10] | OvertimeRate=[15] | AddFedWithholding=[0] | AddStateWithholding=[0] | PayHistory(1,1)=[0] | PayHistory(1,2)=[0] | PayHistory(1,3)=[0] | PayHistory(2,1)=[0] | PayHistory(2,2)=[0] | PayHistory(2,3)=[0] | PayHistory(3,1)=[0] | PayHistory(3,2)=[0] | PayHistory(3,3)=[0] | PayHistory(4,1)=[0] | PayHistory(4,2)=[0] | PayHistory(4,3)=[0] | PayHistory(5,1)=[0] | PayHistory(5,2)=[0] | PayHistory(5,3)=[0] | PayHistory(6,1)=[0] | PayHistory(6,2)=[0] | PayHistory(6,3)=[0] | PayHistory(7,1)=[0] | PayHistory(7,2)=[0] | PayHistory(7,3)=[0] | PayHistory(8,1)=[0] | PayHistory(8,2)=[0] | PayHistory(8,3)=[0] | PayHistory(9,1)=[0] | PayHistory(9,2)=[0] | PayHistory(9,3)=[0] | PayHistory(10,1)=[0] | PayHistory(10,2)=[0] | PayHistory(10,3)=[0] | PayHistory(11,1)=[0] | PayHistory(11,2)=[0] | PayHistory(11,3)=[0] | PayHistory(12,1)=[0] | PayHistory(12,2)=[0] | PayHistory(12,3)=[0] | CurrentHours=[0] | CurrentRegularPay=[0] | CurrentOvertimeHours=[0] | CurrentOvertimePay=[0] | CurrentAdditionalIncome=[0] | CurrentWages=[0] | CurrentFica=[0] | CurrentMedicare=[0] | CurrentNonTaxDeduction=[0] | CurrentFedWithholding=[0] | CurrentStateWithholding=[0] | CurrentOtherDeductions=[0] | CurrentNetPay=[0] | CurrentInsurance=[0]
end
expect count grep "OPEN" records Payroll.dat "1"

# Two employees of one name: the row picked is the record changed, and the
# first of the name stays byte for byte.
tab Form79.SSTab1 1
type Form79.Text1 "HANNA VOGEL\r\r\r\rs\ry\r1\r1\r\r\r19"
click Form79.SaveButton
expect count records Payroll.dat "6"
expect bytes Payroll.dat 126 4 "\x00\x00\x90\x41"
tab Form79.SSTab1 2
expect focus "Form79.List1"
select Form79.List1 5
expect text Form79.Text14 "HANNA VOGEL        "
expect text Form79.Text21 "19"
expect focus "Form79.Text14"
key Form79.Text21 Delete Delete
type Form79.Text21 "20"
click Form79.SaveOnChange
expect messages
end
expect grep "HourlyRate" record Payroll.dat 6 "HourlyRate=[20]"
expect grep "HourlyRate" record Payroll.dat 1 "HourlyRate=[18]"
expect bytes Payroll.dat 0 142 "\x01\x00HANNA VOGEL        7 BIRCH LANE                  AUSTIN TX 78702               412-55-0193\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00SY%\x01\x00\x01\x00\x00\x00\x40\x40\x00\x00\x48\x41\x00\x00\x96\x42\xcd\xcc\x4c\x3f\x00\x00\x90\x41\x00\x00\xd8\x41\x00\x00\x00\x00\x00\x00\x00\x00"
# After a Change the page is empty, the pick is none: Save again writes
# nothing.
expect text Form79.Text14 ""
expect focus "Form79.List1"
click Form79.SaveOnChange
expect grep "HourlyRate" record Payroll.dat 6 "HourlyRate=[20]"
tab Form79.SSTab1 3
select Form79.List2 5
click Form79.DeleteEntry
expect grep "Name=" record Payroll.dat 6 "Name=[OPEN               ]"
expect grep "Name=" record Payroll.dat 1 "Name=[HANNA VOGEL        ]"
expect bytes Payroll.dat 0 142 "\x01\x00HANNA VOGEL        7 BIRCH LANE                  AUSTIN TX 78702               412-55-0193\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00SY%\x01\x00\x01\x00\x00\x00\x40\x40\x00\x00\x48\x41\x00\x00\x96\x42\xcd\xcc\x4c\x3f\x00\x00\x90\x41\x00\x00\xd8\x41\x00\x00\x00\x00\x00\x00\x00\x00"

# A pick on the Change page does not carry over to the Delete page.
tab Form79.SSTab1 2
select Form79.List1 4
tab Form79.SSTab1 3
click Form79.DeleteEntry
expect grep "Name=" record Payroll.dat 5 "Name=[TOM REED           ]"

# Change: exemptions ".5" is 0 exemptions and half the weekly allowance; a
# deduction of 0 leaves no kind.
tab Form79.SSTab1 2
select Form79.List1 0
expect text Form79.Text20 "1"
expect text Form79.Text13 "3"
expect value Form79.Option3 "1"
key Form79.Text20 Delete
type Form79.Text20 ".5"
key Form79.Text13 Delete
type Form79.Text13 "0"
click Form79.SaveOnChange
expect grep "Kind" record Payroll.dat 1 "DeductionKind=[ ]"
expect grep "Exemptions" record Payroll.dat 1
FedExemptions=[0]
StateExemptions=[1]
end
expect grep "Allowance" record Payroll.dat 1
FedAllowanceAmount=[37.5]
AllowanceFactor=[0.8]
end
# The OPEN slot picked on the Change page takes an employee again at its
# old place; its number stays 0.
select Form79.List1 1
expect text Form79.Text14 "OPEN               "
key Form79.Text14 Delete Delete Delete Delete
type Form79.Text14 "NINA OPEN"
click Form79.SaveOnChange
expect head 2 record Payroll.dat 2
EmployeeNumber=[0]
Name=[NINA OPEN          ]
end
expect head 2 list Form79.List1
HANNA VOGEL                                       
NINA OPEN                                         
end
# Save with no pick: nothing written, the page emptied.
type Form79.Text14 "NOBODY"
click Form79.SaveOnChange
expect text Form79.Text14 ""
expect count grep "NOBODY" records Payroll.dat "0"

# Refusals: the file stays as it was.
tab Form79.SSTab1 1
click Form79.SaveButton
expect messages
Employee Input Query: DO NOT SAVE A BLANK ENTRY !!!
end
expect focus "Form79.Text1"
type Form79.Text1 "LEO BANKS\r\r\r\rs\ry\r1\r1\r5"
click Form79.SaveButton
expect messages
Nontaxable Deductions Query: ON NON TAXABLE DEDUCTIONS CHOOSE % OR $
end
expect focus "Form79.Text9"
expect count records Payroll.dat "6"
# A negative deduction needs no choice.
key Form79.Text9 Home
type Form79.Text9 "-"
expect text Form79.Text9 "-5"
remove FPAYTAX.DAT
click Form79.SaveButton
expect messages
Employee Input Query: Tax table FPAYTAX.DAT is missing or incomplete - employee not saved
end
expect count records Payroll.dat "6"
expect text Form79.Text1 "LEO BANKS"
include ../fixtures/payroll_folder.fsi
key Form79.Text8 Home
type Form79.Text8 "1E39"
click Form79.SaveButton
expect messages
Employee Input Query: Hourly Pay Rate is out of range - employee not saved
end
expect focus "Form79.Text8"
expect count records Payroll.dat "6"
# A failed write leaves the file as it was and the boxes as typed.
key Form79.Text8 Home Delete Delete Delete Delete
type Form79.Text8 "16"
failwrite Payroll.dat
click Form79.SaveButton
expect messages
File Status Query: Payroll.dat: cannot be written
end
expect count records Payroll.dat "6"
expect text Form79.Text1 "LEO BANKS"
click Form79.SaveButton
expect count records Payroll.dat "7"
expect head 2 record Payroll.dat 7
EmployeeNumber=[7]
Name=[LEO BANKS          ]
end
