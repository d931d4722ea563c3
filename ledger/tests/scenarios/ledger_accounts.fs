# The ledger account screen on an empty data folder: accounts added with
# their type ranges and flags, refusals that write nothing, descriptions
# changed, and the balance look-up with the stock value of account 130.
today 12-17-2026
start bare
show Form78
expect formcaption Form78 "Ledger "
expect tab SSTab1 "0"
expect visible ribTravelVia(0) "no"
expect exists Gl.dat "no"

# Add 101 "cash in bank" type "a": the number box takes digits, and any
# other key (Enter too) beeps and moves on; letters become capitals.
tab SSTab1 1
expect focus Form78 "Form78.Text1"
expect control ribTravelVia(0)
Ribbon ribTravelVia(0) text="" caption="Don't use commas on input" value=0 visible=1 shown=1 enabled=1 locked=0 font=10b marquee=3 tab=0 lamp=0 picture=
end
type Text1 "1x"
expect text Text1 "1"
expect focus Form78 "Form78.Text2"
type Text1 "01\rcash in bank\ra"
expect log
beep
beep
end
expect text Text1 "101"
expect text Text2 "CASH IN BANK"
expect text Text3 "A"
click SaveButton
expect messages
end
expect text Text1 ""
expect text Text2 ""
expect text Text3 ""
expect focus Form78 "Form78.Text1"
expect bytes Gl.dat "101  CASH IN BANK             A\x00\x00\x00\x00\x00\x00\x00\x00C"

# The boxes are checked in screen order; a refusal writes nothing.
click SaveButton
expect messages
Account Number Query: No Account Number
end
type Text1 "102\rpetty cash"
click SaveButton
expect messages
Account Code Query: No Account Code
end
expect focus Form78 "Form78.Text3"
type Text3 " "
click SaveButton
expect messages
end
expect text Text2 "PETTY CASH"

# In use: the same number again.
tab SSTab1 0
tab SSTab1 1
type Text1 "101\rchecking\ra"
click SaveButton
expect messages
Account number Query: ACCOUNT ALREADY IN USE
end
expect text Text1 ""
expect text Text2 ""
expect text Text3 ""
expect focus Form78 "Form78.Text1"

# Out of range for its type: the message, the three boxes emptied.
type Text1 "250\rtools\ra"
click SaveButton
expect messages
Assets number Query: Assets are in Account Range 1-199
end
expect text Text2 ""
expect focus Form78 "Form78.Text1"
type Text1 "199\rloan\rl"
click SaveButton
expect messages
Liabilities number Query: Liabilities are in Account Range 200-299
end
expect records Gl.dat
1: AccountNumber=[101  ] | Description=[CASH IN BANK             ] | AccountType=[A] | MonthBalance=[0] | YearBalance=[0] | SpecialFlag=[C]
end

# Accounts 510 and 520 (expenses), 130 (inventory), 301 and 302 (equity,
# flagged R and E) and a two-digit 50 (an asset); a type other than the
# five letters is stored with no range check.
type Text1 "510\rwages\rx"
click SaveButton
type Text1 "520\rrent\rx"
click SaveButton
type Text1 "130\rinventory\ra"
click SaveButton
type Text1 "301\rretained earnings\rp"
click SaveButton
type Text1 "302\rcurrent earnings\rp"
click SaveButton
type Text1 "50\rpetty cash\ra"
click SaveButton
type Text1 "9\rmemo\rb"
click SaveButton
expect messages
end
expect records Gl.dat
1: AccountNumber=[101  ] | Description=[CASH IN BANK             ] | AccountType=[A] | MonthBalance=[0] | YearBalance=[0] | SpecialFlag=[C]
2: AccountNumber=[510  ] | Description=[WAGES                    ] | AccountType=[X] | MonthBalance=[0] | YearBalance=[0] | SpecialFlag=[ ]
3: AccountNumber=[520  ] | Description=[RENT                     ] | AccountType=[X] | MonthBalance=[0] | YearBalance=[0] | SpecialFlag=[ ]
4: AccountNumber=[130  ] | Description=[INVENTORY                ] | AccountType=[A] | MonthBalance=[0] | YearBalance=[0] | SpecialFlag=[ ]
5: AccountNumber=[301  ] | Description=[RETAINED EARNINGS        ] | AccountType=[P] | MonthBalance=[0] | YearBalance=[0] | SpecialFlag=[R]
6: AccountNumber=[302  ] | Description=[CURRENT EARNINGS         ] | AccountType=[P] | MonthBalance=[0] | YearBalance=[0] | SpecialFlag=[E]
7: AccountNumber=[50   ] | Description=[PETTY CASH               ] | AccountType=[A] | MonthBalance=[0] | YearBalance=[0] | SpecialFlag=[ ]
8: AccountNumber=[9    ] | Description=[MEMO                     ] | AccountType=[B] | MonthBalance=[0] | YearBalance=[0] | SpecialFlag=[ ]
end

# A one- or two-digit number is in use when its value is: "50" and "050"
# would be one account to every posting.
type Text1 "50\rpostage\ra"
click SaveButton
expect messages
Account number Query: ACCOUNT ALREADY IN USE
end
type Text1 "050\rpostage\ra"
click SaveButton
expect messages
Account number Query: ACCOUNT ALREADY IN USE
end
type Text1 "5\rpostage\ra"
click SaveButton
expect messages
end

# (Each Enter in the number box beeped.)
print log

# The Change page: the look-up runs at each key on the number typed so far,
# so the account shows at the key after its last digit (Enter).
tab SSTab1 2
expect text Text1 ""
expect focus Form78 "Form78.Text5"
expect visible ribTravelVia(1) "yes"
type Text5 "520\r"
expect text Text6 "RENT                     "
expect text Text7 "X"
expect text Text4 ".00"
expect focus Form78 "Form78.Text6"
key Text6 Ctrl+End
type Text6 "\b\b\b\b\b\b\b\b\b\b\b\b\b\b\b\b\b\b\b\b\b\b\b\b\boffice rent\r"
expect focus Form78 "Form78.Text7"
click SaveButton2
expect messages
end
expect text Text5 ""
expect text Text6 ""
expect text Text4 ""
expect focus Form78 "Form78.Text5"

# A built-in account is not rewritten, without a word; neither is a
# number not on file.
type Text5 "510\r"
expect text Text6 "WAGES                    "
key Text6 Ctrl+End
type Text6 "\b\b\b\b\b\b\b\b\b\b\b\b\b\b\b\b\b\b\b\b\b\b\b\b\bsalaries"
click SaveButton2
type Text5 "777"
type Text6 "anything"
type Text7 "x"
click SaveButton2
expect messages
end
expect text Text6 ""

# A range refusal on the Change page: the message and four empty boxes.
type Text5 "101\r"
key Text7 Ctrl+End
type Text7 "\bl"
click SaveButton2
expect messages
Liabilities number Query: Liabilities are in Account Range 200-299
end
expect text Text5 ""
expect text Text7 ""
expect focus Form78 "Form78.Text5"
type Text5 "101\r"
click SaveButton2
expect messages
end

# Account 130 shows the stock value: 2.50 x 4 + 10 x 3; its stored balance
# stays 0. The account display shows the same. Then the file as the Change
# page left it: 520 described anew, 510 (built in) and 101 unchanged.
bytes Item.dat "BOLT           BOLTS                           2.50                   4                                                                                                                                                                                             NUT            NUTS                            10                     3                                                                                                                                                                                             "
type Text5 "130\r"
expect text Text4 "40.00"
expect text Text6 "INVENTORY                "
menu Form78 "&Chart of accounts"
expect forms
Form78
Form67
end
show Form65
type Form65.Text1 "130\r"
expect text Form65.Text3 "40.00"
expect records Gl.dat
1: AccountNumber=[101  ] | Description=[CASH IN BANK             ] | AccountType=[A] | MonthBalance=[0] | YearBalance=[0] | SpecialFlag=[C]
2: AccountNumber=[510  ] | Description=[WAGES                    ] | AccountType=[X] | MonthBalance=[0] | YearBalance=[0] | SpecialFlag=[ ]
3: AccountNumber=[520  ] | Description=[OFFICE RENT              ] | AccountType=[X] | MonthBalance=[0] | YearBalance=[0] | SpecialFlag=[ ]
4: AccountNumber=[130  ] | Description=[INVENTORY                ] | AccountType=[A] | MonthBalance=[0] | YearBalance=[0] | SpecialFlag=[ ]
5: AccountNumber=[301  ] | Description=[RETAINED EARNINGS        ] | AccountType=[P] | MonthBalance=[0] | YearBalance=[0] | SpecialFlag=[R]
6: AccountNumber=[302  ] | Description=[CURRENT EARNINGS         ] | AccountType=[P] | MonthBalance=[0] | YearBalance=[0] | SpecialFlag=[E]
7: AccountNumber=[50   ] | Description=[PETTY CASH               ] | AccountType=[A] | MonthBalance=[0] | YearBalance=[0] | SpecialFlag=[ ]
8: AccountNumber=[9    ] | Description=[MEMO                     ] | AccountType=[B] | MonthBalance=[0] | YearBalance=[0] | SpecialFlag=[ ]
9: AccountNumber=[5    ] | Description=[POSTAGE                  ] | AccountType=[A] | MonthBalance=[0] | YearBalance=[0] | SpecialFlag=[ ]
end

# Help pages, and the title page's button closes the screen.
menu Form78 "&Help on Add"
menu Form78 "&Help on Change"
expect log
help addledgeraccnts-1007.htm in Corvex8Help
help changeaccntdescrip-1018.htm in Corvex8Help
end
expect folder "."
tab Form78.SSTab1 0
expect text Form78.Text5 ""
click Form78.Command4
expect forms
Form67
Form65
end
expect messages
end
