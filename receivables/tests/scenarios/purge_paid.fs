# The purge of paid invoices, by month, by year and all at once, each on a
# fresh copy of the fixture: every customer's file is rewritten with the
# items kept, in their order, as read (the invoice number a printed number
# from then on, the check numbers as numbers); items without an invoice
# number go whatever their balance; empty files stay empty.
include ../fixtures/statements_folder.fsi
start bare
show Form2
expect formcaption Form2 "Purge A/R Paid Invoices"

# April: HILLTOP FARM's paid 2005 goes, and its item without a number.
type Form2.Text1 "4"
mousedown Form2.ProcSingleMnth
expect messages
end
expect bytes actsrec/1.mon "03-05-2026\r\n 1950 \r\n0\r\n0\r\n 0 \r\n 60 \r\n04-10-2026\r\n 60 \r\n                         \r\n04-02-2026\r\n 2001 \r\n0\r\n0\r\n 47.5 \r\n 150 \r\n04-20-2026\r\n 100 \r\n                         \r\n04-25-2026\r\n 2010 \r\n0\r\n0\r\n 80.5 \r\n 80.5 \r\n          \r\n 0 \r\n                         \r\n05-03-2026\r\n 2020 \r\n0\r\n0\r\n 30 \r\n 30 \r\n          \r\n 0 \r\n                         \r\n"
expect bytes actsrec/2.mon "01-15-2026\r\n 1900 \r\n0\r\n0\r\n 200 \r\n 200 \r\n          \r\n 0 \r\n                         \r\n12-20-2025\r\n 1880 \r\n0\r\n0\r\n-15 \r\n 35 \r\n02-01-2026\r\n 50 \r\n                         \r\n03-02-2025\r\n 1650 \r\n0\r\n0\r\n 12.25 \r\n 12.25 \r\n          \r\n 0 \r\n                         \r\n"
expect bytes actsrec/3.mon ""
expect bytes actsrec/4.mon "02-11-2025\r\n 1700 \r\n0\r\n0\r\n 0 \r\n 20 \r\n          \r\n 0 \r\n                         \r\n"
expect bytes actsrec/5.mon ""
expect text Form2.Text2 "5"

# March, typed "03": HARBOR SUPPLY's paid 1950 (March 2026) goes; MAPLE
# DINER's 1650 of March 2025 is not paid and stays.
include ../fixtures/statements_folder.fsi
type Form2.Text1 "\b\b03"
mousedown Form2.ProcSingleMnth
expect bytes actsrec/1.mon "04-02-2026\r\n 2001 \r\n0\r\n0\r\n 47.5 \r\n 150 \r\n04-20-2026\r\n 100 \r\n                         \r\n04-25-2026\r\n 2010 \r\n0\r\n0\r\n 80.5 \r\n 80.5 \r\n          \r\n 0 \r\n                         \r\n05-03-2026\r\n 2020 \r\n0\r\n0\r\n 30 \r\n 30 \r\n          \r\n 0 \r\n                         \r\n"
expect bytes actsrec/2.mon "01-15-2026\r\n 1900 \r\n0\r\n0\r\n 200 \r\n 200 \r\n          \r\n 0 \r\n                         \r\n12-20-2025\r\n 1880 \r\n0\r\n0\r\n-15 \r\n 35 \r\n02-01-2026\r\n 50 \r\n                         \r\n03-02-2025\r\n 1650 \r\n0\r\n0\r\n 12.25 \r\n 12.25 \r\n          \r\n 0 \r\n                         \r\n"
expect bytes actsrec/3.mon ""
expect bytes actsrec/4.mon "04-08-2026\r\n 2005 \r\n0\r\n0\r\n 0 \r\n 75 \r\n04-30-2026\r\n 75 \r\n                         \r\n02-11-2025\r\n 1700 \r\n0\r\n0\r\n 0 \r\n 20 \r\n          \r\n 0 \r\n                         \r\n"
expect bytes actsrec/5.mon ""

# The year 2025: 1700 (paid) goes; 1880 (a credit) and 1650 (12.25) stay.
include ../fixtures/statements_folder.fsi
type Form2.Text3 "2025"
mousedown Form2.ProcYear
expect bytes actsrec/1.mon "03-05-2026\r\n 1950 \r\n0\r\n0\r\n 0 \r\n 60 \r\n04-10-2026\r\n 60 \r\n                         \r\n04-02-2026\r\n 2001 \r\n0\r\n0\r\n 47.5 \r\n 150 \r\n04-20-2026\r\n 100 \r\n                         \r\n04-25-2026\r\n 2010 \r\n0\r\n0\r\n 80.5 \r\n 80.5 \r\n          \r\n 0 \r\n                         \r\n05-03-2026\r\n 2020 \r\n0\r\n0\r\n 30 \r\n 30 \r\n          \r\n 0 \r\n                         \r\n"
expect bytes actsrec/2.mon "01-15-2026\r\n 1900 \r\n0\r\n0\r\n 200 \r\n 200 \r\n          \r\n 0 \r\n                         \r\n12-20-2025\r\n 1880 \r\n0\r\n0\r\n-15 \r\n 35 \r\n02-01-2026\r\n 50 \r\n                         \r\n03-02-2025\r\n 1650 \r\n0\r\n0\r\n 12.25 \r\n 12.25 \r\n          \r\n 0 \r\n                         \r\n"
expect bytes actsrec/3.mon ""
expect bytes actsrec/4.mon "04-08-2026\r\n 2005 \r\n0\r\n0\r\n 0 \r\n 75 \r\n04-30-2026\r\n 75 \r\n                         \r\n"
expect bytes actsrec/5.mon ""

# Everything paid: HILLTOP FARM's file is left empty.
include ../fixtures/statements_folder.fsi
mousedown Form2.ProcAllMnYr
expect bytes actsrec/1.mon "04-02-2026\r\n 2001 \r\n0\r\n0\r\n 47.5 \r\n 150 \r\n04-20-2026\r\n 100 \r\n                         \r\n04-25-2026\r\n 2010 \r\n0\r\n0\r\n 80.5 \r\n 80.5 \r\n          \r\n 0 \r\n                         \r\n05-03-2026\r\n 2020 \r\n0\r\n0\r\n 30 \r\n 30 \r\n          \r\n 0 \r\n                         \r\n"
expect bytes actsrec/2.mon "01-15-2026\r\n 1900 \r\n0\r\n0\r\n 200 \r\n 200 \r\n          \r\n 0 \r\n                         \r\n12-20-2025\r\n 1880 \r\n0\r\n0\r\n-15 \r\n 35 \r\n02-01-2026\r\n 50 \r\n                         \r\n03-02-2025\r\n 1650 \r\n0\r\n0\r\n 12.25 \r\n 12.25 \r\n          \r\n 0 \r\n                         \r\n"
expect bytes actsrec/3.mon ""
expect bytes actsrec/4.mon ""
expect bytes actsrec/5.mon ""
expect text Form2.Text2 "5"

# A month or a year that matches nothing: only the item without a number
# goes.
include ../fixtures/statements_folder.fsi
type Form2.Text1 "\b\b13"
mousedown Form2.ProcSingleMnth
expect bytes actsrec/1.mon "03-05-2026\r\n 1950 \r\n0\r\n0\r\n 0 \r\n 60 \r\n04-10-2026\r\n 60 \r\n                         \r\n04-02-2026\r\n 2001 \r\n0\r\n0\r\n 47.5 \r\n 150 \r\n04-20-2026\r\n 100 \r\n                         \r\n04-25-2026\r\n 2010 \r\n0\r\n0\r\n 80.5 \r\n 80.5 \r\n          \r\n 0 \r\n                         \r\n05-03-2026\r\n 2020 \r\n0\r\n0\r\n 30 \r\n 30 \r\n          \r\n 0 \r\n                         \r\n"
expect bytes actsrec/2.mon "01-15-2026\r\n 1900 \r\n0\r\n0\r\n 200 \r\n 200 \r\n          \r\n 0 \r\n                         \r\n12-20-2025\r\n 1880 \r\n0\r\n0\r\n-15 \r\n 35 \r\n02-01-2026\r\n 50 \r\n                         \r\n03-02-2025\r\n 1650 \r\n0\r\n0\r\n 12.25 \r\n 12.25 \r\n          \r\n 0 \r\n                         \r\n"
expect bytes actsrec/3.mon ""
expect bytes actsrec/4.mon "04-08-2026\r\n 2005 \r\n0\r\n0\r\n 0 \r\n 75 \r\n04-30-2026\r\n 75 \r\n                         \r\n02-11-2025\r\n 1700 \r\n0\r\n0\r\n 0 \r\n 20 \r\n          \r\n 0 \r\n                         \r\n"
expect bytes actsrec/5.mon ""
include ../fixtures/statements_folder.fsi
type Form2.Text3 "\b\b\b\b98"
mousedown Form2.ProcYear
expect bytes actsrec/1.mon "03-05-2026\r\n 1950 \r\n0\r\n0\r\n 0 \r\n 60 \r\n04-10-2026\r\n 60 \r\n                         \r\n04-02-2026\r\n 2001 \r\n0\r\n0\r\n 47.5 \r\n 150 \r\n04-20-2026\r\n 100 \r\n                         \r\n04-25-2026\r\n 2010 \r\n0\r\n0\r\n 80.5 \r\n 80.5 \r\n          \r\n 0 \r\n                         \r\n05-03-2026\r\n 2020 \r\n0\r\n0\r\n 30 \r\n 30 \r\n          \r\n 0 \r\n                         \r\n"
expect bytes actsrec/2.mon "01-15-2026\r\n 1900 \r\n0\r\n0\r\n 200 \r\n 200 \r\n          \r\n 0 \r\n                         \r\n12-20-2025\r\n 1880 \r\n0\r\n0\r\n-15 \r\n 35 \r\n02-01-2026\r\n 50 \r\n                         \r\n03-02-2025\r\n 1650 \r\n0\r\n0\r\n 12.25 \r\n 12.25 \r\n          \r\n 0 \r\n                         \r\n"
expect bytes actsrec/3.mon ""
expect bytes actsrec/4.mon "04-08-2026\r\n 2005 \r\n0\r\n0\r\n 0 \r\n 75 \r\n04-30-2026\r\n 75 \r\n                         \r\n02-11-2025\r\n 1700 \r\n0\r\n0\r\n 0 \r\n 20 \r\n          \r\n 0 \r\n                         \r\n"
expect bytes actsrec/5.mon ""
expect messages
end

# A second purge finds nothing more to drop and writes the same bytes.
mousedown Form2.ProcYear
expect bytes actsrec/1.mon "03-05-2026\r\n 1950 \r\n0\r\n0\r\n 0 \r\n 60 \r\n04-10-2026\r\n 60 \r\n                         \r\n04-02-2026\r\n 2001 \r\n0\r\n0\r\n 47.5 \r\n 150 \r\n04-20-2026\r\n 100 \r\n                         \r\n04-25-2026\r\n 2010 \r\n0\r\n0\r\n 80.5 \r\n 80.5 \r\n          \r\n 0 \r\n                         \r\n05-03-2026\r\n 2020 \r\n0\r\n0\r\n 30 \r\n 30 \r\n          \r\n 0 \r\n                         \r\n"
expect bytes actsrec/2.mon "01-15-2026\r\n 1900 \r\n0\r\n0\r\n 200 \r\n 200 \r\n          \r\n 0 \r\n                         \r\n12-20-2025\r\n 1880 \r\n0\r\n0\r\n-15 \r\n 35 \r\n02-01-2026\r\n 50 \r\n                         \r\n03-02-2025\r\n 1650 \r\n0\r\n0\r\n 12.25 \r\n 12.25 \r\n          \r\n 0 \r\n                         \r\n"
expect bytes actsrec/3.mon ""
expect bytes actsrec/4.mon "04-08-2026\r\n 2005 \r\n0\r\n0\r\n 0 \r\n 75 \r\n04-30-2026\r\n 75 \r\n                         \r\n02-11-2025\r\n 1700 \r\n0\r\n0\r\n 0 \r\n 20 \r\n          \r\n 0 \r\n                         \r\n"
expect bytes actsrec/5.mon ""

# A customer without an open-item file is skipped, not created; the
# customers after it are purged.
include ../fixtures/statements_folder.fsi
remove actsrec/3.mon
mousedown Form2.ProcAllMnYr
expect exists actsrec/3.mon "no"
expect bytes actsrec/4.mon ""
expect messages
end

# A file that ends inside an item is left as it was and reported; the walk
# goes on.
include ../fixtures/statements_folder.fsi
bytes actsrec/2.mon "01-15-2026\r\n1900\r\n 0 \r\n 0 \r\n 200 \r\n 200 \r\n          \r\n 0 \r\n                         \r\n12-20-2025\r\n1880\r\n 0 \r\n 0 \r\n"
mousedown Form2.ProcAllMnYr
expect messages
Purge Query: Open Items of Customer 2 Not Purged (actsrec/2.mon: entry 2 ends before its 9 values)
end
expect log
error actsrec/2.mon: entry 2 ends before its 9 values
end
expect bytes actsrec/2.mon "01-15-2026\r\n1900\r\n 0 \r\n 0 \r\n 200 \r\n 200 \r\n          \r\n 0 \r\n                         \r\n12-20-2025\r\n1880\r\n 0 \r\n 0 \r\n"
expect bytes actsrec/1.mon "04-02-2026\r\n 2001 \r\n0\r\n0\r\n 47.5 \r\n 150 \r\n04-20-2026\r\n 100 \r\n                         \r\n04-25-2026\r\n 2010 \r\n0\r\n0\r\n 80.5 \r\n 80.5 \r\n          \r\n 0 \r\n                         \r\n05-03-2026\r\n 2020 \r\n0\r\n0\r\n 30 \r\n 30 \r\n          \r\n 0 \r\n                         \r\n"
expect bytes actsrec/4.mon ""
expect text Form2.Text2 "5"

click Form2.Command4
expect forms
end

# The World program purges its own customers' files.
program world
start bare
bytes CustomerI01.dat "KOBE TRADING             1-2 CHUO                                                                                                                                             1                                                                             K\x00\x00\x00\x00                                                                                                                                                                                                                                                    "
bytes actsrecI01/1.mon "04-02-2026\r\n3001\r\n 0 \r\n 0 \r\n 80 \r\n 80 \r\n          \r\n 0 \r\n                         \r\n03-01-2026\r\n2990\r\n 0 \r\n 0 \r\n 0 \r\n 25 \r\n03-20-2026\r\n 25 \r\n                         \r\n"
show Form2
mousedown Form2.ProcAllMnYr
expect bytes actsrecI01/1.mon "04-02-2026\r\n 3001 \r\n0\r\n0\r\n 80 \r\n 80 \r\n          \r\n 0 \r\n                         \r\n"
expect text Form2.Text2 "1"
