# Printed statements: the customer list in alpha and in file order, the
# statements of a range (the company heading, every item, the totals), a
# new page after each one when the range holds several numbers, the range
# cut to the customer file, and the refusals, which print nothing.
include ../fixtures/statements_folder.fsi
start bare
show Form45
expect formcaption Form45 "Print A/R Statements"

# As the screen loads: alpha order, blanks 6 and 4, no free slot.
expect list Form45.List1
H      0001    HARBOR SUPPLY                      
H      0004    HILLTOP FARM                       
M      0002    MAPLE DINER                        
Q      0005    QUAY BAKERY                        
end
expect value Form45.AlphaSort "0"

# File order: every record, the free slot too, blanks 7 and 5.
mousedown Form45.NoSort
expect list Form45.List1
H       0001     HARBOR SUPPLY                    
M       0002     MAPLE DINER                      
O       0003     OPEN                             
H       0004     HILLTOP FARM                     
Q       0005     QUAY BAKERY                      
end
expect value Form45.AlphaSort "-1"
expect focus "Form45.Text7"
mousedown Form45.AlphaSort
expect list Form45.List1
H       0001     HARBOR SUPPLY                    
H       0004     HILLTOP FARM                     
M       0002     MAPLE DINER                      
Q       0005     QUAY BAKERY                      
end
expect value Form45.NoSort "-1"

# Range 1 to 2: two statements of 68 lines, a new page between them and
# none after the last.
type Form45.Text7 "1\r"
expect focus "Form45.Text8"
expect text Form45.Text7 "1"
type Form45.Text8 "2"
mousedown Form45.PrintByRange
expect log
print MONTHLY STATEMENT FOR  05-18-2026 (2 pages)
end
expect job


                          MONTHLY STATEMENT FOR  05-18-2026
-----------------------------------------------------------------------------------

         ORCHARD TRADING CO
         400 MARKET ST
         SPRINGFIELD IL 62701
         217-555-0100
================================================================================

         HARBOR SUPPLY                           CUSTOMER #  1
         12 DOCK ST
         PORTVILLE


  INV. DATE                             ORIG. AMT      PAYMENTS         CUR. BAL

  03-05-2026       INV# 1950            60.00          60.00            .00
  04-02-2026       INV# 2001            150.00         100.00           47.50
  04-25-2026       INV# 2010            80.50          .00              80.50
  05-03-2026       INV# 2020            30.00          .00              30.00











































                                                                        ==========
                                        320.50           AMOUNT DUE ===  158.00
----------------------------------------------------------------------------------
<<page 2>>


                          MONTHLY STATEMENT FOR  05-18-2026
-----------------------------------------------------------------------------------

         ORCHARD TRADING CO
         400 MARKET ST
         SPRINGFIELD IL 62701
         217-555-0100
================================================================================

         MAPLE DINER                             CUSTOMER #  2
         8 ELM RD
         OAKTON


  INV. DATE                             ORIG. AMT      PAYMENTS         CUR. BAL

  01-15-2026       INV# 1900            200.00         .00              200.00
  12-20-2025       INV# 1880            35.00          50.00            -15.00
  03-02-2025       INV# 1650            12.25          .00              12.25












































                                                                        ==========
                                        247.25           AMOUNT DUE ===  197.25
----------------------------------------------------------------------------------
end

# Range 4 to 4: HILLTOP FARM alone, the item without an invoice number
# printed too; no new page after it.
click Form45.RefreshRibbon
expect text Form45.Text7 ""
expect list Form45.List1
end
type Form45.Text7 "4\r4"
mousedown Form45.PrintByRange
expect jobs "2"
expect count job "68"
expect grep "CUSTOMER #" job "         HILLTOP FARM                            CUSTOMER #  4"
expect grep "INV#" job
  04-08-2026       INV# 2005            75.00          75.00            .00
  02-11-2025       INV# 1700            20.00          .00              .00
  11-30-2025       INV# 0               9.99           .00              9.99
end
expect tail 2 job
                                        104.99           AMOUNT DUE ===  9.99
----------------------------------------------------------------------------------
end

# Range 1 to 99 is cut to 1 ... 5: statements for 1, 2 and 4 on three
# pages; none for the free slot (an empty file) and the customer whose
# file is missing.
click Form45.RefreshRibbon
remove actsrec/5.mon
type Form45.Text7 "1\r99"
mousedown Form45.PrintByRange
expect jobs "3"
expect count job "206"
expect grep "CUSTOMER #" job
         HARBOR SUPPLY                           CUSTOMER #  1
         MAPLE DINER                             CUSTOMER #  2
         HILLTOP FARM                            CUSTOMER #  4
end
expect grep "<<page" job
<<page 2>>
<<page 3>>
end

# Numbers are rounded, a half to the even one: 4.5 to 4.5 is 4 to 4.
click Form45.RefreshRibbon
type Form45.Text7 "4.5\r4.5"
mousedown Form45.PrintByRange
expect jobs "4"
expect grep "CUSTOMER #" job "         HILLTOP FARM                            CUSTOMER #  4"

# Nothing to print: the free slot, a range below the file's first number,
# To below From. No job.
click Form45.RefreshRibbon
type Form45.Text7 "3\r3"
mousedown Form45.PrintByRange
click Form45.RefreshRibbon
type Form45.Text7 "-7\r-2"
mousedown Form45.PrintByRange
click Form45.RefreshRibbon
type Form45.Text7 "4\r2"
mousedown Form45.PrintByRange
expect jobs "4"
expect messages
end

# No range: a box empty, 0, or not a number.
click Form45.RefreshRibbon
type Form45.Text7 "\r2"
mousedown Form45.PrintByRange
expect messages
Customer Range Query: No Customer Range Entered
end
expect focus "Form45.Text7"
expect value Form45.PrintByRange "-1"
expect text Form45.Text8 "2"
click Form45.RefreshRibbon
type Form45.Text7 "0\r2"
mousedown Form45.PrintByRange
click Form45.RefreshRibbon
type Form45.Text7 "1\rX"
mousedown Form45.PrintByRange
click Form45.RefreshRibbon
type Form45.Text7 "0.4\r1"
mousedown Form45.PrintByRange
expect messages
Customer Range Query: No Customer Range Entered
Customer Range Query: No Customer Range Entered
Customer Range Query: No Customer Range Entered
end
expect jobs "4"

# Without the company headings, or with fewer than four of them, nothing
# is printed and the file is named.
click Form45.RefreshRibbon
type Form45.Text7 "1\r2"
bytes HEADINGS.DAT "ORCHARD TRADING CO\r\n400 MARKET ST\r\n"
mousedown Form45.PrintByRange
remove HEADINGS.DAT
mousedown Form45.PrintByRange
expect jobs "4"
expect messages
File Status Query: HEADINGS.DAT: input past end of file
File Status Query: HEADINGS.DAT: file not found
end
expect exists HEADINGS.DAT "no"

# The menu items and Exit.
menu Form45 "&Customer list"
menu Form45 "&Help"
expect tail 1 log "help arprinterstate-1014.htm in Corvex8Help"
click Form45.Command4
expect forms
Form85
end
