# Pictures of the World lists, sorts, balances, pick and gate for review,
# under the Qt front-end (not a scenario: it writes docs/screens). Run from
# the repository root:
#   QT_QPA_PLATFORM=offscreen <build>/tools/formscript/formscript --qt world/tests/screens_world_lists.fs
include fixtures/wl_folder.fsi
start
show Form85
click Form85.ScreenNoAlphaSort
screenshot Form85 docs/screens/world-form85_customer_lists.png
click Form85.PrintNoAlphaSort
render /tmp/world-customer_list_print.pdf docs/screens/world-customer_list_print.png
unload Form85
show Form15
click Form15.CityCodeSort
type Form15.Text1 "CORK"
menu Form15 "&Screen"
screenshot Form15 docs/screens/world-form15_customer_sorts.png
click Form15.RefreshRibbon
click Form15.StateCodeSort
type Form15.Text1 "QUAY ROAD 9"
menu Form15 "&Printer"
render /tmp/world-customer_sort_print.pdf docs/screens/world-customer_sort_print.png
unload Form15
show Form43
click Form43.cmdScreen
screenshot Form43 docs/screens/world-form43_customer_balances.png
unload Form43
show Form20
type Form20.Text25 "h"
screenshot Form20 docs/screens/world-form20_customer_pick.png
unload Form20
show Form6
type Form6.Text15 "h"
select Form6.List1 1
screenshot Form6 docs/screens/world-form6_price_exceptions.png
unload Form6
show Form99
advance 12000
click Form99.SSRibbon3
screenshot Form99 docs/screens/world-form99_main_gate.png
