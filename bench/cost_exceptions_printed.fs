# The printout of every vendor's cost exceptions.
today 12-17-2026
start
show Form50
click Form50.PrintCostExep
expect count grep "PRINT-OUT OF VENDOR COST EXCEPTIONS" job "1"
