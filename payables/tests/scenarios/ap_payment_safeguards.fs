# The A/P payment screen's safeguards, each on a fresh payables folder: the
# vendor's file read again before the posting (an invoice appended
# meanwhile kept, the chosen one gone), a step that fails or a journal that
# cannot be read (nothing written, a second press posts once), a chart
# without the payables account, a payment of 0, check numbers that are not
# whole numbers, deleted slots, two vendors
# of one name, damaged and missing files, the keyboard alone, and the World
# program's own files.
include ../fixtures/vendor_folder.fsi
start bare
show Form9

# Purchase-order processing rewrote the file between the choice and the
# posting, adding invoice 5161: 5120 is paid in full, B and 5161 are kept,
# the open order C leaves the file.
type Form9.Text15 "n"
select Form9.List1 0
select Form9.List2 0
type Form9.Text4 "\r\r"
bytes vendors/1.ven "04-03-2025\r\n 21 \r\n 0 \r\n 0 \r\n 250 \r\n 250 \r\n          \r\n 0 \r\n\r\n\r\n\r\n\r\n\r\n\r\n5120\r\n05-03-2025\r\n04-18-2025\r\n 22 \r\n 0 \r\n 0 \r\n 90.5 \r\n 90.5 \r\n          \r\n 0 \r\n\r\n\r\n\r\n\r\n\r\n\r\n5133\r\n05-18-2025\r\n05-02-2025\r\n 23 \r\n 0 \r\n 0 \r\n-40 \r\n 300 \r\n          \r\n 40 \r\n\r\nDEPOSIT\r\n\r\n\r\n\r\n\r\n\r\n\r\n05-09-2025\r\n 25 \r\n 0 \r\n 0 \r\n 64 \r\n 64 \r\n          \r\n 0 \r\n\r\n\r\n\r\n\r\n\r\n\r\n5161\r\n\r\n"
key Form9.Text6 Enter
expect messages
end
expect bytes vendors/1.ven "04-03-2025\r\n21\r\n0\r\n0\r\n 0 \r\n 250 \r\n05-12-2025\r\n 250 \r\n\r\n\r\n\r\n\r\n\r\n\r\n5120\r\n05-03-2025\r\n04-18-2025\r\n22\r\n0\r\n0\r\n 90.5 \r\n 90.5 \r\n          \r\n 0 \r\n\r\n\r\n\r\n\r\n\r\n\r\n5133\r\n05-18-2025\r\n05-09-2025\r\n25\r\n0\r\n0\r\n 64 \r\n 64 \r\n          \r\n 0 \r\n\r\n\r\n\r\n\r\n\r\n\r\n5161\r\n\r\n"
expect list Form9.List2
04-03-2025   00005120      000000          000000            00250.00      00000.00
04-18-2025   00005133      000000          000000            00090.50      00090.50
05-09-2025   00005161      000000          000000            00064.00      00064.00
end
expect text Form9.Text3 "250.00"

# The chosen invoice is gone from the file: nothing is written, and the
# list shows the file as it is now.
include ../fixtures/vendor_folder.fsi
click Form9.RefreshRibbon
type Form9.Text15 "n"
select Form9.List1 0
select Form9.List2 0
type Form9.Text4 "\r\r"
bytes vendors/1.ven "04-18-2025\r\n 22 \r\n 0 \r\n 0 \r\n 90.5 \r\n 90.5 \r\n          \r\n 0 \r\n\r\n\r\n\r\n\r\n\r\n\r\n5133\r\n05-18-2025\r\n05-02-2025\r\n 23 \r\n 0 \r\n 0 \r\n-40 \r\n 300 \r\n          \r\n 40 \r\n\r\nDEPOSIT\r\n\r\n\r\n\r\n\r\n\r\n\r\n"
key Form9.Text6 Enter
expect messages
Invoice Query: Vendor Invoices Changed - Pick Again
end
expect focus "Form9.List2"
expect bytes vendors/1.ven "04-18-2025\r\n 22 \r\n 0 \r\n 0 \r\n 90.5 \r\n 90.5 \r\n          \r\n 0 \r\n\r\n\r\n\r\n\r\n\r\n\r\n5133\r\n05-18-2025\r\n05-02-2025\r\n 23 \r\n 0 \r\n 0 \r\n-40 \r\n 300 \r\n          \r\n 40 \r\n\r\nDEPOSIT\r\n\r\n\r\n\r\n\r\n\r\n\r\n"
expect bytes GLTRANS.DAT ""
expect records Gl.dat
1: AccountNumber=[101  ] | Description=[CASH IN BANK             ] | AccountType=[A] | MonthBalance=[900] | YearBalance=[4000] | SpecialFlag=[C]
2: AccountNumber=[210  ] | Description=[ACCOUNTS PAYABLE         ] | AccountType=[L] | MonthBalance=[600] | YearBalance=[1500] | SpecialFlag=[ ]
end
expect list Form9.List2
04-18-2025   00005133      000000          000000            00090.50      00090.50
end
expect text Form9.Text7 ""
expect text Form9.Text3 "250.00"
key Form9.Text6 Enter
expect messages
Invoice Query: No Invoice Selected
end

# A check number that is not a whole number is refused
# and gets the focus; nothing is written.
include ../fixtures/vendor_folder.fsi
click Form9.RefreshRibbon
type Form9.Text15 "n"
select Form9.List1 0
select Form9.List2 0
key Form9.Text5 Home Delete
type Form9.Text5 "12.5"
key Form9.Text6 Enter
expect focus "Form9.Text5"
key Form9.Text5 Home Delete Delete Delete Delete
type Form9.Text5 "1045"
key Form9.Text6 Home Delete
type Form9.Text6 "-12"
key Form9.Text6 Enter
expect messages
Check Number Query: Check Number Must Be a Whole Number
Check Number Query: Check Number Must Be a Whole Number
end
expect focus "Form9.Text6"
expect bytes GLTRANS.DAT ""
expect bytes vendors/1.ven 0 23 "04-03-2025\r\n 21 \r\n 0 \r\n"

# A write of the step fails: nothing is written, the message names the
# file, the list shows the file with the invoice still chosen and the boxes
# keep what was typed; once mended, the next press posts once.
include ../fixtures/vendor_folder.fsi
click Form9.RefreshRibbon
type Form9.Text15 "n"
select Form9.List1 0
select Form9.List2 1
key Form9.Text4 Ctrl+End Backspace Backspace Backspace Backspace Backspace
type Form9.Text4 "50\r"
key Form9.Text5 Ctrl+End Backspace
type Form9.Text5 "4410\r"
failwrite GLTRANS.DAT
key Form9.Text6 Enter
expect messages
File Status Query: GLTRANS.DAT: cannot be written
end
expect bytes vendors/1.ven "04-03-2025\r\n 21 \r\n 0 \r\n 0 \r\n 250 \r\n 250 \r\n          \r\n 0 \r\n\r\n\r\n\r\n\r\n\r\n\r\n5120\r\n05-03-2025\r\n04-18-2025\r\n 22 \r\n 0 \r\n 0 \r\n 90.5 \r\n 90.5 \r\n          \r\n 0 \r\n\r\n\r\n\r\n\r\n\r\n\r\n5133\r\n05-18-2025\r\n05-02-2025\r\n 23 \r\n 0 \r\n 0 \r\n-40 \r\n 300 \r\n          \r\n 40 \r\n\r\nDEPOSIT\r\n\r\n\r\n\r\n\r\n\r\n\r\n"
expect bytes GLTRANS.DAT ""
expect records Gl.dat
1: AccountNumber=[101  ] | Description=[CASH IN BANK             ] | AccountType=[A] | MonthBalance=[900] | YearBalance=[4000] | SpecialFlag=[C]
2: AccountNumber=[210  ] | Description=[ACCOUNTS PAYABLE         ] | AccountType=[L] | MonthBalance=[600] | YearBalance=[1500] | SpecialFlag=[ ]
end
expect selected Form9.List2 "1"
expect text Form9.Text4 "50"
expect text Form9.Text5 "4410"
expect text Form9.Text8 "5133"
expect text Form9.Text3 "250.00"
key Form9.Text6 Enter
expect messages
end
expect bytes vendors/1.ven 83 89 "04-18-2025\r\n22\r\n4410\r\n0\r\n 40.5 \r\n 90.5 \r\n05-12-2025\r\n 50 \r\n\r\n\r\n\r\n\r\n\r\n\r\n5133\r\n05-18-2025\r\n"
expect count file GLTRANS.DAT "21"
expect text Form9.Text3 "300.00"

# A journal that cannot be read (a folder at its name) refuses the posting
# before anything is written.
remove GLTRANS.DAT
mkdir GLTRANS.DAT
select Form9.List2 0
key Form9.Text6 Enter
expect messages
File Status Query: GLTRANS.DAT: cannot be read
end
expect bytes vendors/1.ven 0 29 "04-03-2025\r\n21\r\n0\r\n0\r\n 250 \r\n"
expect text Form9.Text3 "300.00"
remove GLTRANS.DAT

# Without the payables account the transaction is written and cash moves,
# without a word. A payment of 0 stamps the check numbers and the date and
# posts a transaction of 0; the balances stay.
include ../fixtures/vendor_folder.fsi
bytes Gl.dat "101  CASH IN BANK             A\x00\x00aD\x00\x00zEC"
click Form9.RefreshRibbon
type Form9.Text15 "n"
select Form9.List1 0
select Form9.List2 0
type Form9.Text4 "\r\r\r"
expect messages
end
expect bytes GLTRANS.DAT 0 66 "GENJOUR\r\n05-12-2025 \r\nA/P PAYMENTS             \r\nD\r\n 210 \r\n 250 \r\n"
expect records Gl.dat
1: AccountNumber=[101  ] | Description=[CASH IN BANK             ] | AccountType=[A] | MonthBalance=[650] | YearBalance=[3750] | SpecialFlag=[C]
end
select Form9.List2 1
key Form9.Text4 Ctrl+End Backspace Backspace Backspace Backspace Backspace
type Form9.Text4 "0\r"
key Form9.Text5 Ctrl+End Backspace
type Form9.Text5 "4411\r\r"
expect messages
end
expect bytes vendors/1.ven 83 88 "04-18-2025\r\n22\r\n4411\r\n0\r\n 90.5 \r\n 90.5 \r\n05-12-2025\r\n 0 \r\n\r\n\r\n\r\n\r\n\r\n\r\n5133\r\n05-18-2025\r\n"
expect tail 20 file GLTRANS.DAT
05-12-2025 
A/P PAYMENTS             
D
 210 
 0 
C
 101 
 0 
X
 0 
 0 
X
 0 
 0 
X
 0 
 0 
X
 0 
 0 
end
expect records Gl.dat
1: AccountNumber=[101  ] | Description=[CASH IN BANK             ] | AccountType=[A] | MonthBalance=[650] | YearBalance=[3750] | SpecialFlag=[C]
end

# "o" lists the deleted slot; choosing it lists nothing, without a word. A
# vendor whose file holds open orders alone lists nothing either, and one
# whose file is missing lists nothing and gets no file.
include ../fixtures/vendor_folder.fsi
click Form9.RefreshRibbon
type Form9.Text15 "o"
expect list Form9.List1
OPEN                     
end
select Form9.List1 0
expect messages
end
expect list Form9.List2
end
bytes vendors/3.ven "05-02-2025\r\n 23 \r\n 0 \r\n 0 \r\n-40 \r\n 300 \r\n          \r\n 40 \r\n\r\nDEPOSIT\r\n\r\n\r\n\r\n\r\n\r\n\r\n"
remove vendors/4.ven
type Form9.Text15 "n"
type Form9.Text15 "b"
select Form9.List1 2
expect text Form9.Text1 "NOVA PAPER CO            "
expect list Form9.List2
end
select Form9.List1 3
expect text Form9.Text1 "BAYSIDE TOOLS            "
expect list Form9.List2
end
expect exists vendors/4.ven "no"
# A key that is no letter lists the last letter's vendors again.
key Form9.Text15 5
expect list Form9.List1
OPEN                     
NORTHWIND METALS         
NOVA PAPER CO            
BAYSIDE TOOLS            
BAYSIDE TOOLS            
end

# Two vendors named NORTHWIND METALS: either row loads and pays the first.
include ../fixtures/vendor_folder.fsi
bytes VENDOR.dat "NORTHWIND METALS         40 FOUNDRY RD                                     AKRON OH 44301           330-555-0142            1                                                  N\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00OPEN                                                                                                                                                                           O\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00NOVA PAPER CO                                                                                                               2                                                  N\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00BAYSIDE TOOLS                                                                                                               1                                                  B\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00NORTHWIND METALS         9 OTHER RD                                                                                                                                            N\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00"
bytes vendors/5.ven "05-09-2025\r\n 25 \r\n 0 \r\n 0 \r\n 64 \r\n 64 \r\n          \r\n 0 \r\n\r\n\r\n\r\n\r\n\r\n\r\n5161\r\n\r\n"
click Form9.RefreshRibbon
type Form9.Text15 "n"
expect list Form9.List1
NORTHWIND METALS         
NOVA PAPER CO            
NORTHWIND METALS         
end
select Form9.List1 2
expect text Form9.Text2 "40 FOUNDRY RD            "
select Form9.List2 1
type Form9.Text4 "\r\r\r"
expect bytes vendors/1.ven 83 27 "04-18-2025\r\n22\r\n0\r\n0\r\n 0 \r\n"
expect bytes vendors/5.ven "05-09-2025\r\n 25 \r\n 0 \r\n 0 \r\n 64 \r\n 64 \r\n          \r\n 0 \r\n\r\n\r\n\r\n\r\n\r\n\r\n5161\r\n\r\n"

# A file that ends inside an item: the choice names it and lists nothing;
# cut between the choice and the posting, nothing is written.
include ../fixtures/vendor_folder.fsi
click Form9.RefreshRibbon
bytes vendors/3.ven "05-02-2025\r\n 23 \r\n"
type Form9.Text15 "n"
select Form9.List1 1
expect messages
File Status Query: vendors/3.ven: entry 1 ends before its 16 values
end
expect text Form9.Text1 "NOVA PAPER CO            "
expect list Form9.List2
end
key Form9.Text6 Enter
expect messages
Invoice Query: No Invoice Selected
end
select Form9.List1 0
select Form9.List2 0
bytes vendors/1.ven "04-03-2025\r\n 21 \r\n 0 \r\n 0 \r\n 250 \r\n 250 \r\n          \r\n 0 \r\n\r\n\r\n\r\n\r\n\r\n\r\n5120\r\n05-03-2025\r\n04-18-2025\r\n 22 \r\n 0 \r\n 0 \r\n 90.5 \r\n 90.5 \r\n          \r\n 0 \r\n\r\n\r\n\r\n\r\n\r\n\r\n5133\r\n05-18-2025\r\n05-02-2025\r\n 23 \r\n"
type Form9.Text4 "\r\r\r"
expect messages
File Status Query: vendors/1.ven: entry 3 ends before its 16 values
end
expect bytes vendors/1.ven "04-03-2025\r\n 21 \r\n 0 \r\n 0 \r\n 250 \r\n 250 \r\n          \r\n 0 \r\n\r\n\r\n\r\n\r\n\r\n\r\n5120\r\n05-03-2025\r\n04-18-2025\r\n 22 \r\n 0 \r\n 0 \r\n 90.5 \r\n 90.5 \r\n          \r\n 0 \r\n\r\n\r\n\r\n\r\n\r\n\r\n5133\r\n05-18-2025\r\n05-02-2025\r\n 23 \r\n"
expect bytes GLTRANS.DAT ""
expect list Form9.List2
end

# The keyboard alone: the letter, the arrows, Enter three times.
include ../fixtures/vendor_folder.fsi
click Form9.RefreshRibbon
key Form9.Text15 B
key Form9.List1 Down
expect text Form9.Text1 "BAYSIDE TOOLS            "
expect focus "Form9.List2"
key Form9.List2 Down
expect text Form9.Text8 "4471"
expect focus "Form9.Text4"
key Form9.Text4 Ctrl+End Backspace Backspace Backspace
type Form9.Text4 "5\r"
key Form9.Text5 Enter Enter
expect messages
end
expect bytes vendors/4.ven 0 36 "04-07-2025\r\n19\r\n2210\r\n0\r\n-5 \r\n 75 \r\n"
close Form9

# The World program pays from its own vendor, open-item and ledger files.
program world
start bare
bytes VENDORI01.dat "KOBE STEEL               1-2 CHUO                                                                                                                                              K\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00"
bytes vendorsI01/1.ven "05-09-2025\r\n 25 \r\n 0 \r\n 0 \r\n 64 \r\n 64 \r\n          \r\n 0 \r\n\r\n\r\n\r\n\r\n\r\n\r\n5161\r\n\r\n"
bytes GlI01.dat "101  CASH IN BANK             A\x00\x00aD\x00\x00zEC210  ACCOUNTS PAYABLE         L\x00\x00\x16D\x00\x80\xBBD "
show Form9
type Form9.Text15 "k"
select Form9.List1 0
select Form9.List2 0
key Form9.Text4 Ctrl+End Backspace Backspace Backspace Backspace Backspace
type Form9.Text4 "14\r\r\r"
expect messages
end
expect bytes vendorsI01/1.ven 0 28 "05-09-2025\r\n25\r\n0\r\n0\r\n 50 \r\n"
expect bytes GLTRANSI01.dat 0 20 "GENJOUR\r\n05-12-2025 "
expect records GlI01.dat
1: AccountNumber=[101  ] | Description=[CASH IN BANK             ] | AccountType=[A] | MonthBalance=[886] | YearBalance=[3986] | SpecialFlag=[C]
2: AccountNumber=[210  ] | Description=[ACCOUNTS PAYABLE         ] | AccountType=[L] | MonthBalance=[586] | YearBalance=[1486] | SpecialFlag=[ ]
end
# The USA files as the keyboard's payment left them.
expect bytes vendors/1.ven 0 16 "04-03-2025\r\n 21 "
expect count file GLTRANS.DAT "21"
