# Every customer's money in March, printed with the total.
today 12-17-2026
start
show Form58
type Form58.Text1 "3"
click Form58.cmdPrint
expect messages
end
expect jobs "1"
expect count grep "TOTAL MONTHLY SALES = @MONTHLY_MONEY_PRINTED_TOTAL@" unpaged job "1"
