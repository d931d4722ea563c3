# Every customer's item counts printed: a section for each customer but the
# free slots, a line for each item sold this year in the categories in use.
today 12-17-2026
start
show Form81
mousedown Form81.AllForAll
expect jobs "1"
expect count grep "ITEM SALES COUNT HISTORY" job "@COUNT_SECTIONS@"
expect count grep "|" job "@COUNT_BAR_LINES@"
