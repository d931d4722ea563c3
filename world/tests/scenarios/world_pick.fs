# The World customer pick: the look-up row is the name, the first and the
# second address line; a pick writes "inptcust.dat" with the first three
# address lines as values 2 to 4, and the open items come from "actsrecI01".
# Exit shows order entry on the picked customer.
include ../fixtures/wl_folder.fsi
bytes importit.dat "left over\r\n"
start
show Form20
type Form20.Text25 "h"
expect list Form20.List1
HARBOUR LINE TRADING       14 QUAY STREET             UNIT 3                                                                      
HOLM & SONS                22 HIGH STREET NORTH SIDE  QUAY ROAD 9                                                                 
end
select Form20.List1 0
expect file inptcust.dat
HARBOUR LINE TRADING     
14 QUAY STREET           
UNIT 3                   
CORK                     
H

2
                         
NET 30                   
1
VAN                 

S1
end
expect bytes importit.dat ""
expect exists Custpick.DAT "no"
expect text Form46.Text1 "HARBOUR LINE TRADING     "
expect list Form46.List2
02035  10-02-2026  000000    000000    0120.40   0120.40                                                                                                        
end
click Form46.ExitButton
expect forms
Form1
Form8
end
expect text Form8.Text14 "HARBOUR LINE TRADING     "
expect text Form8.Text3 "UNIT 3                   "
unload Form8
# By number: the OPEN slot is refused and nothing is written; customer 4 is
# picked, "Custpick.DAT" written, its open items shown.
show Form20
type Form20.Text12 "3\r"
expect messages
Customer Query: Customer not found
end
expect exists Custpick.DAT "no"
type Form20.Text12 "4\r"
expect head 5 file inptcust.dat
HOLM & SONS              
22 HIGH STREET NORTH SIDE
QUAY ROAD 9              
CORK                     
H
end
expect bytes Custpick.DAT " 4 \r\n"
expect list Form46.List2
02031  09-18-2026  000000    000000    0075.00   0075.00                                                                                                        
02012  08-03-2026  000000    000000    0040.00   0000.00                                                                                                        
end
