# Vendor cost exceptions (F-CE, from the main menu): the alpha list, the
# rows of a vendor, the save into a file that holds entries and into an
# empty one, the write-back of rows picked and left, a second vendor,
# Enter without a pick, duplicate entries and a failed save.
include ../fixtures/cost_exceptions.fsi
start
menu Form1 "&Buy inventory" "Vendor cost exceptions"
expect formcaption Form17 "Vendor Cost Exceptions"

# 1. "k" lists KESTREL and KITE; a digit lists the last letter again.
type Form17.Text15 "k"
expect list Form17.List1
KESTREL MILLS            
KITE SUPPLY              
end
expect focus "Form17.List1"
type Form17.Text15 "7"
expect count list Form17.List1 "4"
type Form17.Text15 "o"
expect tail 1 list Form17.List1 "OPEN                     "

# 2. KESTREL MILLS: every item, GS15 at its new cost.
select Form17.List1 0
expect text Form17.Text1 "KESTREL MILLS            "
expect text Form17.Text2 "9 RIVER ST               "
expect list Form17.List2
0001  BR200            BRASS HINGE                           00003.20      0000.00
0002  GS15             GASKET SET                            00007.00      0006.40
0003  PL9              PULLEY                                00011.75      0000.00
0004  4410             WING NUT                              00000.35      0000.00
end
expect focus "Form17.List2"

# 3. Enter straight after the listing: a beep, nothing written.
type Form17.Text11 "5\r"
expect log
caps on
beep
end
expect file vendwks/2.txt
 2 
GASKET SET
GS15
7.00
6.4
end

# 4. Row 3, 10.9: the listed entry written back, PL9 after it.
select Form17.List2 2
expect text Form17.Text4 "3"
expect text Form17.Text6 "PL9            "
expect text Form17.Text3 "PULLEY                        "
expect text Form17.Text5 "11.75"
expect text Form17.Text11 ".00"
expect focus "Form17.Text11"
key Form17.Text11 Ctrl+End
type Form17.Text11 "\b\b\b10.9\r"
expect file vendwks/2.txt
 2 
GASKET SET
GS15
7
6.4
 3 
PULLEY                        
PL9            
11.75
10.9
end
expect tail 2 list Form17.List2
0003  PL9              PULLEY                                00011.75      0010.90
0004  4410             WING NUT                              00000.35      0000.00
end
expect text Form17.Text11 ""
expect text Form17.Text4 ""
# No row is picked after the save.
type Form17.Text11 "1\r"
expect log
beep
end

# 5. NORTHWIND PARTS, its file empty: one entry of the boxes.
type Form17.Text15 "n"
select Form17.List1 5
expect text Form17.Text1 "NORTHWIND PARTS          "
expect count grep "0000.00" list Form17.List2 "4"
select Form17.List2 0
key Form17.Text11 Ctrl+End
type Form17.Text11 "\b\b\b2.95\r"
expect bytes vendwks/1.txt "1\r\nBRASS HINGE                   \r\nBR200          \r\n3.20\r\n2.95\r\n"
expect head 1 list Form17.List2 "0001  BR200            BRASS HINGE                           00003.20      0002.95"

# 6. Row 2 picked and left, row 4 saved with 0.3: row 2 is written at .00.
select Form17.List2 1
expect text Form17.Text11 ".00"
select Form17.List2 3
key Form17.Text11 Ctrl+End
type Form17.Text11 "\b\b\b0.3\r"
expect file vendwks/1.txt
 1 
BRASS HINGE
BR200
3.2
2.95
 2 
GASKET SET                    
GS15           
7.00
.00
 4 
WING NUT                      
4410           
.35
0.3
end
expect list Form17.List2
0001  BR200            BRASS HINGE                           00003.20      0002.95
0002  GS15             GASKET SET                            00007.00      0000.00
0003  PL9              PULLEY                                00011.75      0000.00
0004  4410             WING NUT                              00000.35      0000.30
end

# 7. A pick, then Refresh: the boxes and lists empty, Enter beeps.
select Form17.List2 2
click Form17.RefreshRibbon
expect text Form17.Text4 ""
expect count list Form17.List2 "0"
expect focus "Form17.Text15"
type Form17.Text11 "4\r"
expect log
beep
end

# 8. KITE SUPPLY: two entries for GS15, the first listed; a save on row 3
# keeps the first and drops the second. Nothing of NORTHWIND reaches it.
bytes vendwks/4.txt " 2 \r\nGASKET SET\r\nGS15\r\n7\r\n6.75\r\n 2 \r\nGASKET SET\r\nGS15\r\n7\r\n5.5\r\n"
type Form17.Text15 "k"
select Form17.List1 1
expect text Form17.Text1 "KITE SUPPLY              "
expect list Form17.List2
0001  BR200            BRASS HINGE                           00003.20      0000.00
0002  GS15             GASKET SET                            00007.00      0006.75
0003  PL9              PULLEY                                00011.75      0000.00
0004  4410             WING NUT                              00000.35      0000.00
end
select Form17.List2 2
key Form17.Text11 Ctrl+End
type Form17.Text11 "\b\b\b11\r"
expect file vendwks/4.txt
 2 
GASKET SET
GS15
7
6.75
 3 
PULLEY                        
PL9            
11.75
11
end

# 9. A save that cannot be written: named, the file as it was, the boxes
# kept; the same Enter once the disk is mended writes it.
select Form17.List2 3
key Form17.Text11 Ctrl+End
type Form17.Text11 "\b\b\b.3"
failwrite vendwks/4.txt
key Form17.Text11 Enter
expect messages
File Status Query: vendwks/4.txt: cannot be written
end
expect count file vendwks/4.txt "10"
expect text Form17.Text11 ".3"
expect text Form17.Text6 "4410           "
failwrite none
key Form17.Text11 Enter
expect count file vendwks/4.txt "15"
expect tail 1 file vendwks/4.txt ".3"

# 10. The menus and the ribbon's font.
menu Form17 "&Help"
expect log
error vendwks/4.txt: cannot be written
help vendorcostexcept-1082.htm in Corvex8Help
end
hover Form17.RefreshRibbon
expect font Form17.RefreshRibbon "12"
leave Form17.RefreshRibbon
expect font Form17.RefreshRibbon "10"
menu Form17 "&Vendor list"
expect forms
Form1
Form17
Form11
end
