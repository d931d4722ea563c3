# A vendor cash purchase without items (F-CP): the screen's load, the
# refusals without a vendor, the Enter chain and its ribbons, Add Entry
# over the log, the journal and the ledger, and account 101 falling by the
# amount the journal credits.
include ../fixtures/cash_folder.fsi
start

# 1. The screen from the menu.
menu Form1 "&Buy inventory" "Vendor cash purchases"
expect list Form55.List2
00001   LAKESHORE GRAIN           LG-301           06-02-2025 06-02-2025  0420.00    0000.00
00002   MERIDIAN OILS AND FA      MO-77            06-20-2025 07-20-2025  0150.00    0050.00
end
expect list Form55.List1
LAKESHORE GRAIN          
OPEN                     
MERIDIAN OILS AND FATS CO
end
expect text Form55.Text13 "07-08-2025"
expect text Form55.Text10 "07-08-2025"
expect text Form55.Text9 "0"
expect text Form55.Text15 "0"
expect text Form55.Text14 ""
expect count grep "marquee=3" control Form55.ribTravelVia1 "1"
expect count grep "marquee=0" control Form55.ribTravelVia2 "1"

# 2. No vendor picked: refused, nothing written.
click Form55.AddEntry
click Form55.ItemizeInventory
expect messages
Vendor Selection Query: No Vendor Selected
Vendor Selection Query: No Vendor Selected
end
expect focus "Form55.List1"
expect bytes VendorCashPurch.Dat " 1 \r\n 0 \r\nLAKESHORE GRAIN     \r\nLG-301         \r\n06-02-2025\r\n06-02-2025\r\n420\r\n0\r\n 2 \r\n 0 \r\nMERIDIAN OILS AND FA\r\nMO-77          \r\n06-20-2025\r\n07-20-2025\r\n150\r\n50\r\n"
expect bytes InputVend.Dat ""

# 3. MERIDIAN: the header, the original and the payment.
select Form55.List1 2
expect text Form55.Text20 "MERIDIAN OILS AND FATS CO"
expect focus "Form55.Text8"
type Form55.Text8 "MO-81\r"
type Form55.Text62 "96.5\r"
expect text Form55.Text74 "96.5"
expect text Form55.Text2 "96.5"
key Form55.Text2 Ctrl+End
type Form55.Text2 "\b\b\b\b0\r"
expect grep "beep" log "beep"
expect text Form55.Text2 ""
expect focus "Form55.Text2"
type Form55.Text2 "96.5\r"
expect text Form55.Text74 "0"
expect text Form55.Text14 "96.5"
expect text Form55.Text15 "96.5"
expect focus "Form55.ItemizeInventory"

# 4. Add Entry.
click Form55.AddEntry
expect tail 8 file VendorCashPurch.Dat
 3 
 0 
MERIDIAN OILS AND FA
MO-81          
07-08-2025
07-08-2025
96.5
0
end
expect bytes GLTRANS.DAT "DISBURS\r\n07-08-2025 \r\nVENDOR CASH PURCHASE     \r\nC\r\n 101 \r\n 96.5 \r\nD\r\n 410 \r\n 0 \r\nD\r\n 512 \r\n 96.5 \r\nX\r\n 0 \r\n 0 \r\nX\r\n 0 \r\n 0 \r\nX\r\n 0 \r\n 0 \r\n"
expect records Gl.dat
1: AccountNumber=[101  ] | Description=[CASH IN BANK             ] | AccountType=[A] | MonthBalance=[4903.5] | YearBalance=[19903.5] | SpecialFlag=[ ]
2: AccountNumber=[410  ] | Description=[INVENTORY PURCHASES      ] | AccountType=[I] | MonthBalance=[0] | YearBalance=[0] | SpecialFlag=[ ]
3: AccountNumber=[512  ] | Description=[OTHER PURCHASES          ] | AccountType=[X] | MonthBalance=[96.5] | YearBalance=[96.5] | SpecialFlag=[ ]
end
expect tail 1 list Form55.List2 "00003   MERIDIAN OILS AND FA      MO-81            07-08-2025 07-08-2025  0096.50    0000.00"
expect text Form55.Text20 ""
expect text Form55.Text62 ""
expect text Form55.Text13 "07-08-2025"
expect focus "Form55.List1"

# 5. The posting boxes typed over: the journal and 101 take them.
select Form55.List1 0
type Form55.Text8 "LG-318\r"
type Form55.Text62 "80\r"
key Form55.Text2 Enter
key Form55.Text14 Ctrl+End
type Form55.Text14 "\b\b75"
key Form55.Text15 Ctrl+End
type Form55.Text15 "\b\b75"
click Form55.AddEntry
expect tail 2 file VendorCashPurch.Dat
80
0
end
expect records Gl.dat
1: AccountNumber=[101  ] | Description=[CASH IN BANK             ] | AccountType=[A] | MonthBalance=[4828.5] | YearBalance=[19828.5] | SpecialFlag=[ ]
2: AccountNumber=[410  ] | Description=[INVENTORY PURCHASES      ] | AccountType=[I] | MonthBalance=[0] | YearBalance=[0] | SpecialFlag=[ ]
3: AccountNumber=[512  ] | Description=[OTHER PURCHASES          ] | AccountType=[X] | MonthBalance=[171.5] | YearBalance=[171.5] | SpecialFlag=[ ]
end
expect messages
end
