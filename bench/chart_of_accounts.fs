# The chart of accounts on the screen: every account under its group, in
# number order (the file is sorted first; the benchmark puts it back).
today 12-17-2026
start
show Form67
click Form67.cmdScreen
expect count list Form67.List1 "@CHART_ROWS@"
expect head 3 list Form67.List1
                             ASSETS
                             ------
@CHART_FIRST@
end
expect tail 1 list Form67.List1 "@CHART_LAST@"
