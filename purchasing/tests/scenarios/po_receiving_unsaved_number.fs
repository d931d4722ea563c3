# Process PO of an order never printed and saved (opened as the Main Gate
# opens the screen, without NewPoFlag) under a number another order holds
# (F-RC): refused as Print and save refuses it, "PO Number Already Used",
# for 288 (listed and saved) and 250 (saved, received earlier); 288's
# saved order, its entry, its deposit item and the ledger stay as they
# were. Under a number of its own the order is received.
include ../fixtures/po_receiving.fsi
start
show Form10
expect text Form10.Text7 " 310"
type Form10.Text14 "N"
select Form10.List3 0
select Form10.List2 0
type Form10.Text7 "288"
mousedown Form10.EnterItems2
type Form24.Text20 "PL9\r2\r"
click Form24.vaBtn2
mousedown Form10.ReviewItems
click Form24.vaBtn2
expect text Form10.Text7 "288"
type Form10.Text4 "N-90\r07-01-2025"
mousedown Form10.ProcessPO
expect messages
PO Number Query: PO Number Already Used
end
expect focus "Form10.Text7"
expect forms
Form1
Form10
end
expect head 8 file porders/288.po
KESTREL MILLS            
9 RIVER ST               
DOVER DE 19901           

UPS                      
05-30-2025
 288 
 24 
end
expect count file POPRINT.DAT "15"
expect head 1 file POPRINT.DAT " 288"
expect count file vendors/2.ven "16"
expect count file vendors/1.ven "32"
expect count file GLTRANS.DAT "21"

# 250 is no longer listed, but its saved order holds it.
key Form10.Text7 Ctrl+End
type Form10.Text7 "\b\b\b250"
mousedown Form10.ProcessPO
expect messages
PO Number Query: PO Number Already Used
end
expect head 4 file porders/250.po
KESTREL MILLS            
9 RIVER ST               
DOVER DE 19901           
K-4100
end

# A number of its own: received, and listed nowhere.
key Form10.Text7 Ctrl+End
type Form10.Text7 "\b\b\b311"
mousedown Form10.ProcessPO
expect messages
end
expect forms
Form1
end
expect exists porders/311.po "yes"
expect count file POPRINT.DAT "15"
expect count file vendors/2.ven "0"
expect tail 2 file vendors/1.ven
N-90
07-01-2025
end
