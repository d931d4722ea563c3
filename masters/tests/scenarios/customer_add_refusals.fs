# What the Add page of the customer screen refuses: a missing name, alpha
# code or price level (each with its message, one at a time), a name that
# begins like a stored one (the in-use query with its beep, message and
# title), and names that every walk of the file would take for a free slot:
# one that begins with a blank or with "OPEN" (refused with a message,
# nothing written).
today 12-17-2026
start
print log
show Form75
tab Form75.SSTab1 1
# On an empty file the query says "not found" even for an empty name.
click Form75.Command6
expect text Form75.Text80 "CUSTOMER NOT FOUND"
click Form75.SaveButton1
expect messages
Customer Name Query: No Customer Name
end
expect focus "Form75.Text1"
expect exists Customer.dat "no"
type Form75.Text1 "SMITHSON SUPPLY"
click Form75.SaveButton1
expect messages
Alpha Code Query: No Alpha Code
end
expect focus "Form75.Text14"
type Form75.Text14 "s"
expect text Form75.Text14 "S"
click Form75.SaveButton1
expect messages
Price Level Query: No Price Level (1-9)
end
expect focus "Form75.Text9"
type Form75.Text9 "1"
click Form75.SaveButton1
expect messages
end
expect text Form75.Text79 "2"
expect log
end

# SMITH begins like SMITHSON SUPPLY: in use.
type Form75.Text1 "SMITH"
key Form75.Text1 Enter
expect messages
Customer Use Query: Customer already in use
end
expect log
beep
end
expect focus "Form75.Text1"
expect text Form75.Text80 ""
# SMYTH is free: the status says so and the focus moves on.
key Form75.Text1 Backspace Backspace Backspace
type Form75.Text1 "YTH"
key Form75.Text1 Enter
expect text Form75.Text80 "CUSTOMER NOT FOUND"
expect focus "Form75.Text14"
# Save refuses a name in use before it looks at anything else.
key Form75.Text1 Backspace Backspace Backspace
type Form75.Text1 "ITH"
click Form75.SaveButton1
expect messages
Customer Use Query: Customer already in use
end
expect text Form75.Text79 "2"
# The name box takes the 25 characters of the stored name and no more, so
# a longer name whose first 25 characters are a stored name is in use.
tab Form75.SSTab1 0
tab Form75.SSTab1 1
type Form75.Text1 "SMITHSON SUPPLY          XYZZY"
expect text Form75.Text1 "SMITHSON SUPPLY          "
key Form75.Text1 Enter
expect messages
Customer Use Query: Customer already in use
end
# A leading blank: refused, nothing written.
tab Form75.SSTab1 0
tab Form75.SSTab1 1
type Form75.Text1 " BLANKS"
type Form75.Text14 "b"
type Form75.Text9 "1"
click Form75.SaveButton1
expect messages
Customer Name Query: Customer Name Cannot Begin With OPEN Or A Blank
end
expect focus "Form75.Text1"
expect text Form75.Text79 "2"
expect text Form75.Text1 " BLANKS"
# While the name begins with OPEN every key makes the alpha code "O"; the
# name is refused as well.
tab Form75.SSTab1 0
tab Form75.SSTab1 1
type Form75.Text1 "OPENSHAW"
type Form75.Text14 "z"
expect text Form75.Text14 "O"
type Form75.Text9 "1"
click Form75.SaveButton1
expect messages
Customer Name Query: Customer Name Cannot Begin With OPEN Or A Blank
end
expect text Form75.Text79 "2"
print log
# Help pages of the menu bar.
menu Form75 "&Help on Add"
menu Form75 "&Help on Change"
menu Form75 "&Help on Delete"
expect log
help addcustomer-1004.htm in Corvex8Help
help changecustinfo-1019.htm in Corvex8Help
help deletecustomer-1036.htm in Corvex8Help
end
expect folder "."
