# A/P monthly processing: the refusals that touch no file, the paid items
# of April dropped from every vendor's file in any year, a second run that
# changes nothing, and the variants: a damaged file reported once and left
# as it was, a missing file skipped, a balance left by a sum of Singles
# taken as paid; and the World program's own files.
include ../fixtures/vendor_folder.fsi
start bare
show Form59
expect formcaption Form59 "A/P Monthly Processing"
expect caption Form59.Label1 "      Processing will delete all Accounts Payable paid invoices  "

# No month: empty, 0, letters.
mousedown Form59.ProcAllMnths
type Form59.Text1 "0"
mousedown Form59.ProcAllMnths
type Form59.Text1 "\bx"
mousedown Form59.ProcAllMnths
expect messages
Delete Month Query: No Delete Month
Delete Month Query: No Delete Month
Delete Month Query: No Delete Month
end
expect focus "Form59.Text1"

# This month, as 5 or 05: a beep, then the message.
type Form59.Text1 "\b5"
mousedown Form59.ProcAllMnths
type Form59.Text1 "\b05"
mousedown Form59.ProcAllMnths
expect log
beep
beep
end
expect messages
Delete Month Query: Delete Month Same as Current Month
Delete Month Query: Delete Month Same as Current Month
end
expect focus "Form59.Text1"
expect text Form59.Text2 ""
# The box takes two characters.
type Form59.Text1 "\b\b123"
expect text Form59.Text1 "12"
expect bytes vendors/1.ven "04-03-2025\r\n 21 \r\n 0 \r\n 0 \r\n 250 \r\n 250 \r\n          \r\n 0 \r\n\r\n\r\n\r\n\r\n\r\n\r\n5120\r\n05-03-2025\r\n04-18-2025\r\n 22 \r\n 0 \r\n 0 \r\n 90.5 \r\n 90.5 \r\n          \r\n 0 \r\n\r\n\r\n\r\n\r\n\r\n\r\n5133\r\n05-18-2025\r\n05-02-2025\r\n 23 \r\n 0 \r\n 0 \r\n-40 \r\n 300 \r\n          \r\n 40 \r\n\r\nDEPOSIT\r\n\r\n\r\n\r\n\r\n\r\n\r\n"
expect bytes vendors/4.ven "04-07-2025\r\n 19 \r\n 2210 \r\n 0 \r\n 0 \r\n 75 \r\n04-30-2025\r\n 75 \r\n\r\n\r\n\r\n\r\n\r\n\r\n4471\r\n05-07-2025\r\n04-22-2025\r\n 0 \r\n 0 \r\n 0 \r\n 0 \r\n 60 \r\n04-30-2025\r\n 60 \r\n\r\n\r\n\r\n\r\n\r\n\r\n4480\r\n\r\n04-25-2025\r\n 20 \r\n 0 \r\n 0 \r\n .01 \r\n 30 \r\n05-01-2025\r\n 29.99 \r\n\r\n\r\n\r\n\r\n\r\n\r\n4490\r\n05-25-2025\r\n04-11-2024\r\n 17 \r\n 1980 \r\n 0 \r\n 0 \r\n 44 \r\n05-02-2024\r\n 44 \r\n\r\n\r\n\r\n\r\n\r\n\r\n3990\r\n\r\n03-14-2025\r\n 18 \r\n 0 \r\n 0 \r\n 0 \r\n 20 \r\n04-10-2025\r\n 20 \r\n\r\n\r\n\r\n\r\n\r\n\r\n4402\r\n\r\n"

# April: D (PO 19) and G (PO 17, of 2024) are paid and dropped; E (PO 0),
# F (0.01 owed) and H (March) stay. Vendor 1's file is written back whole,
# its numbers as text; the empty files stay empty. No message.
type Form59.Text1 "\b\b4"
mousedown Form59.ProcAllMnths
expect messages
end
expect bytes vendors/4.ven "04-22-2025\r\n0\r\n0\r\n0\r\n 0 \r\n 60 \r\n04-30-2025\r\n 60 \r\n\r\n\r\n\r\n\r\n\r\n\r\n4480\r\n\r\n04-25-2025\r\n20\r\n0\r\n0\r\n .01 \r\n 30 \r\n05-01-2025\r\n 29.99 \r\n\r\n\r\n\r\n\r\n\r\n\r\n4490\r\n05-25-2025\r\n03-14-2025\r\n18\r\n0\r\n0\r\n 0 \r\n 20 \r\n04-10-2025\r\n 20 \r\n\r\n\r\n\r\n\r\n\r\n\r\n4402\r\n\r\n"
expect bytes vendors/1.ven "04-03-2025\r\n21\r\n0\r\n0\r\n 250 \r\n 250 \r\n          \r\n 0 \r\n\r\n\r\n\r\n\r\n\r\n\r\n5120\r\n05-03-2025\r\n04-18-2025\r\n22\r\n0\r\n0\r\n 90.5 \r\n 90.5 \r\n          \r\n 0 \r\n\r\n\r\n\r\n\r\n\r\n\r\n5133\r\n05-18-2025\r\n05-02-2025\r\n23\r\n0\r\n0\r\n-40 \r\n 300 \r\n          \r\n 40 \r\n\r\nDEPOSIT\r\n\r\n\r\n\r\n\r\n\r\n\r\n"
expect bytes vendors/2.ven ""
expect bytes vendors/3.ven ""
expect text Form59.Text2 "4"
expect bytes GLTRANS.DAT ""

# Again: nothing more to drop, every file as it was.
mousedown Form59.ProcAllMnths
expect messages
end
expect bytes vendors/4.ven "04-22-2025\r\n0\r\n0\r\n0\r\n 0 \r\n 60 \r\n04-30-2025\r\n 60 \r\n\r\n\r\n\r\n\r\n\r\n\r\n4480\r\n\r\n04-25-2025\r\n20\r\n0\r\n0\r\n .01 \r\n 30 \r\n05-01-2025\r\n 29.99 \r\n\r\n\r\n\r\n\r\n\r\n\r\n4490\r\n05-25-2025\r\n03-14-2025\r\n18\r\n0\r\n0\r\n 0 \r\n 20 \r\n04-10-2025\r\n 20 \r\n\r\n\r\n\r\n\r\n\r\n\r\n4402\r\n\r\n"
expect bytes vendors/1.ven "04-03-2025\r\n21\r\n0\r\n0\r\n 250 \r\n 250 \r\n          \r\n 0 \r\n\r\n\r\n\r\n\r\n\r\n\r\n5120\r\n05-03-2025\r\n04-18-2025\r\n22\r\n0\r\n0\r\n 90.5 \r\n 90.5 \r\n          \r\n 0 \r\n\r\n\r\n\r\n\r\n\r\n\r\n5133\r\n05-18-2025\r\n05-02-2025\r\n23\r\n0\r\n0\r\n-40 \r\n 300 \r\n          \r\n 40 \r\n\r\nDEPOSIT\r\n\r\n\r\n\r\n\r\n\r\n\r\n"
expect bytes vendors/2.ven ""
expect bytes vendors/3.ven ""

# A file that ends inside an item is left as it was and reported once; the
# walk goes on to vendor 4.
include ../fixtures/vendor_folder.fsi
bytes vendors/3.ven "05-02-2025\r\n 23 \r\n 0 \r\n 0 \r\n-40 \r\n"
mousedown Form59.ProcAllMnths
expect messages
Processing Query: Open Items of Vendor 3 Not Processed
end
expect log
error vendors/3.ven: entry 1 ends before its 16 values
end
expect bytes vendors/3.ven "05-02-2025\r\n 23 \r\n 0 \r\n 0 \r\n-40 \r\n"
expect bytes vendors/4.ven "04-22-2025\r\n0\r\n0\r\n0\r\n 0 \r\n 60 \r\n04-30-2025\r\n 60 \r\n\r\n\r\n\r\n\r\n\r\n\r\n4480\r\n\r\n04-25-2025\r\n20\r\n0\r\n0\r\n .01 \r\n 30 \r\n05-01-2025\r\n 29.99 \r\n\r\n\r\n\r\n\r\n\r\n\r\n4490\r\n05-25-2025\r\n03-14-2025\r\n18\r\n0\r\n0\r\n 0 \r\n 20 \r\n04-10-2025\r\n 20 \r\n\r\n\r\n\r\n\r\n\r\n\r\n4402\r\n\r\n"
expect text Form59.Text2 "4"

# A missing file is skipped and not made. From the keyboard: Tab to the
# box, Space presses it.
include ../fixtures/vendor_folder.fsi
remove vendors/2.ven
key Form59.Text1 Tab
expect focus "Form59.ProcAllMnths"
key Form59.ProcAllMnths Space
expect messages
end
expect exists vendors/2.ven "no"
expect bytes vendors/4.ven "04-22-2025\r\n0\r\n0\r\n0\r\n 0 \r\n 60 \r\n04-30-2025\r\n 60 \r\n\r\n\r\n\r\n\r\n\r\n\r\n4480\r\n\r\n04-25-2025\r\n20\r\n0\r\n0\r\n .01 \r\n 30 \r\n05-01-2025\r\n 29.99 \r\n\r\n\r\n\r\n\r\n\r\n\r\n4490\r\n05-25-2025\r\n03-14-2025\r\n18\r\n0\r\n0\r\n 0 \r\n 20 \r\n04-10-2025\r\n 20 \r\n\r\n\r\n\r\n\r\n\r\n\r\n4402\r\n\r\n"

# A balance that a sum of Singles left a hair above 0 is paid.
include ../fixtures/vendor_folder.fsi
bytes vendors/4.ven "04-07-2025\r\n 19 \r\n 2210 \r\n 0 \r\n 1.4210854715202E-14 \r\n 75 \r\n04-30-2025\r\n 75 \r\n\r\n\r\n\r\n\r\n\r\n\r\n4471\r\n05-07-2025\r\n04-22-2025\r\n 0 \r\n 0 \r\n 0 \r\n 0 \r\n 60 \r\n04-30-2025\r\n 60 \r\n\r\n\r\n\r\n\r\n\r\n\r\n4480\r\n\r\n04-25-2025\r\n 20 \r\n 0 \r\n 0 \r\n .01 \r\n 30 \r\n05-01-2025\r\n 29.99 \r\n\r\n\r\n\r\n\r\n\r\n\r\n4490\r\n05-25-2025\r\n04-11-2024\r\n 17 \r\n 1980 \r\n 0 \r\n 0 \r\n 44 \r\n05-02-2024\r\n 44 \r\n\r\n\r\n\r\n\r\n\r\n\r\n3990\r\n\r\n03-14-2025\r\n 18 \r\n 0 \r\n 0 \r\n 0 \r\n 20 \r\n04-10-2025\r\n 20 \r\n\r\n\r\n\r\n\r\n\r\n\r\n4402\r\n\r\n"
mousedown Form59.ProcAllMnths
expect bytes vendors/4.ven "04-22-2025\r\n0\r\n0\r\n0\r\n 0 \r\n 60 \r\n04-30-2025\r\n 60 \r\n\r\n\r\n\r\n\r\n\r\n\r\n4480\r\n\r\n04-25-2025\r\n20\r\n0\r\n0\r\n .01 \r\n 30 \r\n05-01-2025\r\n 29.99 \r\n\r\n\r\n\r\n\r\n\r\n\r\n4490\r\n05-25-2025\r\n03-14-2025\r\n18\r\n0\r\n0\r\n 0 \r\n 20 \r\n04-10-2025\r\n 20 \r\n\r\n\r\n\r\n\r\n\r\n\r\n4402\r\n\r\n"

# A rewrite that fails puts every vendor's file back, named: the processing
# is one step.
include ../fixtures/vendor_folder.fsi
failwrite vendors/1.ven
mousedown Form59.ProcAllMnths
expect messages
File Status Query: vendors/1.ven: cannot be written
end
expect log
error vendors/1.ven: cannot be written
end
expect bytes vendors/1.ven "04-03-2025\r\n 21 \r\n 0 \r\n 0 \r\n 250 \r\n 250 \r\n          \r\n 0 \r\n\r\n\r\n\r\n\r\n\r\n\r\n5120\r\n05-03-2025\r\n04-18-2025\r\n 22 \r\n 0 \r\n 0 \r\n 90.5 \r\n 90.5 \r\n          \r\n 0 \r\n\r\n\r\n\r\n\r\n\r\n\r\n5133\r\n05-18-2025\r\n05-02-2025\r\n 23 \r\n 0 \r\n 0 \r\n-40 \r\n 300 \r\n          \r\n 40 \r\n\r\nDEPOSIT\r\n\r\n\r\n\r\n\r\n\r\n\r\n"
expect bytes vendors/4.ven "04-07-2025\r\n 19 \r\n 2210 \r\n 0 \r\n 0 \r\n 75 \r\n04-30-2025\r\n 75 \r\n\r\n\r\n\r\n\r\n\r\n\r\n4471\r\n05-07-2025\r\n04-22-2025\r\n 0 \r\n 0 \r\n 0 \r\n 0 \r\n 60 \r\n04-30-2025\r\n 60 \r\n\r\n\r\n\r\n\r\n\r\n\r\n4480\r\n\r\n04-25-2025\r\n 20 \r\n 0 \r\n 0 \r\n .01 \r\n 30 \r\n05-01-2025\r\n 29.99 \r\n\r\n\r\n\r\n\r\n\r\n\r\n4490\r\n05-25-2025\r\n04-11-2024\r\n 17 \r\n 1980 \r\n 0 \r\n 0 \r\n 44 \r\n05-02-2024\r\n 44 \r\n\r\n\r\n\r\n\r\n\r\n\r\n3990\r\n\r\n03-14-2025\r\n 18 \r\n 0 \r\n 0 \r\n 0 \r\n 20 \r\n04-10-2025\r\n 20 \r\n\r\n\r\n\r\n\r\n\r\n\r\n4402\r\n\r\n"

click Form59.Command4
expect forms
end
show Form59
menu Form59 "&Help"
expect log
help apmoprocessing-1106.htm in Corvex8Help
end
close Form59

# The World program processes its own vendors' files.
program world
start bare
bytes VENDORI01.dat "KOBE STEEL               1-2 CHUO                                                                                                                                              K\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00"
bytes vendorsI01/1.ven "04-07-2025\r\n 19 \r\n 2210 \r\n 0 \r\n 0 \r\n 75 \r\n04-30-2025\r\n 75 \r\n\r\n\r\n\r\n\r\n\r\n\r\n4471\r\n05-07-2025\r\n04-22-2025\r\n 0 \r\n 0 \r\n 0 \r\n 0 \r\n 60 \r\n04-30-2025\r\n 60 \r\n\r\n\r\n\r\n\r\n\r\n\r\n4480\r\n\r\n04-25-2025\r\n 20 \r\n 0 \r\n 0 \r\n .01 \r\n 30 \r\n05-01-2025\r\n 29.99 \r\n\r\n\r\n\r\n\r\n\r\n\r\n4490\r\n05-25-2025\r\n04-11-2024\r\n 17 \r\n 1980 \r\n 0 \r\n 0 \r\n 44 \r\n05-02-2024\r\n 44 \r\n\r\n\r\n\r\n\r\n\r\n\r\n3990\r\n\r\n03-14-2025\r\n 18 \r\n 0 \r\n 0 \r\n 0 \r\n 20 \r\n04-10-2025\r\n 20 \r\n\r\n\r\n\r\n\r\n\r\n\r\n4402\r\n\r\n"
include ../fixtures/vendor_folder.fsi
show Form59
type Form59.Text1 "4"
mousedown Form59.ProcAllMnths
expect bytes vendorsI01/1.ven "04-22-2025\r\n0\r\n0\r\n0\r\n 0 \r\n 60 \r\n04-30-2025\r\n 60 \r\n\r\n\r\n\r\n\r\n\r\n\r\n4480\r\n\r\n04-25-2025\r\n20\r\n0\r\n0\r\n .01 \r\n 30 \r\n05-01-2025\r\n 29.99 \r\n\r\n\r\n\r\n\r\n\r\n\r\n4490\r\n05-25-2025\r\n03-14-2025\r\n18\r\n0\r\n0\r\n 0 \r\n 20 \r\n04-10-2025\r\n 20 \r\n\r\n\r\n\r\n\r\n\r\n\r\n4402\r\n\r\n"
expect bytes vendors/4.ven "04-07-2025\r\n 19 \r\n 2210 \r\n 0 \r\n 0 \r\n 75 \r\n04-30-2025\r\n 75 \r\n\r\n\r\n\r\n\r\n\r\n\r\n4471\r\n05-07-2025\r\n04-22-2025\r\n 0 \r\n 0 \r\n 0 \r\n 0 \r\n 60 \r\n04-30-2025\r\n 60 \r\n\r\n\r\n\r\n\r\n\r\n\r\n4480\r\n\r\n04-25-2025\r\n 20 \r\n 0 \r\n 0 \r\n .01 \r\n 30 \r\n05-01-2025\r\n 29.99 \r\n\r\n\r\n\r\n\r\n\r\n\r\n4490\r\n05-25-2025\r\n04-11-2024\r\n 17 \r\n 1980 \r\n 0 \r\n 0 \r\n 44 \r\n05-02-2024\r\n 44 \r\n\r\n\r\n\r\n\r\n\r\n\r\n3990\r\n\r\n03-14-2025\r\n 18 \r\n 0 \r\n 0 \r\n 0 \r\n 20 \r\n04-10-2025\r\n 20 \r\n\r\n\r\n\r\n\r\n\r\n\r\n4402\r\n\r\n"
expect text Form59.Text2 "1"
