# The three tax tables, kept from a data folder that has none: each screen
# opens with every box 0 and no message, Save writes the whole file (single
# values one a line as printed numbers, brackets as three numbers in print
# zones from columns 1, 15 and 29) and closes; a short file shows what it
# holds and names itself; the exit button writes nothing.
today 05-22-2026
program payroll
file SYSRUN.DAT
 4 
n
N
Y
end
start

# The federal table.
menu Form1 "&Tax Tables" "Change federal tables"
expect messages
end
expect text Form60.Text1 "0"
expect text Form60.Text28 "0"
include ../fixtures/federal_typed.fsi
# Enter in the last box of the chain keeps the focus there.
expect focus "Form60.Text28"
expect exists FPAYTAX.DAT "no"
click Form60.SaveButton
expect forms
Form1
end
expect file FPAYTAX.DAT
 .062 
 .0145 
 75 
 40            0             .1 
 250           21            .12 
 800           87            .22 
 1700          285           .24 
 3300          669           .32 
 7000          1853          .35 
 120           0             .1 
 520           40            .12 
 1600          169.6         .22 
 3400          565.6         .24 
 6500          1309.6        .32 
 14000         3709.6        .35 
end
expect bytes FPAYTAX.DAT 0 23 " .062 \r\n .0145 \r\n 75 \r\n"
expect bytes FPAYTAX.DAT 23 34 " 40            0             .1 \r\n"
# Reopened: the general text of each number.
menu Form1 "&Tax Tables" "Change federal tables"
expect text Form60.Text1 "0.062"
expect text Form60.Text27 "0.0145"
expect text Form60.Text2 "75"
expect text Form60.Text11 "0.1"
expect text Form60.Text29 "0.32"
expect text Form60.Text30 "3709.6"
# Saved unchanged, the file comes back byte for byte.
click Form60.SaveButton
expect file FPAYTAX.DAT
 .062 
 .0145 
 75 
 40            0             .1 
 250           21            .12 
 800           87            .22 
 1700          285           .24 
 3300          669           .32 
 7000          1853          .35 
 120           0             .1 
 520           40            .12 
 1600          169.6         .22 
 3400          565.6         .24 
 6500          1309.6        .32 
 14000         3709.6        .35 
end

# The flat state table.
menu Form1 "&Tax Tables" "Change state tables (flat percent)"
expect messages
end
key Form58.Text1 Delete
type Form58.Text1 "4160\r"
key Form58.Text2 Delete
type Form58.Text2 ".045\r"
key Form58.Text3 Delete
type Form58.Text3 "40\r"
expect focus "Form58.Text3"
click Form58.SaveButton
expect bytes PAYTAX.DAT " 4160 \r\n .045 \r\n 40 \r\n"

# The graduated state table.
menu Form1 "&Tax Tables" "Change state tables (graduated charts)"
expect messages
end
include ../fixtures/graduated_typed.fsi
expect focus "Form61.Text56"
click Form61.SaveButton2
expect count file STATEGRADPAYTAX.DAT "20"
expect head 3 file STATEGRADPAYTAX.DAT
 .9 
 38.46 
 0             0             .02 
end
expect head 1 tail 11 file STATEGRADPAYTAX.DAT " 100000        5275          .07 "
expect tail 1 file STATEGRADPAYTAX.DAT " 300000        17550         .075 "
# Married row 8 is Text35, Text31, Text1 (line 19).
menu Form1 "&Tax Tables" "Change state tables (graduated charts)"
expect text Form61.Text1 "0.07"
expect text Form61.Text35 "200000"
expect text Form61.Text27 "0.9"
unload Form61

# No check: an emptied box is 0, "45%" is 45; the exit button after a
# change writes nothing.
menu Form1 "&Tax Tables" "Change state tables (flat percent)"
key Form58.Text2 Delete Delete Delete Delete Delete
expect text Form58.Text2 ""
key Form58.Text3 Delete Delete
type Form58.Text3 "45%"
click Form58.SaveButton
expect bytes PAYTAX.DAT " 4160 \r\n 0 \r\n 45 \r\n"
menu Form1 "&Tax Tables" "Change state tables (flat percent)"
type Form58.Text1 "9"
click Form58.Command2
expect forms
Form1
end
expect bytes PAYTAX.DAT " 4160 \r\n 0 \r\n 45 \r\n"
# Negative values are written with a minus sign in place of the blank.
menu Form1 "&Tax Tables" "Change state tables (flat percent)"
key Form58.Text2 Delete
type Form58.Text2 "-.5"
click Form58.SaveButton
expect bytes PAYTAX.DAT " 4160 \r\n-.5 \r\n 45 \r\n"
# A number beyond a Single is refused in its box; nothing is written.
menu Form1 "&Tax Tables" "Change state tables (flat percent)"
type Form58.Text3 "1E39"
click Form58.SaveButton
expect messages
Tax Table Query: That number is too large to be saved
end
expect focus "Form58.Text3"
expect bytes PAYTAX.DAT " 4160 \r\n-.5 \r\n 45 \r\n"
unload Form58

# "FPAYTAX.DAT" cut to five lines: the screen shows those, 0 for the rest,
# and one message names the file.
file FPAYTAX.DAT
 .062 
 .0145 
 75 
 40            0             .1 
 250           21            .12 
end
menu Form1 "&Tax Tables" "Change federal tables"
expect messages
File Status Query: FPAYTAX.DAT: input past end of file. The values it holds are shown, 0 for the rest; Save writes the whole table.
end
expect text Form60.Text2 "75"
expect text Form60.Text12 "0.12"
expect text Form60.Text5 "0"
expect text Form60.Text28 "0"
unload Form60

# Both files saved again as before.
menu Form1 "&Tax Tables" "Change federal tables"
expect messages
File Status Query: FPAYTAX.DAT: input past end of file. The values it holds are shown, 0 for the rest; Save writes the whole table.
end
include ../fixtures/federal_typed.fsi
click Form60.SaveButton
expect count file FPAYTAX.DAT "15"
expect tail 1 file FPAYTAX.DAT " 14000         3709.6        .35 "
menu Form1 "&Tax Tables" "Change state tables (flat percent)"
key Form58.Text2 Delete Delete Delete Delete
type Form58.Text2 ".045"
key Form58.Text3 Delete Delete
type Form58.Text3 "40"
click Form58.SaveButton
expect bytes PAYTAX.DAT " 4160 \r\n .045 \r\n 40 \r\n"

# A table that cannot be saved (a folder where the file should be) is
# named; the screen stays with what was typed.
remove STATEGRADPAYTAX.DAT
mkdir STATEGRADPAYTAX.DAT
menu Form1 "&Tax Tables" "Change state tables (graduated charts)"
expect messages
File Status Query: STATEGRADPAYTAX.DAT: cannot be read. The values it holds are shown, 0 for the rest; Save writes the whole table.
end
type Form61.Text27 "1"
click Form61.SaveButton2
expect messages
File Status Query: STATEGRADPAYTAX.DAT: cannot be written
end
expect forms
Form1
Form61
end
expect text Form61.Text27 "1"
