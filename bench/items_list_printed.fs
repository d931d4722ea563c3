# The items list printed in record order: every item, each row under its
# rule.
today 12-17-2026
start
show Form13
click Form13.PrintNoAlphaSort
expect jobs "1"
expect count grep "-----" job "@ITEM_PRINT_RULES@"
expect count grep "@ITEM_PRINT_KEY_FIRST@" job "1"
expect count grep "@ITEM_PRINT_KEY_LAST@" job "1"
