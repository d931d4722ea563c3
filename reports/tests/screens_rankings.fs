# Pictures of the item sales ranking, the customer no-buy report with a
# listing and the customer ranking screen, and rendered pages of the no-buy
# printout and of a customer ranking, under the Qt front-end (not a
# scenario: it checks little and writes docs/screens).
# Run from the repository root:
#   QT_QPA_PLATFORM=offscreen <build>/tools/formscript/formscript --qt reports/tests/screens_rankings.fs
include fixtures/no_buy.fsi
start bare
show Form48
type Form48.Text1 "MAR"
type Form48.Text2 "APR"
click Form48.BuyCodeSort2
type Form48.Text62 "B"
menu Form48 "&Screen"
menu Form48 "&Printer"
screenshot Form48 docs/screens/form48_no_buy_customers.png
render /tmp/no_buy_customers_print.pdf docs/screens/no_buy_customers_print.png
close Form48
include fixtures/rankings.fsi
show Form40
type Form40.Text1 "1\r"
type Form40.Text2 "3"
screenshot Form40 docs/screens/form40_item_sales_ranking.png
click Form40.Check1
render /tmp/item_sales_ranking_print.pdf docs/screens/item_sales_ranking_print.png
close Form40
include fixtures/customer_rankings.fsi
show Form47
type Form47.Text1 "LAMP-3"
type Form47.Text2 "4"
type Form47.Text3 "4"
click Form47.ItemRank
screenshot Form47 docs/screens/form47_customer_ranking.png
click Form47.SalesRank
mousedown Form47.cmdPrint
render /tmp/customer_ranking_print.pdf docs/screens/customer_ranking_print.png
close Form47
