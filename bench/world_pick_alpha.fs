# The World invoice customer pick's look-up by letter: the World customers
# whose alpha code is H.
program world
today 12-17-2026
start
show Form20
type Form20.Text25 "@WORLD_PICK_ALPHA@"
expect count list Form20.List1 "@WORLD_PICK_COUNT@"
