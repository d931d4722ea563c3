# Pictures of the price exception screens, the item lists and the price
# lists for review, under the Qt front-end (not a scenario: it checks little
# and writes docs/screens). Run from the repository root:
#   QT_QPA_PLATFORM=offscreen <build>/tools/formscript/formscript --qt masters/tests/screens_prices.fs
today 12-17-2026
file SortAlphaDat.Dat
A
B
C
D
E
F
G
H
I
J
K
L
M
N
O
P
Q
R
S
T
U
V
W
X
Y
Z
end
file SYSRUN.DAT
 3 
Y
N
Y
end
start
show Form76
tab Form76.SSTab1 1
type Form76.Text3 "a1\rANVIL 50 LB\r1\r120.00\r4\r5\r50\rAN-50\r189.95\r179.95\r169.95"
click Form76.SaveButton
type Form76.Text3 "b2\rBELLOWS, LEATHER\r2\r35.50\r12\r6\r3\rBL-1\r59.00"
click Form76.SaveButton
type Form76.Text3 "c3\rCHISEL SET\r1\r9.75\r2\r10\r1\rCH-SET\r19.99\r18.50\r17.00"
click Form76.SaveButton
type Form76.Text3 "d4\rDRILL BITS 1/4\r3\r2.10\r40\r20\r\r\r4.25"
click Form76.SaveButton
unload Form76
show Form75
tab Form75.SSTab1 1
type Form75.Text1 "ACME TOOLS"
type Form75.Text14 "a"
type Form75.Text2 "1200 INDUSTRIAL PKWY"
type Form75.Text9 "1"
click Form75.SaveButton1
type Form75.Text1 "ZETA CO"
type Form75.Text14 "z"
type Form75.Text2 "1 ZED ROAD"
type Form75.Text9 "1"
click Form75.SaveButton1
type Form75.Text1 "ZENITH SUPPLY"
type Form75.Text14 "z"
type Form75.Text2 "77 LAKE SHORE DR"
type Form75.Text9 "2"
click Form75.SaveButton1
unload Form75
# Exceptions for ZETA CO: two entries saved, a third row picked.
show Form6
type Form6.Text15 "z"
select Form6.List1 0
select Form6.List2 2
type Form6.Text11 "\b\b\b17.50\r\r"
type Form6.Text7 "\b\b\b\b\b\b\b\b\b\b\b\b\b\b\bZ-CH1\r"
select Form6.List2 0
type Form6.Text11 "\b\b\b175\r"
type Form6.Text12 "\b\b\b199.99\r\r"
select Form6.List2 1
screenshot Form6 docs/screens/form6_price_exceptions.png
unload Form6
show Form72
screenshot Form72 docs/screens/form72_price_exception_report.png
click Form72.PrintAllCust
render /tmp/price_exception_report_print.pdf docs/screens/price_exception_report_print.png
unload Form72
# Items list in record order, a line picked for editing.
show Form13
click Form13.ScreenNoAlphaSort
select Form13.List1 1
screenshot Form13 docs/screens/form13_items_list.png
click Form13.PrintAlphaSort
render /tmp/items_list_print.pdf docs/screens/items_list_print.png
unload Form13
# Item search: C3 found.
show Form82
type Form82.Text22 "c3\r"
screenshot Form82 docs/screens/form82_item_search.png
click Form82.PrintLowStock
render /tmp/low_stock_print.pdf docs/screens/low_stock_print.png
unload Form82
# Price lists: the customer list rounded to nine for ZETA CO, then printed.
show Form74
click Form74.CustRnd
type Form74.Text6 "2\r"
screenshot Form74 docs/screens/form74_price_lists.png
click Form74.cmdPrint
render /tmp/price_list_print.pdf docs/screens/price_list_print.png
