# The World run options: loaded from the five World files, the Enter chain
# on through the five item tax rates, saved (the rates in their printed
# form, a comma in a heading quoted, "STATETAX.DAT" and "SYSRUN.DAT" left
# as they are), opened again, left with Command2, a short rate file, and
# the number of categories out of range.
include ../fixtures/world_folder.fsi
file INVSEQENI01.DAT
2041
end
file POSEQI01.DAT
 310 
end
file HEADINGSI01.dat
LIFFEY IMPORTS LTD
4 DOCK ROAD
DUBLIN 1
+353 1 555 0100
end
file SYSRUNI01.DAT
 4 
Y
N
Y
end
file STATETAX2I01.DAT
 0 
 9 
 13.5 
 23 
 4.75 
end
file STATETAX.DAT
 6.25 
end
file SYSRUN.DAT
 2 
Y
Y
Y
end
start
menu Form1 "&System options" "System run options"
expect formcaption Form34 "System Run Options"
expect messages
end
expect text Form34.Text1 "Y"
expect text Form34.Text2 "2041"
expect text Form34.Text3 "4"
expect text Form34.Text4 "LIFFEY IMPORTS LTD"
expect text Form34.Text5 "4 DOCK ROAD"
expect text Form34.Text6 "DUBLIN 1"
expect text Form34.Text7 "+353 1 555 0100"
expect text Form34.Text8 "N"
expect visible Form34.Text8 "no"
expect text Form34.Text9 "Y"
expect text Form34.Text10 "310"
expect text Form34.Text12 "0"
expect text Form34.Text13 "9"
expect text Form34.Text14 "13.5"
expect text Form34.Text15 "23"
expect text Form34.Text16 "4.75"
expect caption Form34.Label6 "  Company City:"
expect caption Form34.Label12 "Item tax%  1 Example 0"
expect caption Form34.Label15 "Item tax%  2 Example 5"
expect caption Form34.Label16 "Item tax%  3 Example 10"
expect caption Form34.Label17 "Item tax%  4 Example 15"
expect caption Form34.Label18 "Item tax%  5 Example 20"
expect font Form34.Label18 "9.75"
expect caption Form34.ribTravelVia(0) "Don't use commas on input"
expect visible Form34.ribTravelVia(0) "yes"
expect count grep "marquee=3" control Form34.ribTravelVia(0) "1"

# Enter from the PO number on through the rates to Text16, where it is an
# ordinary key: nothing moves, nothing is written.
key Form34.Text10 Enter
expect focus "Form34.Text12"
key Form34.Text12 Enter Enter Enter Enter
expect focus "Form34.Text16"
key Form34.Text16 Enter
expect focus "Form34.Text16"
expect bytes STATETAX2I01.DAT " 0 \r\n 9 \r\n 13.5 \r\n 23 \r\n 4.75 \r\n"
# Capitals in Text9, not in a rate box.
key Form34.Text9 Ctrl+End Backspace
type Form34.Text9 "y"
expect text Form34.Text9 "Y"

# Saved: each rate by its leading number ("6,8" is 6), the categories
# rounded half to even, the heading with a comma in double quotes.
focus Form34.Text14
key Form34.Text14 Ctrl+End Backspace Backspace Backspace Backspace
type Form34.Text14 "11.25"
focus Form34.Text16
key Form34.Text16 Ctrl+End Backspace Backspace Backspace Backspace
type Form34.Text16 "6,8"
focus Form34.Text3
key Form34.Text3 Ctrl+End Backspace
type Form34.Text3 "2.5"
focus Form34.Text5
key Form34.Text5 End
type Form34.Text5 ", north wall"
expect text Form34.Text5 "4 DOCK ROAD, NORTH WALL"
click Form34.SaveButton
expect forms
Form1
end
expect bytes STATETAX2I01.DAT " 0 \r\n 9 \r\n 11.25 \r\n 23 \r\n 6 \r\n"
expect bytes SYSRUNI01.DAT " 2 \r\nY\r\nN\r\nY\r\n"
expect bytes HEADINGSI01.dat "LIFFEY IMPORTS LTD\r\n\"4 DOCK ROAD, NORTH WALL\"\r\nDUBLIN 1\r\n+353 1 555 0100\r\n"
expect bytes INVSEQENI01.DAT "2041\r\n"
expect bytes POSEQI01.DAT " 310 \r\n"
expect bytes STATETAX.DAT " 6.25 \r\n"
expect bytes SYSRUN.DAT " 2 \r\nY\r\nY\r\nY\r\n"
expect exists INVSEQEN.DAT "no"
expect exists HEADINGS.DAT "no"

# Opened again: what was saved, the heading whole.
show Form34
expect text Form34.Text14 "11.25"
expect text Form34.Text16 "6"
expect text Form34.Text3 "2"
expect text Form34.Text5 "4 DOCK ROAD, NORTH WALL"

# Command2 leaves without writing.
focus Form34.Text12
key Form34.Text12 Ctrl+End Backspace
type Form34.Text12 "5"
click Form34.Command2
expect forms
Form1
end
expect bytes STATETAX2I01.DAT " 0 \r\n 9 \r\n 11.25 \r\n 23 \r\n 6 \r\n"
expect bytes SYSRUNI01.DAT " 2 \r\nY\r\nN\r\nY\r\n"

# A rate file of three rates: the other two boxes empty, the file named;
# Save writes five, the empty boxes as 0.
file STATETAX2I01.DAT
 0 
 9 
 11.25 
end
show Form34
expect messages
File Status Query: STATETAX2I01.DAT: input past end of file. The values before it are shown; Save writes them back with what is typed.
end
expect text Form34.Text14 "11.25"
expect text Form34.Text15 ""
expect text Form34.Text16 ""
click Form34.SaveButton
expect bytes STATETAX2I01.DAT " 0 \r\n 9 \r\n 11.25 \r\n 0 \r\n 0 \r\n"

# Categories beyond a 16-bit number: refused, nothing written.
show Form34
focus Form34.Text3
key Form34.Text3 Ctrl+End Backspace
type Form34.Text3 "40000"
click Form34.SaveButton
expect messages "Categories Query: Total Categories in use must be a whole number from -32768 to 32767"
expect focus "Form34.Text3"
expect bytes SYSRUNI01.DAT " 2 \r\nY\r\nN\r\nY\r\n"
expect bytes STATETAX2I01.DAT " 0 \r\n 9 \r\n 11.25 \r\n 0 \r\n 0 \r\n"

# A write that fails puts every file back and keeps the screen.
failwrite SYSRUNI01.DAT
key Form34.Text3 Ctrl+End Backspace Backspace Backspace Backspace Backspace
type Form34.Text3 "3"
click Form34.SaveButton
expect messages "File Status Query: SYSRUNI01.DAT: cannot be written"
expect bytes SYSRUNI01.DAT " 2 \r\nY\r\nN\r\nY\r\n"
expect bytes STATETAX2I01.DAT " 0 \r\n 9 \r\n 11.25 \r\n 0 \r\n 0 \r\n"
expect forms
Form1
Form34
end
click Form34.SaveButton
expect bytes SYSRUNI01.DAT " 3 \r\nY\r\nN\r\nY\r\n"

# The help page of its own.
show Form34
menu Form34 "&Help"
expect tail 1 log "help sysrunoptionsI01-1078.htm in Corvex8Help"
