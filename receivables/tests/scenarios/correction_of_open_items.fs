# The correction of open items: a customer's items listed, one picked into
# the edit boxes and saved as typed, the file rewritten whole without the
# items whose two amounts are 0; Save refused without a picked item or when
# the file changed meanwhile, writing nothing.
include ../fixtures/statements_folder.fsi
start bare
show Form38
expect formcaption Form38 "Fix Entered Invoices"

type Form38.Text15 "h"
expect list Form38.List1
HARBOR SUPPLY            
HILLTOP FARM             
end
expect focus "Form38.List1"
select Form38.List1 0
expect text Form38.Text1 "HARBOR SUPPLY            "
expect text Form38.Text2 "12 DOCK ST               "
expect focus "Form38.List2"
expect list Form38.List2
03-05-2026   01950         000000         000000        00060.00    00000.00                                                                                    
04-02-2026   02001         000000         000000        00150.00    00047.50                                                                                    
04-25-2026   02010         000000         000000        00080.50    00080.50                                                                                    
05-03-2026   02020         000000         000000        00030.00    00030.00                                                                                    
end

# Nothing picked yet: Save is refused and writes nothing.
click Form38.SaveButton
expect messages
Invoice Query: No Invoice Selected
end
expect focus "Form38.List2"

# Invoice 2010 into the boxes; the focus goes to the date.
select Form38.List2 2
expect text Form38.Text7 "04-25-2026"
expect text Form38.Text8 "02010"
expect text Form38.Text9 "0"
expect text Form38.Text10 "0"
expect text Form38.Text11 "80.50"
expect text Form38.Text12 "80.50"
expect text Form38.Text3 "                         "
expect focus "Form38.Text7"

# Enter walks the boxes to the note.
type Form38.Text7 "\r\r\r\r"
expect focus "Form38.Text11"
expect text Form38.Text7 "04-25-2026"
key Form38.Text11 Ctrl+End
type Form38.Text11 "\b\b\b\b\b85\r"
expect focus "Form38.Text12"
key Form38.Text12 Ctrl+End
type Form38.Text12 "\b\b\b\b\b85\r"
expect focus "Form38.Text3"
key Form38.Text3 Ctrl+End
type Form38.Text3 "\b\b\b\b\b\b\b\b\b\b\b\b\b\b\b\b\b\b\b\b\b\b\b\b\bSHORT SHIP, REBILLED"
click Form38.SaveButton
expect messages
end
# The edited item: the number as shown, today as its last payment date,
# the note as typed and, holding a comma, in double quotes; the others as
# read, their check numbers as numbers.
expect bytes actsrec/1.mon "03-05-2026\r\n1950\r\n0\r\n0\r\n 0 \r\n 60 \r\n04-10-2026\r\n 60 \r\n                         \r\n04-02-2026\r\n2001\r\n0\r\n0\r\n 47.5 \r\n 150 \r\n04-20-2026\r\n 100 \r\n                         \r\n04-25-2026\r\n02010\r\n0\r\n0\r\n 85 \r\n 85 \r\n05-18-2026\r\n 0 \r\n\"SHORT SHIP, REBILLED\"\r\n05-03-2026\r\n2020\r\n0\r\n0\r\n 30 \r\n 30 \r\n          \r\n 0 \r\n                         \r\n"
expect text Form38.Text7 ""
expect text Form38.Text3 ""
expect selected Form38.List2 "-1"
expect focus "Form38.List2"
expect tail 2 list Form38.List2
04-25-2026   02010         000000         000000        00085.00    00085.00                                                                                    
05-03-2026   02020         000000         000000        00030.00    00030.00                                                                                    
end
select Form38.List2 2
expect text Form38.Text3 "SHORT SHIP, REBILLED     "

# Both amounts 0 (or empty): the item is dropped, the others kept in order,
# each written as read (the note now 25 characters).
select Form38.List2 0
key Form38.Text11 Ctrl+End
type Form38.Text11 "\b\b\b\b\b0"
key Form38.Text12 Ctrl+End
type Form38.Text12 "\b\b\b\b\b"
click Form38.SaveButton
expect bytes actsrec/1.mon "04-02-2026\r\n2001\r\n0\r\n0\r\n 47.5 \r\n 150 \r\n04-20-2026\r\n 100 \r\n                         \r\n04-25-2026\r\n02010\r\n0\r\n0\r\n 85 \r\n 85 \r\n05-18-2026\r\n 0 \r\n\"SHORT SHIP, REBILLED     \"\r\n05-03-2026\r\n2020\r\n0\r\n0\r\n 30 \r\n 30 \r\n          \r\n 0 \r\n                         \r\n"
expect count list Form38.List2 "3"

# Save again at once: nothing picked since the list was filled.
click Form38.SaveButton
expect messages
Invoice Query: No Invoice Selected
end
expect bytes actsrec/1.mon "04-02-2026\r\n2001\r\n0\r\n0\r\n 47.5 \r\n 150 \r\n04-20-2026\r\n 100 \r\n                         \r\n04-25-2026\r\n02010\r\n0\r\n0\r\n 85 \r\n 85 \r\n05-18-2026\r\n 0 \r\n\"SHORT SHIP, REBILLED     \"\r\n05-03-2026\r\n2020\r\n0\r\n0\r\n 30 \r\n 30 \r\n          \r\n 0 \r\n                         \r\n"

# A change of the note alone still stamps today as the last payment date.
select Form38.List2 2
key Form38.Text3 Ctrl+End
type Form38.Text3 "\b\b\b\b\b\b\b\b\b\b\b\b\b\b\b\b\b\b\b\b\b\b\b\b\bPAID BY PHONE"
click Form38.SaveButton
expect bytes actsrec/1.mon "04-02-2026\r\n2001\r\n0\r\n0\r\n 47.5 \r\n 150 \r\n04-20-2026\r\n 100 \r\n                         \r\n04-25-2026\r\n02010\r\n0\r\n0\r\n 85 \r\n 85 \r\n05-18-2026\r\n 0 \r\n\"SHORT SHIP, REBILLED     \"\r\n05-03-2026\r\n02020\r\n0\r\n0\r\n 30 \r\n 30 \r\n05-18-2026\r\n 0 \r\nPAID BY PHONE\r\n"

# An invoice posted meanwhile is kept when the edit is saved.
select Form38.List2 0
key Form38.Text12 Ctrl+End
type Form38.Text12 "\b\b\b\b\b40"
bytes actsrec/1.mon "04-02-2026\r\n2001\r\n0\r\n0\r\n 47.5 \r\n 150 \r\n04-20-2026\r\n 100 \r\n                         \r\n04-25-2026\r\n02010\r\n0\r\n0\r\n 85 \r\n 85 \r\n05-18-2026\r\n 0 \r\n\"SHORT SHIP, REBILLED     \"\r\n05-03-2026\r\n02020\r\n0\r\n0\r\n 30 \r\n 30 \r\n05-18-2026\r\n 0 \r\nPAID BY PHONE            \r\n05-15-2026\r\n2030\r\n 0 \r\n 0 \r\n 15 \r\n 15 \r\n          \r\n 0 \r\n                         \r\n"
click Form38.SaveButton
expect messages
end
expect count list Form38.List2 "4"
expect list Form38.List2
04-02-2026   02001         000000         000000        00150.00    00040.00                                                                                    
04-25-2026   02010         000000         000000        00085.00    00085.00                                                                                    
05-03-2026   02020         000000         000000        00030.00    00030.00                                                                                    
05-15-2026   02030         000000         000000        00015.00    00015.00                                                                                    
end

# The picked invoice is no longer at its place: nothing is written, and the
# list is read again.
select Form38.List2 1
key Form38.Text12 Ctrl+End
type Form38.Text12 "\b\b\b\b\b1"
bytes actsrec/1.mon "04-02-2026\r\n2001\r\n0\r\n0\r\n 40 \r\n 150 \r\n05-18-2026\r\n 100 \r\n                         \r\n"
click Form38.SaveButton
expect messages
Invoice Query: Customer Invoices Changed - Pick Again
end
expect bytes actsrec/1.mon "04-02-2026\r\n2001\r\n0\r\n0\r\n 40 \r\n 150 \r\n05-18-2026\r\n 100 \r\n                         \r\n"
expect list Form38.List2
04-02-2026   02001         000000         000000        00150.00    00040.00                                                                                    
end
expect text Form38.Text12 ""

# A file that ends inside an item is named and never rewritten.
select Form38.List2 0
bytes actsrec/1.mon "04-02-2026\r\n2001\r\n"
click Form38.SaveButton
expect messages
File Status Query: actsrec/1.mon: entry 1 ends before its 9 values
end
expect bytes actsrec/1.mon "04-02-2026\r\n2001\r\n"
expect log
error actsrec/1.mon: entry 1 ends before its 9 values
end

# The free slot is listed under O; its empty file gives no items, and a
# customer without an open-item file none either; Save has nothing to save.
type Form38.Text15 "o"
expect tail 1 list Form38.List1 "OPEN                     "
select Form38.List1 2
expect text Form38.Text1 "OPEN                     "
expect list Form38.List2
end
remove actsrec/5.mon
type Form38.Text15 "q"
select Form38.List1 3
expect text Form38.Text1 "QUAY BAKERY              "
expect list Form38.List2
end
click Form38.SaveButton
expect messages
Invoice Query: No Invoice Selected
end
expect exists actsrec/5.mon "no"

menu Form38 "&Help"
expect log
help fixenteredinvoices-1077.htm in Corvex8Help
end
click Form38.ExitButton
expect forms
end

# The World program corrects its own customers' items.
program world
start bare
bytes CustomerI01.dat "KOBE TRADING             1-2 CHUO                                                                                                                                             1                                                                             K\x00\x00\x00\x00                                                                                                                                                                                                                                                    "
bytes actsrecI01/1.mon "04-02-2026\r\n3001\r\n 0 \r\n 0 \r\n 80 \r\n 80 \r\n          \r\n 0 \r\n                         \r\n03-01-2026\r\n2990\r\n 0 \r\n 0 \r\n 0 \r\n 25 \r\n03-20-2026\r\n 25 \r\n                         \r\n"
show Form38
type Form38.Text15 "k"
select Form38.List1 0
select Form38.List2 0
key Form38.Text12 Ctrl+End
type Form38.Text12 "\b\b\b\b\b70"
click Form38.SaveButton
expect bytes actsrecI01/1.mon 0 49 "04-02-2026\r\n03001\r\n0\r\n0\r\n 70 \r\n 80 \r\n05-18-2026\r\n"
expect bytes actsrec/1.mon "04-02-2026\r\n2001\r\n"
