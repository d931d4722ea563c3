# A customer or vendor whose open-item file ends inside an entry can still
# be deleted: the pick names the file that cannot be read, the balance box
# says so, and Delete Entry makes the record an OPEN slot and empties its
# files, leaving the others as they were.
include ../fixtures/three_customers.fsi
expect messages
end
# Otto Parts' open items: one whole entry, then an entry cut after two values.
bytes actsrec/2.mon "01-05-2026\r\n1001\r\n 0 \r\n 0 \r\n 40 \r\n 40 \r\n          \r\n 0 \r\n                         \r\n01-06-2026\r\n1002\r\n"
bytes custwks/2.txt "OTTO-1\r\n"
tab Form75.SSTab1 3
key Form75.Text30 O
select Form75.List2 0
expect messages
File Status Query: actsrec/2.mon: entry 2 ends before its 9 values
end
expect log
caps on
error actsrec/2.mon: entry 2 ends before its 9 values
end
expect text Form75.Text31 "Otto Parts               "
expect text Form75.Text45 "cannot be read"
expect focus "Form75.DeleteEntry"
click Form75.DeleteEntry
expect messages
end
expect text Form75.Text45 ""
# Customer 2 is an OPEN slot (name, alpha code "O"); 1 and 3 are as they were.
expect bytes Customer.dat 425 25 "OPEN                     "
expect bytes Customer.dat 627 1 "O"
expect bytes Customer.dat 0 25 "Miller Co                "
expect bytes Customer.dat 850 25 "Mason Bros               "
expect bytes actsrec/2.mon ""
expect bytes custhist/2.txt ""
expect bytes custwks/2.txt ""
expect bytes custtxt/2.txt ""
expect exists custtxt/1.txt "yes"
expect bytes custtxt/3.txt 0 10 "Customer\r\n"
close Form75

# The same for a vendor: "n.ven" ends inside its entry of sixteen values.
show Form77
tab Form77.SSTab1 1
type Form77.Text1 "ACME SUPPLY"
type Form77.Text14 "a"
click Form77.SaveButton
type Form77.Text1 "BOLT WORKS"
type Form77.Text14 "b"
click Form77.SaveButton
expect messages
end
bytes vendors/2.ven "01-02-2026\r\n 12 \r\n 0 \r\n 0 \r\n 1500 \r\n"
bytes vendwks/2.txt "BOLT-1\r\n"
tab Form77.SSTab1 3
key Form77.Text24 B
select Form77.List2 0
expect messages
File Status Query: vendors/2.ven: entry 1 ends before its 16 values
end
expect text Form77.Text25 "BOLT WORKS               "
expect text Form77.Text36 "cannot be read"
click Form77.DeleteEntry
expect messages
end
expect bytes VENDOR.dat 272 25 "OPEN                     "
expect bytes VENDOR.dat 0 25 "ACME SUPPLY              "
expect bytes vendors/2.ven ""
expect bytes vendwks/2.txt ""
key Form77.Text24 O
expect list Form77.List2
OPEN                     
end
