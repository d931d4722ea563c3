# A saved World invoice cut short (its header and one row, no trailer)
# opened from the saved-invoice screen: the message names the file and
# where it ends, order entry does not open on it (no totals read as .00,
# no terms or weight lost) and the saved-invoice screen is back; nothing
# is written.
include ../fixtures/invoice_folder.fsi
mousedown Form8.ExitButton
file invoicesI01/2045.inv
HARBOUR LINE TRADING     
14 QUAY STREET           
UNIT 3                   

10-14-2026
2045
MK
COURIER
 24 
D45            
DRILL BIT SET
D45                           
1     
25.00     
27.25     
 0 
end
show Form53
type Form53.Text2 "2045"
mousedown Form53.ReviewINV
expect messages
File Status Query: invoicesI01/2045.inv: row 2 ends before its 7 values
end
expect forms
Form1
Form53
end
expect bytes importit.dat ""
