# First start of Corvex8 on an empty data folder: the settings files are
# laid down, the first run makes the eighteen folders of both editions and
# the alpha order, "NewDirs.Dat" becomes "N", Caps Lock goes on and the main
# menu opens.
start
expect forms
Form1
end
expect caps "on"
expect messages
end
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
# The installation defaults.
expect bytes SYSRUN.DAT " 1 \r\nY\r\nN\r\nY\r\n"
expect bytes WhichVersion.DAT "N\r\n"
expect bytes HEADINGS.DAT "YOUR COMPANY NAME\r\n\r\n\r\n\r\n"
expect bytes STATETAX.DAT " 0 \r\n"
expect bytes INVSEQEN.DAT "1\r\n"
expect bytes POSEQ.DAT " 1 \r\n"
expect folder "."

# A first run with the helper in place and one folder already there in
# other letters: the helper is started and removed, the folder kept.
remove NewDirs.Dat
remove invoices
mkdir INVOICES
bytes INVOICES/7.inv "kept"
bytes FIXFAX.COM "helper"
bytes NewDirs.Dat "Y\r\n"
start
expect exists FIXFAX.COM "no"
expect bytes INVOICES/7.inv "kept"
expect exists invoices "yes"
expect bytes NewDirs.Dat "N\r\n"
expect messages
end
expect forms
Form1
end
expect log
caps on
start FIXFAX.COM normal without waiting in .
end

# A folder that holds earlier data but has lost its "NewDirs.Dat": the flag
# is laid down "N", so no first run sets the user's letter order back.
remove NewDirs.Dat
remove SortAlphaDat.Dat
file SortAlphaDat.Dat
Z
Y
X
end
start
expect bytes NewDirs.Dat "N\r\n"
expect bytes SortAlphaDat.Dat "Z\r\nY\r\nX\r\n"
expect messages
end
# A first run asked for all the same writes the letters A to Z over the
# file, as every first run does.
bytes NewDirs.Dat "Y\r\n"
start
expect bytes NewDirs.Dat "N\r\n"
expect bytes SortAlphaDat.Dat "A\r\nB\r\nC\r\nD\r\nE\r\nF\r\nG\r\nH\r\nI\r\nJ\r\nK\r\nL\r\nM\r\nN\r\nO\r\nP\r\nQ\r\nR\r\nS\r\nT\r\nU\r\nV\r\nW\r\nX\r\nY\r\nZ\r\n"
