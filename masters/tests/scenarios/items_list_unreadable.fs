# A folder standing where the item file should be: the items list names the
# file on the screen and when printed, prints nothing and shows no empty
# list as if there were no items; the item screen's Add is refused the same
# way and writes nothing.
include ../fixtures/past_first_run.fsi
today 12-17-2026
mkdir Item.dat
start
show Form13
click Form13.ScreenNoAlphaSort
expect messages
File Status Query: Item.dat: cannot be read
end
expect count list Form13.List1 "0"
expect text Form13.Text1 ""
click Form13.PrintNoAlphaSort
expect messages
File Status Query: Item.dat: cannot be read
end
click Form13.PrintAlphaSort
expect messages
File Status Query: Item.dat: cannot be read
end
expect jobs "0"
unload Form13

show Form76
expect messages
File Status Query: Item.dat: cannot be read
end
tab Form76.SSTab1 1
type Form76.Text3 "a"
type Form76.Text2 "ANVIL"
type Form76.Text4 "1"
type Form76.Text7 "10"
click Form76.SaveButton
expect messages
File Status Query: Item.dat: cannot be read
end
expect text Form76.Text2 "ANVIL"
expect exists Corvex8.jnl "no"

# The folder taken away, the same press adds the item.
remove Item.dat
click Form76.SaveButton
expect messages
end
expect count records Item.dat "1"
