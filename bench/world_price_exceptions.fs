# The World price exception screen: the World customers of a letter, then
# the last one with exceptions picked (a row for every item of
# "ItemI01.dat", its entries from "custwksI01" on theirs).
program world
today 12-17-2026
start
show Form6
type Form6.Text15 "@WORLD_PICK6_LETTER@"
expect count list Form6.List1 "@WORLD_PICK6_COUNT@"
select Form6.List1 @WORLD_PICK6_ROW@
expect text Form6.Text1 "@WORLD_PICK6_NAME@"
expect count list Form6.List2 "@WORLD_ITEMS@"
