# The price exception report: the customer list on opening, alphabetical
# and in record order; the report for all customers and for ranges, with a
# customer whose file is empty, one whose file is missing, a deleted one,
# and one with entries (one of them with only a SKU, one all zero).
#
# Customers: 1 MILLER CO (M), 2 ACME TOOLS (A), 3 BAKER BROS (B), 4 deleted.
today 12-17-2026
start
show Form75
tab Form75.SSTab1 1
type Form75.Text1 "MILLER CO"
type Form75.Text14 "m"
type Form75.Text9 "1"
click Form75.SaveButton1
type Form75.Text1 "ACME TOOLS"
type Form75.Text14 "a"
type Form75.Text9 "1"
click Form75.SaveButton1
type Form75.Text1 "BAKER BROS"
type Form75.Text14 "b"
type Form75.Text9 "1"
click Form75.SaveButton1
type Form75.Text1 "GONE LTD"
type Form75.Text14 "g"
type Form75.Text9 "1"
click Form75.SaveButton1
tab Form75.SSTab1 3
key Form75.Text30 G
select Form75.List2 0
click Form75.DeleteEntry
unload Form75
expect messages
end
remove custwks/3.txt
file custwks/2.txt
 1 
A1             
ANVIL WITH A VERY LONG NAME   
0002.00
0000.00
0000.00
SKU-A1         
 2 
B2
BELLOWS
0003.00
0000.00
0000.00
               
 3 
C3
CHISEL
0005.00
0004.50
0012.25
X-3            
end

show Form72
expect formcaption Form72 "SKU, SSP, and Price exception report"
# On opening: "Sort by Alpha" chosen, the customers by letter with 6 and 4 blanks.
expect value Form72.AlphaSort "0"
expect list Form72.List1
A      0002    ACME TOOLS               
B      0003    BAKER BROS               
M      0001    MILLER CO                
end
mousedown Form72.NoSort
expect value Form72.AlphaSort "-1"
expect focus "Form72.Text7"
expect list Form72.List1
M       0001     MILLER CO                
A       0002     ACME TOOLS               
B       0003     BAKER BROS               
O       0004     OPEN                     
end
mousedown Form72.AlphaSort
expect list Form72.List1
A       0002     ACME TOOLS               
B       0003     BAKER BROS               
M       0001     MILLER CO                
end

# Every customer: a rule after each, the block of customer 2 only.
click Form72.PrintAllCust
expect job

            PRINT-OUT OF CUSTOMER PRICE, SSP, SKU'S AS OF 12/17/2026
------------------------------------------------------------------------------------------------

------------------------------------------------------------------------------------------------
CUSTOMER NUMBER =  2    ACME TOOLS

DESCRIPTION                       ITEM #           NEW PRICE            SSP            SKU
-----------                       ------           ---------           -----     ---------------
ANVIL WITH A VERY LONG N          A1                .00                .00       SKU-A1
CHISEL                            C3                4.50               12.25     X-3
------------------------------------------------------------------------------------------------
------------------------------------------------------------------------------------------------
------------------------------------------------------------------------------------------------
end
expect text Form72.Text7 ""
expect focus "Form72.Text7"

# A range: From, Enter, To. A range past the file prints nothing for the
# numbers beyond it.
type Form72.Text7 "3\r"
expect focus "Form72.Text8"
type Form72.Text8 "9"
mousedown Form72.SelByRange
expect job

            PRINT-OUT OF CUSTOMER PRICE, SSP, SKU'S AS OF 12/17/2026
------------------------------------------------------------------------------------------------

------------------------------------------------------------------------------------------------
------------------------------------------------------------------------------------------------
end
expect text Form72.Text7 ""
expect text Form72.Text8 ""
# To below From: the title lines alone.
type Form72.Text7 "3\r2"
mousedown Form72.SelByRange
expect job

            PRINT-OUT OF CUSTOMER PRICE, SSP, SKU'S AS OF 12/17/2026
------------------------------------------------------------------------------------------------

end
# No From: refused, nothing printed.
expect jobs "3"
type Form72.Text8 "2"
mousedown Form72.SelByRange
expect messages
Customer Select Query: No Customer Selected
end
expect jobs "3"
expect text Form72.Text8 ""

# Refresh: every choice back at rest, the list and boxes empty.
click Form72.RefreshRibbon
expect value Form72.AlphaSort "-1"
expect list Form72.List1
end
