# Vendor balances printed: the same vendors, one line each, and the total
# due.
today 12-17-2026
start
show Form44
click Form44.cmdPrint
expect messages
end
expect jobs "1"
# Nine lines of heading and total around the vendors' lines.
expect count unpaged job "@VBAL_PRINTED_LINES@"
expect head 1 grep "@VBAL_NAME_FIRST@" job "@VBAL_PRINTED_FIRST@"
expect tail 1 unpaged job "@VBAL_PRINTED_TOTAL@"
