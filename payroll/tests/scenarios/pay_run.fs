# A pay run from an empty data folder: the tables, employees and run
# options through their screens (the fixture), then the week's pay walked
# on Form53 with a quick print and Save of each employee, the checks, the
# current pay summary, the current payroll and its posting, the periods,
# and a second week on graduated charts in cents.
include ../fixtures/pay_run.fsi
bytes Gl.dat "101  CASH CHECKING            A\x00\x00\xfaE\x00`\xeaFC110  ACCOUNTS RECEIVABLE      A\x00\x00\xfaC\x00\x00\xfaC 211  PAYROLL TAXES PAYABLE    L\x00\x00\xc8B\x00\x00\xc8C 212  OTHER DEDUCTIONS PAYABLE L\x00\x00\x00\x00\x00\x00HB 510  WAGES EXPENSE            X\x00\x00\xfaD\x00\xa0\x0cF 5100 WAGES BONUS              X\x00\x00\x00\x00\x00\x00\x00\x00 "
expect exists GLTRANS.DAT "no"
expect log "caps on"

# --- The calculation walk ----------------------------------------------------
menu Form1 "&Run Payroll" "Calculate payroll"
expect formcaption Form53 "Calculate Current Payroll"
expect text Form53.Text1 "HANNA VOGEL        "
expect log "beep"
expect count grep "marquee=3" control Form53.ribTravelVia1(0) "1"
type Form53.Text2 "40\r3.5\r0\r15\r5"
expect focus Form53 "Form53.Text5"
click Form53.CalcPay
expect list Form53.List1
Current Hours =====  40                           
Current Ot. Hours =  3.5                          
Current Reg. Pay == $720.00                       
Current Ot. Pay === $94.50                        
Add.Taxed Inc. ==== $.00                          
Add.NonTaxed Inc. = $15.00                        
Current Wages ===== $829.50                       
Current F.I.C.A. == $49.72                        
Current Medicare == $11.62                        
Current Non Tax Ded $24.43                        
Current Fed W/H === $77                           
Current State W/H = $34                           
Current Insurance = $12.50                        
Current Ded. ====== $5.00                         
Current Net Pay === $615.23                       
end
click Form53.CalcPay
expect count list Form53.List1 "30"
click Form53.QuickPrint
expect log
print PAYCHECK INFORMATION FOR (1 page)
end
expect job


PAYCHECK INFORMATION FOR   HANNA VOGEL           5/22/2026  Employee #  1    Status  S   Exemptions   1   Rate  $18.00

hours-regular  40.                regular pay              720.00
hours-o/t 3.5                     overtime pay             94.50
                                  add.taxed inc.           .00
                                  add.nontaxed inc.        15.00
                                  wages                    829.50
                                  F.I.C.A. deductions      49.72
                                  Medicare deductions      11.62
                                  non taxable deductions   24.43
                                  federal withholding      77
                                  state withholding        34
                                  insurance                12.50
                                  other deductions         5.00
                                  net pay                  615.23

end
expect bytes Payroll.dat 286 4 "\x00\x00\x00\x00"
click Form53.SaveButton
expect tail 14 record Payroll.dat 1
CurrentHours=[40]
CurrentRegularPay=[720]
CurrentOvertimeHours=[3.5]
CurrentOvertimePay=[94.5]
CurrentAdditionalIncome=[15]
CurrentWages=[829.5]
CurrentFica=[49.72]
CurrentMedicare=[11.62]
CurrentNonTaxDeduction=[24.43]
CurrentFedWithholding=[77]
CurrentStateWithholding=[34]
CurrentOtherDeductions=[5]
CurrentNetPay=[615.23]
CurrentInsurance=[12.5]
end
expect bytes Payroll.dat 286 4 "\x00\x00 B"
expect bytes Payroll.dat 322 2 "M\x00"
expect text Form53.Text1 "MARCO DIAZ         "
expect messages
end
type Form53.Text2 "40\r6\r60\r0\r8"
click Form53.CalcPay
expect tail 1 list Form53.List1 "Current Net Pay === $866.34                       "
click Form53.SaveButton
expect bytes Payroll.dat 1002 2 "a\x00"
expect text Form53.Text1 "OLGA PETROVA       "
type Form53.Text2 "32\r0\r0\r0\r0"
click Form53.CalcPay
expect tail 5 list Form53.List1
Current Fed W/H === $                             
Current State W/H = $2                            
Current Insurance = $.00                          
Current Ded. ====== $.00                          
Current Net Pay === $441.28                       
end
click Form53.SaveButton
type Form53.Text2 "25\r0\r0\r0\r0"
click Form53.CalcPay
expect tail 1 list Form53.List1 "Current Net Pay === $198.88                       "
click Form53.SaveButton
# Past the last employee: nothing to calculate, print or save.
expect text Form53.Text1 ""
expect count records Payroll.dat "5"
type Form53.Text2 "40"
click Form53.CalcPay
click Form53.QuickPrint
click Form53.SaveButton
expect count list Form53.List1 "0"
expect jobs "1"
expect messages
end
click Form53.Command4
menu Form1 "&Run Payroll" "Calculate payroll"
expect text Form53.Text1 "HANNA VOGEL        "
unload Form53
expect log
beep
beep
beep
beep
beep
end

# --- The checks ----------------------------------------------------------------
menu Form1 "&Run Payroll" "Print checks"
click Form56.PrintAllChecks
expect log "print WEEK ENDING (4 pages)"
expect head 35 job


WEEK ENDING  PAYCHECK INFORMATION FOR HANNA VOGEL

hours-regular  40.                regular pay              720.00
hours-o/t 3.5                     overtime pay             94.50
                                  total add. income        15.00
                                  wages                    829.50
                                  F.I.C.A.                 49.72
                                  Medicare                 11.62
                                  federal withholding      77
                                  state withholding        34.00
                                  other deductions         5.00
                                  net pay                  615.23

(YTD) SUM.   REG PAY.   O/T PAY   ADD. INC.    WAGES       FICA   Medicare   FED W/H    ST W/H     OTHER DED.       NET PAY
---------------------------------------------------------------------------------------------------------------------------------------------------------------------------------------------
              720.00      94.50     15.00      829.50      49.72    11.62     77        34.00        5.00            615.23












                                                                   05-22-2026                     615.23



         HANNA VOGEL
end
expect grep "federal withholding" job
                                  federal withholding      77
                                  federal withholding      97
                                  federal withholding
                                  federal withholding      21
end

# A range: the boxes read as whole numbers (half to the even one), run only
# by a click that leaves the box checked, then cleared to one blank.
click Form56.ChecksByRange
type Form57.Text1 "3.5\r"
expect focus Form57 "Form57.Text2"
type Form57.Text2 "4.5"
click Form57.Check1
expect value Form57.Check1 "1"
expect jobs "3"
expect count grep "<<page" job "0"
expect grep "PAYCHECK INFORMATION" job "WEEK ENDING  PAYCHECK INFORMATION FOR OLGA PETROVA"
expect text Form57.Text1 " "
expect text Form57.Text2 " "
key Form57.Text1 Ctrl+End Backspace
type Form57.Text1 "0"
key Form57.Text2 Ctrl+End Backspace
type Form57.Text2 "1"
click Form57.Check1
expect value Form57.Check1 "0"
expect jobs "3"
expect text Form57.Text1 "0"
expect text Form57.Text2 "1"
click Form57.Check1
expect jobs "4"
expect grep "PAYCHECK INFORMATION" job "WEEK ENDING  PAYCHECK INFORMATION FOR HANNA VOGEL"
click Form57.Check1
key Form57.Text1 Ctrl+End Backspace
type Form57.Text1 "5"
key Form57.Text2 Ctrl+End Backspace
type Form57.Text2 "3"
click Form57.Check1
expect value Form57.Check1 "1"
expect jobs "4"
expect text Form57.Text1 " "
expect text Form57.Text2 " "
click Form57.Command1
expect forms
Form1
end
expect log
print WEEK ENDING (1 page)
print WEEK ENDING (1 page)
end

# --- TOM inactive: his week stays, he is neither listed nor processed ------------
menu Form1 "&Employee Database"
tab Form79.SSTab1 2
select Form79.List1 4
expect text Form79.Text14 "TOM REED           "
key Form79.Text19 Delete
type Form79.Text19 "N"
click Form79.SaveOnChange
close Form79
expect grep "Active" record Payroll.dat 5 "Active=[N]"
expect grep "CurrentNetPay" record Payroll.dat 5 "CurrentNetPay=[198.88]"

# --- The current pay summary ---------------------------------------------------
menu Form1 "&Reports" "Payroll summaries"
click Form59.CurPaySumm
expect job

WEEKLY PAYROLL                         REPORT DATED  05-22-2026

EMP #  NAME               HOURS    O/T HRS    ADD. INC.    WAGES     FICA  Medicare  Non Tax Ded.   FED W/H   ST. W/H   INSUR.  OTHER DED.  NET PAY
------------------------------------------------------------------------------------------------------------------------------------------------------------------------------------------------
 1    HANNA VOGEL         040.00   003.50     00015.00   00829.50   049.72   011.62     0024.43     0077      034.00    012.50   005.00     00615.23
 3    MARCO DIAZ          040.00   006.00     00060.00   01157.60   069.91   016.35     0020.00     0097      050.00    030.00   008.00     00866.34
 4    OLGA PETROVA        032.00   000.00     00000.00   00480.00   029.76   006.96     0000.00     0000      002.00    000.00   000.00     00441.28
============================================================================================================================================================
      WEEKLY TOTALS       112.00   009.50     00075.00   02467.10   149.39   034.93     0044.43     0174      086.00    042.50   013.00     01922.85
end
click Form59.CurPaySumm
expect jobs "6"
expect tail 1 job "      WEEKLY TOTALS       112.00   009.50     00075.00   02467.10   149.39   034.93     0044.43     0174      086.00    042.50   013.00     01922.85"
unload Form59
expect log
print WEEKLY PAYROLL (1 page)
print WEEKLY PAYROLL (1 page)
end

# --- Current payroll: refused without the ledger's accounts ------------------------
bytes Gl.dat "101  CASH CHECKING            A\x00\x00\xfaE\x00`\xeaFC110  ACCOUNTS RECEIVABLE      A\x00\x00\xfaC\x00\x00\xfaC 211  PAYROLL TAXES PAYABLE    L\x00\x00\xc8B\x00\x00\xc8C 510  WAGES EXPENSE            X\x00\x00\xfaD\x00\xa0\x0cF 5100 WAGES BONUS              X\x00\x00\x00\x00\x00\x00\x00\x00 "
menu Form1 "&Processing"
expect lamp Form55.vaBtn2 "off"
click Form55.WeeklyProc
expect messages
Payroll Processing Query: Ledger Account 212 Not Found - Payroll Not Processed
end
expect lamp Form55.vaBtn2 "off"
expect exists GLTRANS.DAT "no"
expect grep "CurrentNetPay" record Payroll.dat 1 "CurrentNetPay=[615.23]"
expect grep "PayHistory(12," record Payroll.dat 1
PayHistory(12,1)=[0]
PayHistory(12,2)=[0]
PayHistory(12,3)=[0]
end
remove Gl.dat
click Form55.WeeklyProc
expect messages
Payroll Processing Query: Ledger File Gl.dat Not Found - Payroll Not Processed
end
expect exists Gl.dat "no"
expect exists GLTRANS.DAT "no"
expect lamp Form55.vaBtn2 "off"
expect grep "CurrentNetPay" record Payroll.dat 1 "CurrentNetPay=[615.23]"

# --- Current payroll: refused on a damaged employee file --------------------------
# Wages that are not a number in HANNA VOGEL's record (no writer stores
# one): the file, the record and the member named, nothing posted.
bytes Gl.dat "101  CASH CHECKING            A\x00\x00\xfaE\x00`\xeaFC110  ACCOUNTS RECEIVABLE      A\x00\x00\xfaC\x00\x00\xfaC 211  PAYROLL TAXES PAYABLE    L\x00\x00\xc8B\x00\x00\xc8C 212  OTHER DEDUCTIONS PAYABLE L\x00\x00\x00\x00\x00\x00HB 510  WAGES EXPENSE            X\x00\x00\xfaD\x00\xa0\x0cF 5100 WAGES BONUS              X\x00\x00\x00\x00\x00\x00\x00\x00 "
expect bytes Payroll.dat 306 4 "\x00`OD"
bytes Payroll.dat 306 "\x00\x00\xc0\x7f"
click Form55.WeeklyProc
expect messages
Payroll Processing Query: Payroll.dat: record 1, CurrentWages is not a number - Payroll Not Processed
end
expect exists GLTRANS.DAT "no"
expect lamp Form55.vaBtn2 "off"
# A wages row that would pass a single-precision number: MARCO DIAZ's
# wages month to date at the largest Single, this week's 1E35.
bytes Payroll.dat 306 "\x00`OD"
expect grep "PayHistory(5,1)" record Payroll.dat 3 "PayHistory(5,1)=[0]"
expect bytes Payroll.dat 986 4 "3\xb3\x90D"
bytes Payroll.dat 870 "\xff\xff\x7f\x7f"
bytes Payroll.dat 986 "\x0c\x13\x9ay"
click Form55.WeeklyProc
expect messages
Payroll Processing Query: Payroll.dat: record 3, PayHistory(5,1) would not fit a single-precision number - Payroll Not Processed
end
expect exists GLTRANS.DAT "no"
expect lamp Form55.vaBtn2 "off"
expect grep "CurrentNetPay" record Payroll.dat 1 "CurrentNetPay=[615.23]"
bytes Payroll.dat 870 "\x00\x00\x00\x00"
bytes Payroll.dat 986 "3\xb3\x90D"

# --- Current payroll ------------------------------------------------------------------
bytes Gl.dat "101  CASH CHECKING            A\x00\x00\xfaE\x00`\xeaFC110  ACCOUNTS RECEIVABLE      A\x00\x00\xfaC\x00\x00\xfaC 211  PAYROLL TAXES PAYABLE    L\x00\x00\xc8B\x00\x00\xc8C 212  OTHER DEDUCTIONS PAYABLE L\x00\x00\x00\x00\x00\x00HB 510  WAGES EXPENSE            X\x00\x00\xfaD\x00\xa0\x0cF 5100 WAGES BONUS              X\x00\x00\x00\x00\x00\x00\x00\x00 "
click Form55.WeeklyProc
expect messages
end
expect lamp Form55.vaBtn2 "on &H8000"
expect file GLTRANS.DAT
GENJOUR
05-22-2026 
PAYROLL ENTRY            
C
 101 
 1922.85 
C
 211 
 444.32 
C
 212 
 99.93 
D
 510 
 2467.1 
X
 0 
 0 
X
 0 
 0 
end
expect records Gl.dat
1: AccountNumber=[101  ] | Description=[CASH CHECKING            ] | AccountType=[A] | MonthBalance=[6077.15] | YearBalance=[28077.15] | SpecialFlag=[C]
2: AccountNumber=[110  ] | Description=[ACCOUNTS RECEIVABLE      ] | AccountType=[A] | MonthBalance=[500] | YearBalance=[500] | SpecialFlag=[ ]
3: AccountNumber=[211  ] | Description=[PAYROLL TAXES PAYABLE    ] | AccountType=[L] | MonthBalance=[544.32] | YearBalance=[844.32] | SpecialFlag=[ ]
4: AccountNumber=[212  ] | Description=[OTHER DEDUCTIONS PAYABLE ] | AccountType=[L] | MonthBalance=[99.93] | YearBalance=[149.93] | SpecialFlag=[ ]
5: AccountNumber=[510  ] | Description=[WAGES EXPENSE            ] | AccountType=[X] | MonthBalance=[4467.1] | YearBalance=[11467.1] | SpecialFlag=[ ]
6: AccountNumber=[5100 ] | Description=[WAGES BONUS              ] | AccountType=[X] | MonthBalance=[0] | YearBalance=[0] | SpecialFlag=[ ]
end
expect grep ",3)" record Payroll.dat 1
PayHistory(1,3)=[720]
PayHistory(2,3)=[12.5]
PayHistory(3,3)=[94.5]
PayHistory(4,3)=[15]
PayHistory(5,3)=[829.5]
PayHistory(6,3)=[49.72]
PayHistory(7,3)=[11.62]
PayHistory(8,3)=[24.43]
PayHistory(9,3)=[77]
PayHistory(10,3)=[34]
PayHistory(11,3)=[5]
PayHistory(12,3)=[615.23]
end
expect grep "(12," record Payroll.dat 3
PayHistory(12,1)=[866.34]
PayHistory(12,2)=[866.34]
PayHistory(12,3)=[866.34]
end
expect grep "(12," record Payroll.dat 4
PayHistory(12,1)=[441.28]
PayHistory(12,2)=[441.28]
PayHistory(12,3)=[441.28]
end
expect count grep "=[0]" tail 14 record Payroll.dat 1 "14"
expect count grep "=[0]" tail 14 record Payroll.dat 3 "14"
expect count grep "=[0]" tail 14 record Payroll.dat 4 "14"
# TOM, inactive, keeps his week; the OPEN slot is untouched.
expect grep "CurrentNetPay" record Payroll.dat 5 "CurrentNetPay=[198.88]"
expect count grep "=[0]" grep "PayHistory" record Payroll.dat 5 "36"
expect grep "Name=" record Payroll.dat 2 "Name=[OPEN               ]"
expect count grep "=[0]" grep "PayHistory" record Payroll.dat 2 "36"

# A second run posts an entry of zeros and moves no balance.
click Form55.WeeklyProc
expect count file GLTRANS.DAT "42"
expect tail 21 file GLTRANS.DAT
GENJOUR
05-22-2026 
PAYROLL ENTRY            
C
 101 
 0 
C
 211 
 0 
C
 212 
 0 
D
 510 
 0 
X
 0 
 0 
X
 0 
 0 
end
expect grep "101  " records Gl.dat "1: AccountNumber=[101  ] | Description=[CASH CHECKING            ] | AccountType=[A] | MonthBalance=[6077.15] | YearBalance=[28077.15] | SpecialFlag=[C]"

# --- The year-to-date report ---------------------------------------------------------
menu Form1 "&Reports" "Payroll summaries"
click Form59.YearlyTotals
expect job

YEARLY PAYROLL                         REPORT DATED  05-22-2026

EMP #  NAME               REG PAY   O/T PAY   ADD. INC.   WAGES      FICA   Medicare   Non Tax Ded.   FED W/H   ST. W/H   INSUR.  OTHER DED  NET PAY
------------------------------------------------------------------------------------------------------------------------------------------------------------------------------------------------
 1    HANNA VOGEL         00720.00   094.50   00015.00   00829.50   049.72   011.62     0024.43       00077     034.00    012.50    005.00   00615.23
 3    MARCO DIAZ          00896.00   201.60   00060.00   01157.60   069.91   016.35     0020.00       00097     050.00    030.00    008.00   00866.34
 4    OLGA PETROVA        00480.00   000.00   00000.00   00480.00   029.76   006.96     0000.00       00000     002.00    000.00    000.00   00441.28
============================================================================================================================================================
 YEARLY TOTALS            02096.00  0296.10   00075.00   02467.10   149.39   034.93     0044.43       00174     086.00    042.50    013.00   01922.85
end

# --- Monthly processing: the month column zeroed ----------------------------------
click Form55.MonthlyProc
expect lamp Form55.vaBtn1 "on &H8000"
expect grep "(12," record Payroll.dat 1
PayHistory(12,1)=[0]
PayHistory(12,2)=[615.23]
PayHistory(12,3)=[615.23]
end
expect count grep ",1)=[0]" record Payroll.dat 3 "12"
expect count grep ",2)=[0]" record Payroll.dat 3 "0"
expect grep "CurrentNetPay" record Payroll.dat 5 "CurrentNetPay=[198.88]"
click Form59.MonthlyTotals
expect tail 5 job
 1    HANNA VOGEL         00000.00   000.00   00000.00   00000.00   000.00   000.00     0000.00       0000      000.00    000.00    000.00   00000.00
 3    MARCO DIAZ          00000.00   000.00   00000.00   00000.00   000.00   000.00     0000.00       0000      000.00    000.00    000.00   00000.00
 4    OLGA PETROVA        00000.00   000.00   00000.00   00000.00   000.00   000.00     0000.00       0000      000.00    000.00    000.00   00000.00
============================================================================================================================================================
 MONTHLY TOTALS           00000.00  0000.00   00000.00   00000.00   000.00   000.00     0000.00       0000      000.00    000.00    000.00   00000.00
end
click Form59.YearlyTotals
expect tail 1 job " YEARLY TOTALS            02096.00  0296.10   00075.00   02467.10   149.39   034.93     0044.43       00174     086.00    042.50    013.00   01922.85"
unload Form59
unload Form55

# --- A second week: graduated charts, the state in cents ---------------------------
menu Form1 "&System options"
key Form34.Text1 Home Delete
type Form34.Text1 "n"
key Form34.Text8 Home Delete
type Form34.Text8 "y"
key Form34.Text3 Home Delete
type Form34.Text3 "n"
click Form34.SaveButton
expect file PAYROLLSYSRUN.DAT
 
N
Y
N
end
menu Form1 "&Run Payroll" "Calculate payroll"
expect text Form53.Text1 "HANNA VOGEL        "
type Form53.Text2 "40\r3.5\r0\r15\r5"
click Form53.CalcPay
expect tail 15 list Form53.List1
Current Hours =====  40                           
Current Ot. Hours =  3.5                          
Current Reg. Pay == $720.00                       
Current Ot. Pay === $94.50                        
Add.Taxed Inc. ==== $.00                          
Add.NonTaxed Inc. = $15.00                        
Current Wages ===== $829.50                       
Current F.I.C.A. == $49.72                        
Current Medicare == $11.62                        
Current Non Tax Ded $24.43                        
Current Fed W/H === $77                           
Current State W/H = $24.75                        
Current Insurance = $12.50                        
Current Ded. ====== $5.00                         
Current Net Pay === $624.48                       
end
click Form53.SaveButton
expect grep "CurrentStateWithholding" record Payroll.dat 1 "CurrentStateWithholding=[24.75]"
expect text Form53.Text1 "MARCO DIAZ         "
type Form53.Text2 "40\r6\r60\r0\r8"
click Form53.CalcPay
expect grep "State W/H" list Form53.List1 "Current State W/H = $32.73                        "
expect grep "Net Pay" list Form53.List1 "Current Net Pay === $883.61                       "
click Form53.Command4
menu Form1 "&Run Payroll" "Print checks"
click Form56.PrintAllChecks
expect log
print YEARLY PAYROLL (1 page)
print MONTHLY PAYROLL (1 page)
print YEARLY PAYROLL (1 page)
beep
beep
print WEEK ENDING (1 page)
end
expect grep "1440.00" job "              1440.00     189.00    30.00      1659.00     99.44    23.24     154       58.75        10.00           1239.71"
unload Form56

# --- Neither state method chosen: no state withholding from the tables ----------
menu Form1 "&System options"
key Form34.Text1 Home Delete
key Form34.Text8 Home Delete
type Form34.Text8 "n"
key Form34.Text3 Home Delete
type Form34.Text3 "y"
click Form34.SaveButton
expect file PAYROLLSYSRUN.DAT
 
 
N
Y
end
menu Form1 "&Run Payroll" "Calculate payroll"
expect text Form53.Text1 "HANNA VOGEL        "
type Form53.Text2 "40\r3.5\r0\r15\r5"
click Form53.CalcPay
expect grep "State W/H" list Form53.List1 "Current State W/H = $                             "
expect grep "Net Pay" list Form53.List1 "Current Net Pay === $649.23                       "
# A run options file cut short refuses the calculation and Save, naming it.
file PAYROLLSYSRUN.DAT
 
end
click Form53.CalcPay
click Form53.SaveButton
expect messages
Payroll Query: Run options PAYROLLSYSRUN.DAT is missing or incomplete - pay not calculated
Payroll Query: Run options PAYROLLSYSRUN.DAT is missing or incomplete - pay not saved
end
expect text Form53.Text1 "HANNA VOGEL        "
expect grep "CurrentStateWithholding" record Payroll.dat 1 "CurrentStateWithholding=[24.75]"

# --- An employee deleted on the Employees screen while shown here ----------------
file PAYROLLSYSRUN.DAT
 
 
N
Y
end
menu Form1 "&Employee Database"
tab Form79.SSTab1 3
select Form79.List2 0
click Form79.DeleteEntry
expect grep "Name=" record Payroll.dat 1 "Name=[OPEN               ]"
expect count grep "=[0]" tail 14 record Payroll.dat 1 "14"
click Form53.SaveButton
expect messages
Payroll Query: Employee Record Deleted - Nothing Saved
end
expect count grep "=[0]" tail 14 record Payroll.dat 1 "14"
expect text Form53.Text1 "MARCO DIAZ         "
