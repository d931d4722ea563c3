# Receiving refused or failed (F-RC). Refusals on the screen, an on-hand
# quantity that would not fit, a damaged vendor file and a failing write
# leave every file as it was and the order on the screen; a vendor no
# longer on file and an invoice already received change only the two work
# files and go back to the list; an order no longer listed is refused.
include ../fixtures/po_receiving.fsi
start

# 1. A new order not printed and saved: refused, both boxes emptied.
menu Form1 "&Buy inventory" "Purchase orders"
type Form10.Text14 "K"
select Form10.List3 0
select Form10.List2 0
mousedown Form10.EnterItems2
type Form24.Text20 "gs15\r12\r"
click Form24.vaBtn2
type Form10.Text4 "X1"
type Form10.Text16 "07-01-2025"
mousedown Form10.ProcessPO
expect messages
Process Purchase Order Query: You have to Print and Save before Processing
end
expect text Form10.Text4 ""
expect text Form10.Text16 ""
expect focus "Form10.Text69"
mousedown Form10.ExitButton

# 2. 288 reviewed without Review Items.
set NewPoFlag ""
menu Form1 "&Buy inventory" "Recall, process, unprocessed PO's"
type Form25.Text2 "288"
mousedown Form25.ReviewPO
type Form10.Text4 "K-1\r07-01-2025"
mousedown Form10.ProcessPO
expect messages
Review Items Query: You have to Review Items before Processing
end

# 3. After Review Items: an invoice number of blanks, then no due date.
mousedown Form10.ReviewItems
click Form24.vaBtn2
click Form27.vaBtn2
click Form24.vaBtn2
expect text Form10.Text4 "K-1"
expect text Form10.Text16 "07-01-2025"
key Form10.Text4 Ctrl+End
type Form10.Text4 "\b\b\b   "
mousedown Form10.ProcessPO
expect messages
Invoice Number Query: No Invoice Number
end
expect focus "Form10.Text4"
type Form10.Text4 "\b\b\bK-1"
key Form10.Text16 Ctrl+End
type Form10.Text16 "\b\b\b\b\b\b\b\b\b\b"
expect text Form10.Text16 ""
mousedown Form10.ProcessPO
expect messages
Due Date Query: No Due Date
end
expect focus "Form10.Text16"
mousedown Form10.ExitButton
unload Form25

# 4. A quantity whose new on hand would not fit six characters: 200 +
# 999900 is refused, nothing written; 200 + 99900 is stored without its
# sign blank.
set NewPoFlag ""
menu Form1 "&Buy inventory" "Recall, process, unprocessed PO's"
type Form25.Text2 "288"
mousedown Form25.ReviewPO
mousedown Form10.ReviewItems
key Form24.Text11 Ctrl+End
type Form24.Text11 "\b\b\b999900\r"
click Form24.vaBtn2
click Form27.vaBtn2
click Form24.vaBtn2
key Form10.Text4 Ctrl+End
type Form10.Text4 "\b\b\b\b\b\b\b\b\b\bK-5521\r"
key Form10.Text16 Ctrl+End
type Form10.Text16 "\b\b\b\b\b\b\b\b\b\b07-18-2025"
mousedown Form10.ProcessPO
expect messages
Quantity Query: The new quantity on hand of item 4410 will not fit in 6 characters
end
expect forms
Form1
Form10
end
expect count file POPRINT.DAT "15"
expect count file vendors/2.ven "16"
expect count file GLTRANS.DAT "21"
expect bytes Item.dat 850 6 " 200  "

# 5. Line 1 received 99900 instead. Another vendor's file ends inside an
# item: named, nothing written.
mousedown Form10.ReviewItems
key Form24.Text11 Ctrl+End
type Form24.Text11 "\b\b\b\b\b\b99900\r"
click Form24.vaBtn2
expect text Form10.Text4 "K-5521"
expect text Form10.Text16 "07-18-2025"
bytes vendors/4.ven "06-10-2025\r\n 305 \r\n 0 \r\n"
mousedown Form10.ProcessPO
expect messages
File Status Query: vendors/4.ven: entry 1 ends before its 16 values
end
expect bytes vendors/4.ven "06-10-2025\r\n 305 \r\n 0 \r\n"
expect count file vendors/2.ven "16"
expect bytes Item.dat 850 6 " 200  "
bytes vendors/4.ven ""

# 6. A write that fails as a failing disk would: every file put back, the
# order on the screen; pressed again, it is received.
failwrite POPRINT.DAT
mousedown Form10.ProcessPO
expect messages
File Status Query: POPRINT.DAT: cannot be written
end
expect forms
Form1
Form10
end
expect text Form10.Text4 "K-5521"
expect count file POPRINT.DAT "15"
expect count file vendors/2.ven "16"
expect count file GLTRANS.DAT "21"
expect bytes Item.dat 850 6 " 200  "
mousedown Form10.ProcessPO
expect messages
end
expect bytes Item.dat 850 6 "100100"
expect count file POPRINT.DAT "10"
expect forms
Form1
Form25
end
unload Form25

# 7. The order opened again by its file, no longer listed: refused.
set NewPoFlag ""
menu Form1 "&Buy inventory" "Recall, process, unprocessed PO's"
type Form25.Text2 "288"
mousedown Form25.ReviewPO
mousedown Form10.ReviewItems
click Form24.vaBtn2
click Form27.vaBtn2
click Form24.vaBtn2
key Form10.Text4 Ctrl+End
type Form10.Text4 "\b\b\b\b\b\b\b\b\b\bK-5522\r"
key Form10.Text16 Ctrl+End
type Form10.Text16 "\b\b\b\b\b\b\b\b\b\b07-18-2025"
mousedown Form10.ProcessPO
expect messages
PO Process Query: Purchase Order Already Processed
end
expect forms
Form1
Form10
end
expect count file GLTRANS.DAT "42"
mousedown Form10.ExitButton
unload Form25

# 8. The vendor holds the invoice item of this invoice number and order
# already: the message, then the closing; only the work files change.
file POPRINT.DAT
 301
06-02-2025
NORTHWIND PARTS          
 0 
 60.5 
 288
05-30-2025
KESTREL MILLS            
 25 
 163 
end
set NewPoFlag ""
menu Form1 "&Buy inventory" "Recall, process, unprocessed PO's"
type Form25.Text2 "288"
mousedown Form25.ReviewPO
mousedown Form10.ReviewItems
click Form24.vaBtn2
click Form27.vaBtn2
click Form24.vaBtn2
key Form10.Text4 Ctrl+End
type Form10.Text4 "\b\b\b\b\b\b\b\b\b\bK-5521\r"
key Form10.Text16 Ctrl+End
type Form10.Text16 "\b\b\b\b\b\b\b\b\b\b07-18-2025"
mousedown Form10.ProcessPO
expect messages
PO Process Query: Purchase Order Already Processed
end
expect forms
Form1
Form25
end
expect count file POPRINT.DAT "10"
expect count file GLTRANS.DAT "42"
expect bytes importit.dat ""
expect bytes inptvend.dat ""
unload Form25

# 9. No vendor carries the order's name any more: the message, then the
# closing; the order stays listed.
bytes VENDOR.dat "NORTHWIND PARTS          40 HARBOR RD                                      SALEM OR 97301           503-555-0140503-555-01411NET 30                   CALL AHEAD               N\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00KESTREL MILLS INC        9 RIVER ST                                        DOVER DE 19901           302-555-0190302-555-019112% 10 NET 30             RUSH ORDERS OK           K\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00OPEN                                                                                                                                                                           O\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00KITE SUPPLY              77 ELM AVE                                        TROY NY 12180            518-555-0177518-555-01781NET 15                                            K\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00"
set NewPoFlag ""
menu Form1 "&Buy inventory" "Recall, process, unprocessed PO's"
type Form25.Text2 "288"
mousedown Form25.ReviewPO
mousedown Form10.ReviewItems
click Form24.vaBtn2
click Form27.vaBtn2
click Form24.vaBtn2
key Form10.Text4 Ctrl+End
type Form10.Text4 "\b\b\b\b\b\b\b\b\b\bK-5521\r"
key Form10.Text16 Ctrl+End
type Form10.Text16 "\b\b\b\b\b\b\b\b\b\b07-18-2025"
mousedown Form10.ProcessPO
expect messages
Vendor Query: Vendor Not Found
end
expect forms
Form1
Form25
end
expect tail 1 list Form25.List1 "KESTREL MILLS              05-30-2025      00163.00      00025.00      288"
expect count file GLTRANS.DAT "42"
expect bytes importit.dat ""
expect bytes inptvend.dat ""
