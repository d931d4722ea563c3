# Sums and products beyond a Single's range, report by report: each is
# refused with a message naming what overflowed and what was not done;
# nothing is listed or printed as "Inf", and no report writes a file.
#   Form12 two items whose year sales add past a Single: refused before the
#          printout starts
#   Form40 an item whose price times a month's quantity is past a Single
#   Form31 a customer whose category money of a month adds past a Single:
#          the printout of every customer passes that customer over and
#          names it after the job
#   Form58 two customers whose month money adds past a Single
#   Form39 two invoices whose commissions add past a Single
today 03-10-2026
file SYSRUN.DAT
 2 
Y
N
Y
end
record Item.dat 1 ItemNumber "BIG-1" Description "BIG ONE" Category "1" Price1 2 MonthSales(1) 3E38 SoldYear 3E38
record Item.dat 2 ItemNumber "BIG-2" Description "BIG TWO" Category "1" SoldYear 3E38
record Customer.dat 1 Name "HARBOR SUPPLY" AlphaCode "H" CommissionPercent "100" SalesCode "JD"
record Customer.dat 2 Name "HILLTOP FARM" AlphaCode "H" CommissionPercent "100" SalesCode "JD"
mkdir custhist
record custhist/1.txt 1 ItemNumber "SAW-BLADE" Category "1" Description "SAW BLADE" SalesMoney(3) 2E38
record custhist/1.txt 2 ItemNumber "DRILL" Category "1" Description "DRILL" SalesMoney(3) 2E38
record custhist/2.txt 1 ItemNumber "SAW-BLADE" Category "1" Description "SAW BLADE" SalesMoney(4) 3E38
record custhist/1.txt 3 ItemNumber "GLUE" Category "2" Description "GLUE" SalesMoney(4) 3E38
file INVOICE.DAT
2041
03-02-2026
HARBOR SUPPLY
2E38
JD
2042
03-03-2026
HILLTOP FARM
2E38
JD
end
start

# Form12: the totals are added before anything prints.
menu Form1 "&Reports" "Item sales and info" "Sales and inventory"
click Form12.cmdPrint
expect messages
Number Query: Overflow: the total of the year's sales does not fit a single-precision number; the report was not printed
end
expect jobs "0"
unload Form12

# Form40: the product of price and quantity, named by the item.
menu Form1 "&Reports" "Item sales and info" "Item sales ranking"
type Form40.Text1 "1\r"
type Form40.Text2 "2"
click Form40.Check1
expect messages
Number Query: Overflow: a month's sales money of item BIG-1 does not fit a single-precision number; the ranking was not printed
end
expect jobs "0"
unload Form40

# Form31: customer 1's March money of category 1 is 4E38; the printout of
# every customer passes customer 1 over, prints customer 2 and names
# customer 1 after the job.
menu Form1 "&Reports" "Customer sales and info" "Item and total sales money"
mousedown Form31.PrintAllCustomers
expect messages
File Status Query: Customers not printed: custhist/1.txt (Overflow: a month's sales money of a category of customer 1 does not fit a single-precision number; the customer is not printed)
end
expect jobs "1"
expect count grep "HILLTOP FA |" job "1"
expect count grep "HARBOR" job "0"
unload Form31

# Form58: each customer's April money fits, their total does not.
menu Form1 "&Reports" "Customer sales and info" "Monthly customer sales money"
type Form58.Text1 "4"
click Form58.cmdScreen
expect messages
Number Query: Overflow: the total of the month's sales money does not fit a single-precision number; nothing was listed or printed
end
expect count list Form58.List1 "0"
expect text Form58.Text2 ""
click Form58.cmdPrint
expect messages
Number Query: Overflow: the total of the month's sales money does not fit a single-precision number; nothing was listed or printed
end
expect jobs "1"
unload Form58

# Form39: each invoice earns 2E38 of commission; their sum does not fit.
menu Form1 "&Reports" "Salesman report"
type Form39.Text1 "JD"
click Form39.cmdScreen
expect messages
Number Query: Overflow: the total of the commissions does not fit a single-precision number; nothing was listed or printed
end
expect count list Form39.List1 "0"
click Form39.cmdPrint
expect messages
Number Query: Overflow: the total of the commissions does not fit a single-precision number; nothing was listed or printed
end
expect jobs "1"
expect bytes INVOICE.DAT 0 6 "2041\r\n"
