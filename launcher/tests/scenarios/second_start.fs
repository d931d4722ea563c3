# A second start rewrites nothing: the first-run flag, the alpha order (even
# in an order of the user's) and the settings files stay byte for byte, and
# a helper put back is neither started nor removed.
start
remove SortAlphaDat.Dat
file SortAlphaDat.Dat
B
A
C
D
E
F
G
H
I
J
K
L
M
N
O
P
Q
R
S
T
U
V
W
X
Y
Z
end
bytes NewDirs.Dat "N"
bytes SYSRUN.DAT "12\r\nY\r\nN\r\nY"
bytes FIXFAX.COM "helper"
start
expect forms
Form1
end
expect bytes NewDirs.Dat "N"
expect bytes SYSRUN.DAT "12\r\nY\r\nN\r\nY"
expect file SortAlphaDat.Dat
B
A
C
D
E
F
G
H
I
J
K
L
M
N
O
P
Q
R
S
T
U
V
W
X
Y
Z
end
expect bytes FIXFAX.COM "helper"
expect bytes WhichVersion.DAT "N\r\n"
expect messages
end
print log
