# The World customer sort by the second address line, on the screen and
# printed: the customers whose second line is "UNIT 3".
program world
today 12-17-2026
start
show Form15
click Form15.StateCodeSort
type Form15.Text1 "@WORLD_SORT_ADDRESS2@"
menu Form15 "&Screen"
expect count list Form15.List1 "@WORLD_SORT_ADDRESS2_COUNT@"
menu Form15 "&Printer"
expect jobs "1"
expect messages
end
