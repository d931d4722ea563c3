# Every customer's money by category printed: a heading for each customer
# but the free slots, a block for each category with money.
today 12-17-2026
start
show Form31
mousedown Form31.PrintAllCustomers
expect jobs "1"
expect count grep "SALES DOLLAR HISTORY" job "@CUSTOMER_TOTALS_HEADINGS@"
expect count grep "VARIENCE =" job "@CUSTOMER_TOTALS_BLOCKS@"
