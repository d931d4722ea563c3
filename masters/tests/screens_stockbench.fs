# Pictures of the inventory centre for review, under the Qt front-end
# (not a scenario: it checks little and writes docs/screens). Run from the
# repository root:
#   QT_QPA_PLATFORM=offscreen <build>/tools/formscript/formscript --qt masters/tests/screens_stockbench.fs
today 12-17-2026
file Item.Txt
1
2
3
4
5
6
end
start
show Form60
# A dozen items added through the centre.
click Form60.AddEntry
type Form60.Text4 "1"
type Form60.Text3 "\b\b\b\bHX-100"
type Form60.Text6 "\b\b\b\bHAMMER CLAW 16OZ"
type Form60.Text5 "7.50"
type Form60.Text10 "12.95"
type Form60.Text7 "24"
type Form60.Text8 "6"
click Form60.SaveButton
click Form60.AddEntry
type Form60.Text4 "1"
type Form60.Text3 "\b\b\b\bHX-110"
type Form60.Text6 "\b\b\b\bHAMMER SLEDGE 4LB"
type Form60.Text5 "18.25"
type Form60.Text10 "29.99"
type Form60.Text7 "8"
type Form60.Text8 "2"
click Form60.SaveButton
click Form60.AddEntry
type Form60.Text4 "2"
type Form60.Text3 "\b\b\b\bSD-200"
type Form60.Text6 "\b\b\b\bSCREWDRIVER SET 6PC"
type Form60.Text5 "9.40"
type Form60.Text10 "16.50"
type Form60.Text7 "35"
type Form60.Text8 "10"
click Form60.SaveButton
click Form60.AddEntry
type Form60.Text4 "2"
type Form60.Text3 "\b\b\b\bSD-210"
type Form60.Text6 "\b\b\b\bSCREWDRIVER PHILLIPS #2"
type Form60.Text5 "2.15"
type Form60.Text10 "3.95"
type Form60.Text7 "60"
type Form60.Text8 "20"
click Form60.SaveButton
click Form60.AddEntry
type Form60.Text4 "3"
type Form60.Text3 "\b\b\b\bWR-300"
type Form60.Text6 "\b\b\b\bWRENCH ADJUSTABLE 10IN"
type Form60.Text5 "11.80"
type Form60.Text10 "19.95"
type Form60.Text7 "15"
type Form60.Text8 "5"
click Form60.SaveButton
click Form60.AddEntry
type Form60.Text4 "3"
type Form60.Text3 "\b\b\b\bWR-310"
type Form60.Text6 "\b\b\b\bWRENCH SET METRIC 12PC"
type Form60.Text5 "24.00"
type Form60.Text10 "42.50"
type Form60.Text7 "6"
type Form60.Text8 "2"
click Form60.SaveButton
click Form60.AddEntry
type Form60.Text4 "4"
type Form60.Text3 "\b\b\b\bPL-400"
type Form60.Text6 "\b\b\b\bPLIERS NEEDLE NOSE"
type Form60.Text5 "5.60"
type Form60.Text10 "9.75"
type Form60.Text7 "40"
type Form60.Text8 "12"
click Form60.SaveButton
click Form60.AddEntry
type Form60.Text4 "4"
type Form60.Text3 "\b\b\b\bPL-410"
type Form60.Text6 "\b\b\b\bPLIERS LOCKING 10IN"
type Form60.Text5 "8.90"
type Form60.Text10 "14.95"
type Form60.Text7 "22"
type Form60.Text8 "8"
click Form60.SaveButton
click Form60.AddEntry
type Form60.Text4 "5"
type Form60.Text3 "\b\b\b\bTP-500"
type Form60.Text6 "\b\b\b\bTAPE MEASURE 25FT"
type Form60.Text5 "6.30"
type Form60.Text10 "11.49"
type Form60.Text7 "50"
type Form60.Text8 "15"
click Form60.SaveButton
click Form60.AddEntry
type Form60.Text4 "5"
type Form60.Text3 "\b\b\b\bTP-510"
type Form60.Text6 "\b\b\b\bTAPE ELECTRICAL BLACK"
type Form60.Text5 "0.85"
type Form60.Text10 "1.79"
type Form60.Text7 "200"
type Form60.Text8 "50"
click Form60.SaveButton
click Form60.AddEntry
type Form60.Text4 "6"
type Form60.Text3 "\b\b\b\bSW-600"
type Form60.Text6 "\b\b\b\bSAW HAND 20IN"
type Form60.Text5 "12.40"
type Form60.Text10 "21.95"
type Form60.Text7 "10"
type Form60.Text8 "4"
click Form60.SaveButton
click Form60.AddEntry
type Form60.Text4 "6"
type Form60.Text3 "\b\b\b\bSW-610"
type Form60.Text6 "\b\b\b\bSAW HACK FRAME"
type Form60.Text5 "7.10"
type Form60.Text10 "12.49"
type Form60.Text7 "14"
type Form60.Text8 "5"
click Form60.SaveButton
expect log
caps on
end
# Some sales and receipts on the first items, then the third picked.
select Form60.List1 0
key Form60.Text9 Delete
type Form60.Text9 "3"
key Form60.Text11 Delete
type Form60.Text11 "9"
key Form60.Text12 Delete
type Form60.Text12 "41"
key Form60.Text14 Delete
type Form60.Text14 "388"
key Form60.Text13 Delete
type Form60.Text13 "48"
click Form60.SaveButton
select Form60.List1 2
screenshot Form60 docs/screens/form60_inventory_centre.png
# The items of code 2.
select Form60.List2 1
screenshot Form60 docs/screens/form60_code_listing.png
# The part lists.
click Form60.PrintAll
render /tmp/stockbench_unsorted.pdf docs/screens/form60_part_list_unsorted.png
click Form60.PrintAllSorted
render /tmp/stockbench_sorted.pdf docs/screens/form60_part_list_sorted.png
