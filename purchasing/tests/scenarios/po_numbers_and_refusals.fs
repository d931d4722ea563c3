# Numbering and refusals on the entry screen, and the edges of the look-up
# and the quantity on page 1: numbers typed by hand ("n": the box empty and
# the focus kept; "N": the delivery click moves to the PO # box), Enter
# Items without a vendor, letters and vendors clicked twice, items and
# vendors not found, a quantity that is not a number, the delete box, an
# empty item box, a hand-over file that cannot be written, and the Main
# Gate road, which keeps the due date.
include ../fixtures/po_folder.fsi
file SYSRUN.DAT
 1 
Y
N
n
end
start
menu Form1 "&Buy inventory" "Purchase orders"
expect text Form10.Text7 ""

# Enter Items with no vendor picked: refused, nothing written.
mousedown Form10.EnterItems2
expect messages
Vendor Choise Query: No Vendor Chosen
end
expect bytes inptvend.dat ""
expect forms
Form1
Form10
end

# A letter typed twice lists its vendors twice; a key that is no letter
# lists the last letter's again.
type Form10.Text14 "K"
key Form10.Text14 K
expect count list Form10.List3 "4"
key Form10.Text14 Backspace
expect count list Form10.List3 "6"
expect text Form10.Text14 ""
# Deleted vendors are listed under O.
type Form10.Text14 "O"
expect tail 1 list Form10.List3 "OPEN                                                                             "
# A vendor clicked twice adds the delivery rows twice.
select Form10.List3 1
select Form10.List3 1
expect count list Form10.List2 "12"
expect head 1 tail 7 list Form10.List2 "                         "
expect tail 1 list Form10.List2 "                         "
# "n": the delivery click leaves the focus in the list.
select Form10.List2 0
expect focus "Form10.List2"
expect text Form10.Text9 "UPS                      "
# "N": it moves the focus to the PO # box.
file SYSRUN.DAT
 1 
Y
N
N
end
select Form10.List2 1
expect focus "Form10.Text7"
type Form10.Text7 "1 2"
mousedown Form10.EnterItems2
expect tail 2 file inptvend.dat
1 2

end
expect head 1 file inptvend.dat "KITE SUPPLY              "

# Page 1: an unknown item and one typed after a blank are one beep each,
# the row unchanged.
type Form24.Text20 "zz1\r"
expect log
caps on
beep
end
type Form24.Text20 "\b\b\b br200\r"
expect log
beep
end
expect text Form24.Text10 ""
expect focus "Form24.Text20"
type Form24.Text20 "\b\b\b\b\b\bgs15\r"
# KITE's exception file is empty: GASKET SET at its own cost.
expect text Form24.Text12 "7.00"
expect log
end
# A name that matches no vendor: one beep; the row and VendorKey stay.
key Form24.Text14 Ctrl+End
type Form24.Text14 "\b\b\b\b\b\b\b\b\b\b\b\b\b\b\b\b\b\b\b\b\b\b\b\b\bKESTREL MILL"
type Form24.Text1 "gs15\r"
expect log
beep
end
expect text Form24.Text2 ""
expect text Form24.Text3 ""
expect focus "Form24.Text1"
# The right name: KESTREL's exception, and VendorKey follows the box.
type Form24.Text14 "S"
type Form24.Text1 "\r"
expect text Form24.Text3 "6.40"

# Quantities: "3x" is no number (one beep, nothing stored); 0 is nothing.
type Form24.Text5 "3x\r"
expect log
beep
end
expect text Form24.Text4 ""
expect focus "Form24.Text5"
type Form24.Text5 "\b\b0\r"
expect log
end
expect text Form24.Text4 ""
type Form24.Text5 "\b2.5\r"
expect text Form24.Text4 "16.00"
type Form24.Text11 "-4\r"
expect text Form24.Text13 "-28.00"

# The delete box empties its line at every click, ticking or not.
click Form24.Check2
expect text Form24.Text1 ""
expect text Form24.Text63 ""
expect focus "Form24.Text1"
type Form24.Text1 "pl9\r"
expect text Form24.Text64 ""
expect text Form24.Text63 " 0    "
click Form24.Check2
expect text Form24.Text1 ""
expect text Form24.Text2 ""
expect text Form24.Text63 ""
expect value Form24.Check2 "0"

# Enter in an empty item box empties the row's other boxes.
type Form24.Text6 "br200\r"
expect text Form24.Text64 " 40   "
key Form24.Text6 Home
type Form24.Text6 "\b\b\b\b\b"
key Form24.Text6 Ctrl+End
type Form24.Text6 "\b\b\b\b\b\r"
expect text Form24.Text7 ""
expect text Form24.Text8 ""
expect text Form24.Text64 ""
expect focus "Form24.Text6"

# A hand-over file that cannot be written: named, the page stays, the
# entry screen is not opened, and Done again writes it.
failwrite importit.dat
click Form24.vaBtn2
expect messages
File Status Query: importit.dat: cannot be written
end
expect bytes importit.dat ""
expect forms
Form1
Form24
end
click Form24.vaBtn2
expect forms
Form1
Form10
end
expect text Form10.Text68 "-28.00"
expect text Form10.Text7 "1 2"
mousedown Form10.ExitButton

# The Main Gate road sets no NewPoFlag: the due date typed before Review
# Items comes back.
show Form10
expect text Form10.Text7 ""
type Form10.Text14 "N"
select Form10.List3 0
select Form10.List2 0
mousedown Form10.EnterItems2
type Form24.Text20 "4410\r100\r"
expect text Form24.Text13 "35.00"
click Form24.vaBtn2
expect text Form10.Text16 ""
type Form10.Text16 "06-30-2025"
mousedown Form10.ReviewItems
expect text Form24.Text11 "100"
click Form24.vaBtn2
expect text Form10.Text16 "06-30-2025"
expect text Form10.Text68 "35.00"
mousedown Form10.ExitButton
expect forms
Form1
end
