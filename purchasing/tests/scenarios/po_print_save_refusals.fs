# Print and save refused or failed (F-RC, numbers typed by hand): a number
# already used (its order listed or saved), no number or one that is not
# whole, a file that cannot
# take its write (refused before the order prints), a write that fails as
# a failing disk would (the order printed, nothing written, the order kept
# on the screen); pressed again once the cause is mended, it goes through.
include ../fixtures/po_receiving.fsi
file SYSRUN.DAT
 1 
Y
N
n
end
start
menu Form1 "&Buy inventory" "Purchase orders"
expect text Form10.Text7 ""
type Form10.Text14 "K"
select Form10.List3 0
select Form10.List2 3
type Form10.Text7 "288"
mousedown Form10.EnterItems2
type Form24.Text20 "gs15\r12\r"
click Form24.vaBtn2
key Form10.Text69 Ctrl+End
type Form10.Text69 "\b50\r"
expect text Form10.Text7 "288"
expect text Form10.Text70 "26.80"

# 288 is listed and saved; 301 is listed; 250 is saved (processed).
mousedown Form10.PrintandSave
expect messages
PO Number Query: PO Number Already Used
end
expect focus "Form10.Text7"
key Form10.Text7 Ctrl+End
type Form10.Text7 "\b\b\b301"
mousedown Form10.PrintandSave
key Form10.Text7 Ctrl+End
type Form10.Text7 "\b\b\b250"
mousedown Form10.PrintandSave
expect messages
PO Number Query: PO Number Already Used
PO Number Query: PO Number Already Used
end
# No number.
key Form10.Text7 Ctrl+End
type Form10.Text7 "\b\b\b"
mousedown Form10.PrintandSave
expect messages
PO Number Query: No PO Number
end
expect focus "Form10.Text7"
expect jobs "0"
# A number that is not whole, as an invoice's: refused the same, so no
# order is saved as porders/12.5.po.
type Form10.Text7 "12.5"
mousedown Form10.PrintandSave
key Form10.Text7 Ctrl+End
type Form10.Text7 "\b\b\b\b12abc"
mousedown Form10.PrintandSave
expect messages
PO Number Query: No PO Number
PO Number Query: No PO Number
end
expect exists porders/12.5.po "no"
expect jobs "0"
key Form10.Text7 Ctrl+End
type Form10.Text7 "\b\b\b\b\b"

# A folder where the saved order goes: named as the used-number test
# reads it. A folder where the journal goes: refused before the order
# prints.
mkdir porders/312.po
type Form10.Text7 "312"
mousedown Form10.PrintandSave
expect messages
File Status Query: porders/312.po: cannot be read
end
remove porders/312.po
remove GLTRANS.DAT
mkdir GLTRANS.DAT
mousedown Form10.PrintandSave
expect messages
File Status Query: GLTRANS.DAT: cannot be written
end
expect jobs "0"
remove GLTRANS.DAT
file GLTRANS.DAT
GENJOUR
05-30-2025 
VENDOR DEPOSIT           
D
 109 
 25 
 
 0 
 0 
C
 101 
 25 
 
 0 
 0 
 
 0 
 0 
 
 0 
 0 
end

# A list or an open-item file that ends inside an entry takes no entry
# after it: the order is refused before it prints, naming the entry, and
# nothing is written. Mended, the order goes on below.
file POPRINT.DAT
 288
05-30-2025
KESTREL MILLS            
 25 
 163 
 301
06-02-2025
NORTHWIND PARTS          
 0 
 60.5 
 305
06-10-2025
end
mousedown Form10.PrintandSave
expect messages
File Status Query: POPRINT.DAT: entry 3 ends before its 5 values
end
expect jobs "0"
expect exists porders/312.po "no"
expect count file vendors/2.ven "16"
expect count file GLTRANS.DAT "21"
file POPRINT.DAT
 288
05-30-2025
KESTREL MILLS            
 25 
 163 
 301
06-02-2025
NORTHWIND PARTS          
 0 
 60.5 
 305
06-10-2025
KITE SUPPLY              
-15 
 42.25 
end
file vendors/2.ven
05-30-2025
 288 
 0 
 0 
-25 
 188 
          
end
mousedown Form10.PrintandSave
expect messages
File Status Query: vendors/2.ven: entry 1 ends before its 16 values
end
expect jobs "0"
expect exists porders/312.po "no"
expect count file POPRINT.DAT "15"
expect count file GLTRANS.DAT "21"
# The broken item stays as it was: the new one is not joined to it.
expect count file vendors/2.ven "7"
expect file POSEQ.DAT " 310 "
file vendors/2.ven
05-30-2025
 288 
 0 
 0 
-25 
 188 
          
 25 

DEPOSIT






end

# The vendor's open items fail as a failing disk would: the order printed,
# every file as it was, the order on the screen.
failwrite vendors/2.ven
mousedown Form10.PrintandSave
expect messages
File Status Query: vendors/2.ven: cannot be written
end
expect jobs "1"
expect forms
Form1
Form10
end
expect text Form10.Text7 "312"
expect exists porders/312.po "no"
expect count file POPRINT.DAT "15"
expect count file vendors/2.ven "16"
expect count file GLTRANS.DAT "21"
expect file POSEQ.DAT " 310 "
expect head 1 file inptvend.dat "KESTREL MILLS            "
expect head 1 file importit.dat "YES"

# Pressed again: printed and saved; numbers typed by hand leave
# "POSEQ.DAT" as it was.
mousedown Form10.PrintandSave
expect messages
end
expect jobs "2"
expect forms
Form1
end
expect exists porders/312.po "yes"
expect tail 5 file POPRINT.DAT
312
06-18-2025
KESTREL MILLS            
 50 
 26.8 
end
expect count file vendors/2.ven "32"
expect count file GLTRANS.DAT "42"
expect file POSEQ.DAT " 310 "
expect bytes importit.dat ""
