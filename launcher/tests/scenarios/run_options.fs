# System Run Options: opened from the menu, changed and saved, with the
# five files checked byte for byte; a comma typed into a box no longer
# shifts the values after it; the start-in-gate value rides through.
file SYSRUN.DAT
 12 
Y
N
Y
end
file INVSEQEN.DAT
1050
end
file POSEQ.DAT
 300 
end
file HEADINGS.DAT
ACME SUPPLY
12 MAIN ST
SPRINGFIELD IL 62701
555-0100
end
file STATETAX.DAT
 6 
end
start
menu Form1 "&System options" "System run options"
expect forms
Form1
Form34
end
expect text Text1 "Y"
expect text Text2 "1050"
expect text Text3 "12"
expect text Text4 "ACME SUPPLY"
expect text Text7 "555-0100"
expect text Text9 "Y"
expect text Text10 "300"
expect text Text12 "6"
expect visible Form34.Text8 "no"
print control ribTravelVia(0)
expect focus Form34 "Form34.Text1"
expect visible ribTravelVia(0) "yes"

# Open and save without typing: the same files, line 1 as a number.
click SaveButton
expect forms
Form1
end
expect bytes SYSRUN.DAT " 12 \r\nY\r\nN\r\nY\r\n"
expect bytes INVSEQEN.DAT "1050\r\n"
expect bytes POSEQ.DAT " 300 \r\n"
expect bytes HEADINGS.DAT "ACME SUPPLY\r\n12 MAIN ST\r\nSPRINGFIELD IL 62701\r\n555-0100\r\n"
expect bytes STATETAX.DAT " 6 \r\n"

# Change every box, walking with Enter.
menu Form1 "&System options" "System run options"
key Text1 Ctrl+End
key Text1 Backspace
type Text1 "n\r"
expect focus Form34 "Form34.Text2"
key Text2 Ctrl+End
key Text2 Backspace Backspace Backspace Backspace
type Text2 "a2001\r"
key Text3 Ctrl+End
key Text3 Backspace Backspace
type Text3 "6.5\r"
key Text4 Ctrl+End
key Text4 Backspace Backspace Backspace Backspace Backspace Backspace Backspace Backspace Backspace Backspace Backspace
type Text4 "acme, inc\r"
key Text5 End
type Text5 " suite 4\r"
type Text6 "\r"
expect focus Form34 "Form34.Text7"
key Text7 End
type Text7 " ext 9\r"
expect focus Form34 "Form34.Text9"
key Text9 Ctrl+End
key Text9 Backspace
type Text9 "n\r"
key Text10 Ctrl+End
key Text10 Backspace Backspace Backspace
type Text10 "12abc\r"
expect focus Form34 "Form34.Text12"
key Text12 Ctrl+End
key Text12 Backspace
type Text12 "7.25\r"
expect focus Form34 "Form34.Text12"
expect text Text1 "N"
expect text Text2 "a2001"
expect text Text4 "ACME, INC"
expect text Text5 "12 MAIN ST SUITE 4"
click SaveButton
expect forms
Form1
end
expect bytes SYSRUN.DAT " 6 \r\nN\r\nN\r\nN\r\n"
expect bytes INVSEQEN.DAT "a2001\r\n"
expect bytes POSEQ.DAT " 12 \r\n"
expect bytes HEADINGS.DAT "\"ACME, INC\"\r\n12 MAIN ST SUITE 4\r\nSPRINGFIELD IL 62701\r\n555-0100 ext 9\r\n"
expect bytes STATETAX.DAT " 7.25 \r\n"
expect messages
end

# Opened again: the comma value whole, every later value in its place.
menu Form1 "&System options" "System run options"
expect text Text4 "ACME, INC"
expect text Text5 "12 MAIN ST SUITE 4"
expect text Text6 "SPRINGFIELD IL 62701"
expect text Text7 "555-0100 ext 9"
expect text Text3 "6"
expect text Text12 "7.25"

# Categories beyond a 16-bit number: refused, nothing written.
key Text3 Ctrl+End
key Text3 Backspace
type Text3 "99999"
click SaveButton
expect messages
Categories Query: Total Categories in use must be a whole number from -32768 to 32767
end
expect focus Form34 "Form34.Text3"
expect bytes SYSRUN.DAT " 6 \r\nN\r\nN\r\nN\r\n"

# A purchase order sequence that is not a whole number would number every
# later order with a fraction: refused, nothing written.
key Text3 Ctrl+End
key Text3 Backspace Backspace Backspace Backspace Backspace
type Text3 "6"
key Text10 Ctrl+End
key Text10 Backspace Backspace
type Text10 "12.5"
click SaveButton
expect messages
PO Number Query: PO Number Sequence must be a whole number from 0 to 9999999
end
expect focus Form34 "Form34.Text10"
expect bytes POSEQ.DAT " 12 \r\n"
expect bytes SYSRUN.DAT " 6 \r\nN\r\nN\r\nN\r\n"

# Exit writes nothing; Help opens its page from the help folder.
print log
menu Form34 "&Help"
expect log "help sysrunoptions-1078.htm in Corvex8Help"
expect folder "."
click Command2
expect forms
Form1
end
expect bytes SYSRUN.DAT " 6 \r\nN\r\nN\r\nN\r\n"

# The start-in-gate value rides through a save unchanged.
bytes SYSRUN.DAT " 6 \r\nN\r\nYes\r\nN\r\n"
menu Form1 "&System options" "System run options"
click SaveButton
expect bytes SYSRUN.DAT " 6 \r\nN\r\nY\r\nN\r\n"
