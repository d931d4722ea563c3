# Pictures of the customer and vendor screens, the label view, the lists
# and the sorts for review, under the Qt front-end (not a scenario: it
# checks little and writes docs/screens). Run from the repository root:
#   QT_QPA_PLATFORM=offscreen <build>/tools/formscript/formscript --qt masters/tests/screens_masters.fs
today 12-17-2026
include fixtures/past_first_run.fsi
start
# Customers: the title page, the Add page half filled, three customers saved.
show Form75
screenshot Form75 docs/screens/form75-title.png
tab Form75.SSTab1 1
type Form75.Text1 "Acme Tools\ra\r12 Main St\rSuite 5\rSpringfield\ril\r62701\r"
type Form75.Text55 "Jo Ann Smith\rjo@acme.example\r217-555-0100\r217-555-0101\r3"
screenshot Form75 docs/screens/form75-add.png
key Form75.Text9 Enter
type Form75.Text6 "1\rNet 30\rCall first\rst-4411\ry\rn\r25\rUPS\r5\rjs\r1\r2\r3\r\r\r\r\r\r\r"
click Form75.SaveButton1
tab Form75.SSTab1 0
tab Form75.SSTab1 1
type Form75.Text1 "Baker Bros\rb\r9 Elm Ave\r\rDecatur\ril\r62521\r"
type Form75.Text9 "2"
click Form75.SaveButton1
tab Form75.SSTab1 0
tab Form75.SSTab1 1
type Form75.Text1 "Acme Warehouse\ra\r400 Dock St\r\rPeoria\ril\r61602\r"
type Form75.Text9 "1"
click Form75.SaveButton1
expect messages
end
file actsrec/1.mon
01-05-2026
1001
 0 
 0 
 125.5 
 125.5 
          
 0 
                         
end
tab Form75.SSTab1 2
type Form75.Text25 "a"
select Form75.List1 0
screenshot Form75 docs/screens/form75-change.png
tab Form75.SSTab1 3
type Form75.Text30 "a"
select Form75.List2 0
screenshot Form75 docs/screens/form75-delete.png
close Form75
# The label view of the first customer.
show Form14
screenshot Form14 docs/screens/form14-label.png
close Form14
# Vendors.
show Form77
screenshot Form77 docs/screens/form77-title.png
tab Form77.SSTab1 1
type Form77.Text1 "Acme Supply\r1 Dock Rd\rUnit 4\rGary IN 46401\r219-555-0100\r219-555-0101\r\rNet 30\rShip UPS\ra"
screenshot Form77 docs/screens/form77-add.png
click Form77.SaveButton
tab Form77.SSTab1 0
tab Form77.SSTab1 1
type Form77.Text1 "Bolt Works\r77 Forge St\r\rHammond IN 46320\r\r\r1\r\r\rb"
click Form77.SaveButton
expect messages
end
tab Form77.SSTab1 2
type Form77.Text15 "a"
select Form77.List1 0
screenshot Form77 docs/screens/form77-change.png
tab Form77.SSTab1 3
type Form77.Text24 "b"
select Form77.List2 0
screenshot Form77 docs/screens/form77-delete.png
close Form77
# The lists and the sorts, each showing what it found.
show Form85
click Form85.ScreenNoAlphaSort
screenshot Form85 docs/screens/form85_customer_lists.png
click Form85.PrintAlphaSort
render /tmp/customer_list_print.pdf docs/screens/customer_list_print.png
close Form85
show Form11
click Form11.ScreenAlphaSort
screenshot Form11 docs/screens/form11_vendor_lists.png
click Form11.PrintNoAlphaSort
render /tmp/vendor_list_print.pdf docs/screens/vendor_list_print.png
close Form11
show Form15
click Form15.StateCodeSort
type Form15.Text1 "IL"
menu Form15 "&Screen"
screenshot Form15 docs/screens/form15_customer_sorts.png
menu Form15 "&Printer"
render /tmp/customer_sort_print.pdf docs/screens/customer_sort_print.png
