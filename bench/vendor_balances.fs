# Vendor balances on the screen: every vendor in use whose balance is above
# 0.01, by letter, and the total due.
today 12-17-2026
start
show Form44
click Form44.cmdScreen
expect messages
end
expect count list Form44.List1 "@VBAL_COUNT@"
expect head 1 list Form44.List1 "@VBAL_FIRST@"
expect tail 1 list Form44.List1 "@VBAL_LAST@"
expect text Form44.Text1 "@VBAL_TOTAL@"
