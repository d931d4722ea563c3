# Fax of invoice 1050 through a fax device with one modem on port 3: the
# empty port box takes " 3", the device is called in its order, its
# messages fill the message box and its status the label; a second press
# keeps the port text. Exit removes the fax file and closes the screen.
faxdevice 3
include ../fixtures/processed_1050.fsi
show Form54
expect text Form54.Text3 ""
expect text Form54.Text1 ""
expect caption Form54.Label3 "     For this feature to work correctly your modem has to be                                   OFF-LINE and free to dial out."
type Form54.Text2 "1050"
mousedown Form54.SendFaxRibbon
expect messages
end
expect text Form54.Text3 " 3"
include ../fixtures/fax_1050_calls.fsi
expect lines Form54.Text1
Converting invimgs/1050.inv|
Fax file invimgs/1050.fmf made|
Dialing 555-1234 on port 3|
Connected|
Sending page 1 of 1 ... done|
Fax sent|
|
end
expect caption Form54.Label1 "Fax sent"
expect exists invimgs/1050.fmf "yes"
expect folder "."

# A second press: the port text stays " 3" (no " 3 3"), the messages grow.
mousedown Form54.SendFaxRibbon
expect text Form54.Text3 " 3"
include ../fixtures/fax_1050_calls.fsi
expect lines Form54.Text1
Converting invimgs/1050.inv|
Fax file invimgs/1050.fmf made|
Dialing 555-1234 on port 3|
Connected|
Sending page 1 of 1 ... done|
Fax sent|
Converting invimgs/1050.inv|
Fax file invimgs/1050.fmf made|
Dialing 555-1234 on port 3|
Connected|
Sending page 1 of 1 ... done|
Fax sent|
|
end

# Hover: the ribbon's caption grows to 12 and goes back to 10.
hover Form54.SendFaxRibbon
expect font Form54.SendFaxRibbon "12"
leave Form54.SendFaxRibbon
expect font Form54.SendFaxRibbon "10"

# Help, then Exit: the fax files go, the image stays, the screen closes.
menu Form54 "&Help"
expect log
help faxpastinv-1092.htm in Corvex8Help
end
bytes invimgs/1042.FMF "an older fax file"
click Form54.ExitButton
expect exists invimgs/1050.fmf "no"
expect exists invimgs/1042.FMF "no"
expect exists invimgs/1050.inv "yes"
expect forms "Form1"
expect log
end
