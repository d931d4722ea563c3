# The manual balance adjustment: an account is looked up by the first three
# characters of the number as it stands before each key, shown with its
# description, category and both balances, and its two balances are
# replaced by hand. Only the balances are stored; no journal transaction is
# written. Items: 4 at 2.50 and 3 at 10, a stock value of 40.
# Accounts: 12 PETTY CASH A 5/5, 130 INVENTORY A 0/99, 250 BANK LOAN L 40/40,
# 401 SALES I 0/0, 510 WAGES X 40/300, 5105 WAGES TOO X 7/8.
today 03-15-2024
bytes Item.dat "W1             WIDGET                          2.50                   4                                                                                                                                                                                             W2             GADGET                          10                     3                                                                                                                                                                                             "
bytes Gl.dat "12   PETTY CASH               A\x00\x00\xA0@\x00\x00\xA0@ 130  INVENTORY                A\x00\x00\x00\x00\x00\x00\xC6B 250  BANK LOAN                L\x00\x00 B\x00\x00 B 401  SALES                    I\x00\x00\x00\x00\x00\x00\x00\x00 510  WAGES                    X\x00\x00 B\x00\x00\x96C 5105 WAGES TOO                X\x00\x00\xE0@\x00\x00\x00A "
start bare
show Form42
expect formcaption Form42 "Manually Adjust G/L Balances"

# "40" and Enter finds nothing; the fourth key of "4015" shows 401.
type Text22 "40\r"
expect text Text2 ""
expect focus Form42 "Form42.Text22"
type Text22 "\b\b\b4015"
expect text Text2 "SALES                    "
expect text Text4 "I"
expect text Text5 ".00"
expect text Text6 ".00"
expect focus Form42 "Form42.Text5"
# Saving takes the number's value: 4015 is no income number.
click SaveButton
expect messages
Income number Query: Income is in Account Range 400-499
end
# Saving the shown zero writes 0; the boxes empty, no word is said.
type Text22 "401\r"
click SaveButton
expect text Text22 ""
expect text Text2 ""
expect focus Form42 "Form42.Text22"

# 130 offers the stock value for its year balance; saved as it stands.
type Text22 "130\r"
expect text Text5 ".00"
expect text Text6 "40.00"
click SaveButton

# The balances are replaced, not added to: 12.346 rounds to 12.35, "1,000"
# reads as 1. A changed description and category are not stored.
type Text22 "250\r"
expect text Text5 "40.00"
key Text5 Ctrl+End
type Text5 "\b\b\b\b\b12.346\r"
key Text6 Ctrl+End
type Text6 "\b\b\b\b\b1,000"
key Text2 Ctrl+End
type Text2 "\b\b\b\bX\r"
expect focus Form42 "Form42.Text4"
key Text4 Ctrl+End
type Text4 "\bl"
click SaveButton
expect messages
end
expect record Gl.dat 3
AccountNumber=[250  ]
Description=[BANK LOAN                ]
AccountType=[L]
MonthBalance=[12.35]
YearBalance=[1]
SpecialFlag=[ ]
end

# Category "A" with 250: the assets range, every box emptied, nothing
# written. "X" with 1200: the expenses range, whatever "500 PLUS" says.
type Text22 "250\r"
key Text4 Ctrl+End
type Text4 "\bA"
click SaveButton
expect messages
Assets number Query: Assets are in Account Range 1-199
end
expect text Text22 ""
expect text Text2 ""
expect text Text4 ""
expect text Text5 ""
expect text Text6 ""
expect focus Form42 "Form42.Text22"
type Text22 "1200"
type Text2 "SPARE"
type Text4 "X"
click SaveButton
expect messages
Expenses number Query: Expenses are in Account Range 500 PLUS
end
# A lower-case category is not checked: 250's balances are written.
# (Caps Lock is on since the start; it is put off to type one.)
type Text22 "250\r"
key Text5 Ctrl+End
type Text5 "\b\b\b\b\b7"
caps off
key Text4 Ctrl+End
type Text4 "\ba"
caps on
click SaveButton
expect messages
end

# The checks in screen order: an empty number, a description of three
# blanks and an empty category say so; a number or description of fewer
# blanks, or a category beginning with a blank, end the save silently.
click SaveButton
type Text2 "   "
type Text4 "X"
type Text22 "   "
click SaveButton
expect messages
Account Number Query: No Account Number
end
type Text22 "\b\b\b510"
click SaveButton
type Text2 "\b"
click SaveButton
type Text2 "\bW"
type Text4 "\b"
click SaveButton
expect messages
Account Description Query: No Account Description
Account Code Query: No Account Code
end
expect focus Form42 "Form42.Text4"
type Text4 " X"
click SaveButton
expect messages
end

# A two-digit account answers only to its digits and a blank. Several
# accounts sharing the first three characters: the last fills the boxes,
# the first takes the save.
mousedown RefreshRibbon
type Text22 "12\r"
expect text Text2 ""
type Text22 "\b\b\b12 \r"
expect text Text2 "PETTY CASH               "
mousedown RefreshRibbon
type Text22 "510\r"
expect text Text2 "WAGES TOO                "
expect text Text5 "7.00"
key Text5 Ctrl+End
type Text5 "\b\b\b\b100\r"
click SaveButton
# A number that names no account: nothing written, the boxes empty.
type Text22 "777\r"
type Text2 "NOTHING"
type Text4 "X"
type Text5 "5"
click SaveButton
expect text Text2 ""
expect messages
end
expect records Gl.dat
1: AccountNumber=[12   ] | Description=[PETTY CASH               ] | AccountType=[A] | MonthBalance=[5] | YearBalance=[5] | SpecialFlag=[ ]
2: AccountNumber=[130  ] | Description=[INVENTORY                ] | AccountType=[A] | MonthBalance=[0] | YearBalance=[40] | SpecialFlag=[ ]
3: AccountNumber=[250  ] | Description=[BANK LOAN                ] | AccountType=[L] | MonthBalance=[7] | YearBalance=[1] | SpecialFlag=[ ]
4: AccountNumber=[401  ] | Description=[SALES                    ] | AccountType=[I] | MonthBalance=[0] | YearBalance=[0] | SpecialFlag=[ ]
5: AccountNumber=[510  ] | Description=[WAGES                    ] | AccountType=[X] | MonthBalance=[100] | YearBalance=[8] | SpecialFlag=[ ]
6: AccountNumber=[5105 ] | Description=[WAGES TOO                ] | AccountType=[X] | MonthBalance=[7] | YearBalance=[8] | SpecialFlag=[ ]
end
expect exists GLTRANS.DAT "no"

# The ribbon grows under the pointer and empties the boxes; the menus.
hover RefreshRibbon
expect font RefreshRibbon "12"
leave RefreshRibbon
expect font RefreshRibbon "10"
menu Form42 "&Chart of accounts "
menu Form42 "&Help"
expect log
help adjustglbalances-1010.htm in Corvex8Help
end
expect forms
Form42
Form67
end
click Form42.ExitButton
expect forms
Form67
end
