# The label view shows a customer's address block, one block line to a
# row of 35 characters: read once when the view opens, as it was written
# when the customer was added.
today 12-17-2026
start
show Form75
tab Form75.SSTab1 1
type Form75.Text1 "Acme Tools"
type Form75.Text14 "a"
type Form75.Text2 "12 Main St"
type Form75.Text4 "Suite 5"
type Form75.Text3 "Springfield"
type Form75.Text53 "IL"
type Form75.Text54 "62701"
type Form75.Text9 "1"
key Form75.Text67 Enter
key Form75.Text68 Enter
key Form75.Text69 Enter
key Form75.Text70 Enter
key Form75.Text71 Enter
key Form75.Text72 Enter
click Form75.SaveButton1
type Form75.Text1 "Baker Bros"
type Form75.Text14 "b"
type Form75.Text2 "9 Elm Ave"
type Form75.Text3 "Decatur"
type Form75.Text53 "IL"
type Form75.Text54 "62521"
type Form75.Text9 "1"
key Form75.Text67 Enter
key Form75.Text68 Enter
key Form75.Text69 Enter
key Form75.Text70 Enter
key Form75.Text71 Enter
key Form75.Text72 Enter
click Form75.SaveButton1
expect messages
end
# The customer in hand is the one shown on the Change page.
tab Form75.SSTab1 2
type Form75.Text46 "1"
key Form75.Text46 Enter
show Form14
expect text Form14.Text1 "Customer                                                              Acme Tools                         12 Main St                         Suite 5                            Springfield                        IL                                 62701                                                                                                    Ship to                                                               Acme Tools                         12 Main St                         Suite 5                            Springfield                        IL                                 62701                              "
# A second show while the view is open keeps the first customer's block.
key Form75.Text46 Backspace Backspace
type Form75.Text46 "2"
key Form75.Text46 Enter
show Form14
expect text Form14.Text1 "Customer                                                              Acme Tools                         12 Main St                         Suite 5                            Springfield                        IL                                 62701                                                                                                    Ship to                                                               Acme Tools                         12 Main St                         Suite 5                            Springfield                        IL                                 62701                              "
click Form14.ExitButton
show Form14
expect text Form14.Text1 "Customer                                                              Baker Bros                         9 Elm Ave                                                             Decatur                            IL                                 62521                                                                                                    Ship to                                                               Baker Bros                         9 Elm Ave                                                             Decatur                            IL                                 62521                              "
click Form14.ExitButton
# A change of address leaves the block as it was at the add.
key Form75.Text46 Backspace Backspace
type Form75.Text46 "2"
key Form75.Text46 Enter
key Form75.Text17 Ctrl+End
key Form75.Text17 Backspace Backspace Backspace Backspace Backspace Backspace Backspace Backspace Backspace Backspace Backspace Backspace Backspace Backspace Backspace Backspace
type Form75.Text17 " Rear"
click Form75.SaveButton2
key Form75.Text46 Backspace Backspace
type Form75.Text46 "2"
key Form75.Text46 Enter
expect text Form75.Text17 "9 Elm Ave Rear           "
show Form14
expect text Form14.Text1 "Customer                                                              Baker Bros                         9 Elm Ave                                                             Decatur                            IL                                 62521                                                                                                    Ship to                                                               Baker Bros                         9 Elm Ave                                                             Decatur                            IL                                 62521                              "
click Form14.ExitButton
# A block of more than 19 values shows its first 19; a missing block shows nothing.
file custtxt/2.txt
LINE 1
LINE 2
LINE 3
LINE 4
LINE 5
LINE 6
LINE 7
LINE 8
LINE 9
LINE 10
LINE 11
LINE 12
LINE 13
LINE 14
LINE 15
LINE 16
LINE 17
LINE 18
LINE 19
LINE 20
LINE 21
LINE 22
LINE 23
end
show Form14
expect text Form14.Text1 "LINE 1                             LINE 2                             LINE 3                             LINE 4                             LINE 5                             LINE 6                             LINE 7                             LINE 8                             LINE 9                             LINE 10                            LINE 11                            LINE 12                            LINE 13                            LINE 14                            LINE 15                            LINE 16                            LINE 17                            LINE 18                            LINE 19                            "
click Form14.ExitButton
remove custtxt/2.txt
show Form14
expect text Form14.Text1 ""
expect messages
end
expect folder "."
