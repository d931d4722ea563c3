# A customer added, changed and deleted from the keyboard alone: the menu by
# its keys, Ctrl+Tab and Ctrl+PageDown to the pages, the Enter chain and Tab
# through the boxes, the buttons by Tab and Enter or by their access keys,
# the lists by the arrow keys. A box the screen filled is typed over.
today 12-17-2026
start
menu Form1 "&Databases" "Customers"
expect focus "Form75.SSTab1"

# Add page: Ctrl+Tab from the tabs puts the focus in the name box.
key Form75.SSTab1 Ctrl+Tab
expect tab Form75.SSTab1 "1"
expect focus "Form75.Text1"
type Form75.Text1 "Keyboard Co\r"
type Form75.Text14 "k\r"
expect focus "Form75.Text2"
type Form75.Text2 "1 Main St\r"
# Tab goes on through the boxes; the price level takes a 3.
key Form75.Text4 Tab Tab Tab Tab Tab Tab Tab Tab
expect focus "Form75.Text9"
type Form75.Text9 "3"
key Form75.Text9 Alt+S
expect messages
end
expect count records Customer.dat "1"
expect head 1 grep "Name=" record Customer.dat 1 "Name=[Keyboard Co              ]"
expect grep "PriceLevel" record Customer.dat 1 "PriceLevel=[3]"

# Change page: the alpha letter lists the customer, Down picks it, the name
# the screen filled is typed over and saved with Tab and Enter.
key Form75.Text1 Ctrl+PageDown
expect tab Form75.SSTab1 "2"
expect focus "Form75.Text25"
key Form75.Text25 K
expect focus "Form75.List1"
key Form75.List1 Down
expect focus "Form75.Text16"
expect caret Form75.Text16 "[Keyboard Co              ]|"
type Form75.Text16 "Keys Inc\r"
expect text Form75.Text16 "Keys Inc"
key Form75.Text29 Alt+S
expect messages
end
expect head 1 grep "Name=" record Customer.dat 1 "Name=[Keys Inc                 ]"

# Delete page: Ctrl+Tab from a box of the Change page; the letter lists the
# customer, Down picks it and the focus goes to Delete Entry, which Enter
# presses.
key Form75.Text29 Ctrl+Tab
expect tab Form75.SSTab1 "3"
key Form75.Text30 K
expect focus "Form75.List2"
key Form75.List2 Down
expect text Form75.Text31 "Keys Inc                 "
expect focus "Form75.DeleteEntry"
key Form75.DeleteEntry Enter
expect messages
end
expect bytes Customer.dat 0 4 "OPEN"
