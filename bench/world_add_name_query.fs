# The World customer screen's name query on "CustomerI01.dat": a name no
# customer has (the whole file is looked through), then the last
# customer's name.
program world
today 12-17-2026
start
show Form75
tab Form75.SSTab1 1
type Form75.Text1 "@WORLD_NAME_ABSENT@"
key Form75.Text1 Enter
expect text Form75.Text80 "CUSTOMER NOT FOUND"
tab Form75.SSTab1 0
tab Form75.SSTab1 1
type Form75.Text1 "@WORLD_NAME_PRESENT@"
key Form75.Text1 Enter
expect messages "Customer Use Query: Customer already in use"
