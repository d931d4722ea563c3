# The customer list printed in alpha order: every customer, each row under
# its rule.
today 12-17-2026
start
show Form85
click Form85.PrintAlphaSort
expect jobs "1"
expect count grep "-----" job "@CUSTOMER_RULES@"
expect head 7 job


                                  PRINT-OUT OF CUSTOMERS AS OF 12-17-2026

CUSTOMER                   PHONE         ADDRESS               CITY                      ALPHA  CUSTOMER#
----------------------------------------------------------------------------------------------------------
@CUSTOMER_PRINT_FIRST@
end
expect tail 2 unpaged job
@CUSTOMER_PRINT_LAST@
----------------------------------------------------------------------------------------------------------
end
