# The World price exceptions: customers of "CustomerI01.dat" by alpha code,
# the rows of "ItemI01.dat" at the customer's level, an exception saved in
# "custwksI01" while the USA folder's file of the same number stays as it
# is; the report lists and prints the World customers; the per-customer
# price list reads the World customer and its World exceptions.
include ../fixtures/wl_folder.fsi
start
show Form6
type Form6.Text15 "h"
expect list Form6.List1
HARBOUR LINE TRADING     
HOLM & SONS              
end
select Form6.List1 1
expect text Form6.Text1 "HOLM & SONS              "
expect text Form6.Text2 "22 HIGH STREET NORTH SIDE"
# Level 3: the third prices.
expect list Form6.List2
0001  B200             BRASS HINGE                     00004.05     00000.00     00000.00                  
0002  C310             COPPER PIPE 1M                  00012.40     00000.00     00000.00                  
0003  D45              DRILL BIT SET                   00024.50     00000.00     00000.00                  
end
select Form6.List2 1
expect text Form6.Text5 "12.40"
key Form6.Text11 Ctrl+End
type Form6.Text11 "\b\b\b11.90\r"
key Form6.Text12 Ctrl+End
type Form6.Text12 "\b\b\b16\r"
key Form6.Text7 Ctrl+End
type Form6.Text7 "\b\b\b\b\b\b\b\b\b\b\b\b\b\b\bHS-C310\r"
expect bytes custwksI01/4.txt "2\r\nC310           \r\nCOPPER PIPE 1M                \r\n12.40\r\n11.90\r\n16\r\nHS-C310\r\n"
expect bytes custwks/4.txt ""
expect exists custwks/1.txt "no"
expect list Form6.List2
0001  B200             BRASS HINGE                     00004.05     00000.00     00000.00                  
0002  C310             COPPER PIPE 1M                  00012.40     00011.90     00016.00   HS-C310        
0003  D45              DRILL BIT SET                   00024.50     00000.00     00000.00                  
end
expect messages
end
unload Form6

# The report: the World customers in record order, the print of customer 4.
show Form72
expect list Form72.List1
H      0001    HARBOUR LINE TRADING     
H      0004    HOLM & SONS              
N      0002    NORDKAP FISK AS          
end
click Form72.PrintAllCust
expect job

            PRINT-OUT OF CUSTOMER PRICE, SSP, SKU'S AS OF 11/5/2026
------------------------------------------------------------------------------------------------

------------------------------------------------------------------------------------------------
------------------------------------------------------------------------------------------------
------------------------------------------------------------------------------------------------
CUSTOMER NUMBER =  4    HOLM & SONS

DESCRIPTION                       ITEM #           NEW PRICE            SSP            SKU
-----------                       ------           ---------           -----     ---------------
COPPER PIPE 1M                    C310              11.90              16.00     HS-C310
------------------------------------------------------------------------------------------------
------------------------------------------------------------------------------------------------
end
unload Form72

# The per-customer price list of customer 4: its settings, its exception.
show Form74
click Form74.CustNoRnd
type Form74.Text5 "4\r"
expect list Form74.List1
HOLM & SONS                   
Present SSP Percent =         
Present Round to Nine =       
end
click Form74.cmdPrint
expect job

Regular price list and ssp's as of 11-05-2026 for customer: HOLM & SONS


     |     DESCR     |     ITEM #    |  PRICE   |  SSP'S    | REC #

     |BRASS HINGE    |B200           | 4.50     | 4.50      |  1
     |COPPER PIPE 1M |C310           | 11.90    | 16.00     |  2
     |DRILL BIT SET  |D45            | 26.00    | 26.00     |  3
end
expect count grep "PRAIRIE" job "0"
