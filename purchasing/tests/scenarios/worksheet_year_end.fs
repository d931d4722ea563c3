# The worksheet in November: the months wrap to January; page 2 closed by
# its window's close box keeps its rows, which print; the World program
# looks its items up in its own file.
include ../fixtures/worksheet_items.fsi
today 11-20-2025
start
menu Form1 "&Buy inventory" "PO worksheet"
type Form51.Text20 "KB-7\r"
expect text Form51.Text85 "Last Nov"
expect text Form51.Text86 "Last Dec"
expect text Form51.Text87 "Last Jan"
expect text Form51.Text12 "7"
expect text Form51.Text13 "11"
expect text Form51.Text62 "4"
type Form51.Text14 "2\r"
menu Form51 "&Next Page"
type Form52.Text20 "MOUSEPAD-LARGE\r"
expect text Form52.Text12 "0"
expect text Form52.Text13 "0"
expect text Form52.Text62 "0"
type Form52.Text14 "9\r"
close Form52
expect forms
Form1
Form51
end
menu Form51 "&Next Page"
expect text Form52.Text20 ""
expect text Form52.Text14 ""
menu Form52 "&Back to Page 1"
menu Form51 "&Print Worksheet"
expect job

                                PO Worksheet for 11-20-2025

                                                 SOLD      SOLD      SOLD
ITEM #   DESCRIPTION                    ON HAND  Last Nov  Last Dec  Last Jan  ORDER

KB-7     KEYBOARD TRAY                      30   7         11        4         2
MOUSE    MOUSE PAD XL                        5   0         0         0         9

                                   End Of Report
end
expect forms
Form1
end
