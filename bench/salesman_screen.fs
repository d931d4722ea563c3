# The invoices of one salesperson with their commissions, listed with the
# two sums.
today 12-17-2026
start
show Form39
type Form39.Text1 "@INVOICE_SALES@"
click Form39.cmdScreen
expect messages
end
expect count list Form39.List1 "@SALESMAN_ROWS@"
expect head 1 list Form39.List1 "@SALESMAN_FIRST@"
expect tail 1 list Form39.List1 "@SALESMAN_LAST@"
expect text Form39.Text2 "@SALESMAN_TOTAL@"
expect text Form39.Text3 "@SALESMAN_COMMISSION@"
