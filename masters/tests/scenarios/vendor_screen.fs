# The vendor screen: an add with every box typed through the Enter chain,
# a second add, the in-use refusal, a change, and the delete of a vendor
# with open items (its balance shown first), with "VENDOR.dat" and the
# per-vendor files checked byte for byte.
today 12-17-2026
start
print log
show Form77
tab Form77.SSTab1 1
expect focus "Form77.Text1"
expect visible Form77.ribTravelVia(0) "yes"
type Form77.Text1 "ACME SUPPLY"
key Form77.Text1 Enter
expect focus "Form77.Text2"
expect text Form77.Text80 "VENDOR NOT FOUND"
type Form77.Text2 "1 Dock Rd"
key Form77.Text2 Enter
expect focus "Form77.Text8"
type Form77.Text8 "Unit 4"
key Form77.Text8 Enter
expect focus "Form77.Text3"
type Form77.Text3 "Gary IN 46401"
key Form77.Text3 Enter
expect focus "Form77.Text7"
type Form77.Text7 "219-555-0100"
key Form77.Text7 Enter
expect focus "Form77.Text4"
type Form77.Text4 "219-555-0101"
key Form77.Text4 Enter
expect focus "Form77.Text5"
key Form77.Text5 Enter
expect focus "Form77.Text12"
expect text Form77.Text5 "1"
type Form77.Text12 "Net 30"
key Form77.Text12 Enter
expect focus "Form77.Text13"
type Form77.Text13 "Ship UPS"
key Form77.Text13 Enter
expect focus "Form77.Text14"
type Form77.Text14 "a"
key Form77.Text14 Enter
expect focus "Form77.Text14"
expect text Form77.Text14 "A"
click Form77.SaveButton
expect messages
end
expect focus "Form77.Text1"
expect text Form77.Text1 ""
expect text Form77.Text80 ""
# The company box left empty and never entered stores a blank.
type Form77.Text1 "BOLT WORKS"
type Form77.Text2 "77 Forge St"
type Form77.Text3 "Hammond IN 46320"
type Form77.Text14 "b"
click Form77.SaveButton
expect messages
end
expect bytes VENDOR.dat "ACME SUPPLY              1 Dock Rd                Unit 4                   Gary IN 46401            219-555-0100219-555-01011Net 30                   Ship UPS                 A\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00BOLT WORKS               77 Forge St                                       Hammond IN 46320                                                                                    B\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00"
expect bytes vendors/1.ven ""
expect bytes vendwks/1.txt ""
expect bytes vendors/2.ven ""
expect bytes vendwks/2.txt ""

# In use: ACME begins like ACME SUPPLY.
type Form77.Text1 "ACME"
key Form77.Text1 Enter
expect messages
Vendor Use Query: Vendor already in use
end
expect log
beep
end
expect focus "Form77.Text1"
expect text Form77.Text80 ""
type Form77.Text14 "a"
click Form77.SaveButton
expect messages
Vendor Use Query: Vendor already in use
end
# After the refused add the next Enter keeps the focus in the name box even
# for a free name; the Enter after that moves on.
key Form77.Text1 Backspace
type Form77.Text1 "X"
key Form77.Text1 Enter
expect focus "Form77.Text1"
expect text Form77.Text80 "VENDOR NOT FOUND"
key Form77.Text1 Enter
expect focus "Form77.Text2"
key Form77.Text1 Backspace Backspace Backspace Backspace
click Form77.SaveButton
expect messages
Vendor Name Query: No Vendor Name
end
# A name that every walk of the file would take for a free slot (one
# beginning with "OPEN" or with a blank) is refused, nothing written.
type Form77.Text1 "OPEN ROAD FREIGHT"
click Form77.SaveButton
expect messages
Vendor Name Query: Vendor Name Cannot Begin With OPEN Or A Blank
end
expect focus "Form77.Text1"
key Form77.Text1 Backspace Backspace Backspace Backspace Backspace Backspace Backspace Backspace Backspace Backspace Backspace Backspace Backspace Backspace Backspace Backspace Backspace
type Form77.Text1 " CRANE CO"
click Form77.SaveButton
expect messages
Vendor Name Query: Vendor Name Cannot Begin With OPEN Or A Blank
end
expect count records VENDOR.dat "2"
key Form77.Text1 Backspace Backspace Backspace Backspace Backspace Backspace Backspace Backspace Backspace
type Form77.Text1 "CRANE CO"
key Form77.Text14 Backspace
click Form77.SaveButton
expect messages
Alpha Code Query: No Alpha Code
end
expect focus "Form77.Text14"
expect bytes VENDOR.dat "ACME SUPPLY              1 Dock Rd                Unit 4                   Gary IN 46401            219-555-0100219-555-01011Net 30                   Ship UPS                 A\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00BOLT WORKS               77 Forge St                                       Hammond IN 46320                                                                                    B\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00"

# Change: pick ACME SUPPLY by its alpha code, change its notes.
tab Form77.SSTab1 2
expect focus "Form77.Text15"
key Form77.Text15 A
expect list Form77.List1
ACME SUPPLY              
end
select Form77.List1 0
expect text Form77.Text23 "ACME SUPPLY              "
expect focus "Form77.Text23"
key Form77.Text10 Ctrl+End
key Form77.Text10 Backspace Backspace Backspace Backspace Backspace Backspace Backspace Backspace Backspace Backspace Backspace Backspace Backspace Backspace Backspace Backspace Backspace Backspace Backspace Backspace Backspace Backspace Backspace Backspace Backspace
type Form77.Text10 "Ship FedEx"
click Form77.SaveButton2
expect messages
end
expect focus "Form77.Text15"
expect text Form77.Text23 ""
expect bytes VENDOR.dat "ACME SUPPLY              1 Dock Rd                Unit 4                   Gary IN 46401            219-555-0100219-555-01011Net 30                   Ship FedEx               A\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00BOLT WORKS               77 Forge St                                       Hammond IN 46320                                                                                    B\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00"
# Save again with no vendor shown writes nothing.
type Form77.Text23 "NOBODY"
click Form77.SaveButton2
expect bytes VENDOR.dat "ACME SUPPLY              1 Dock Rd                Unit 4                   Gary IN 46401            219-555-0100219-555-01011Net 30                   Ship FedEx               A\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00BOLT WORKS               77 Forge St                                       Hammond IN 46320                                                                                    B\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00"
# The number look-up rounds half to even; an emptied name is refused.
mousedown Form77.RefreshPage
type Form77.Text46 "2.5"
key Form77.Text46 Enter
expect text Form77.Text23 "BOLT WORKS               "
key Form77.Text23 Ctrl+End
key Form77.Text23 Backspace Backspace Backspace Backspace Backspace Backspace Backspace Backspace Backspace Backspace Backspace Backspace Backspace Backspace Backspace Backspace Backspace Backspace Backspace Backspace Backspace Backspace Backspace Backspace Backspace
click Form77.SaveButton2
expect messages
Vendor Name Query: No Vendor Name
end
expect focus "Form77.Text23"
type Form77.Text23 "OPEN ROAD FREIGHT"
click Form77.SaveButton2
expect messages
Vendor Name Query: Vendor Name Cannot Begin With OPEN Or A Blank
end
expect bytes VENDOR.dat 272 25 "BOLT WORKS               "
expect bytes VENDOR.dat "ACME SUPPLY              1 Dock Rd                Unit 4                   Gary IN 46401            219-555-0100219-555-01011Net 30                   Ship FedEx               A\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00BOLT WORKS               77 Forge St                                       Hammond IN 46320                                                                                    B\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00"

# Delete: BOLT WORKS owes 1500 less a deposit of 265.50.
file vendors/2.ven
01-02-2026
 12 
 0 
 0 
 1500 
 0 

 0 






INV1
02-01-2026
01-02-2026
 12 
 0 
 0 
-265.5 
 0 

 0 






INV1
02-01-2026
end
file vendwks/2.txt
BOLT-1
end
tab Form77.SSTab1 3
expect focus "Form77.Text24"
key Form77.Text24 B
expect list Form77.List2
BOLT WORKS               
end
select Form77.List2 0
expect text Form77.Text25 "BOLT WORKS               "
expect text Form77.Text27 "Hammond IN 46320         "
expect text Form77.Text36 "1234.50"
expect focus "Form77.DeleteEntry"
click Form77.DeleteEntry
expect messages
end
expect text Form77.Text36 ""
expect list Form77.List2
end
expect bytes VENDOR.dat "ACME SUPPLY              1 Dock Rd                Unit 4                   Gary IN 46401            219-555-0100219-555-01011Net 30                   Ship FedEx               A\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00OPEN                                                                                                                                                                           O\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00"
expect bytes vendors/2.ven ""
expect bytes vendwks/2.txt ""
# A second press with nothing picked deletes nothing.
click Form77.DeleteEntry
expect bytes VENDOR.dat "ACME SUPPLY              1 Dock Rd                Unit 4                   Gary IN 46401            219-555-0100219-555-01011Net 30                   Ship FedEx               A\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00OPEN                                                                                                                                                                           O\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00"
key Form77.Text24 O
expect list Form77.List2
OPEN                     
end
# The vendor lists, opened from here, know where they came from.
menu Form77 "&Vendor list"
expect forms
Form1
Form77
Form11
end
unload Form11
tab Form77.SSTab1 0
click Form77.Command4
expect forms
Form1
end
