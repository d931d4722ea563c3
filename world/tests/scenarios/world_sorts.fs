# The World customer sorts: the three address choices compare the first
# three address lines over 25 characters (exactly, case and leading blanks
# counting), the tax id choice reads the plain tax id, and the printed
# titles say ADDRESS, ADDRESS2 and ADDRESS3; the rest is the USA screen's.
include ../fixtures/wl_folder.fsi
start
show Form15
expect caption Form15.ZipCodeSort "Address"
expect caption Form15.StateCodeSort "Address2"
expect caption Form15.CityCodeSort "Address3"
expect caption Form15.Label6 "No Tax ID Sort"
# Address3 "  CORK": the typed blanks go, the stored CORK matches;
# OPENSHAW TRADING is left out.
click Form15.CityCodeSort
type Form15.Text1 "  CORK"
menu Form15 "&Screen"
expect list Form15.List1
HARBOUR LINE TRADING       0001      2       021-555-0147    021-555-0148                                                         
HOLM & SONS                0004      3       01-555-7788     01-555-7789                                                          
end
# Address2: another letter case matches nothing.
click Form15.RefreshRibbon
click Form15.StateCodeSort
type Form15.Text1 "quay road 9"
menu Form15 "&Screen"
expect list Form15.List1
end
type Form15.Text1 "\b\b\b\b\b\b\b\b\b\b\bQUAY ROAD 9"
menu Form15 "&Screen"
expect list Form15.List1
HOLM & SONS                0004      3       01-555-7788     01-555-7789                                                          
end
# Address on the printer: no blank lines first, the value at 25 in the title.
click Form15.RefreshRibbon
click Form15.ZipCodeSort
type Form15.Text1 "14 QUAY STREET"
menu Form15 "&Printer"
expect job
                    PRINT-OUT OF CUSTOMERS WITH ADDRESS  14 QUAY STREET           AS OF 11-05-20

CUST # |         CUSTOMER                   |LEV.|  PHONE #     |   FAX #
------------------------------------------------------------------------------------------------
 1     |HARBOUR LINE TRADING                |2   |021-555-0147  |021-555-0148
------------------------------------------------------------------------------------------------
end
# No tax id: five blanks and digits is none, four blanks and more is one.
click Form15.RefreshRibbon
click Form15.StateTaxIDSort
menu Form15 "&Printer"
expect job


         PRINT-OUT OF CUSTOMERS WITHOUT TAX ID'S AS OF 11-05-2026

CUST # |         CUSTOMER                   |LEV.|  PHONE #     |   FAX #
------------------------------------------------------------------------------------------------
 1     |HARBOUR LINE TRADING                |2   |021-555-0147  |021-555-0148
------------------------------------------------------------------------------------------------
 2     |NORDKAP FISK AS                     |1   |55-512-300    |
------------------------------------------------------------------------------------------------
end
# All nine ticked: the screen lists every record in order, OPEN slots too.
click Form15.RefreshRibbon
menu Form15 "&Screen"
expect list Form15.List1
HARBOUR LINE TRADING       0001      2       021-555-0147    021-555-0148                                                         
NORDKAP FISK AS            0002      1       55-512-300                                                                           
OPEN                       0003                                                                                                   
HOLM & SONS                0004      3       01-555-7788     01-555-7789                                                          
OPENSHAW TRADING           0005      1                                                                                            
end
# Buy code block 1 "4": the heading line, a rule after each row, one beep.
click Form15.RefreshRibbon
expect log
caps on
print PRINT-OUT OF CUSTOMERS WITH ADDRESS  14 QUAY STREET           AS OF 11-05-2026 (1 page)
print PRINT-OUT OF CUSTOMERS WITHOUT TAX ID'S AS OF 11-05-2026 (1 page)
end
click Form15.BuyCodeSort1
type Form15.Text61 "4"
menu Form15 "&Screen"
expect list Form15.List1
                     Buy Code Sort for Block 1 =4                                                                                 
HARBOUR LINE TRADING       0001      2       021-555-0147    021-555-0148                                                         
----------------------------------------------------------------------------                                                      
NORDKAP FISK AS            0002      1       55-512-300                                                                           
----------------------------------------------------------------------------                                                      
end
expect log
beep
end
# Address2 with nothing typed: refused, nothing listed or printed.
click Form15.RefreshRibbon
click Form15.StateCodeSort
menu Form15 "&Screen"
expect messages
Input Field Query: No Entry in Input Field
end
expect list Form15.List1
end
menu Form15 "&Printer"
expect messages
Input Field Query: No Entry in Input Field
end
expect jobs "2"
