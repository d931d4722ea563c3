# Vendor Lists: every vendor in record order and in alpha order, on the
# screen and printed, with an OPEN slot among the records; the Exit hands
# back to the screen that opened the list.
#
# VENDOR.dat, five records:
#   1 ACME SUPPLY    A  its address is cut to 20 in the lists
#   2 BOLT & NUT CO  B
#   3 OPEN slot      O  listed like any other record
#   4 ZETA PARTS     Z
#   5 ALPHA FREIGHT  A
today 12-17-2026
include ../fixtures/past_first_run.fsi
bytes VENDOR.dat "ACME SUPPLY              4400 WEST INDUSTRIAL BLVD                         CHICAGO IL 60601         312-555-0100            1NET 30                                            A\x00\x00\xfbB\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00BOLT & NUT CO            18 RIVER ST                                       PEORIA IL 61602          309-555-0200            1NET 30                                            B\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00OPEN                                                                                                                                                                           O\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00ZETA PARTS               2 DEPOT RD                                        SPRINGFIELD IL 62701     217-555-0300            1NET 30                                            Z\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00ALPHA FREIGHT            900 DOCK WAY                                      ALTON IL 62002           618-555-0400            1NET 30                                            A\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00"
start
print  log
show Form11
expect list Form11.List1
end
# Record order: five blanks before the alpha code (character 93), the number at 100.
click Form11.ScreenNoAlphaSort
expect list Form11.List1
ACME SUPPLY                312-555-0100  4400 WEST INDUSTRIAL CHICAGO IL 60601              A      1                              
BOLT & NUT CO              309-555-0200  18 RIVER ST          PEORIA IL 61602               B      2                              
OPEN                                                                                        O      3                              
ZETA PARTS                 217-555-0300  2 DEPOT RD           SPRINGFIELD IL 62701          Z      4                              
ALPHA FREIGHT              618-555-0400  900 DOCK WAY         ALTON IL 62002                A      5                              
end
# Alpha order empties the list first.
click Form11.ScreenAlphaSort
expect list Form11.List1
ACME SUPPLY                312-555-0100  4400 WEST INDUSTRIAL CHICAGO IL 60601              A      1                              
ALPHA FREIGHT              618-555-0400  900 DOCK WAY         ALTON IL 62002                A      5                              
BOLT & NUT CO              309-555-0200  18 RIVER ST          PEORIA IL 61602               B      2                              
OPEN                                                                                        O      3                              
ZETA PARTS                 217-555-0300  2 DEPOT RD           SPRINGFIELD IL 62701          Z      4                              
end
# A row click changes nothing on the screen (it only makes the data folder current).
select Form11.List1 1
expect list Form11.List1
ACME SUPPLY                312-555-0100  4400 WEST INDUSTRIAL CHICAGO IL 60601              A      1                              
ALPHA FREIGHT              618-555-0400  900 DOCK WAY         ALTON IL 62002                A      5                              
BOLT & NUT CO              309-555-0200  18 RIVER ST          PEORIA IL 61602               B      2                              
OPEN                                                                                        O      3                              
ZETA PARTS                 217-555-0300  2 DEPOT RD           SPRINGFIELD IL 62701          Z      4                              
end
expect folder "."
menu Form11 "&Help"
expect folder "."
# The printed lists: the title in regular weight, the same row columns as
# the customer list; one job each.
click Form11.PrintNoAlphaSort
expect jobs "1"
expect job


                                  PRINT-OUT OF VENDORS AS OF 12-17-2026

VENDOR                     PHONE         ADDRESS               CITY STATE ZIP            ALPHA  VENDOR#
----------------------------------------------------------------------------------------------------------
ACME SUPPLY                312-555-0100  4400 WEST INDUSTRIAL  CHICAGO IL 60601            A      1
----------------------------------------------------------------------------------------------------------
BOLT & NUT CO              309-555-0200  18 RIVER ST           PEORIA IL 61602             B      2
----------------------------------------------------------------------------------------------------------
OPEN                                                                                       O      3
----------------------------------------------------------------------------------------------------------
ZETA PARTS                 217-555-0300  2 DEPOT RD            SPRINGFIELD IL 62701        Z      4
----------------------------------------------------------------------------------------------------------
ALPHA FREIGHT              618-555-0400  900 DOCK WAY          ALTON IL 62002              A      5
----------------------------------------------------------------------------------------------------------
end
click Form11.PrintAlphaSort
expect jobs "2"
expect job


                                  PRINT-OUT OF VENDORS AS OF 12-17-2026

VENDOR                     PHONE         ADDRESS               CITY STATE ZIP            ALPHA  VENDOR#
----------------------------------------------------------------------------------------------------------
ACME SUPPLY                312-555-0100  4400 WEST INDUSTRIAL  CHICAGO IL 60601            A      1
----------------------------------------------------------------------------------------------------------
ALPHA FREIGHT              618-555-0400  900 DOCK WAY          ALTON IL 62002              A      5
----------------------------------------------------------------------------------------------------------
BOLT & NUT CO              309-555-0200  18 RIVER ST           PEORIA IL 61602             B      2
----------------------------------------------------------------------------------------------------------
OPEN                                                                                       O      3
----------------------------------------------------------------------------------------------------------
ZETA PARTS                 217-555-0300  2 DEPOT RD            SPRINGFIELD IL 62701        Z      4
----------------------------------------------------------------------------------------------------------
end
expect log
help vendorlists-1081.htm in Corvex8Help
print PRINT-OUT OF VENDORS AS OF 12-17-2026 (1 page)
print PRINT-OUT OF VENDORS AS OF 12-17-2026 (1 page)
end
expect messages
end
# Opened from a menu, the Exit only closes the list.
menu Form11 "&Vendor data base"
expect forms
Form1
Form11
Form77
end
show Form11
click Form11.ExitButton
expect forms
Form1
Form77
end
# Opened from the vendor screen, the list comes up over it and its Exit
# hands back: the vendor screen is in front again.
show Form77
menu Form77 "&Vendor list"
expect forms
Form1
Form77
Form11
end
click Form11.ScreenNoAlphaSort
click Form11.ExitButton
expect forms
Form1
Form77
end
expect messages
end
