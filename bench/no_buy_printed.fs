# The customers who have not bought in March and April, every customer
# examined (no option, no code), printed: a line and a rule for each.
today 12-17-2026
start
show Form48
type Form48.Text1 "MAR"
type Form48.Text2 "APR"
menu Form48 "&Printer"
expect messages
end
expect jobs "1"
expect count grep "-----" job "@NOBUY_RULES@"
