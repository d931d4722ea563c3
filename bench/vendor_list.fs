# The vendor list on the screen in alpha order: every vendor.
today 12-17-2026
start
show Form11
click Form11.ScreenAlphaSort
expect count list Form11.List1 "@VENDORS@"
expect head 1 list Form11.List1 "@VENDOR_ALPHA_FIRST@"
expect tail 1 list Form11.List1 "@VENDOR_ALPHA_LAST@"
