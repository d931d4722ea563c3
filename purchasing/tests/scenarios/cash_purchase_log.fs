# The cash purchase log kept (F-CP): a pick fills the correction row;
# Delete removes the picked entry and renumbers; Correct writes the row and
# refuses an entry number that is not 1 to 32767; a Delete whose number
# names another row removes nothing but renumbers; Print prints the file;
# Clear empties it. None of these changes an item, a vendor or the ledger.
include ../fixtures/cash_folder.fsi
start
show Form55

# 1. Row 2 picked and deleted.
select Form55.List2 1
expect text Form55.Text3 "2"
expect text Form55.Text12 "MERIDIAN OILS AND FA"
expect text Form55.Text11 "MO-77          "
expect text Form55.Text6 "150"
expect text Form55.Text4 "50"
expect focus "Form55.Text11"
click Form55.DeleteEntry
expect list Form55.List2
00001   LAKESHORE GRAIN           LG-301           06-02-2025 06-02-2025  0420.00    0000.00
end

# 2. Two purchases more, then row 1 corrected.
select Form55.List1 2
type Form55.Text8 "MO-81\r"
type Form55.Text62 "96.5\r"
key Form55.Text2 Enter
click Form55.AddEntry
select Form55.List1 0
type Form55.Text8 "LG-318\r"
type Form55.Text62 "80\r"
key Form55.Text2 Enter
click Form55.AddEntry
select Form55.List2 0
key Form55.Text6 Ctrl+End
type Form55.Text6 "\b\b\b437.5"
click Form55.CorrectEntry
expect head 1 list Form55.List2 "00001   LAKESHORE GRAIN           LG-301           06-02-2025 06-02-2025  0437.50    0000.00"
expect head 8 file VendorCashPurch.Dat
 1 
 0 
LAKESHORE GRAIN     
LG-301         
06-02-2025
06-02-2025
437.5
0
end

# 3. Entry numbers out of range refused, the log unchanged; 7 taken.
select Form55.List2 2
key Form55.Text3 Ctrl+End
type Form55.Text3 "\b0"
click Form55.CorrectEntry
key Form55.Text3 Ctrl+End
type Form55.Text3 "\b"
click Form55.CorrectEntry
type Form55.Text3 "40000"
click Form55.CorrectEntry
expect messages
Entry Choice Query: Entry Number Must Be 1 to 32767
Entry Choice Query: Entry Number Must Be 1 to 32767
Entry Choice Query: Entry Number Must Be 1 to 32767
end
expect focus "Form55.Text3"
expect head 1 tail 8 file VendorCashPurch.Dat " 3 "
key Form55.Text3 Ctrl+End
type Form55.Text3 "\b\b\b\b\b7"
click Form55.CorrectEntry
expect tail 1 list Form55.List2 "00007   LAKESHORE GRAIN           LG-318           07-08-2025 07-08-2025  0080.00    0000.00"

# 4. A Delete naming another row removes nothing and renumbers.
select Form55.List2 0
key Form55.Text3 Ctrl+End
type Form55.Text3 "\b5"
click Form55.DeleteEntry
expect messages
end
expect list Form55.List2
00001   LAKESHORE GRAIN           LG-301           06-02-2025 06-02-2025  0437.50    0000.00
00002   MERIDIAN OILS AND FA      MO-81            07-08-2025 07-08-2025  0096.50    0000.00
00003   LAKESHORE GRAIN           LG-318           07-08-2025 07-08-2025  0080.00    0000.00
end

# 5. The printout, from the file.
click Form55.PrintEntries
expect job


          Cash purchases entry log for  07-08-2025

Rec. #  Vendor               Inv. #               Inv. date  Due date    Orig. amt. Curr. amt.

00001   LAKESHORE GRAIN           LG-301          06-02-2025 06-02-2025  0437.50    0000.00
00002   MERIDIAN OILS AND FA      MO-81           07-08-2025 07-08-2025  0096.50    0000.00
00003   LAKESHORE GRAIN           LG-318          07-08-2025 07-08-2025  0080.00    0000.00
end

# 6. Cleared: nothing to pick; an empty log prints six lines.
click Form55.ClearEntries
expect bytes VendorCashPurch.Dat ""
expect count list Form55.List2 "0"
click Form55.CorrectEntry
click Form55.DeleteEntry
expect messages
Entry Choice Query: No Entry Selected
Entry Choice Query: No Entry Selected
end
click Form55.PrintEntries
expect count job "6"
