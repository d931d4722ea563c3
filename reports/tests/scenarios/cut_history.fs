# A customer item history whose last record is cut short: HARBOR SUPPLY's
# file holds its first record and 100 bytes of its second (SAW-BLADE,
# through its twelve counts). The count report names the cut record and
# prints its counts as a record (its missing bytes read as zeros);
# nothing is written.
include ../fixtures/customer_sales.fsi
remove custhist/1.txt
record custhist/1.txt 1 ItemNumber "DRILL-BIT-SET" Category "1" Description "DRILL BIT SET 12PC" SalesCount(3) 4 SalesMoney(3) 80 SalesMoneyLastYear(3) 95.5
bytes custhist/1.txt 239 "SAW-BLADE      1 SAW BLADE 10IN                \x00\x00\x80?\x00\x00\x00\x00\x00\x00\x00@\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00"
start
menu Form1 "&Reports" "Customer sales and info" "Customer item sales count"
type Form81.Text15 "h"
select Form81.List1 0
mousedown Form81.AllForChosen
expect messages
File Status Query: custhist/1.txt: record 2 is cut short: 100 of its 239 bytes
end
expect jobs "1"
expect job

     PRINT-OUT OF 12 MONTH ITEM SALES COUNT HISTORY IN CATEGORY NUMBER ORDER FOR CUSTOMER  HARBOR SUPPLY            AS OF  03-10-2026

ITEM | DESCRIP.    | JAN  |   FEB  |   MAR   |   APR   |   MAY   |   JUN   |   JUL   |   AUG   |   SEP   |   OCT   |   NOV  | DEC  | TOT.
-----------------------------------------------------------------------------------------------------------------------------------------
DRILL|DRILL BIT SE |      |        |4        |         |         |         |         |         |         |         |        |      |4
-----------------------------------------------------------------------------------------------------------------------------------------
SAW-B|SAW BLADE 10 |1     |        |2        |         |         |         |         |         |         |         |        |      |3
-----------------------------------------------------------------------------------------------------------------------------------------
=========================================================================================================================================
end
# Named once: a second printout says nothing more.
type Form81.Text15 "h"
select Form81.List1 0
mousedown Form81.AllForChosen
expect messages
end
expect jobs "2"
expect bytes custhist/1.txt 239 100 "SAW-BLADE      1 SAW BLADE 10IN                \x00\x00\x80?\x00\x00\x00\x00\x00\x00\x00@\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00"
expect count records custhist/1.txt "3"
expect tail 1 records custhist/1.txt "record 2 is cut short: 100 of its 239 bytes"
