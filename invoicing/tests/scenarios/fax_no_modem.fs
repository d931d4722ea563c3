# Fax of invoice 1050 on a machine without a fax modem (the program's own
# back-end): the press runs every check up to the fax, then says plainly
# that there is no modem. Nothing is made; the screen goes on working.
include ../fixtures/processed_1050.fsi
show Form54
type Form54.Text2 "1050"
mousedown Form54.SendFaxRibbon
expect messages
Fax Modem Query: No Fax Modem Found
end
expect caption Form54.Label1 "No Fax Modem Found"
expect log
fax no fax modem
end
expect text Form54.Text3 ""
expect text Form54.Text1 ""
expect exists invimgs/1050.fmf "no"
expect folder "."
# The checks still come first: an unknown invoice is refused as such.
type Form54.Text2 "9"
mousedown Form54.SendFaxRibbon
expect messages
Invoice Query: Invoice Not Found
end
expect focus Form54 "Form54.Text2"
click Form54.ExitButton
expect forms "Form1"
