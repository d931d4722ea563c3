# The printed statements: the customer list on opening, then a statement
# for every customer with items over the range of every customer.
today 12-17-2026
start
show Form45
expect count list Form45.List1 "@STATEMENT_LIST_COUNT@"
expect head 1 list Form45.List1 "@STATEMENT_LIST_FIRST@"
expect tail 1 list Form45.List1 "@STATEMENT_LIST_LAST@"
type Form45.Text7 "1\r"
type Form45.Text8 "@CUSTOMERS@"
mousedown Form45.PrintByRange
expect messages
end
expect jobs "1"
expect count grep "MONTHLY STATEMENT FOR" job "@STATEMENTS@"
expect head 1 grep "CUSTOMER # " job "@STATEMENT_FIRST@"
expect tail 1 grep "CUSTOMER # " job "@STATEMENT_LAST@"
