# Every item's sales of the day, week, month and year with its stock on
# hand, category by category, printed with the sales totals: a rule under
# the heading and under every item.
today 12-17-2026
start
show Form12
click Form12.cmdPrint
expect messages
end
expect jobs "1"
expect count grep "-----" job "@STOCK_RULES@"
expect count grep "=====" job "1"
