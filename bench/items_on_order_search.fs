# The search for items on order: the first line's item of the last saved
# order sought over every unprocessed order.
today 12-17-2026
start
show Form49
type Form49.Text1 "@IOO_ITEM@\r"
expect messages
end
