# The World customer and vendor lists: the customer's second address line
# in the city's column on the screen and the printer ("ADDRESS2"), the
# vendor's city-state-zip line under "CITY"; the USA files never show.
include ../fixtures/wl_folder.fsi
start
show Form85
expect caption Form85.Label8 "Address2"
click Form85.ScreenNoAlphaSort
expect list Form85.List1
HARBOUR LINE TRADING       021-555-0147  14 QUAY STREET       UNIT 3                       H      1                               
NORDKAP FISK AS            55-512-300    BRYGGEN 7                                         N      2                               
OPEN                                                                                       O      3                               
HOLM & SONS                01-555-7788   22 HIGH STREET NORTH QUAY ROAD 9                  H      4                               
OPENSHAW TRADING                         5 MILL LANE          QUAY ROAD 9                  O      5                               
end
# The alpha order: H, N, O by the letter file; the list is emptied first.
click Form85.ScreenAlphaSort
expect list Form85.List1
HARBOUR LINE TRADING       021-555-0147  14 QUAY STREET       UNIT 3                       H      1                               
HOLM & SONS                01-555-7788   22 HIGH STREET NORTH QUAY ROAD 9                  H      4                               
NORDKAP FISK AS            55-512-300    BRYGGEN 7                                         N      2                               
OPEN                                                                                       O      3                               
OPENSHAW TRADING                         5 MILL LANE          QUAY ROAD 9                  O      5                               
end
click Form85.PrintNoAlphaSort
expect job


                                  PRINT-OUT OF CUSTOMERS AS OF 11-05-2026

CUSTOMER                   PHONE         ADDRESS               ADDRESS2                  ALPHA  CUSTOMER#
----------------------------------------------------------------------------------------------------------
HARBOUR LINE TRADING       021-555-0147  14 QUAY STREET        UNIT 3                      H      1
----------------------------------------------------------------------------------------------------------
NORDKAP FISK AS            55-512-300    BRYGGEN 7                                         N      2
----------------------------------------------------------------------------------------------------------
OPEN                                                                                       O      3
----------------------------------------------------------------------------------------------------------
HOLM & SONS                01-555-7788   22 HIGH STREET NORTH  QUAY ROAD 9                 H      4
----------------------------------------------------------------------------------------------------------
OPENSHAW TRADING                         5 MILL LANE           QUAY ROAD 9                 O      5
----------------------------------------------------------------------------------------------------------
end
unload Form85
show Form11
expect caption Form11.Label8 "City"
click Form11.PrintNoAlphaSort
expect job


                                  PRINT-OUT OF VENDORS AS OF 11-05-2026

VENDOR                     PHONE         ADDRESS               CITY                      ALPHA  VENDOR#
----------------------------------------------------------------------------------------------------------
BALTIC TIMBER OY           02-555-6100   SATAMAKATU 9          TURKU 20100 FI              B      1
----------------------------------------------------------------------------------------------------------
end
expect count grep "GRAIN" job "0"
