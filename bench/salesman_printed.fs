# The invoices of one salesperson with their commissions, printed with the
# two sums.
today 12-17-2026
start
show Form39
type Form39.Text1 "@INVOICE_SALES@"
click Form39.cmdPrint
expect messages
end
expect jobs "1"
expect tail 1 unpaged job "@SALESMAN_PRINTED_TOTALS@"
