# The printouts over all customers (Form31 "Print All Customers", Form81
# "All items for all customers") with customers whose item history cannot
# be printed: HARBOR SUPPLY's holds a count that is not a number,
# HILLTOP FARM's stands as a folder (it cannot be read). Each job passes
# those customers over and goes on with the customers after them (MAPLE
# DINER, without history, and OAK TAVERN); after the job one message names
# every file passed over and what is wrong with it. Nothing is written.
include ../fixtures/customer_sales.fsi
# custhist/1.txt record 2 (from byte 239), SalesCount(1) at 47: NaN.
bytes custhist/1.txt 286 "\x00\x00\xc0\x7f"
remove custhist/3.txt
mkdir custhist/3.txt
record Customer.dat 5 Name "OAK TAVERN" AlphaCode "O"
record custhist/5.txt 1 ItemNumber "SAW-BLADE" Category "1" Description "SAW BLADE 10IN" SalesCount(2) 3 SalesMoney(2) 30
start
menu Form1 "&Reports" "Customer sales and info" "Item and total sales money"
mousedown Form31.PrintAllCustomers
expect messages
File Status Query: Customers not printed: custhist/1.txt (record 2, SalesCount(1) is not a number), custhist/3.txt (cannot be read)
end
expect jobs "1"
expect job

                      PRINT-OUT OF 24 MONTH SALES DOLLAR HISTORY AS OF  3/10/2026

CUST#| NAME.    | JAN     |   FEB  |   MAR   |   APR   |   MAY   |   JUN   |   JUL   |   AUG   |   SEP   |   OCT   |   NOV  |   DEC
-----------------------------------------------------------------------------------------------------------------------------------------

                      PRINT-OUT OF 24 MONTH SALES DOLLAR HISTORY AS OF  3/10/2026

CUST#| NAME.    | JAN     |   FEB  |   MAR   |   APR   |   MAY   |   JUN   |   JUL   |   AUG   |   SEP   |   OCT   |   NOV  |   DEC
-----------------------------------------------------------------------------------------------------------------------------------------
 5   OAK TAVERN |.00      |30.00   |.00      |.00      |.00      |.00      |.00      |.00      |.00      |.00      |.00     |.00
       2025     |.00      |.00     |.00      |.00      |.00      |.00      |.00      |.00      |.00      |.00      |.00     |.00
-----------------------------------------------------------------------------------------------------------------------------------------
     |VARIENCE =|.00      |30.00   |.00      |.00      |.00      |.00      |.00      |.00      |.00      |.00      |.00     |.00
=========================================================================================================================================
end
unload Form31

menu Form1 "&Reports" "Customer sales and info" "Customer item sales count"
mousedown Form81.AllForAll
expect messages
File Status Query: Customers not printed: custhist/1.txt (record 2, SalesCount(1) is not a number), custhist/3.txt (cannot be read)
end
expect jobs "2"
expect job

     PRINT-OUT OF 12 MONTH ITEM SALES COUNT HISTORY IN CATEGORY NUMBER ORDER FOR CUSTOMER  MAPLE DINER              AS OF  03-10-2026

ITEM | DESCRIP.    | JAN  |   FEB  |   MAR   |   APR   |   MAY   |   JUN   |   JUL   |   AUG   |   SEP   |   OCT   |   NOV  | DEC  | TOT.
-----------------------------------------------------------------------------------------------------------------------------------------
=========================================================================================================================================

     PRINT-OUT OF 12 MONTH ITEM SALES COUNT HISTORY IN CATEGORY NUMBER ORDER FOR CUSTOMER  OAK TAVERN               AS OF  03-10-2026

ITEM | DESCRIP.    | JAN  |   FEB  |   MAR   |   APR   |   MAY   |   JUN   |   JUL   |   AUG   |   SEP   |   OCT   |   NOV  | DEC  | TOT.
-----------------------------------------------------------------------------------------------------------------------------------------
SAW-B|SAW BLADE 10 |      |3       |         |         |         |         |         |         |         |         |        |      |3
-----------------------------------------------------------------------------------------------------------------------------------------
=========================================================================================================================================
end
expect bytes custhist/1.txt 286 4 "\x00\x00\xc0\x7f"
expect exists custhist/4.txt "yes"
