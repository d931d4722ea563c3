# The customers who have not bought in March and April, every customer
# examined (no option, no code), listed on the screen.
today 12-17-2026
start
show Form48
type Form48.Text1 "MAR"
type Form48.Text2 "APR"
menu Form48 "&Screen"
expect messages
end
expect count list Form48.List1 "@NOBUY_ROWS@"
expect head 1 list Form48.List1 "@NOBUY_FIRST@"
expect tail 1 list Form48.List1 "@NOBUY_LAST@"
