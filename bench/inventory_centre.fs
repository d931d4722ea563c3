# The inventory centre opening (every item and the category codes), then
# the part list of one code printed.
today 12-17-2026
start
show Form60
expect count list Form60.List1 "@ITEMS@"
expect head 1 list Form60.List1 "@CENTRE_FIRST@"
expect tail 1 list Form60.List1 "@CENTRE_LAST@"
expect count list Form60.List2 "@CODES@"
select Form60.List2 @PART_CODE_ROW@
mousedown Form60.PrintSelected
expect jobs "1"
expect count grep "@PART_PREFIX@" job "@PART_ROWS@"
expect grep "@PART_FIRST@" job "@PART_FIRST@"
expect grep "@PART_LAST@" job "@PART_LAST@"
