# A rate of "STATETAX2I01.DAT" that is not a number is named, never listed
# or taxed as 0 %: the line is recorded, the list stays empty and the focus
# in the quantity box; once the file is mended the next Enter lists it.
include ../fixtures/invoice_folder.fsi
file STATETAX2I01.DAT
 0 
abc
 13.5 
 23 
 4.75 
end
click Form8.EnterItems
type Form22.Text20 "b200\r"
type Form22.Text11 "2\r"
expect text Form22.Text13 "8.40"
expect messages
Number Query: STATETAX2I01.DAT: rate 2 is not a number: abc
end
expect count list Form22.List1 "0"
expect focus Form22 "Form22.Text11"
# A blank rate reads as 0, as it always has.
file STATETAX2I01.DAT
 0 

 13.5 
 23 
 4.75 
end
type Form22.Text11 "\r"
expect list Form22.List1
0         
0         
13.5      
23        
4.75      
end
