# Vendor cash purchases opened: every vendor record in the vendor list
# and the whole cash purchase log.
today 12-17-2026
start
menu Form1 "&Buy inventory" "Vendor cash purchases"
expect count list Form55.List1 "@CP_VENDORS@"
expect tail 1 list Form55.List1 "@CP_VENDOR_LAST@"
expect count list Form55.List2 "@CP_LOG_COUNT@"
expect head 1 list Form55.List2 "@CP_LOG_FIRST@"
expect tail 1 list Form55.List2 "@CP_LOG_LAST@"
