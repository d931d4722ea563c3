# The World program's rankings and no-buy report on its own files ("ItemI01.dat",
# "CustomerI01.dat" of 501-byte records, "custhistI01"), its print button
# pressed from the keyboard; an empty item box refused twice.
program world
today 03-10-2026
record ItemI01.dat 1 ItemNumber "LAMP-3" Description "DESK LAMP BRASS" Category "4"
record CustomerI01.dat 1 Name "ALDER & SONS"
record CustomerI01.dat 2 Name "BIRCH LTD"
record custhistI01/1.txt 1 ItemNumber "LAMP-3" Category "4" Description "DESK LAMP BRASS" SalesMoney(4) 22
record custhistI01/2.txt 1 ItemNumber "LAMP-3" Category "4" Description "DESK LAMP BRASS" SalesMoney(4) 30
# The USA files are not read.
record Item.dat 1 ItemNumber "LAMP-3" Description "OTHER"
start bare
show Form47
mousedown Form47.cmdPrint
expect messages
Item Number Query: No Item Number Entered
Item Number Query: No Item Number Entered
end
expect value Form47.SalesRank "-1"
expect value Form47.ItemRank "-1"
expect jobs "0"
mousedown Form47.cmdPrint
expect messages
end
click Form47.SalesRank
type Form47.Text1 "LAMP-3"
focus Form47.cmdPrint
key Form47.cmdPrint Space
expect jobs "1"
expect unpaged tail 3 job
       2    BIRCH LTD                | 30.00      |  1
       1    ALDER & SONS             | 22.00      |  2
      =====================================================
end
expect messages
end

# The rank boxes from the keyboard: Space presses as the mouse does.
focus Form47.ItemRank
key Form47.ItemRank Space
expect value Form47.SalesRank "-1"
expect value Form47.ItemRank "0"
expect value Form47.Option2SalesRK "-1"

# The no-buy report and the item ranking on the World files.
show Form48
type Form48.Text1 "APR"
type Form48.Text2 "MAY"
menu Form48 "&Screen"
expect count list Form48.List1 "0"
type Form48.Text1 "\b\b\bJUN"
menu Form48 "&Screen"
expect count list Form48.List1 "2"
expect head 1 list Form48.List1 "ALDER & SONS               0001                                                                                                   "
show Form40
type Form40.Text1 "4"
type Form40.Text2 "4"
click Form40.Check1
expect jobs "2"
expect count job "7"
