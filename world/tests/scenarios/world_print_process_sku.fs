# Print / Process for a World customer who uses SSPs (ALPEN SKI AG, company
# 3, 40 %, no rounding, an exception for C310 with its own SKU and no SSP):
# the headings of "HEAD3.DAT", the SKU columns with the exception's SKU and
# the plain SSP of the level-1 price (13.50 + 40 % = 18.90), the retail line;
# the saved row keeps the SSP, the image the seven-column row.
include ../fixtures/process_folder.fsi
# Order entry opened again on a new invoice for customer 2.
unload Form8
file inptcust.dat
ALPEN SKI AG             
DORFSTRASSE 1            
7270 DAVOS               
GRAUBUENDEN              
A

1
                         
30 TAGE                  
3
ROAD HAULAGE        

KB
end
set NewInvoiceFlag "Y"
set CustomerKey "ALPEN SKI AG"
show Form8
expect text Form8.Text14
ALPEN SKI AG             
end
click Form8.EnterItems
type Form22.Text20 "c310\r"
expect text Form22.Text12 "13.50"
type Form22.Text11 "2\r"
select Form22.List1 1
expect text Form22.Text13 "29.43"
focus Form22.Text16
click Form22.vaBtn2
expect text Form8.Text68 "27.00"
expect text Form8.Text5 "2.43"
expect text Form8.Text70 "29.43"
click Form8.PrintandProcess
expect messages
end
expect job


                        *****  INVOICE  *****
                                         Powered by Corvex8 Accounting Software
                                                email: support@example.com


ALPINE DIVISION                                                      DATE: 10-14-2026
BAHNHOFSTRASSE 2                                               INVOICE # :  2041
CHUR
+41 81 555 0200                                                   P.O. # :
================================================================================================
CUSTOMER:                         SHIP TO:                      DELIVERY: ROAD HAULAGE
ALPEN SKI AG                      ALPEN SKI AG                  SALESMAN: KB
DORFSTRASSE 1
7270 DAVOS
GRAUBUENDEN


================================================================================================
TERMS: 30 TAGE
================================================================================================

QUANT:   DESCRIPTION:                  PRODUCT:          SKU              SSP:      COST:     EXTENSION:
------   -------------------------     ---------------   ---------------  --------  --------  ----------
2        COPPER PIPE 1M                C310              AS-77            18.90     13.50     29.43































================================================================================================
PRODUCT WEIGHT= 6.     POUNDS
================================================================================================
                                                            RETAIL= 37.80

                                                                  SUBTOTAL:      27.00
                                                                  SALES TAX:     2.43
                                                                                 =========
RECEIVED IN GOOD ORDER BY: ----------------------------X          TOTAL NET DUE: 29.43
end
expect file invoicesI01/2041.inv
ALPEN SKI AG             
DORFSTRASSE 1            
7270 DAVOS               

10-14-2026
 2041
KB
ROAD HAULAGE
 24 
C310           
COPPER PIPE 1M
C310                          
2     
13.50     
29.43     
 18.9 
               

                              
      
          
          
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
               

                              
      
          
          
 0 
               

                              
      
          
          
 0 
               

                              
      
          
          
 0 
                         
27.00


2.43

29.43

6.
30 TAGE                  
end
expect file invimgsI01/2041.inv
 
                        *****  INVOICE  ***** 
 
 
 
ALPINE DIVISION                                          DATE: 10-14-2026
BAHNHOFSTRASSE 2                                   INVOICE # :  2041
CHUR
+41 81 555 0200                                       P.O. # : 
==========================================================================================================
CUSTOMER:                         SHIP TO:                      DELIVERY: ROAD HAULAGE
ALPEN SKI AG                      ALPEN SKI AG                  SALESMAN: KB
DORFSTRASSE 1                                              
7270 DAVOS                                                 
GRAUBUENDEN                                                
                                                           
                                                           
==========================================================================================================
TERMS: 30 TAGE                  
========================================================================================================== 
QUANT:   DESCRIPTION:                  PRODUCT:          SKU              SSP:      COST:     EXTENSION:
------   -------------------------     ---------------   ---------------  --------  --------  ----------
2        COPPER PIPE 1M                C310              AS-77            18.90     13.50     29.43
 
 
 
 
 
 
 
 
 
 
 
 
 
 
 
 
 
 
 
 
 
 
 
 
 
 
 
                             
==========================================================================================================
 PRODUCT WEIGHT= 6.    POUNDS
==========================================================================================================
                                                            RETAIL= 37.80
 
                                                                            SUBTOTAL:      27.00
                                                                            SALES TAX:     2.43
RECEIVED IN GOOD ORDER BY: ----------------------X                          TOTAL NET DUE: 29.43
    
end
