# An itemised cash purchase over both item pages (F-CP): the vendor and
# the header, Itemize, lines looked up at the vendor's cost on page 1 and
# page 2, More, Back and Done, the screen restored with the items total,
# and Add Entry posting the lines to the items, the vendor and the ledger.
include ../fixtures/cash_folder.fsi
start
menu Form1 "&Buy inventory" "Vendor cash purchases"

# 1. LAKESHORE, 250 paid in full.
select Form55.List1 0
type Form55.Text8 "LG-322\r"
type Form55.Text62 "250\r"
type Form55.Text2 "\r"
expect text Form55.Text74 "0"
expect text Form55.Text14 "250"
expect text Form55.Text15 "250"

# 2. Itemize: the header handed over, the screen closed, page 1 empty.
click Form55.ItemizeInventory
expect file InputVend.Dat
LAKESHORE GRAIN          
LG-322
07-08-2025
07-08-2025
250
0
250
end
expect forms
Form1
Form56
end
expect formcaption Form56 "Enter Vendor Cash Purchase Items Page 1"
expect text Form56.Text14 "LAKESHORE GRAIN          "
expect focus "Form56.Text20"

# 3. Page 1: WB25 at its own cost, RF50 at LAKESHORE's exception.
type Form56.Text20 "wb25\r"
expect text Form56.Text20 "WB25"
expect text Form56.Text10 "WHEAT BRAN 25LB               "
expect text Form56.Text12 "9.50"
expect text Form56.Text62 " 40   "
expect focus "Form56.Text11"
type Form56.Text11 "6\r"
expect text Form56.Text13 "57.00"
expect focus "Form56.Text1"
type Form56.Text1 "rf50\r"
expect text Form56.Text3 "17.25"
expect text Form56.Text63 " 12   "
type Form56.Text5 "4\r"
expect text Form56.Text4 "69.00"
# Enter in an empty item box clears its row and leaves no line break.
type Form56.Text6 "\r"
expect text Form56.Text6 ""
expect count lines Form56.Text6 "0"
click Form56.vaBtn1
expect head 6 file importit.dat
YES
 126 
 0 
 24 
 52 
 0 
end
expect forms
Form1
Form56
Form57
end
expect text Form57.Text20 ""

# 4. Page 2: CN10, then Back and Done.
type Form57.Text20 "cn10\r"
expect text Form57.Text12 "4.25"
expect text Form57.Text62 "-3    "
type Form57.Text11 "8\r"
expect text Form57.Text13 "34.00"
click Form57.vaBtn2
expect forms
Form1
Form57
Form56
end
click Form56.vaBtn2
expect count file importit.dat "222"
expect head 33 file importit.dat
YES
 126 
 34 
 24 
 52 
-3 
WB25           
WB25           
6
9.50
57.00
WHEAT BRAN 25LB               
 40 
SKU-WB25       
 40   
RF50           
RF50           
4
17.25
69.00
RYE FLOUR 50LB                
 12 
SKU-RF50       
 12   
               





 0 
               

end
expect tail 9 head 123 file importit.dat
CN10           
CN10           
8
4.25
34.00
CORN MEAL 10LB                
-3 
SKU-CN10       
-3    
end
expect tail 9 file importit.dat
               





 0 
               

end

# 5. Done brings the screen back with the purchase and its items total;
# the pages stay behind it.
expect forms
Form1
Form57
Form56
Form55
end
expect text Form55.Text20 "LAKESHORE GRAIN          "
expect text Form55.Text8 "LG-322"
expect text Form55.Text13 "07-08-2025"
expect text Form55.Text10 "07-08-2025"
expect text Form55.Text62 "250"
expect text Form55.Text74 "0"
expect text Form55.Text2 "250"
expect text Form55.Text9 "160"
expect text Form55.Text15 "90"
expect text Form55.Text14 "250"
expect count grep "marquee=3" control Form55.ribTravelVia5 "1"
expect count grep "marquee=0" control Form55.ribTravelVia1 "1"
expect focus "Form55.AddEntry"

# 6. Add Entry posts the lines and closes the pages.
click Form55.AddEntry
expect messages
end
expect tail 8 file VendorCashPurch.Dat
 3 
 0 
LAKESHORE GRAIN     
LG-322         
07-08-2025
07-08-2025
250
0
end
expect grep "OnHand" record Item.dat 1 "OnHand=[ 46   ]"
expect grep "Receipts" record Item.dat 1 "Receipts=[6]"
expect grep "OnHand" record Item.dat 2 "OnHand=[ 16   ]"
expect grep "Receipts" record Item.dat 2 "Receipts=[4]"
expect grep "OnHand" record Item.dat 3 "OnHand=[ 5    ]"
expect grep "Receipts" record Item.dat 3 "Receipts=[8]"
expect grep "PurchasesThisYear(7)" record VENDOR.dat 1 "PurchasesThisYear(7)=[250]"
expect grep "PurchasesThisYear(7)" record VENDOR.dat 3 "PurchasesThisYear(7)=[0]"
expect bytes GLTRANS.DAT "DISBURS\r\n07-08-2025 \r\nVENDOR CASH PURCHASE     \r\nC\r\n 101 \r\n 250 \r\nD\r\n 410 \r\n 160 \r\nD\r\n 512 \r\n 90 \r\nX\r\n 0 \r\n 0 \r\nX\r\n 0 \r\n 0 \r\nX\r\n 0 \r\n 0 \r\n"
expect records Gl.dat
1: AccountNumber=[101  ] | Description=[CASH IN BANK             ] | AccountType=[A] | MonthBalance=[4750] | YearBalance=[19750] | SpecialFlag=[ ]
2: AccountNumber=[410  ] | Description=[INVENTORY PURCHASES      ] | AccountType=[I] | MonthBalance=[160] | YearBalance=[160] | SpecialFlag=[ ]
3: AccountNumber=[512  ] | Description=[OTHER PURCHASES          ] | AccountType=[X] | MonthBalance=[90] | YearBalance=[90] | SpecialFlag=[ ]
end
expect bytes importit.dat ""
expect bytes InputVend.Dat ""
expect forms
Form1
Form55
end
expect tail 1 list Form55.List2 "00003   LAKESHORE GRAIN           LG-322           07-08-2025 07-08-2025  0250.00    0000.00"
expect text Form55.Text20 ""
expect text Form55.Text9 ""
expect count grep "marquee=3" control Form55.ribTravelVia1 "1"
expect count grep "marquee=0" control Form55.ribTravelVia5 "1"
