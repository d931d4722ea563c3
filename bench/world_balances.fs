# The World customer balances on the screen: every World customer with a
# balance in "actsrecI01", by letter.
program world
today 12-17-2026
start
show Form43
click Form43.cmdScreen
expect messages
end
expect count list Form43.List1 "@WORLD_BALANCES@"
