# The item sales ranking over every category a category text can name.
today 12-17-2026
start
show Form40
type Form40.Text1 "@ITEM_RANK_FROM@"
type Form40.Text2 "@ITEM_RANK_TO@"
click Form40.Check1
expect jobs "1"
expect count unpaged job "@ITEM_RANK_LINES@"
expect count grep "@ITEM_RANK_FIRST@" job "1"
expect count grep "@ITEM_RANK_LAST@" job "1"
