# The account display: the month balance of one account at a time, in the
# debit box (assets, expenses, and 410 and 420 whatever their type) or the
# credit box (liabilities, capital, other incomes); account 130 shows the
# stock value. A look-up only writes boxes: one it does not fill keeps what
# it showed. Item.dat: one item costing 7.5 with 12 on hand, and a free slot.
today 12-17-2026
bytes Item.dat "W1             WIDGET                          7.5                    12                                                                                                                                                                                                           OPEN                                                                                                                                                                                                                                                 "
bytes Gl.dat "101  CASH                     A\x00\x00\xC8B\x00\x00zCC130  INVENTORY                A\x00\x00\x00\x00\x00\x00\x00\x00 201  AP                       L\x00\x00 B\x00\x00 B 410  INVENTORY PURCHASES      I\x00\x00HA\x00\x00\xF0A 401  SALES                    I\x00\x00P\xC0\x00\x00\xC6B 1305 SECOND INVENTORY         A\x00\x00\xE0@\x00\x00\xE0@ 50   POSTAGE                  A\x00\x00\x00?\x00\x00\x80? 420  FREIGHT IN               B\x00P\x9AD\x00\x00\x00\x00 999  ODD                      x\x00\x00\x00A\x00\x00\x00A "
start bare
show Form65
expect formcaption Form65 "G/L Account Display"

# 130 shows the stock value in place of its stored month balance.
type Text1 "130\r"
expect text Text2 "INVENTORY                "
expect text Text3 "90.00"
expect text Text4 ""
# A credit account: the debit box still shows the stock value.
type Text1 "\b\b\b201\r"
expect text Text2 "AP                       "
expect text Text3 "90.00"
expect text Text4 "40.00"

# Inventory purchases (410, an income) show as a debit, sales as a credit.
click RefreshRibbon
expect text Text1 ""
expect text Text2 ""
expect text Text3 ""
expect text Text4 ""
expect focus Form65 "Form65.Text1"
type Text1 "410\r"
expect text Text3 "12.50"
expect text Text4 ""
type Text1 "\b\b\b401\r"
expect text Text4 "-3.25"
# 420 of type "B" is still a debit; a type outside the letters shows none.
type Text1 "\b\b\b420\r"
expect text Text2 "FREIGHT IN               "
expect text Text3 "1234.50"
type Text1 "\b\b\b999\r"
expect text Text2 "ODD                      "
expect text Text3 "1234.50"
expect text Text4 "-3.25"

# The key is the first three characters as typed: "1305" finds 130 (the
# first of the two), "13" finds nothing, a two-digit account needs its blank.
click RefreshRibbon
type Text1 "1305\r"
expect text Text2 "INVENTORY                "
expect text Text3 "90.00"
click RefreshRibbon
type Text1 "13\r"
type Text1 "\b\b50\r"
expect text Text2 ""
type Text1 " \r"
expect text Text2 "POSTAGE                  "
expect text Text3 ".50"

# The refresh ribbon grows under the pointer; the menus; the way out.
hover RefreshRibbon
expect font RefreshRibbon "12"
leave RefreshRibbon
expect font RefreshRibbon "10"
menu Form65 "&Chart of accounts"
menu Form65 "&Help"
expect log
help accountdisplay-1001.htm in Corvex8Help
end
expect folder "."
expect forms
Form65
Form67
end
click Form65.Command4
expect forms
Form67
end
expect messages
end
# Nothing was written.
expect bytes Gl.dat "101  CASH                     A\x00\x00\xC8B\x00\x00zCC130  INVENTORY                A\x00\x00\x00\x00\x00\x00\x00\x00 201  AP                       L\x00\x00 B\x00\x00 B 410  INVENTORY PURCHASES      I\x00\x00HA\x00\x00\xF0A 401  SALES                    I\x00\x00P\xC0\x00\x00\xC6B 1305 SECOND INVENTORY         A\x00\x00\xE0@\x00\x00\xE0@ 50   POSTAGE                  A\x00\x00\x00?\x00\x00\x80? 420  FREIGHT IN               B\x00P\x9AD\x00\x00\x00\x00 999  ODD                      x\x00\x00\x00A\x00\x00\x00A "
