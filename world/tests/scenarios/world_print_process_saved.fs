# A World invoice saved, completed from the saved-invoice screen and
# processed: the number is not consumed again, the saved invoice leaves
# "INVPRINTI01.DAT" (the 1990 entry stays), and the saved row and the
# image keep the product text as loaded (the item number) and the weight
# worked out from its line (one D45 at 1.5).
include ../fixtures/process_folder.fsi
# D45, one at 9 %: 27.25; Save.
click Form8.EnterItems
type Form22.Text20 "d45\r"
type Form22.Text11 "1\r"
select Form22.List1 1
expect text Form22.Text13 "27.25"
focus Form22.Text16
click Form22.vaBtn2
click Form8.SaveInvoice
expect messages
end
expect forms "Form1"
expect file INVSEQENI01.DAT
 2042 
end
expect file INVPRINTI01.DAT
 1990 
10-01-2026
HARBOUR LINE TRADING     
 0 
 12 
 2041
10-14-2026
HARBOUR LINE TRADING     

27.25
end
# Review on the saved-invoice screen opens it in order entry.
show Form53
type Form53.Text2 "2041"
mousedown Form53.ReviewINV
expect messages
end
expect forms
Form1
Form8
end
expect text Form8.Text7 "2041"
expect text Form8.Text70 "27.25"
click Form8.ReviewItems
expect text Form22.Text13
27.25     
end
click Form22.vaBtn2
expect text Form8.Text70 "27.25"
# Its items reviewed, Print / Process.
click Form8.PrintandProcess
expect messages
end
expect forms "Form1"
expect jobs "1"
expect file INVSEQENI01.DAT
 2042 
end
expect file INVPRINTI01.DAT
 1990 
10-01-2026
HARBOUR LINE TRADING     
 0 
 12 
end
expect file invoicesI01/2041.inv
HARBOUR LINE TRADING     
14 QUAY STREET           
UNIT 3                   

10-14-2026
2041
MK
COURIER
 24 
D45            
DRILL BIT SET
D45                           
1     
25.00     
27.25     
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
               

                              
      
          
          
 0 
DOCK 4                   
25.00


2.25

27.25

1.5
NET 30                   
end
expect file invimgsI01/2041.inv
 
                        *****  INVOICE  ***** 
 
 
 
LIFFEY IMPORTS LTD                                       DATE: 10-14-2026
4 DOCK ROAD                                        INVOICE # : 2041
DUBLIN 1
+353 1 555 0100                                       P.O. # : 
==========================================================================================================
CUSTOMER:                         SHIP TO:                      DELIVERY: COURIER
HARBOUR LINE TRADING              HARBOUR LINE TRADING          SALESMAN: MK
14 QUAY STREET                    14 QUAY STREET           
UNIT 3                            UNIT 3                   
CORK                              CORK                     
CO CORK                           CO CORK                  
T12 X8YZ                          T12 X8YZ                 
==========================================================================================================
TERMS: NET 30                   
========================================================================================================== 
QUANT:    DESCRIPTION:                 PRODUCT:               SKU         COST:      EXTENSION:
------    -------------------------    ---------------   ---------------  ------     ----------
1        DRILL BIT SET                 D45                                25.00      27.25
 
 
 
 
 
 
 
 
 
 
 
 
 
 
 
 
 
 
 
 
 
 
 
 
 
 
 
                             
==========================================================================================================
 PRODUCT WEIGHT= 1.5   POUNDS
==========================================================================================================
 
                                                                            SUBTOTAL:      25.00
                                                                            SALES TAX:     2.25
RECEIVED IN GOOD ORDER BY: ----------------------X                          TOTAL NET DUE: 27.25
    
end
expect file actsrecI01/1.mon
10-14-2026
2041
 0 
 0 
 27.25 
 27.25 
          
 0 
                         
end
