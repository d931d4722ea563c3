# The expense tracker's safeguards: a pick that outlived Clear All Entries
# or Refresh pays, corrects and deletes nothing; numbers that do not fit,
# and entry numbers that are not whole, are refused with nothing written; a comma typed into a box does not move
# the values after it; and the World program keeps its own log.
today 05-02-2024
include ../fixtures/expense_accounts.fsi
bytes Expenses.Dat " 1 \r\n 520 \r\nRENT                \r\nR-9            \r\n01-01-2024\r\n01-31-2024\r\n300\r\n300\r\n 2 \r\n 530 \r\nPHONE               \r\nT-1            \r\n05-01-2024\r\n06-01-2024\r\n80\r\n80\r\n"
start bare
show Form62

# Numbers out of range are refused, the files left as they were.
select Form62.List2 0
key Form62.Text3 Ctrl+End
type Form62.Text3 "\b99999"
click Form62.CorrectEntry
expect messages
Entry Number Query: NUMBER TOO LARGE
end
expect focus "Form62.Text3"
# An entry number is a whole number.
type Form62.Text3 "\b\b\b\b\b12.5"
click Form62.CorrectEntry
type Form62.Text3 "\b\b\b\b2x"
click Form62.CorrectEntry
expect messages
Entry Number Query: Entry Number Must Be a Whole Number
Entry Number Query: Entry Number Must Be a Whole Number
end
expect focus "Form62.Text3"
type Form62.Text3 "\b\b1"
key Form62.Text14 Ctrl+End
type Form62.Text14 "\b\b\b40000"
type Form62.Text2 "5\r"
expect messages
G/L Account Number Query: NUMBER TOO LARGE
end
type Form62.Text14 "\b\b\b\b\b520"
type Form62.Text2 "\b1E39\r"
expect messages
Amount Query: NUMBER TOO LARGE
end
type Form62.Text2 "\b\b\b\b5"
key Form62.Text4 Ctrl+End
type Form62.Text4 "\b\b\b1E400"
key Form62.Text2 Enter
expect messages
Amount Query: NUMBER TOO LARGE
end
expect focus "Form62.Text4"
expect bytes Expenses.Dat 0 15 " 1 \r\n 520 \r\nREN"
expect bytes Expenses.Dat 75 10 "300\r\n300\r\n"
expect exists GLTRANS.DAT "no"

# Clear All Entries empties the log at once; the boxes keep the entry that
# was picked, but nothing comes back of it.
click Form62.ClearEntries
expect messages
end
expect bytes Expenses.Dat ""
expect list Form62.List2
end
expect text Form62.Text14 "520"
expect focus "Form62.List1"
type Form62.Text4 "\b\b\b\b\b300"
type Form62.Text2 "\b5\r"
expect messages
Entry Choice Query: No Entry Selected
end
expect focus "Form62.List2"
click Form62.CorrectEntry
click Form62.DeleteEntry
expect messages
Entry Choice Query: No Entry Selected
Entry Choice Query: No Entry Selected
end
expect bytes Expenses.Dat ""
expect exists GLTRANS.DAT "no"

# An entry whose payee, invoice number and amounts hold commas reads back
# whole: the next entry's values stay in place.
select Form62.List1 0
key Form62.Text20 Ctrl+End
type Form62.Text20 "\b\b\b\b\b\b\b\b\b\b\b\b\b\b\b\b\b\b\b\b\b\b\b\b\bSMITH, JONES"
type Form62.Text8 "A,1\r01,01,2024\r02-01-2024\r1,250\r1,250"
click Form62.AddEntry
select Form62.List1 1
type Form62.Text8 "T-2\r\r\r40\r40"
click Form62.AddEntry
expect file Expenses.Dat
 1 
 520 
"SMITH, JONES        "
"A,1            "
"01,01,2024"
02-01-2024
"1,250"
"1,250"
 2 
 530 
TELEPHONE           
T-2            
          
          
40
40
end
expect list Form62.List2
00001   SMITH, JONES              A,1               01,01,2024 02-01-2024  1,250   1,250
00002   TELEPHONE                 T-2                                      00040.00   00040.00
end
# "1,250" reads as 1 when paid.
select Form62.List2 0
type Form62.Text2 "\b1\r"
expect bytes Expenses.Dat 0 127 " 1 \r\n 520 \r\n\"SMITH, JONES        \"\r\n\"A,1            \"\r\n\"01,01,2024\"\r\n02-01-2024\r\n\"1,250\"\r\n0\r\n 2 \r\n 530 \r\nTELEPHONE           \r\n"

# Refresh empties the boxes but the payment box and drops both picks; an
# account typed in afterwards pays nothing.
select Form62.List2 1
type Form62.Text2 "7"
mousedown Form62.RefreshRibbon
expect text Form62.Text9 ""
expect text Form62.Text2 "7"
expect focus "Form62.List1"
type Form62.Text14 "530"
key Form62.Text2 Enter
expect messages
Entry Choice Query: No Entry Selected
end
click Form62.AddEntry
expect messages
G/L Account Number Query: No G/L Account Selected
end
# The one payment of this script, of 1 on the first entry, stands alone.
expect bytes GLTRANS.DAT "DISBURS\r\n05-02-2024 \r\nEXPENSE PAYMENTS         \r\nD\r\n 520 \r\n 1 \r\nC\r\n 101 \r\n 1 \r\nX\r\n 0 \r\n 0 \r\nX\r\n 0 \r\n 0 \r\nX\r\n 0 \r\n 0 \r\nX\r\n 0 \r\n 0 \r\n"

# An entry number corrected to 0 marks the entry, and such an entry goes at
# the next deletion of any entry.
select Form62.List2 0
key Form62.Text3 Ctrl+End
type Form62.Text3 "\b0"
click Form62.CorrectEntry
expect list Form62.List2
00000   SMITH, JONES              A,1               01,01,2024 02-01-2024  1,250   00000.00
00002   TELEPHONE                 T-2                                      00040.00   00040.00
end
select Form62.List2 1
key Form62.Text9 Ctrl+End
type Form62.Text9 "\b9"
click Form62.DeleteEntry
expect list Form62.List2
00001   TELEPHONE                 T-2                                      00040.00   00040.00
end
close Form62

# The World program: its own log, transaction and account files.
program world
bytes GlI01.dat "101  CASH                     A\x00\x00\x00\x00\x00\x00\x00\x00C600  FREIGHT                  X\x00\x00\x00\x00\x00\x00\x00\x00 "
start bare
show Form62
expect list Form62.List1
600    FREIGHT                  
end
expect list Form62.List2
end
select Form62.List1 0
type Form62.Text8 "F-1\r\r\r25\r25"
click Form62.AddEntry
select Form62.List2 0
type Form62.Text2 "25\r"
expect file ExpensesI01.dat
 1 
 600 
FREIGHT             
F-1            
          
          
25
0
end
expect bytes GLTRANSI01.dat 0 52 "DISBURS\r\n05-02-2024 \r\nEXPENSE PAYMENTS         \r\nD\r\n"
expect records GlI01.dat
1: AccountNumber=[101  ] | Description=[CASH                     ] | AccountType=[A] | MonthBalance=[-25] | YearBalance=[-25] | SpecialFlag=[C]
2: AccountNumber=[600  ] | Description=[FREIGHT                  ] | AccountType=[X] | MonthBalance=[25] | YearBalance=[25] | SpecialFlag=[ ]
end
expect bytes Expenses.Dat 0 5 " 1 \r\n"
