# The past-due report by range over every customer, for December: the
# items with a balance of the months before.
today 12-17-2026
start
show Form5
type Form5.Text1 "12"
type Form5.Text2 "2026"
type Form5.Text13 "1\r"
type Form5.Text14 "@CUSTOMERS@"
mousedown Form5.PastDueRange
expect messages
end
expect jobs "1"
expect count grep "-2026 " job "@PAST_DUE_COUNT@"
expect head 1 grep "-2026 " job "@PAST_DUE_FIRST@"
expect tail 1 grep "-2026 " job "@PAST_DUE_LAST@"
expect grep "PAST DUE TOTAL" job "@PAST_DUE_TOTAL@"
