# Every item's stock movements of the month, category by category, printed.
today 12-17-2026
start
show Form41
click Form41.cmdPrint
expect messages
end
expect jobs "1"
expect count grep "-----" job "1"
