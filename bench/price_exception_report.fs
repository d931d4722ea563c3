# The price exception report: its customer list on opening, then the
# report over the range of every customer.
today 12-17-2026
start
show Form72
expect count list Form72.List1 "@EXCEPTION_LIST_COUNT@"
expect head 1 list Form72.List1 "@EXCEPTION_LIST_FIRST@"
expect tail 1 list Form72.List1 "@EXCEPTION_LIST_LAST@"
type Form72.Text7 "1\r"
type Form72.Text8 "@CUSTOMERS@"
mousedown Form72.SelByRange
expect jobs "1"
expect count grep "CUSTOMER NUMBER =" job "@EXCEPTION_CUSTOMERS@"
expect head 1 grep "CUSTOMER NUMBER =" job "@EXCEPTION_REPORT_FIRST@"
expect tail 1 grep "CUSTOMER NUMBER =" job "@EXCEPTION_REPORT_LAST@"
