# Pictures of the purchase worksheet under the Qt front-end (not a
# scenario: it checks little and writes docs/screens). Run from the
# repository root:
#   QT_QPA_PLATFORM=offscreen <build>/tools/formscript/formscript --qt purchasing/tests/screens_worksheet.fs
include fixtures/worksheet_items.fsi
today 06-15-2025
start
menu Form1 "&Buy inventory" "PO worksheet"
type Form51.Text20 "kb-7\r3\r"
type Form51.Text1 "mousepad-large\r12\r"
type Form51.Text6 "open\r2 bx\r"
expect text Form51.Text85 "Last Jun"
screenshot Form51 docs/screens/form51_po_worksheet.png
menu Form51 "&Next Page"
type Form52.Text20 "KB-7\r6\r"
screenshot Form52 docs/screens/form52_po_worksheet_page2.png
menu Form52 "&Back to Page 1"
menu Form51 "&Print Worksheet"
render /tmp/po_worksheet_print.pdf docs/screens/po_worksheet_print.png
