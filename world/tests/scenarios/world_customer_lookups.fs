# The World program's other screens that look customers up find them in
# "CustomerI01.dat" and their open items in actsrecI01, never the USA
# customer of the same data folder: the label view, the payments, the
# statement on screen, the correction of open items and the purge.
include ../fixtures/harbour_and_prairie.fsi
expect messages
end

# The label view of customer 1 shows "custtxtI01/1.txt".
show Form75
tab Form75.SSTab1 2
type Form75.Text46 "1\r"
close Form75
show Form14
expect text Form14.Text1 "Customer                                                              HARBOUR LINE TRADING               14 QUAY STREET                                                        CORK                               CO CORK                            T12 X8YZ                                                                                                 Ship to                                                               HARBOUR LINE TRADING               14 QUAY STREET                                                        CORK                               CO CORK                            T12 X8YZ                           "
close Form14

# Each alpha pick lists HARBOUR for "h" and nothing for "p"; the picked
# customer's items are the World ones.
show Form19
type Form19.Text15 "p"
expect list Form19.List1
end
type Form19.Text15 "h"
expect list Form19.List1
HARBOUR LINE TRADING     
end
select Form19.List1 0
expect list Form19.List2
04-02-2026  03001    000000    000000      00080.00   00080.00
end
close Form19
show Form21
type Form21.Text15 "p"
expect list Form21.List2
end
type Form21.Text15 "h"
select Form21.List2 0
expect text Form21.Text2 "14 QUAY STREET           "
expect text Form21.Text5 "80.00"
close Form21
show Form38
type Form38.Text15 "p"
expect list Form38.List1
end
type Form38.Text15 "h"
select Form38.List1 0
expect count list Form38.List2 "1"
close Form38
expect messages
end

# With the USA files turned into folders that cannot be read as files, the
# same picks, the Customers screen and the purge go on without a message:
# none of them opens a USA file.
remove Customer.dat
mkdir Customer.dat
remove actsrec/1.mon
mkdir actsrec/1.mon
show Form19
type Form19.Text15 "h"
select Form19.List1 0
expect count list Form19.List2 "1"
close Form19
show Form21
type Form21.Text15 "h"
select Form21.List2 0
expect text Form21.Text5 "80.00"
close Form21
show Form38
type Form38.Text15 "h"
select Form38.List1 0
close Form38
show Form75
expect text Form75.Text79 "2"
tab Form75.SSTab1 3
type Form75.Text30 "h"
select Form75.List2 0
expect text Form75.Text45 "80.00"
close Form75
show Form2
mousedown Form2.ProcAllMnYr
expect text Form2.Text2 "1"
expect messages
end
expect bytes actsrecI01/1.mon 0 20 "04-02-2026\r\n 3001 \r\n"
