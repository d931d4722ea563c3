# The past-due report by range (fixture R): April 2026 for customers 1 to
# 5, where HARBOR SUPPLY's May invoice is not past due (unlike in the
# ledger); June 2025, where only an invoice of an earlier (year, month)
# counts; a range whose first number is above its last; "05" as "5"; a
# collected item numbered 0; the refusals.
include ../fixtures/ar_reports_folder.fsi
start bare
show Form5
type Form5.Text1 "4"
type Form5.Text2 "2026"
type Form5.Text13 "1\r"
expect focus "Form5.Text14"
type Form5.Text14 "5"
mousedown Form5.PastDueRange
expect job

                               (PAST DUE REPORT)

    CUST. NAME               INV#         DATE      AMOUNT DUE       PHONE #

    MAPLE DINER               1900     01-15-2026    200.00        555-0202
    MAPLE DINER               1880     12-20-2025    -15.00        555-0202
    MAPLE DINER               1650     03-02-2025    12.25         555-0202


                                   PAST DUE TOTAL =  197.25
end
expect log
print (PAST DUE REPORT) (1 page)
end
expect value Form5.AllCustomers "-1"

# June 2025: 1650 (March 2025) alone. Items of 2026 with a smaller month
# come after June 2025 and are not past due.
click Form5.RefreshRibbon
type Form5.Text1 "6\r2025"
type Form5.Text13 "1\r5"
mousedown Form5.PastDueRange
expect job

                               (PAST DUE REPORT)

    CUST. NAME               INV#         DATE      AMOUNT DUE       PHONE #

    MAPLE DINER               1650     03-02-2025    12.25         555-0202


                                   PAST DUE TOTAL =  12.25
end

# From 5 to 1: the headings and a total of .00.
click Form5.RefreshRibbon
type Form5.Text1 "4\r2026"
type Form5.Text13 "5\r1"
mousedown Form5.PastDueRange
expect job

                               (PAST DUE REPORT)

    CUST. NAME               INV#         DATE      AMOUNT DUE       PHONE #



                                   PAST DUE TOTAL =  .00
end

# May 2026 typed "05" and "5"; a range from 0.6 (rounded to 1) past the
# last customer; HARBOR SUPPLY's April items now past due, paid ones not.
click Form5.RefreshRibbon
type Form5.Text1 "05\r2026"
type Form5.Text13 "0.6\r40"
mousedown Form5.PastDueRange
expect job

                               (PAST DUE REPORT)

    CUST. NAME               INV#         DATE      AMOUNT DUE       PHONE #

    HARBOR SUPPLY             2001     04-02-2026    47.50         555-0101
    HARBOR SUPPLY             2010     04-25-2026    80.50         555-0101
    MAPLE DINER               1900     01-15-2026    200.00        555-0202
    MAPLE DINER               1880     12-20-2025    -15.00        555-0202
    MAPLE DINER               1650     03-02-2025    12.25         555-0202


                                   PAST DUE TOTAL =  325.25
end
click Form5.RefreshRibbon
type Form5.Text1 "5\r2026"
type Form5.Text13 "1\r5"
mousedown Form5.PastDueRange
expect grep "HARBOR" job
    HARBOR SUPPLY             2001     04-02-2026    47.50         555-0101
    HARBOR SUPPLY             2010     04-25-2026    80.50         555-0101
end
expect tail 1 job "                                   PAST DUE TOTAL =  325.25"

# An item numbered 0 is collected but neither printed nor totalled; a
# missing open-item file holds nothing.
bytes actsrec/2.mon "01-15-2026\r\n0\r\n 0 \r\n 0 \r\n 200 \r\n 200 \r\n          \r\n 0 \r\n                         \r\n"
remove actsrec/4.mon
mousedown Form5.PastDueRange
expect grep "MAPLE" job
end
expect tail 1 job "                                   PAST DUE TOTAL =  128.00"
expect exists actsrec/4.mon "no"

# Refusals: nothing printed.
expect jobs "6"
key Form5.Text14 Backspace
mousedown Form5.PastDueRange
expect messages
Customer Range Query: No Customer Range Entered
end
expect focus "Form5.Text13"
type Form5.Text14 "x"
mousedown Form5.PastDueRange
expect messages
Customer Range Query: No Customer Range Entered
end
click Form5.RefreshRibbon
type Form5.Text13 "1\r5"
type Form5.Text2 "2026"
mousedown Form5.PastDueRange
expect messages
Month and Year Query: Month and Year fields not complete
end
expect focus "Form5.Text1"
expect value Form5.PastDueRange "-1"
expect jobs "6"
# Letters typed into From become capitals.
type Form5.Text13 "ab"
expect text Form5.Text13 "1AB"
