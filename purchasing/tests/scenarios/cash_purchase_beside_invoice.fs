# One document in progress per data folder, in one program: an invoice on
# order entry keeps its lines while the vendor cash purchases screen is
# used beside it (Itemize refused, naming the invoice; a purchase posted
# without items leaves the invoice's lines alone), and the invoice then
# prints them. A cash purchase left with its files when its program ended
# is taken up again by the next program with its lines (and so is one
# whose page 1 was closed behind the screen): another road is refused
# meanwhile, Itemize brings its lines to page 1, and Done brings
# the posting boxes up to date, also on a cash screen opened again from the
# menu while the pages were up.
include ../../../invoicing/tests/fixtures/road_folder.fsi
record VENDOR.dat 1 Name "LAKESHORE GRAIN" AlphaCode "L"
record Gl.dat 7 AccountNumber "410" Description "INVENTORY PURCHASES" AccountType "I"
record Gl.dat 8 AccountNumber "512" Description "OTHER PURCHASES" AccountType "X"
start

# 1. The invoice in progress: ACME picked, five W100 on page 1.
menu Form1 "&Sell items" "Select customer for invoice"
type Form20.Text12 "1\r"
click Form46.ExitButton
click Form8.EnterItems
type Form22.Text20 "w100\r"
type Form22.Text11 "5\r"
click Form22.vaBtn2
expect text Form8.Text70 "50.00"
expect bytes Corvex8.doc 0 7 "invoice"

# 2. The cash purchase screen beside it: Itemize is refused, naming the
# invoice, and writes nothing.
menu Form1 "&Buy inventory" "Vendor cash purchases"
expect text Form55.Text9 "0"
select Form55.List1 0
type Form55.Text8 "LG-9\r"
type Form55.Text62 "20\r"
key Form55.Text2 Enter
click Form55.ItemizeInventory
expect messages
File Status Query: An invoice is in progress in another window: finish or exit it first
end
expect exists InputVend.Dat "no"
expect bytes importit.dat 0 11 "YES\r\n 50 \r\n"

# 3. Add Entry posts the purchase without items: the invoice's lines stay,
# in the file and on the invoice.
click Form55.AddEntry
expect messages
end
expect tail 1 list Form55.List2 "00001   LAKESHORE GRAIN           LG-9             03-15-2024 03-15-2024  0020.00    0000.00"
expect bytes importit.dat 0 11 "YES\r\n 50 \r\n"
click Form55.ExitButton
click Form8.ApplySalesTax
click Form8.PrintandProcess
expect messages
end
expect count grep "W100" job "1"
expect count grep "53.00" job "1"
expect bytes Corvex8.doc 0 7 "       "

# 4. A cash purchase itemised: three W100 on page 1, Done.
menu Form1 "&Buy inventory" "Vendor cash purchases"
select Form55.List1 0
type Form55.Text8 "LG-10\r"
type Form55.Text62 "30\r"
key Form55.Text2 Enter
click Form55.ItemizeInventory
type Form56.Text20 "w100\r"
type Form56.Text11 "3\r"
click Form56.vaBtn2
expect text Form55.Text9 "6"
expect bytes Corvex8.doc 0 13 "cash purchase"

# 4b. Itemize again, page 1 closed behind the screen by its close box and
# the cash screen opened again from the menu: Itemize brings the line back
# to page 1, and Done keeps it.
click Form55.ItemizeInventory
expect text Form56.Text20 "W100"
close Form56
menu Form1 "&Buy inventory" "Vendor cash purchases"
expect text Form55.Text9 "6"
select Form55.List1 0
click Form55.ItemizeInventory
expect text Form56.Text20 "W100           "
expect text Form56.Text11 "3"
click Form56.vaBtn2
expect text Form55.Text9 "6"

# 5. The program ends; the next one finds the purchase waiting for its
# road. The invoice road is refused meanwhile.
start
menu Form1 "&Sell items" "Select customer for invoice"
type Form20.Text12 "1\r"
expect messages
File Status Query: A cash purchase was left unfinished when its program ended: finish or exit it first
end
expect forms
Form1
Form20
end
click Form20.ExitButton
menu Form1 "&Buy inventory" "Vendor cash purchases"
expect text Form55.Text8 "LG-10"
expect text Form55.Text9 "6"
select Form55.List1 0

# 6. Itemize: page 1 comes up with the purchase's line.
click Form55.ItemizeInventory
expect text Form56.Text20 "W100           "
expect text Form56.Text11 "3"

# 7. The cash screen opened again from the menu while page 1 is up; a
# fourth W100, Done: the posting boxes follow the lines.
menu Form1 "&Buy inventory" "Vendor cash purchases"
key Form56.Text11 Ctrl+End
type Form56.Text11 "\b4\r"
click Form56.vaBtn2
expect text Form55.Text9 "8"
click Form55.AddEntry
expect messages
end
expect grep "OnHand" record Item.dat 1 "OnHand=[ 49   ]"
expect grep "MonthBalance" record Gl.dat 7 "MonthBalance=[8]"
expect bytes importit.dat ""
expect bytes InputVend.Dat ""
