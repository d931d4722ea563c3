# The sample form driven through every kind of event the screens rely on.
today 12-17-2026
start bare
show Sample
expect forms
Sample
end

# Typing: each character through KeyDown and KeyPress; the box folds to capitals
# and takes at most 10 characters; Backspace goes through KeyPress too.
type Sample.Text1 "hello world"
expect text Sample.Text1 "HELLO WORL"
key Sample.Text1 Backspace Backspace
expect text Sample.Text1 "HELLO WO"
# Enter is answered by the handler: a message, a list row, the focus moves on;
# the keys after it go where the focus went.
key Sample.Text1 Enter Shift+X 1
expect messages
Sample Query: You typed HELLO WO
end
expect focus "Sample.Text2"
expect text Sample.Text2 "X1"
expect caption Sample.Label3 "down 49"
# An empty box is refused and keeps the focus.
type Sample.Text1 "\b\b\b\b\b\b\b\b\r"
expect messages
Sample Query: Nothing typed
end
expect focus "Sample.Text1"

# A list: the keyboard chooses rows and raises Click.
type Sample.Text1 "second\r"
print messages
expect list Sample.List1
HELLO WO
SECOND
end
# Line filters before a query: how many lines, the first or last ones,
# those holding a text; they combine.
expect count list Sample.List1 "2"
expect head 1 list Sample.List1 "HELLO WO"
expect tail 1 list Sample.List1 "SECOND"
expect count grep "O" list Sample.List1 "2"
expect grep "SEC" list Sample.List1 "SECOND"
expect tail 1 head 1 list Sample.List1 "HELLO WO"
expect head 5 list Sample.List1
HELLO WO
SECOND
end
key Sample.List1 Down
expect caption Sample.Label2 "Row 0"
key Sample.List1 Down
expect caption Sample.Label2 "Row 1"
select Sample.List1 0
expect selected Sample.List1 "0"

# The 3-D check box: MouseDown, then the change (True -1 -> 0 -> 1), then Click.
expect value Sample.Check1 "-1"
click Sample.Check1
expect caption Sample.Label2 "pressed value 0"
click Sample.Check1
expect caption Sample.Label2 "pressed value 1"
# A mouse press alone runs MouseDown and changes nothing; the space bar changes it without MouseDown.
mousedown Sample.Check1
expect value Sample.Check1 "1"
expect caption Sample.Label2 "pressed"
key Sample.Check1 Space
expect caption Sample.Label2 "pressed value 0"

# Hover changes the caption font.
hover Sample.Command1
expect font Sample.Command1 "12"
leave Sample.Command1
expect font Sample.Command1 "10"

# Tabbed pages: Click after the change; the page's box gets the focus.
expect tab Sample.SSTab1 "0"
expect visible Sample.Text3 "no"
tab Sample.SSTab1 1
expect caption Sample.Label2 "page 1"
expect focus "Sample.Text3"
type Sample.Text3 "12a3"
expect text Sample.Text3 "123"
expect log
beep
end
key Sample.SSTab1 Right
expect caption Sample.Label2 "page 2"
expect visible Sample.Text3 "no"
expect focus "Sample.Text4"

# A standard check box by its access key, and an option group.
key Sample.Text4 Alt+P
expect value Sample.Check2 "1"
expect caption Sample.Label2 "print 1"
click Sample.Check2
expect caption Sample.Label2 "print 0"
click Sample.Option2
expect value Sample.Option2 "-1"
expect caption Sample.Label2 "option 2"
key Sample.Text4 Alt+Y
expect value Sample.Option1 "-1"
expect value Sample.Option2 "0"

# A box of 12 characters that wraps its text; a multi-line box takes Enter as a line break.
type Sample.Text5 "ACME SUPPLY COMPANY\rNY"
expect lines Sample.Text5
ACME SUPPLY |
COMPANY|
NY|
end

# The print job: items at columns, numbers as printed numbers.
click Sample.Command1
expect job
LIST OF SAMPLE ROWS
    HELLO WO        8
    SECOND          6
end
expect log
print LIST OF SAMPLE ROWS (1 page)
end
# The filters take a print job's lines too.
expect count job "3"
expect tail 2 job
    HELLO WO        8
    SECOND          6
end
expect count grep "ROWS" job "1"

# A report that fails half-way: the message names the file, the job ends, the program goes on.
click Sample.Command2
expect messages
File Status Query: MISSING.DAT: was not found
end
expect job
BEFORE THE FAILURE
end
expect jobs "2"
expect log
print BEFORE THE FAILURE (1 page)
error MISSING.DAT: was not found
end

# Timers on virtual time: one tick a second from the form's creation; the
# timer switches itself off after three.
expect caption Sample.Label4 ""
advance 2500
expect caption Sample.Label4 "ticks 2"
advance 5000
expect caption Sample.Label4 "ticks 3"
menu Sample "&Help" "&Contents"
expect log
help sample.htm in .
end

# The close box runs no handler; the form's own count of loads survives, its controls start afresh.
close Sample
expect forms
end
expect ended "yes"
show Sample
expect caption Sample.Label5 "load 2"
expect text Sample.Text1 ""
expect list Sample.List1
end
expect value Sample.Check1 "-1"
menu Sample "File" "Exit"
expect forms
end
