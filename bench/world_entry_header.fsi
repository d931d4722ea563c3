# A new World invoice for the customer of the World invoice benchmarks: the
# header the customer pick hands to order entry, and the road's flags.
program world
today 12-17-2026
file inptcust.dat
@WORLD_ENTRY_NAME@
@WORLD_ENTRY_ADDRESS1@
@WORLD_ENTRY_ADDRESS2@
@WORLD_ENTRY_ADDRESS3@
@WORLD_ENTRY_ALPHA@

@WORLD_ENTRY_LEVEL@

@WORLD_ENTRY_TERMS@
@WORLD_ENTRY_COMPANY@
@WORLD_ENTRY_DELIVERY@

@WORLD_ENTRY_SALES@
end
set NewInvoiceFlag "Y"
set CustomerKey "@WORLD_ENTRY_CUSTOMER@"
