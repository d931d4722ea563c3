# The World customer list in alpha order, on the screen and printed: every
# World customer, the second address line in the fourth column.
program world
today 12-17-2026
start
show Form85
click Form85.ScreenAlphaSort
expect count list Form85.List1 "@WORLD_CUSTOMERS@"
click Form85.PrintAlphaSort
expect jobs "1"
expect count grep "-----" job "@WORLD_CUSTOMER_RULES@"
