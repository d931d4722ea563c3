# A new company's ledger, from the menu, as a person would use it.
today 12-17-2026
start
expect formcaption Form1 "Corvex8-USA-MAIN MENU"
expect count records Gl.dat "17"

# Account 105, petty cash, an asset: typed in lower case, kept in capitals.
menu Form1 "&Databases" "General ledger accounts"
tab Form78.SSTab1 1
type Form78.Text1 "105\rpetty cash\ra"
click Form78.SaveButton
expect messages
end
expect tail 1 records Gl.dat
18: AccountNumber=[105  ] | Description=[PETTY CASH               ] | AccountType=[A] | MonthBalance=[0] | YearBalance=[0] | SpecialFlag=[ ]
end

# The account display finds it.
menu Form1 "&Accounting" "&General ledger" "Account display"
type Form65.Text1 "105\r"
expect text Form65.Text2 "PETTY CASH               "
print text Form65.Text2
