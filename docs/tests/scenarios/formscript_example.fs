# A new company's ledger, from the menu, as a person would use it.
today 12-17-2026
start
expect formcaption Form1 "Corvex8-USA-MAIN MENU"

# The accounts screen refuses a number the built-in chart already uses.
menu Form1 "&Databases" "General ledger accounts"
tab Form78.SSTab1 1
type Form78.Text1 "510\rsalaries\rx"
click Form78.SaveButton
expect messages
Account number Query: ACCOUNT ALREADY IN USE
end

# The account display shows a built-in account with its balance.
menu Form1 "&Accounting" "&General ledger" "Account display"
type Form65.Text1 "213\r"
expect text Form65.Text2 "SALES TAXES PAYABLE      "
expect caret Form65.Text4 ".00|"
expect count records Gl.dat "17"
