# A new World invoice for the customer of the World invoice benchmark: the
# header the World customer pick hands to order entry, and the road's flags.
program world
today 12-17-2026
file inptcust.dat
@WORLD_INVOICE_NAME@
@WORLD_INVOICE_ADDRESS@
@WORLD_INVOICE_ADDRESS2@
@WORLD_INVOICE_ADDRESS3@
@WORLD_INVOICE_ALPHA@

@WORLD_INVOICE_LEVEL@
@WORLD_INVOICE_NOTES@
@WORLD_INVOICE_TERMS@
@WORLD_INVOICE_COMPANY@
@WORLD_INVOICE_DELIVERY@

@WORLD_INVOICE_SALES@
end
set NewInvoiceFlag "Y"
set CustomerKey "@WORLD_INVOICE_CUSTOMER@"
