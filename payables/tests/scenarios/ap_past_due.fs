# The A/P past-due report by range (fixture R): June 2025 over vendors 1 to
# 4 lists HARTWELL SUPPLY's April invoice (its deposit item and the June
# items are of the month, KESTREL's and HAZEL's too); December 2024 comes
# before every item, so nothing is past due (an item's year and month are
# taken together). The range's refusals; a range past the last vendor; a
# damaged file prints nothing.
include ../fixtures/ap_reports_folder.fsi
start bare
show Form16
type Form16.Text1 "6\r2025"
type Form16.Text13 "1\r"
expect focus "Form16.Text14"
type Form16.Text14 "4"
mousedown Form16.PastDueRange
expect job

                               (PAST DUE REPORT)

    VEND NAME                INV#         DATE        AMOUNT DUE     PHONE #

    HARTWELL SUPPLY           6900     04-20-2025     65.00        419-555-0180


                                   PAST DUE TOTAL =   65.00
end
expect log
print (PAST DUE REPORT) (1 page)
end
expect messages
end
expect value Form16.AllVendors "-1"

# December 2024: nothing lies before it.
click Form16.RefreshRibbon
type Form16.Text1 "12\r2024"
type Form16.Text13 "1\r4"
mousedown Form16.PastDueRange
expect job

                               (PAST DUE REPORT)

    VEND NAME                INV#         DATE        AMOUNT DUE     PHONE #



                                   PAST DUE TOTAL =   .00
end

# July 2025: the June items with a balance, the deposit item too, in
# vendor and file order; to 99999, cut to the vendor file.
click Form16.RefreshRibbon
type Form16.Text1 "7\r2025"
type Form16.Text13 "1\r99999"
mousedown Form16.PastDueRange
expect grep "-2025 " job
    HARTWELL SUPPLY           7001     06-03-2025     120.00       419-555-0180
    HARTWELL SUPPLY           6900     04-20-2025     65.00        419-555-0180
    HARTWELL SUPPLY           0        06-14-2025     -30.00       419-555-0180
    KESTREL PRINTING          8102     06-09-2025     .01          419-555-0133
    HAZEL FARMS               9010     06-18-2025     35.00        419-555-0107
end
expect tail 1 job "                                   PAST DUE TOTAL =   190.01"
expect jobs "3"

# Refusals: no job.
click Form16.RefreshRibbon
type Form16.Text1 "6\r2025"
type Form16.Text14 "4"
mousedown Form16.PastDueRange
expect messages
Vendor Range Query: No Vendor Range Entered
end
expect focus "Form16.Text13"
expect value Form16.PastDueRange "-1"
expect value Form16.ByRange "-1"
# The From box takes capitals.
type Form16.Text13 "a"
expect text Form16.Text13 "A"
mousedown Form16.PastDueRange
expect messages
Vendor Range Query: No Vendor Range Entered
end
click Form16.RefreshRibbon
type Form16.Text13 "1\r4"
mousedown Form16.PastDueRange
expect messages
Month and Year Query: Month and Year fields not complete
end
expect focus "Form16.Text1"
expect jobs "3"

# A damaged file: the message naming it, nothing printed.
bytes vendors/4.ven "06-18-2025\r\n 64 \r\n"
type Form16.Text1 "6\r2025"
mousedown Form16.PastDueRange
expect messages
File Status Query: vendors/4.ven: entry 1 ends before its 16 values
end
expect jobs "3"
