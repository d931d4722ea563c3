# The A/P totals of every vendor on the screen: the invoices' balances less
# the saved orders' deposits, the purchases, the payments, the deposits.
today 12-17-2026
start
show Form16
mousedown Form16.ScreenTotAP
expect messages
end
expect text Form16.Text5 "@APT_TOTAL@"
expect text Form16.Text6 "@APT_PURCHASES@"
expect text Form16.Text9 "@APT_PAYMENTS@"
expect text Form16.Text10 "@APT_DEPOSITS@"
