# The company item history: every item of categories 1 to those in use,
# category by category, skipping the deleted slot, the item whose figures
# cancel out, the one of category 4 (three in use) and the one of no
# category; then the category range: a range of one category, a clearing
# click, the blank boxes that read 0, halves to the even neighbour, and a
# range out of bounds.
include ../fixtures/history_printouts.fsi
start
menu Form1 "&Reports" "Item sales and info" "24 month sales history"
expect formcaption Form29 "Company 24 Month Item History"
expect caption Form29.PrintAllItems "Print (All) items"
expect caption Form29.PrintSelectedItems "Print (Selected) Items"
hover Form29.PrintAllItems
expect font Form29.PrintAllItems "10 bold"
leave Form29.PrintAllItems
expect font Form29.PrintAllItems "8 bold"
mousedown Form29.PrintAllItems
expect jobs "1"
expect job

                          PRINT-OUT OF 24 MONTH HISTORY IN CATEGORY NUMBER ORDER AS OF  03-10-2026

CAT  | DESCRIP.  | JAN    |   FEB  |   MAR   |   APR   |   MAY   |   JUN   |   JUL   |   AUG   |   SEP   |   OCT   |   NOV  | DEC
-----------------------------------------------------------------------------------------------------------------------------------------
1    |WASHER FLA |1       |        |         |         |         |         |         |         |         |         |        |
     | 2025      |        |        |         |         |         |         |         |         |         |         |        |
-----------------------------------------------------------------------------------------------------------------------------------------
    VARIENCE =   |1       |        |         |         |         |         |         |         |         |         |        |
=========================================================================================================================================
2    |HEX NUT 8M |        |8       |12       |         |         |         |         |         |         |         |        |
     | 2025      |        |6       |         |3        |         |         |         |         |         |         |        |
-----------------------------------------------------------------------------------------------------------------------------------------
    VARIENCE =   |        |2       |12       |-3       |         |         |         |         |         |         |        |
=========================================================================================================================================
end
expect messages
end

# The range screen.
mousedown Form29.PrintSelectedItems
expect forms
Form1
Form29
Form3
end
expect formcaption Form3 "Company 24 Month Item History"
type Form3.Text1 "4\r"
expect focus Form3 "Form3.Text2"
type Form3.Text2 "4"
click Form3.Check1
expect jobs "2"
expect job

                          PRINT-OUT OF 24 MONTH HISTORY IN CATEGORY NUMBER ORDER AS OF  03-10-2026

CAT  | DESCRIP.  | JAN    |   FEB  |   MAR   |   APR   |   MAY   |   JUN   |   JUL   |   AUG   |   SEP   |   OCT   |   NOV  | DEC
-----------------------------------------------------------------------------------------------------------------------------------------
4    |BOLT M10   |        |        |5        |         |         |         |         |         |         |         |        |
     | 2025      |        |        |         |         |         |         |         |         |         |         |        |
-----------------------------------------------------------------------------------------------------------------------------------------
    VARIENCE =   |        |        |5        |         |         |         |         |         |         |         |        |
=========================================================================================================================================
end
expect text Form3.Text1 " "
expect text Form3.Text2 " "
expect focus Form3 "Form3.Text1"

# A clearing click prints nothing, blanks the boxes, focuses From.
type Form3.Text1 "1"
click Form3.Check1
expect value Form3.Check1 "0"
expect jobs "2"
expect text Form3.Text1 " "
expect focus Form3 "Form3.Text1"
# The blank boxes read 0: the items of no category.
click Form3.Check1
expect jobs "3"
expect job

                          PRINT-OUT OF 24 MONTH HISTORY IN CATEGORY NUMBER ORDER AS OF  03-10-2026

CAT  | DESCRIP.  | JAN    |   FEB  |   MAR   |   APR   |   MAY   |   JUN   |   JUL   |   AUG   |   SEP   |   OCT   |   NOV  | DEC
-----------------------------------------------------------------------------------------------------------------------------------------
     |NO CATEGOR |        |        |         |         |         |         |         |         |         |         |        |
     | 2025      |2       |        |         |         |         |         |         |         |         |         |        |
-----------------------------------------------------------------------------------------------------------------------------------------
    VARIENCE =   |-2      |        |         |         |         |         |         |         |         |         |        |
=========================================================================================================================================
end

# 2.5 reads 2 and 3.5 reads 4: categories 2 to 4, the cancelling kit skipped.
click Form3.Check1
type Form3.Text1 "2.5"
type Form3.Text2 "3.5"
click Form3.Check1
expect jobs "4"
expect grep "|" job
CAT  | DESCRIP.  | JAN    |   FEB  |   MAR   |   APR   |   MAY   |   JUN   |   JUL   |   AUG   |   SEP   |   OCT   |   NOV  | DEC
2    |HEX NUT 8M |        |8       |12       |         |         |         |         |         |         |         |        |
     | 2025      |        |6       |         |3        |         |         |         |         |         |         |        |
    VARIENCE =   |        |2       |12       |-3       |         |         |         |         |         |         |        |
4    |BOLT M10   |        |        |5        |         |         |         |         |         |         |         |        |
     | 2025      |        |        |         |         |         |         |         |         |         |         |        |
    VARIENCE =   |        |        |5        |         |         |         |         |         |         |         |        |
end

# A number outside the 16-bit range: refused, nothing printed, the click's finish.
click Form3.Check1
type Form3.Text1 "1"
type Form3.Text2 "40000"
click Form3.Check1
expect messages
Category Range Query: Range Out of Bounds
end
expect jobs "4"
expect text Form3.Text2 " "
expect focus Form3 "Form3.Text1"
click Form3.Check1
type Form3.Text1 "1"
type Form3.Text2 "32767"
click Form3.Check1
expect messages
Category Range Query: Range Out of Bounds
end
expect jobs "4"

# The item list, the help pages.
menu Form3 "&Item list"
expect forms
Form1
Form29
Form3
Form13
end
unload Form13
menu Form3 "&Help"
menu Form29 "&Help"
expect log
caps on
print PRINT-OUT OF 24 MONTH HISTORY IN CATEGORY NUMBER ORDER AS OF  03-10-2026 (1 page)
print PRINT-OUT OF 24 MONTH HISTORY IN CATEGORY NUMBER ORDER AS OF  03-10-2026 (1 page)
print PRINT-OUT OF 24 MONTH HISTORY IN CATEGORY NUMBER ORDER AS OF  03-10-2026 (1 page)
print PRINT-OUT OF 24 MONTH HISTORY IN CATEGORY NUMBER ORDER AS OF  03-10-2026 (1 page)
help 24mobycatrange-1093.htm in Corvex8Help
help 24mncosaleshist-1000.htm in Corvex8Help
end
expect folder "."
# Exit on the range screen closes both.
click Form3.Command4
expect forms
Form1
end

# From the keyboard: Enter on the box with the focus prints as a press does.
menu Form1 "&Reports" "Item sales and info" "24 month sales history"
key Form29.PrintAllItems Enter
expect jobs "5"
expect count grep "VARIENCE =" job "2"
# Without the run options nothing is printed and the file is named.
remove SYSRUN.DAT
mousedown Form29.PrintAllItems
expect messages
File Status Query: SYSRUN.DAT: file not found
end
expect jobs "5"
# Its Exit closes it alone.
click Form29.Command4
expect forms
Form1
end
expect folder "."
