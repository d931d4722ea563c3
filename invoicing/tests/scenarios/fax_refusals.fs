# The refusals of the fax, each before the fax device is asked anything
# but the list of its modems, and a device call that fails.
faxdevice 3
include ../fixtures/processed_1050.fsi
# 2000 BAKER BROS (no fax), 2001 a customer renamed since (ACME TOOLS),
# 2002 CORNER STORE (its fax field blank in its first seven characters),
# 3000 a saved invoice without its image.
file invoices/2000.inv
BAKER BROS
end
file invimgs/2000.inv
IMAGE 2000
end
file invoices/2001.inv
ACME TOOLS
end
file invimgs/2001.inv
IMAGE 2001
end
file invoices/2002.inv
CORNER STORE
end
file invimgs/2002.inv
IMAGE 2002
end
file invoices/3000.inv
ACME SUPPLY
end
show Form54

# An empty box, then a text that is no number: "No Invoice Number Entered".
mousedown Form54.SendFaxRibbon
expect messages
Invoice Number Query: No Invoice Number Entered
end
expect focus Form54 "Form54.Text2"
type Form54.Text2 "abc"
mousedown Form54.SendFaxRibbon
expect messages
Invoice Number Query: No Invoice Number Entered
end

# No saved invoice, or no image: "Invoice Not Found".
key Form54.Text2 Backspace Backspace Backspace
type Form54.Text2 "9999"
mousedown Form54.SendFaxRibbon
expect messages
Invoice Query: Invoice Not Found
end
key Form54.Text2 Backspace Backspace Backspace Backspace
type Form54.Text2 "3000"
mousedown Form54.SendFaxRibbon
expect messages
Invoice Query: Invoice Not Found
end

# No fax number: none on file, a renamed customer, seven leading blanks.
key Form54.Text2 Backspace Backspace Backspace Backspace
type Form54.Text2 "2000"
mousedown Form54.SendFaxRibbon
expect messages
Fax Number Query: No Fax Number For Customer
end
expect focus Form54 "Form54.Text2"
key Form54.Text2 Backspace
type Form54.Text2 "1"
mousedown Form54.SendFaxRibbon
expect messages
Fax Number Query: No Fax Number For Customer
end
key Form54.Text2 Backspace
type Form54.Text2 "2"
mousedown Form54.SendFaxRibbon
expect messages
Fax Number Query: No Fax Number For Customer
end
# The device was asked for its modems and nothing else; nothing was made.
expect log
end
expect text Form54.Text1 ""
expect exists invimgs/2002.fmf "no"
expect exists invimgs/2000.fmf "no"

# A call that fails shows in the message box; the screen goes on, and the
# next press, with the line back, sends.
faxdevice fail send "No dial tone on port 3"
key Form54.Text2 Backspace Backspace Backspace Backspace
type Form54.Text2 "1050"
mousedown Form54.SendFaxRibbon
expect messages
end
expect log
fax port 3
fax option 1
fax make invimgs/1050.fmf invimgs/1050.inv
fax file invimgs/1050.fmf
fax number 555-1234    
fax send
fax failed: No dial tone on port 3
end
expect lines Form54.Text1
Converting invimgs/1050.inv|
Fax file invimgs/1050.fmf made|
No dial tone on port 3|
|
end
# A port the user typed that has no modem fails at the first call.
faxdevice 3
key Form54.Text3 Ctrl+End Backspace
type Form54.Text3 "4"
mousedown Form54.SendFaxRibbon
expect text Form54.Text3 " 4"
expect log
fax port 4
fax failed: No fax modem on port 4
end
key Form54.Text3 Ctrl+End Backspace
type Form54.Text3 "3"
mousedown Form54.SendFaxRibbon
expect caption Form54.Label1 "Fax sent"
expect lines Form54.Text1
Converting invimgs/1050.inv|
Fax file invimgs/1050.fmf made|
No dial tone on port 3|
No fax modem on port 4|
Converting invimgs/1050.inv|
Fax file invimgs/1050.fmf made|
Dialing 555-1234 on port 3|
Connected|
Sending page 1 of 1 ... done|
Fax sent|
|
end
