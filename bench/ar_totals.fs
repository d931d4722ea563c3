# The A/R totals of December on the screen: every balance, the month's
# sales and payments, the year's sales of the item histories.
today 12-17-2026
start
show Form5
type Form5.Text1 "12"
type Form5.Text2 "2026"
mousedown Form5.ScreenTotAR
expect messages
end
expect text Form5.Text5 "@AR_TOTAL@"
expect text Form5.Text6 "@AR_MONTH_SALES@"
expect text Form5.Text9 "@AR_YEAR_SALES@"
expect text Form5.Text10 "@AR_MONTH_PAYMENTS@"
