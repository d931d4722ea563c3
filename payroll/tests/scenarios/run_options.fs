# The payroll run options: the three files made by the first Save from a
# data folder that has none, the boxes and lines crossed, each option cut
# to one character (an empty one a blank), a heading holding a comma
# written in double quotes; the refusals and a failed write leave the three
# files byte for byte as they were.
today 05-22-2026
program payroll
file SYSRUN.DAT
 4 
n
N
Y
end
start
menu Form1 "&System options"
expect formcaption Form34 "System Run Options"
expect messages
end
expect text Form34.Text1 ""
expect text Form34.Text10 ""
# Capitals in Text1, Text8, Text3 and the three heading lines; Enter walks
# Text1, Text8, Text3, Text4 to Text7, Text2, Text10.
type Form34.Text1 "y\r"
expect text Form34.Text1 "Y"
expect focus "Form34.Text8"
type Form34.Text8 "n\rno\r"
expect text Form34.Text8 "N"
expect text Form34.Text3 "NO"
type Form34.Text4 "bright pay, inc.\r40 river rd\raustin tx 78701\r512-555-0147\ry\r2 500"
expect text Form34.Text4 "BRIGHT PAY, INC."
expect text Form34.Text6 "AUSTIN TX 78701"
expect text Form34.Text2 "y"
expect focus "Form34.Text10"
key Form34.Text10 Enter
expect focus "Form34.Text10"
click Form34.SaveButton
expect forms
Form1
end
expect bytes PAYCHECKSEQ.DAT " 2500 \r\n"
expect file PAYCHECKHEADINGS.DAT
"BRIGHT PAY, INC."
40 RIVER RD
AUSTIN TX 78701
512-555-0147
end
expect file PAYROLLSYSRUN.DAT
y
Y
N
N
end
# Reopened: the heading reads back whole.
menu Form1 "&System options"
expect messages
end
expect text Form34.Text4 "BRIGHT PAY, INC."
expect text Form34.Text5 "40 RIVER RD"
expect text Form34.Text10 "2500"
expect text Form34.Text3 "N"
expect text Form34.Text1 "Y"
expect text Form34.Text8 "N"
expect text Form34.Text2 "y"

# "N" and "N": refused, the focus back in Text1, nothing written.
key Form34.Text1 Delete
type Form34.Text1 "n"
click Form34.SaveButton
expect messages
Field Match Query: First two fields cannot be the same
end
expect focus "Form34.Text1"
expect bytes PAYCHECKSEQ.DAT " 2500 \r\n"
expect bytes PAYCHECKHEADINGS.DAT "\"BRIGHT PAY, INC.\"\r\n40 RIVER RD\r\nAUSTIN TX 78701\r\n512-555-0147\r\n"
expect bytes PAYROLLSYSRUN.DAT "y\r\nY\r\nN\r\nN\r\n"
# A check number beyond 16 bits, or not a whole number: refused, nothing
# written.
key Form34.Text1 Home Delete Delete
type Form34.Text1 "Y"
expect text Form34.Text1 "Y"
key Form34.Text10 Delete Delete Delete Delete
type Form34.Text10 "40000"
click Form34.SaveButton
expect messages
Check Number Query: Paycheck Number Sequence must be a whole number from -32768 to 32767
end
expect focus "Form34.Text10"
key Form34.Text10 Home Delete Delete Delete Delete Delete
type Form34.Text10 "13.5"
click Form34.SaveButton
expect messages
Check Number Query: Paycheck Number Sequence must be a whole number from -32768 to 32767
end
expect focus "Form34.Text10"
expect bytes PAYCHECKSEQ.DAT " 2500 \r\n"
expect bytes PAYROLLSYSRUN.DAT "y\r\nY\r\nN\r\nN\r\n"
# A write that fails (the third file) puts back the first two; the screen
# stays with what was typed.
key Form34.Text10 Home Delete Delete Delete Delete
type Form34.Text10 "14"
failwrite PAYROLLSYSRUN.DAT
click Form34.SaveButton
expect messages
File Status Query: PAYROLLSYSRUN.DAT: cannot be written
end
expect bytes PAYCHECKSEQ.DAT " 2500 \r\n"
expect bytes PAYCHECKHEADINGS.DAT "\"BRIGHT PAY, INC.\"\r\n40 RIVER RD\r\nAUSTIN TX 78701\r\n512-555-0147\r\n"
expect bytes PAYROLLSYSRUN.DAT "y\r\nY\r\nN\r\nN\r\n"
expect text Form34.Text10 "14"
# Saved again.
click Form34.SaveButton
expect bytes PAYCHECKSEQ.DAT " 14 \r\n"
expect forms
Form1
end

# Text1 emptied and Text8 "Y": line 2 is a single blank.
menu Form1 "&System options"
key Form34.Text1 Delete
key Form34.Text8 Delete
type Form34.Text8 "Y"
click Form34.SaveButton
expect bytes PAYROLLSYSRUN.DAT "y\r\n \r\nY\r\nN\r\n"
menu Form1 "&System options"
expect text Form34.Text1 ""
expect text Form34.Text8 "Y"
click Form34.Command2
expect bytes PAYROLLSYSRUN.DAT "y\r\n \r\nY\r\nN\r\n"

# A short file shows what could be read and names itself once.
file PAYCHECKHEADINGS.DAT
ACME PAYROLL
end
menu Form1 "&System options"
expect messages
File Status Query: PAYCHECKHEADINGS.DAT: input past end of file. The values before it are shown; Save writes them back with what is typed.
end
expect text Form34.Text4 "ACME PAYROLL"
expect text Form34.Text5 ""
unload Form34
