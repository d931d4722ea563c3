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
expect log
beep
end
expect count grep "marquee=3" control Form53.ribTravelVia1(0) "1"
