# The cash purchase log printed, every entry.
today 12-17-2026
start
menu Form1 "&Buy inventory" "Vendor cash purchases"
click Form55.PrintEntries
expect jobs "1"
expect count unpaged job "@CP_PRINT_LINES@"
expect tail 1 unpaged job "@CP_PRINT_LAST@"
