# Print and save of a new order (F-RC): the order printed, its next number,
# saved order, open item, pending entry and deposit posting, the work files
# emptied and the screens closed. Then a saved order shown for review only
# prints; and from the Main Gate with no vendor picked it is refused.
include ../fixtures/po_receiving.fsi
start
menu Form1 "&Buy inventory" "Purchase orders"
type Form10.Text14 "K"
select Form10.List3 0
select Form10.List2 3
mousedown Form10.EnterItems2
type Form24.Text20 "gs15\r12\r"
type Form24.Text1 "br200\r20\r"
type Form24.Text6 "pl9\r2\r"
click Form24.vaBtn1
type Form27.Text20 "gs15\r3\r"
click Form27.vaBtn2
click Form24.vaBtn2
type Form10.Text8 "15\r"
type Form10.Text1 "4.5\r"
type Form10.Text5 "10\r"
key Form10.Text69 Ctrl+End
type Form10.Text69 "\b50\r"
expect text Form10.Text70 "125.65"

# 1. The order printed: the title block, the company and the order, the
# vendor, the four lines and 29 blank ones, the totals and the balance.
mousedown Form10.PrintandSave
expect messages
end
expect jobs "1"
expect job


                     *****  Purchase Order  *****
                                         Powered by Corvex8 Accounting Software
                                                Support: support@example.com




HALVERSON SUPPLY CO                                           DATE: 06-18-2025
220 MARKET ST
EUGENE OR 97401
541-555-0100                                                  P.O. # : 310
================================================================================================
VENDOR:                                          DELIVERY: Fed Ex
KESTREL MILLS                                    PHONE #: 302-555-0190
9 RIVER ST                                       FAX #: 302-555-0191
DOVER DE 19901
================================================================================================
TERMS: 2% 10 NET 30
================================================================================================

QUANT:    PRODUCT:           DESCRIPTION:             SKU:                 COST:      EXTENSION:
------    ----------------   --------------------     ---------------      --------   ----------
12        GS15               GASKET SET               SKU-GS15             6.40       76.80
20        BR200              BRASS HINGE              SKU-BR200            3.20       64.00
2         PL9                PULLEY                   SKU-PL9              11.75      23.50
3         GS15               GASKET SET               SKU-GS15             6.40       19.20





























================================================================================================

                                                        SUBTOTAL:                183.50
                                                        SHIPPING:                15.00
                                                        DISCOUNT $:              4.50
                                                        DISCOUNT %:              10
                                                        DEPOSIT:                 50.00
                                                                                 =========
ORDER PLACED BY: ____________________________X          TOTAL NET DUE:           125.65
================================================================================================
end

# 2. The next number, the saved order (24 rows: row 1, row 13, the
# others empty), its trailer as the boxes hold it.
expect file POSEQ.DAT " 311 "
expect count file porders/310.po "160"
expect head 20 file porders/310.po
KESTREL MILLS            
9 RIVER ST               
DOVER DE 19901           

Fed Ex
06-18-2025
 310 
 24 
GS15           
GASKET SET
GS15                                          
12    
6.40      
76.80     
BR200          
BRASS HINGE
BR200                                         
20    
3.20      
64.00     
end
expect head 6 tail 80 file porders/310.po
GS15           
GASKET SET
GS15                                          
3     
6.40      
19.20     
end
expect head 6 tail 74 file porders/310.po
               

                                              
      
          
          
end
expect tail 8 file porders/310.po
RUSH ORDERS OK           

183.50
15
4.5
10
50
125.65
end

# 3. The pending entry and the vendor's open item: minus the deposit owed,
# subtotal + shipping - discount - (subtotal + shipping) x 10 % as its
# amount, the deposit paid, "DEPOSIT".
expect tail 5 file POPRINT.DAT
310
06-18-2025
KESTREL MILLS            
 50 
 125.65 
end
expect tail 16 file vendors/2.ven
06-18-2025
 310 
 0 
 0 
-50 
 174.15 
          
 50 

DEPOSIT






end

# 4. The deposit posted: debit 109, credit 101, the other slots blank.
expect tail 21 file GLTRANS.DAT
GENJOUR
06-18-2025 
VENDOR DEPOSIT           
D
 109 
 50 
 
 0 
 0 
C
 101 
 50 
 
 0 
 0 
 
 0 
 0 
 
 0 
 0 
end
expect records Gl.dat
1: AccountNumber=[101  ] | Description=[CASH IN BANK             ] | AccountType=[A] | MonthBalance=[850] | YearBalance=[3950] | SpecialFlag=[C]
2: AccountNumber=[109  ] | Description=[VENDOR DEPOSITS          ] | AccountType=[A] | MonthBalance=[75] | YearBalance=[75] | SpecialFlag=[ ]
3: AccountNumber=[210  ] | Description=[ACCOUNTS PAYABLE         ] | AccountType=[L] | MonthBalance=[0] | YearBalance=[1200] | SpecialFlag=[ ]
4: AccountNumber=[409  ] | Description=[PURCHASE DISCOUNTS       ] | AccountType=[I] | MonthBalance=[0] | YearBalance=[0] | SpecialFlag=[ ]
5: AccountNumber=[410  ] | Description=[INVENTORY PURCHASES      ] | AccountType=[I] | MonthBalance=[0] | YearBalance=[0] | SpecialFlag=[ ]
6: AccountNumber=[420  ] | Description=[FREIGHT IN               ] | AccountType=[I] | MonthBalance=[0] | YearBalance=[0] | SpecialFlag=[ ]
end

# 5. The work files emptied, the screens closed.
expect bytes importit.dat ""
expect bytes inptvend.dat ""
expect forms
Form1
end

# A saved order shown for review only prints: its totals as the boxes
# give them; nothing but the two work files changes, whatever the
# numbering.
menu Form1 "&Buy inventory" "Recall, process, unprocessed PO's"
type Form25.Text2 "288"
mousedown Form25.ReviewPO
expect text Form10.Text7 "288"
mousedown Form10.PrintandSave
expect messages
end
expect jobs "2"
expect tail 12 job




================================================================================================

                                                        SUBTOTAL:                178.00
                                                        SHIPPING:                10.00
                                                        DEPOSIT:                 25.00
                                                                                 =========
ORDER PLACED BY: ____________________________X          TOTAL NET DUE:           163.00
================================================================================================
end
expect grep "WING NUT" job "100       4410               WING NUT                 SKU-4410             .35        35.00"
expect bytes importit.dat ""
expect file POSEQ.DAT " 311 "
expect count file POPRINT.DAT "20"
expect count file vendors/2.ven "32"
expect count file GLTRANS.DAT "42"
expect forms
Form1
end

# From the Main Gate no vendor is picked: refused, nothing printed.
show Form10
expect text Form10.Text7 " 311"
mousedown Form10.PrintandSave
expect messages
Vendor Choise Query: No Vendor Chosen
end
expect jobs "2"
expect file POSEQ.DAT " 311 "
