# The purges refused: no month or year, or the current ones (05-18-2026).
# Each leaves every file as it was.
include ../fixtures/statements_folder.fsi
start bare
show Form2

mousedown Form2.ProcSingleMnth
type Form2.Text1 "x"
mousedown Form2.ProcSingleMnth
type Form2.Text1 "\b0"
mousedown Form2.ProcSingleMnth
expect messages
Delete Month Query: No Delete Month
Delete Month Query: No Delete Month
Delete Month Query: No Delete Month
end
expect focus "Form2.Text1"

# This month, as 5 or 05: a beep, and the box is left checked.
type Form2.Text1 "\b5"
mousedown Form2.ProcSingleMnth
type Form2.Text1 "\b\b05"
mousedown Form2.ProcSingleMnth
expect messages
Delete Month Query: Delete Month Same as Current Month
Delete Month Query: Delete Month Same as Current Month
end
expect log
beep
beep
end
expect value Form2.ProcSingleMnth "1"
expect focus "Form2.Text1"
expect text Form2.Text2 ""

# The month box takes two characters, the year box four.
type Form2.Text1 "\b\b123"
expect text Form2.Text1 "12"
type Form2.Text3 "202612"
expect text Form2.Text3 "2026"

mousedown Form2.ProcYear
expect messages
Delete Year Query: Delete Year Same as Current Year
end
expect log
beep
end
expect value Form2.ProcYear "1"
expect focus "Form2.Text3"

# Every open-item file as the fixture wrote it.
expect bytes actsrec/1.mon "03-05-2026\r\n1950\r\n 0 \r\n 0 \r\n 0 \r\n 60 \r\n04-10-2026\r\n 60 \r\n                         \r\n04-02-2026\r\n2001\r\n 0 \r\n 0 \r\n 47.5 \r\n 150 \r\n04-20-2026\r\n 100 \r\n                         \r\n04-25-2026\r\n2010\r\n 0 \r\n 0 \r\n 80.5 \r\n 80.5 \r\n          \r\n 0 \r\n                         \r\n05-03-2026\r\n2020\r\n 0 \r\n 0 \r\n 30 \r\n 30 \r\n          \r\n 0 \r\n                         \r\n"
expect bytes actsrec/2.mon "01-15-2026\r\n1900\r\n 0 \r\n 0 \r\n 200 \r\n 200 \r\n          \r\n 0 \r\n                         \r\n12-20-2025\r\n1880\r\n 0 \r\n 0 \r\n-15 \r\n 35 \r\n02-01-2026\r\n 50 \r\n                         \r\n03-02-2025\r\n1650\r\n 0 \r\n 0 \r\n 12.25 \r\n 12.25 \r\n          \r\n 0 \r\n                         \r\n"
expect bytes actsrec/3.mon ""
expect bytes actsrec/4.mon "04-08-2026\r\n2005\r\n 0 \r\n 0 \r\n 0 \r\n 75 \r\n04-30-2026\r\n 75 \r\n                         \r\n02-11-2025\r\n1700\r\n 0 \r\n 0 \r\n 0 \r\n 20 \r\n          \r\n 0 \r\n                         \r\n11-30-2025\r\n0\r\n 0 \r\n 0 \r\n 9.99 \r\n 9.99 \r\n          \r\n 0 \r\n                         \r\n"
expect bytes actsrec/5.mon ""
