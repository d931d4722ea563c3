# A payment posted whose open items then cannot be read to list them again
# (a read error): the screen says the payment was posted and what failed,
# never a failure that invites a second posting; Enter posts nothing more.
include ../fixtures/receivables_folder.fsi
start bare
show Form19
type Form19.Text15 "h"
select Form19.List1 0
select Form19.List2 1
failread actsrec/1.mon
type Form19.Text4 "102\r0\r\r\r"
expect messages
Payment Posted Query: The payment was posted, but the invoices cannot be listed again (actsrec/1.mon: cannot be read). Pick again once the file can be read
end
failread none
# Posted once: the invoice, the journal, the log and the total.
expect bytes actsrec/1.mon.kept 92 44 "2001\r\n0\r\n0\r\n 48 \r\n 150 \r\n04-20-2026\r\n 102 \r\n"
expect count file GLTRANS.DAT "21"
expect bytes PAYDATA.DAT "HARBOR SUPPLY            \r\n2001\r\n04-20-2026\r\n102\r\n0\r\n"
expect text Form19.Text3 "102.00"
expect text Form19.Text4 ""
expect list Form19.List2
end
key Form19.Text6 Enter
expect count file GLTRANS.DAT "21"
