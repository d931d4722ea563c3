# The price lists: the choice of one of seven options, the SSP lists with
# and without the round to nine, the per-customer lists with the customer's
# exception prices and SSPs, the customer's settings shown on Enter, and the
# refusals.
#
# Categories in use: 2. Items: 1 HAMMER cat 1 prices 10, 9, 8; 2 SAW cat 2
# price 12; 3 OPENER SET cat 1 price 3; 4 NAIL cat 1 price 0; 5 a slot
# deleted on the item screen (category 1); 6 BRACE cat 3 price 5.
# Customer 1 ACME TOOLS: SSP percent 20, round to nine Y; its exceptions:
# SAW new price 11, HAMMER SSP 12.34.
today 12-17-2026
file SYSRUN.DAT
 2 
Y
N
Y
end
start
show Form76
tab Form76.SSTab1 1
type Form76.Text3 "h1\rHAMMER WITH FIBREGLASS GRIP\r1\r\r\r\r\r\r10\r9\r8"
click Form76.SaveButton
type Form76.Text3 "s1\rSAW\r2\r\r\r\r\r\r12"
click Form76.SaveButton
type Form76.Text3 "o1\rOPENER SET\r1\r\r\r\r\r\r3"
click Form76.SaveButton
type Form76.Text3 "n1\rNAIL\r1\r\r\r\r\r\r0"
click Form76.SaveButton
type Form76.Text3 "f1\rFILE\r1\r\r\r\r\r\r2"
click Form76.SaveButton
type Form76.Text3 "b1\rBRACE\r3\r\r\r\r\r\r5"
click Form76.SaveButton
tab Form76.SSTab1 3
select Form76.List2 4
click Form76.DeleteEntry
unload Form76
show Form75
tab Form75.SSTab1 1
type Form75.Text1 "ACME TOOLS"
type Form75.Text14 "a"
type Form75.Text9 "1"
type Form75.Text26 "y"
type Form75.Text52 "20"
click Form75.SaveButton1
unload Form75
expect messages
end
file custwks/1.txt
 2 
S1
SAW
0012.00
0011.00
0000.00
               
 1 
H1
HAMMER WITH FIBREGLASS GRIP
0010.00
0000.00
0012.34
               
end

show Form74
expect formcaption Form74 "Item Price Lists"
# Nothing chosen: Print asks for a choice and changes nothing.
type Form74.Text1 "15"
click Form74.cmdPrint
expect messages
Selection Check Query: No Selection Checked
end
expect text Form74.Text1 "15"
expect jobs "0"
# A press clears the others; a second click on the chosen one clears it.
click Form74.RegularPrice
expect value Form74.RegularPrice "0"
click Form74.PrintSSP
expect value Form74.RegularPrice "-1"
expect value Form74.PrintSSP "0"
click Form74.PrintSSP
click Form74.cmdPrint
expect messages
Selection Check Query: No Selection Checked
end

# The SSP list rounded to nine, 15 percent: category 1 then 2; OPENER SET
# and the free slot are left out; a price of 0 has the SSP 0.
click Form74.PrintSSP
click Form74.cmdPrint
expect job

                    PRINT OUT OF REGULAR PRICE LIST AND SSP'S AS OF 12-17-2026


     |     DESCR     |     ITEM #    |  PRICE   |  SSP'S    | REC #

     |HAMMER WITH FI |H1             | 10.00    | 11.49     |  1
     |NAIL           |N1             | .00      | .00       |  4
     |SAW            |S1             | 12.00    | 13.79     |  2
end
# Everything is cleared after a list.
expect value Form74.PrintSSP "-1"
expect text Form74.Text1 ""
click Form74.cmdPrint
expect messages
Selection Check Query: No Selection Checked
end

# Not rounded, 7.5 percent (8 percent).
click Form74.PrintPlainSSP
type Form74.Text3 "7.5"
click Form74.cmdPrint
expect job

                    PRINT OUT OF REGULAR PRICE LIST AND SSP'S AS OF 12-17-2026


     |     DESCR     |     ITEM #    |  PRICE   |  SSP'S    | REC #

     |HAMMER WITH FI |H1             | 10.00    | 10.80     |  1
     |NAIL           |N1             | .00      | .00       |  4
     |SAW            |S1             | 12.00    | 12.96     |  2
end

# Price level 2: the free slot of category 1 is listed, BRACE (category 3) is not.
click Form74.PriceLevel2
click Form74.cmdPrint
expect job

               PRINT OUT OF PRICE LEVEL 2 ITEM LIST AS OF 12-17-2026


     |     DESCR     |     ITEM #    |     PRICE            | REC #

     |HAMMER WITH FI |H1             | 9.00                 |  1
     |OPENER SET     |O1             | .00                  |  3
     |NAIL           |N1             | .00                  |  4
     |OPEN           |               | .00                  |  5
     |SAW            |S1             | .00                  |  2
end

# Per customer: Enter shows the customer's settings and fills the override
# percent; each Enter appends three more lines.
click Form74.CustRnd
type Form74.Text6 "1\r"
expect focus "Form74.Text4"
expect text Form74.Text4 "20"
type Form74.Text6 "\r"
expect list Form74.List2
ACME TOOLS                    
Present SSP Percent = 20      
Present Round to Nine = Y     
ACME TOOLS                    
Present SSP Percent = 20      
Present Round to Nine = Y     
end
# Rounded: the exception SSP stands as it is, the exception price is the base.
click Form74.cmdPrint
expect job

Regular price list and ssp's as of 12-17-2026 for customer: ACME TOOLS


     |     DESCR     |     ITEM #    |  PRICE   |  SSP'S    | REC #

     |HAMMER WITH FI |H1             | 10.00    | 12.34     |  1
     |NAIL           |N1             | .00      | .00       |  4
     |SAW            |S1             | 11.00    | 13.19     |  2
end
expect list Form74.List2
end
# Not rounded, a number typed without Enter and no override percent.
click Form74.CustNoRnd
type Form74.Text5 "1"
click Form74.cmdPrint
expect job

Regular price list and ssp's as of 12-17-2026 for customer: ACME TOOLS


     |     DESCR     |     ITEM #    |  PRICE   |  SSP'S    | REC #

     |HAMMER WITH FI |H1             | 10.00    | 12.34     |  1
     |NAIL           |N1             | .00      | .00       |  4
     |SAW            |S1             | 11.00    | 11.00     |  2
end

# No customer, or one that is not in the file: refused, both per-customer
# options cleared, nothing printed.
click Form74.CustNoRnd
type Form74.Text1 "5"
click Form74.cmdPrint
expect messages
Customer Entry Query: No Customer Entered
end
expect value Form74.CustNoRnd "-1"
expect text Form74.Text1 "5"
type Form74.Text5 "2\r"
expect messages
Customer Entry Query: No Customer Entered
end
click Form74.CustNoRnd
click Form74.cmdPrint
expect messages
Customer Entry Query: No Customer Entered
end
expect jobs "5"
menu Form74 "&Customer database"
expect forms
Form1
Form74
Form75
end
