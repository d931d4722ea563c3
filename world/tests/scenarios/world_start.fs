# The World program's start on the data folder it shares with Corvex8: the
# first start on an empty folder lays down its own settings files (and the
# shared ones), runs the first run for both editions and opens its menu;
# the edition switch is never read; its launcher choice is its own; "Run
# USA Version" hands over; the USA vendor screen shows its World labels.
program world
today 09-22-2026
start
expect forms
Form1
end
expect formcaption Form1 "Corvex8-World-MAIN MENU"
expect caption Form1.RunUSAVersion "Run USA Version"
expect messages
end
# No payroll item, and the purge without its access key.
expect count grep "Payroll" menus Form1 "0"
expect grep "Purge A/R" menus Form1 "  Purge A/R paid invoices"
# The first run: the eighteen folders of both editions, the alpha order.
expect bytes NewDirs.Dat "N\r\n"
expect bytes SortAlphaDat.Dat "A\r\nB\r\nC\r\nD\r\nE\r\nF\r\nG\r\nH\r\nI\r\nJ\r\nK\r\nL\r\nM\r\nN\r\nO\r\nP\r\nQ\r\nR\r\nS\r\nT\r\nU\r\nV\r\nW\r\nX\r\nY\r\nZ\r\n"
expect exists invoices "yes"
expect exists invoicesI01 "yes"
expect exists invimgs "yes"
expect exists invimgsI01 "yes"
expect exists actsrec "yes"
expect exists actsrecI01 "yes"
expect exists custhist "yes"
expect exists custhistI01 "yes"
expect exists custtxt "yes"
expect exists custtxtI01 "yes"
expect exists custwks "yes"
expect exists custwksI01 "yes"
expect exists vendors "yes"
expect exists vendorsI01 "yes"
expect exists vendwks "yes"
expect exists vendwksI01 "yes"
expect exists porders "yes"
expect exists pordersI01 "yes"
# The World settings files, and the five item tax rates at 0.
expect bytes SYSRUNI01.DAT " 1 \r\nY\r\nN\r\nY\r\n"
expect bytes HEADINGSI01.dat "YOUR COMPANY NAME\r\n\r\n\r\n\r\n"
expect bytes INVSEQENI01.DAT "1\r\n"
expect bytes POSEQI01.DAT " 1 \r\n"
expect bytes STATETAX2I01.DAT " 0 \r\n 0 \r\n 0 \r\n 0 \r\n 0 \r\n"
expect exists GlI01.dat "yes"
# The shared files.
expect bytes STATETAX.DAT " 0 \r\n"
expect bytes HEAD2.DAT "YOUR COMPANY NAME\r\n\r\n\r\n\r\n"
expect bytes HEAD5.DAT "YOUR COMPANY NAME\r\n\r\n\r\n\r\n"
expect bytes WhichVersion.DAT "N\r\n"
# None of the USA program's own.
expect exists SYSRUN.DAT "no"
expect exists HEADINGS.DAT "no"
expect exists INVSEQEN.DAT "no"
expect exists POSEQ.DAT "no"
expect exists Gl.dat "no"
expect exists STATETAX2.DAT "no"

# The edition switch saying "Y" (or missing) changes nothing for the World program.
bytes WhichVersion.DAT "Y\r\n"
start
expect forms
Form1
end
expect bytes WhichVersion.DAT "Y\r\n"
remove WhichVersion.DAT
start
expect forms
Form1
end
# (missing, the installation defaults lay it down "N")
expect bytes WhichVersion.DAT "N\r\n"

# Each edition keeps its own launcher choice: the World gate, the USA menu.
bytes SYSRUNI01.DAT " 1 \r\nY\r\nY\r\nY\r\n"
bytes SYSRUN.DAT " 1 \r\nY\r\nN\r\nY\r\n"
start
expect forms
Form99
end
expect formcaption Form99 "Moonport-World-Main Gate"
program usa
start
expect forms
Form1
end
expect formcaption Form1 "Corvex8-USA-MAIN MENU"

# "Run USA Version": the switch file is the one line "N", Corvex8 starts
# maximized and the World menu closes.
bytes SYSRUNI01.DAT " 1 \r\nY\r\nN\r\nY\r\n"
bytes WhichVersion.DAT "Y\r\n"
program world
start
expect log "caps on"
hover Form1.RunUSAVersion
expect font Form1.RunUSAVersion "14 bold"
leave Form1.RunUSAVersion
expect font Form1.RunUSAVersion "12 bold"
mousedown Form1.RunUSAVersion
expect bytes WhichVersion.DAT "N\r\n"
expect log "start Corvex8 maximized without waiting in ."
expect forms
end

# The vendor screen: the labels of the vendor's third address line read
# "City:" on the Add, Change and Delete pages; in the USA program "City
# State Zip:".
start
show Form77
expect caption Form77.lblText3 "City:"
expect caption Form77.lblText21 "City:"
expect caption Form77.lblText27 "City:"
program usa
start
show Form77
expect caption Form77.lblText3 "City State Zip:"
expect caption Form77.lblText21 "City State Zip:"
expect caption Form77.lblText27 "City State Zip:"
