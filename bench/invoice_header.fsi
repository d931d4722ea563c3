# A new invoice for the customer of the invoice benchmarks: the header the
# customer pick hands to order entry, and the road's flags.
today 12-17-2026
file inptcust.dat
@INVOICE_NAME@
@INVOICE_ADDRESS@

@INVOICE_CITY@
@INVOICE_ALPHA@

@INVOICE_LEVEL@

@INVOICE_TERMS@
@INVOICE_COMPANY@
@INVOICE_DELIVERY@

@INVOICE_SALES@
end
set NewInvoiceFlag "Y"
set CustomerKey "@INVOICE_CUSTOMER@"
