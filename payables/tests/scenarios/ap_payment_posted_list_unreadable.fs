# A payment posted whose vendor file then cannot be read to list it again
# (a read error): the screen says the payment was posted and what failed,
# never a failure that invites a second posting; Enter posts nothing more.
include ../fixtures/vendor_folder.fsi
start bare
show Form9
type Form9.Text15 "n"
select Form9.List1 0
select Form9.List2 0
key Form9.Text4 Ctrl+End Backspace Backspace Backspace Backspace Backspace Backspace
type Form9.Text4 "100.10\r"
key Form9.Text5 Ctrl+End Backspace
type Form9.Text5 "3307\r"
failread vendors/1.ven
key Form9.Text6 Enter
expect messages
Payment Posted Query: The payment was posted, but the invoices cannot be listed again (vendors/1.ven: cannot be read). Pick again once the file can be read
end
failread none
# Posted once: the invoice, the journal and the total.
expect bytes vendors/1.ven.kept 0 53 "04-03-2025\r\n21\r\n3307\r\n0\r\n 149.9 \r\n 250 \r\n05-12-2025\r\n"
expect count file GLTRANS.DAT "21"
expect text Form9.Text3 "100.10"
expect text Form9.Text4 ""
expect list Form9.List2
end
key Form9.Text6 Enter
expect count file GLTRANS.DAT "21"
