# A damaged payment log (its last payment cut short: MAPLE DINER, 1990,
# paid 80 on 04-19-2026, its discount lost) is named with the entry and
# never shortened: the log screen lists the payment before the damage and
# names it, its printout prints nothing, a payment is appended after it
# all the same; the zeroing empties a damaged log.
include ../fixtures/receivables_folder.fsi
bytes PAYDATA.DAT "HARBOR SUPPLY            \r\n1950\r\n04-18-2026\r\n10\r\n0\r\nMAPLE DINER              \r\n1990\r\n04-19-2026\r\n80\r\n"
start bare
show Form18
click Form18.cmdScreen
expect messages
File Status Query: PAYDATA.DAT: ends inside a payment (5 values each)
end
expect list Form18.List1
HARBOR SUPPLY                  01950       04-18-2026      000000.00     000010.00
end
click Form18.cmdPrint
expect messages
File Status Query: PAYDATA.DAT: ends inside a payment (5 values each)
end
expect jobs "0"
unload Form18

# A payment is appended all the same (the log's entries are never
# rewritten).
show Form19
type Form19.Text15 "h"
select Form19.List1 0
select Form19.List2 1
type Form19.Text4 "102\r0\r\r\r"
expect messages
end
expect bytes PAYDATA.DAT "HARBOR SUPPLY            \r\n1950\r\n04-18-2026\r\n10\r\n0\r\nMAPLE DINER              \r\n1990\r\n04-19-2026\r\n80\r\nHARBOR SUPPLY            \r\n2001\r\n04-20-2026\r\n102\r\n0\r\n"
expect text Form19.Text3 "102.00"
# The log reads on from the appended values: the cut payment takes the
# first word of the new one as its discount.
show Form18
click Form18.cmdScreen
expect messages
end
expect list Form18.List1
HARBOR SUPPLY                  01950       04-18-2026      000000.00     000010.00
MAPLE DINER                    01990       04-19-2026      000000.00     000080.00
SUPPLY                         02001       04-20-2026      000000.00     000102.00
end
unload Form18

# The zeroing empties a damaged log.
bytes PAYDATA.DAT "HARBOR SUPPLY            \r\n1950\r\n"
show Form4
mousedown Form4.ZeroTrans
expect bytes PAYDATA.DAT ""
