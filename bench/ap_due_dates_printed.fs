# The due dates of every vendor's invoices printed: a line for each item
# owing more than 0.01, and the total due.
today 12-17-2026
start
show Form36
click Form36.PrintAllDueDates
expect messages
end
expect jobs "1"
expect count grep "-2026 " unpaged job "@DUE_COUNT@"
expect tail 1 unpaged job "@DUE_PRINTED_TOTAL@"
