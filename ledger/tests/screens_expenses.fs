# A picture of the expense tracker with entries logged, one of them paid in
# part and one picked for correction, under the Qt front-end (not a
# scenario: it checks little and writes docs/screens). Run from the
# repository root:
#   QT_QPA_PLATFORM=offscreen <build>/tools/formscript/formscript --qt ledger/tests/screens_expenses.fs
today 12-17-2026
file NewDirs.Dat
N
end
start
# Two expense accounts beside the built-in ones.
show Form78
tab Form78.SSTab1 1
type Form78.Text1 "520\rrent\rx"
click Form78.SaveButton
type Form78.Text1 "530\rtelephone\rx"
click Form78.SaveButton
close Form78
show Form62
select Form62.List1 2
type Form62.Text20 "\b\b\b\b\b\b\b\b\b\b\b\b\b\b\b\b\b\b\b\b\b\b\b\b\bLAKESIDE PROPERTIES"
type Form62.Text8 "R-1226\r12-01-2026\r12-31-2026\r750\r750"
click Form62.AddEntry
select Form62.List1 3
type Form62.Text20 "\b\b\b\b\b\b\b\b\b\b\b\b\b\b\b\b\b\b\b\b\b\b\b\b\bCITY TELEPHONE CO"
type Form62.Text8 "T-88412\r12-05-2026\r01-04-2027\r86.4\r86.4"
click Form62.AddEntry
select Form62.List1 0
type Form62.Text8 "W-0117\r12-10-2026\r12-24-2026\r1240\r1240"
click Form62.AddEntry
select Form62.List2 0
type Form62.Text2 "500\r"
select Form62.List2 1
type Form62.Text2 "40"
expect messages
end
screenshot Form62 docs/screens/form62_expense_tracker.png
