# Printed statements over a range holding a damaged open-item file (one
# that ends inside an item) and one that cannot be read (a folder in its
# place): every other customer of the range gets its statement in the one
# job, and one message after it names each file skipped.
include ../fixtures/statements_folder.fsi
bytes actsrec/2.mon "01-15-2026\r\n1900\r\n 0 \r\n 0 \r\n 200 \r\n"
remove actsrec/4.mon
mkdir actsrec/4.mon
start bare
show Form45
type Form45.Text7 "1\r5"
mousedown Form45.PrintByRange
expect messages
File Status Query: Statements not printed for: actsrec/2.mon (entry 1 ends before its 9 values), actsrec/4.mon (cannot be read)
end
expect jobs "1"
expect grep "CUSTOMER #" job
         HARBOR SUPPLY                           CUSTOMER #  1
end
expect count grep "MONTHLY STATEMENT" job "1"
expect bytes actsrec/2.mon "01-15-2026\r\n1900\r\n 0 \r\n 0 \r\n 200 \r\n"

# A range of good files alone: no message.
key Form45.Text8 Ctrl+End
type Form45.Text8 "\b1"
mousedown Form45.PrintByRange
expect messages
end
expect count grep "MONTHLY STATEMENT" job "1"
