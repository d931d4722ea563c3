# The customer sort by state printed: the customers of one state.
today 12-17-2026
start
show Form15
click Form15.StateCodeSort
type Form15.Text1 "@SORT_STATE@"
menu Form15 "&Printer"
expect jobs "1"
expect count grep "-----" job "@SORT_STATE_RULES@"
expect head 5 job
                    PRINT-OUT OF CUSTOMERS FOR STATE  @SORT_STATE@   AS OF 12-17-2026

CUST # |         CUSTOMER                   |LEV.|  PHONE #     |   FAX #
------------------------------------------------------------------------------------------------
@SORT_STATE_PRINT_FIRST@
end
expect tail 2 unpaged job
@SORT_STATE_PRINT_LAST@
------------------------------------------------------------------------------------------------
end
