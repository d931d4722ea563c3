# A damaged expense log is named and never shortened: its last entry (an
# owed invoice, PHONE CO INV-77, 450) is cut short. The screen lists the
# entry before it and names the file and the entry; an addition, a
# correction and a deletion are refused with the file left as it is; a
# Refresh names it again; Clear All Entries still empties it.
today 05-02-2024
include ../fixtures/expense_accounts.fsi
bytes Expenses.Dat " 1 \r\n 520 \r\nRENT                \r\nR-9            \r\n01-01-2024\r\n01-31-2024\r\n300\r\n300\r\n 2 \r\n 530 \r\nPHONE CO            \r\nINV-77         \r\n05-01-2024\r\n06-01-2024\r\n450\r\n"
start bare
show Form62
expect messages
File Status Query: Expenses.Dat: entry 2 ends before its 8 values
end
expect list Form62.List2
00001   RENT                      R-9               01-01-2024 01-31-2024  00300.00   00300.00
end

# An addition would join the new entry to the cut one: refused.
select Form62.List1 1
type Form62.Text8 "T-9\r05-02-2024\r06-02-2024\r20\r20\r"
click Form62.AddEntry
expect messages
File Status Query: Expenses.Dat: entry 2 ends before its 8 values
end
# A correction and a deletion would rewrite the log without the cut entry.
select Form62.List2 0
click Form62.CorrectEntry
expect messages
File Status Query: Expenses.Dat: entry 2 ends before its 8 values
end
select Form62.List2 0
click Form62.DeleteEntry
expect messages
File Status Query: Expenses.Dat: entry 2 ends before its 8 values
end
expect bytes Expenses.Dat " 1 \r\n 520 \r\nRENT                \r\nR-9            \r\n01-01-2024\r\n01-31-2024\r\n300\r\n300\r\n 2 \r\n 530 \r\nPHONE CO            \r\nINV-77         \r\n05-01-2024\r\n06-01-2024\r\n450\r\n"
expect exists GLTRANS.DAT "no"

mousedown Form62.RefreshRibbon
expect messages
File Status Query: Expenses.Dat: entry 2 ends before its 8 values
end

# Mended (its last value written back), the log reads whole.
bytes Expenses.Dat " 1 \r\n 520 \r\nRENT                \r\nR-9            \r\n01-01-2024\r\n01-31-2024\r\n300\r\n300\r\n 2 \r\n 530 \r\nPHONE CO            \r\nINV-77         \r\n05-01-2024\r\n06-01-2024\r\n450\r\n450\r\n"
mousedown Form62.RefreshRibbon
expect messages
end
expect list Form62.List2
00001   RENT                      R-9               01-01-2024 01-31-2024  00300.00   00300.00
00002   PHONE CO                  INV-77            05-01-2024 06-01-2024  00450.00   00450.00
end
