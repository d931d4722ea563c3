# Adding one World customer on the Add page, its four files in the I01
# folders (the benchmark cuts the file back and removes the new files after
# each run). A full file (32,767 customers) refuses it with one message.
program world
today 12-17-2026
start
show Form75
expect text Form75.Text79 "@WORLD_NEXT_CUSTOMER@"
tab Form75.SSTab1 1
type Form75.Text1 "BENCH NEW CUSTOMER"
type Form75.Text14 "B"
type Form75.Text2 "1 BENCH QUAY"
type Form75.Text3 "CORK"
type Form75.Text53 "CO CORK"
type Form75.Text54 "T12 X8YZ IRELAND"
type Form75.Text9 "1"
click Form75.SaveButton1
expect count messages "@WORLD_ADD_MESSAGES@"
expect text Form75.Text79 "@WORLD_CUSTOMER_AFTER_ADD@"
expect exists actsrecI01/@WORLD_ADD_FILE@.mon "@WORLD_ADD_MADE@"
expect exists custtxtI01/@WORLD_ADD_FILE@.txt "@WORLD_ADD_MADE@"
expect exists actsrec/@WORLD_ADD_FILE@.mon "no"
