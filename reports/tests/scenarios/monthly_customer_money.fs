# Every customer's money in one month: listed (rows appended run after
# run, the total of the last run), printed (the month as typed), and the
# months refused (blank, 0, 13, letters, a fraction), nothing listed or
# printed and the data folder untouched.
include ../fixtures/customer_sales.fsi
start
menu Form1 "&Reports" "Customer sales and info" "Monthly customer sales money"
expect formcaption Form58 "Monthly Customer Sales Money"
type Form58.Text1 "4"
click Form58.cmdScreen
expect list Form58.List1
00001            HARBOR SUPPLY                                  000045.50                                                                                       
00003            HILLTOP FARM                                   -000007.25                                                                                      
end
expect text Form58.Text2 "38.25"
expect folder "custhist"
click Form58.cmdScreen
expect count list Form58.List1 "4"
expect text Form58.Text2 "38.25"
click Form58.cmdPrint
expect jobs "1"
expect job


                CUSTOMER SALES DOLLARS FOR MONTH 4   AS OF 03-10-2026

Cust No.      Customer Name                                          MONTHLY SALES

 1            HARBOR SUPPLY                                          000045.50
 3            HILLTOP FARM                                           -000007.25

                                               TOTAL MONTHLY SALES = 000038.25
end
# The month as typed: "03".
type Form58.Text1 "\b\b03"
click Form58.cmdPrint
expect grep "FOR MONTH" job
                CUSTOMER SALES DOLLARS FOR MONTH 03   AS OF 03-10-2026
end
expect grep "TOTAL" job
                                               TOTAL MONTHLY SALES = 000100.00
end
# January: customer 1 has 10 and 7, customer 3 the 30 of its record (the
# credit of 30 is last year's).
type Form58.Text1 "\b\b1"
click Form58.cmdScreen
expect tail 2 list Form58.List1
00001            HARBOR SUPPLY                                  000017.00                                                                                       
00003            HILLTOP FARM                                   000030.00                                                                                       
end
expect text Form58.Text2 "47.00"
# Refused months: nothing listed or printed, the focus back in the box.
remove custhist/4.txt
type Form58.Text1 "\b\b13"
click Form58.cmdScreen
expect messages
Month Code Query: No Month Entered
end
expect focus Form58 "Form58.Text1"
expect count list Form58.List1 "6"
type Form58.Text1 "\b\b0"
click Form58.cmdPrint
type Form58.Text1 "\b\b"
click Form58.cmdPrint
type Form58.Text1 ".5"
click Form58.cmdScreen
type Form58.Text1 "\b\bAB"
click Form58.cmdScreen
type Form58.Text1 "\b\b-1"
click Form58.cmdScreen
expect messages
Month Code Query: No Month Entered
Month Code Query: No Month Entered
Month Code Query: No Month Entered
Month Code Query: No Month Entered
Month Code Query: No Month Entered
end
expect jobs "2"
expect count list Form58.List1 "6"
expect text Form58.Text2 "47.00"
expect exists custhist/4.txt "no"
# From the keyboard: the access keys.
type Form58.Text1 "\b\b12"
key Form58.Text1 Alt+S
expect count list Form58.List1 "6"
expect text Form58.Text2 ".00"
menu Form58 "&Help"
click Form58.ExitButton
expect forms
Form1
end
