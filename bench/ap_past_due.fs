# The A/P past-due report by range over every vendor, for December: the
# items with a balance of the months before.
today 12-17-2026
start
show Form16
type Form16.Text1 "12"
type Form16.Text2 "2026"
type Form16.Text13 "1\r"
type Form16.Text14 "@VENDORS@"
mousedown Form16.PastDueRange
expect messages
end
expect jobs "1"
expect count grep "-2026 " job "@APPD_COUNT@"
expect head 1 grep "-2026 " job "@APPD_FIRST@"
expect tail 1 grep "-2026 " job "@APPD_LAST@"
expect grep "PAST DUE TOTAL" job "@APPD_TOTAL@"
