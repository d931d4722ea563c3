# A damaged payment log (its last payment cut short: MAPLE DINER, 1990,
# paid 80 on 04-19-2026, its discount lost) is named with the entry and
# never shortened or joined: the log screen lists the payment before the
# damage and names it, its printout prints nothing, a payment is refused
# with every file left as it is; mended, the same Enter posts the payment
# once; the zeroing empties a damaged log.
include ../fixtures/receivables_folder.fsi
bytes PAYDATA.DAT "HARBOR SUPPLY            \r\n1950\r\n04-18-2026\r\n10\r\n0\r\nMAPLE DINER              \r\n1990\r\n04-19-2026\r\n80\r\n"
start bare
show Form18
click Form18.cmdScreen
expect messages
File Status Query: PAYDATA.DAT: entry 2 ends before its 5 values
end
expect list Form18.List1
HARBOR SUPPLY                  01950       04-18-2026      000000.00     000010.00
end
click Form18.cmdPrint
expect messages
File Status Query: PAYDATA.DAT: entry 2 ends before its 5 values
end
expect jobs "0"
unload Form18

# A payment would put its entry after the cut one (row 9b): refused,
# naming it, nothing written, the amounts kept as typed.
show Form19
type Form19.Text15 "h"
select Form19.List1 0
select Form19.List2 1
type Form19.Text4 "102\r0\r\r\r"
expect messages
File Status Query: PAYDATA.DAT: entry 2 ends before its 5 values
end
expect bytes PAYDATA.DAT "HARBOR SUPPLY            \r\n1950\r\n04-18-2026\r\n10\r\n0\r\nMAPLE DINER              \r\n1990\r\n04-19-2026\r\n80\r\n"
expect bytes actsrec/1.mon "03-05-2026\r\n1950\r\n 0 \r\n 0 \r\n 60 \r\n 60 \r\n          \r\n 0 \r\nNET 30                   \r\n04-02-2026\r\n2001\r\n 0 \r\n 0 \r\n 150 \r\n 150 \r\n          \r\n 0 \r\n                         \r\n"
expect bytes GLTRANS.DAT ""
expect text Form19.Text8 "2001"
expect text Form19.Text4 "102"
expect text Form19.Text3 ""

# Mended (the lost discount written back, its line end left off): Enter
# posts the payment once, after a line end.
bytes PAYDATA.DAT "HARBOR SUPPLY            \r\n1950\r\n04-18-2026\r\n10\r\n0\r\nMAPLE DINER              \r\n1990\r\n04-19-2026\r\n80\r\n0"
key Form19.Text6 Enter
expect messages
end
expect bytes PAYDATA.DAT "HARBOR SUPPLY            \r\n1950\r\n04-18-2026\r\n10\r\n0\r\nMAPLE DINER              \r\n1990\r\n04-19-2026\r\n80\r\n0\r\nHARBOR SUPPLY            \r\n2001\r\n04-20-2026\r\n102\r\n0\r\n"
expect text Form19.Text3 "102.00"
unload Form19

# The zeroing empties a damaged log.
bytes PAYDATA.DAT "HARBOR SUPPLY            \r\n1950\r\n"
show Form4
mousedown Form4.ZeroTrans
expect bytes PAYDATA.DAT ""
