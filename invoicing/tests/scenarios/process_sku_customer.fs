# The invoice of a customer who uses SSPs (CORNER STORE: mark-up 35,
# rounded to nine), with three lines and an empty slot between the first
# two:
#   W100 at a level-1 price of 10.00, no exception: SSP 13.50 rounded to 13.49;
#   G200 with an exception SSP of 12.50 and SKU CS-G200: both printed as they stand;
#   B300 with an exception of neither: the SSP from its price (2.70 -> 2.69)
#        and the item file's SKU.
# The SSP column, the cost at 85 and the extension at 95, the lines in 9
# points, and the retail total 47.55 (2 x 13.49 + 12.50 + 3 x 2.69).
include ../fixtures/process_folder.fsi
include ../fixtures/corner_header.fsi
include ../fixtures/sku_lines.fsi
set NewInvoiceFlag "Y"
set ItemsEnteredFlag "YES"
start
show Form8
expect text Form8.Text70 "30.50"
click Form8.PrintandProcess
expect messages
end
expect job


                        *****  INVOICE  *****
                                         Powered by Corvex8 Accounting Software
                                                Support: support@example.com


BRIGHT TOOLS INC                                                     DATE: 03-15-2024
12 MILL ROAD                                                   INVOICE # :  1050
SPRINGFIELD IL 62701
555-0100                                                          P.O. # :
================================================================================================
CUSTOMER:                         SHIP TO:                      DELIVERY: UPS
CORNER STORE                      CORNER STORE                  SALESMAN: JD
5 OAK AVE                         5 OAK AVE
                                  DOCK 2
KETTERING                         KETTERING
OH                                OH
45429                             45429
================================================================================================
TERMS: NET 15
================================================================================================

QUANT:   DESCRIPTION:                  PRODUCT:          SKU              SSP:      COST:     EXTENSION:
------   -------------------------     ---------------   ---------------  --------  --------  ----------
2        WIDGET                        W100              SKU-W100         13.49     10.00     20.00
1        GEAR, LARGE                   G200              CS-G200          12.50     4.50      4.50
3        BOLT                          B300              SKU-B300         2.69      2.00      6.00





























================================================================================================
PRODUCT WEIGHT= 5.3    POUNDS
================================================================================================
                                                            RETAIL= 47.55

RECEIVED IN GOOD ORDER BY: ----------------------------X          TOTAL NET DUE: 30.50
end
# The same in the image; the SSPs in the rows of the saved invoice (the
# image, written after it, leaves them 0 in the line slots).
expect file invimgs/1050.inv
 
                        *****  INVOICE  ***** 
 
 
 
BRIGHT TOOLS INC                                         DATE: 03-15-2024
12 MILL ROAD                                       INVOICE # :  1050
SPRINGFIELD IL 62701
555-0100                                              P.O. # : 
==========================================================================================================
CUSTOMER:                         SHIP TO:                      DELIVERY: UPS
CORNER STORE                      CORNER STORE                  SALESMAN: JD
5 OAK AVE                         5 OAK AVE                
                                  DOCK 2                   
KETTERING                         KETTERING                
OH                                OH
45429                             45429     
==========================================================================================================
TERMS: NET 15                   
========================================================================================================== 
QUANT:   DESCRIPTION:                  PRODUCT:          SKU              SSP:      COST:     EXTENSION:
------   -------------------------     ---------------   ---------------  --------  --------  ----------
2        WIDGET                        W100              SKU-W100         13.49     10.00     20.00
1        GEAR, LARGE                   G200              CS-G200          12.50     4.50      4.50
3        BOLT                          B300              SKU-B300         2.69      2.00      6.00
 
 
 
 
 
 
 
 
 
 
 
 
 
 
 
 
 
 
 
 
 
 
 
 
 
                             
==========================================================================================================
 PRODUCT WEIGHT= 5.3   POUNDS
==========================================================================================================
                                                            RETAIL= 47.55
 
RECEIVED IN GOOD ORDER BY: ----------------------X                          TOTAL NET DUE: 30.50
    
end
expect file invoices/1050.inv
CORNER STORE             
5 OAK AVE                
                         

03-15-2024
 1050
JD
UPS
 24 
W100           
WIDGET
W100                          
2     
10.00     
20.00     
 13.49 
               

                              
0     
          
          
 0 
G200           
"GEAR, LARGE"
G200                          
1     
4.50      
4.50      
 12.5 
B300           
BOLT
B300                          
3     
2.00      
6.00      
 2.69 
               

                              
      
          
          
 0 
               

                              
      
          
          
 0 
               

                              
      
          
          
 0 
               

                              
      
          
          
 0 
               

                              
      
          
          
 0 
               

                              
      
          
          
 0 
               

                              
      
          
          
 0 
               

                              
      
          
          
 0 
               

                              
      
          
          
 0 
               

                              
      
          
          
 0 
               

                              
      
          
          
 0 
               

                              
      
          
          
 0 
               

                              
      
          
          
 0 
               

                              
      
          
          
 0 
               

                              
      
          
          
 0 
               

                              
      
          
          
 0 
               

                              
      
          
          
 0 
               

                              
      
          
          
 0 
               

                              
      
          
          
 0 
               

                              
      
          
          
 0 
                         
30.50




30.50

5.3
NET 15                   
end

# DELTA MART: the same exceptions and mark-up, not rounded: 13.50 and
# 2.70, retail 47.60. Copies 2.5 print 2 pages, 3.5 print 4, in one job each.
file inptcust.dat
DELTA MART               
8 PINE ST                
                         
MORAINE                  
D

1
                         
NET 15                   
1
UPS

JD
end
include ../fixtures/sku_lines.fsi
set NewInvoiceFlag "Y"
set ItemsEnteredFlag "YES"
show Form8
key Form8.Text16 Ctrl+End
type Form8.Text16 "\b2.5"
click Form8.PrintandProcess
expect messages
end
expect log
caps on
print *****  INVOICE  ***** (1 page)
print *****  INVOICE  ***** (2 pages)
end
expect file invimgs/1051.inv
 
                        *****  INVOICE  ***** 
 
 
 
BRIGHT TOOLS INC                                         DATE: 03-15-2024
12 MILL ROAD                                       INVOICE # :  1051
SPRINGFIELD IL 62701
555-0100                                              P.O. # : 
==========================================================================================================
CUSTOMER:                         SHIP TO:                      DELIVERY: UPS
DELTA MART                        DELTA MART                    SALESMAN: JD
8 PINE ST                         8 PINE ST                
                                                           
MORAINE                           MORAINE                  
OH                                OH
45439                             45439     
==========================================================================================================
TERMS: NET 15                   
========================================================================================================== 
QUANT:   DESCRIPTION:                  PRODUCT:          SKU              SSP:      COST:     EXTENSION:
------   -------------------------     ---------------   ---------------  --------  --------  ----------
2        WIDGET                        W100              SKU-W100         13.50     10.00     20.00
1        GEAR, LARGE                   G200              CS-G200          12.50     4.50      4.50
3        BOLT                          B300              SKU-B300         2.70      2.00      6.00
 
 
 
 
 
 
 
 
 
 
 
 
 
 
 
 
 
 
 
 
 
 
 
 
 
                             
==========================================================================================================
 PRODUCT WEIGHT= 5.3   POUNDS
==========================================================================================================
                                                            RETAIL= 47.60
 
RECEIVED IN GOOD ORDER BY: ----------------------X                          TOTAL NET DUE: 30.50
    
end
include ../fixtures/corner_header.fsi
include ../fixtures/sku_lines.fsi
set NewInvoiceFlag "Y"
set ItemsEnteredFlag "YES"
show Form8
key Form8.Text16 Ctrl+End
type Form8.Text16 "\b3.5"
click Form8.PrintandProcess
expect log "print *****  INVOICE  ***** (4 pages)"
expect jobs "3"
