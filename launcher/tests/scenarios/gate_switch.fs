# "Use Moonport Interface" rewrites only the third run option ("Y"), plays
# the laser sound, closes the menu and opens the Main Gate; the next start
# opens the gate. The gate's way back loads the menu anew.
file SYSRUN.DAT
 12 
n
N
Y
end
start
expect forms
Form1
end
print control SSRibbon9
hover SSRibbon9
print control SSRibbon9
leave SSRibbon9
hover RunInternational
print control RunInternational
leave RunInternational
print log
mousedown Form1.SSRibbon9
expect bytes SYSRUN.DAT " 12 \r\nn\r\nY\r\nY\r\n"
expect forms
Form99
end
print log
# The next start opens the gate, not the menu.
start
expect forms
Form99
end
