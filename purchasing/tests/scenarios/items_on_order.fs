# The search for items on order (F-CE, from the main menu): rows of every
# order line holding the item, searches appended, a miss, the saved order
# named by its number ("0312" is 312.po, 330's missing file passed over),
# the review on the entry screen, Print ( All ) Items, and the receipt of
# an order found here, which shows the search anew without it.
include ../fixtures/cost_exceptions.fsi
start
menu Form1 "&Buy inventory" "Search for open items"
expect formcaption Form49 "A/P Search for items on order"

# 1. br200 (shown BR200): 288, 301 twice, 312.
type Form49.Text1 "br200"
expect text Form49.Text1 "BR200"
key Form49.Text1 Enter
expect list Form49.List1
00288           KESTREL MILLS                               05-30-2025
00301           NORTHWIND PARTS                             06-02-2025
00301           NORTHWIND PARTS                             06-02-2025
00312           NORTHWIND PARTS                             06-12-2025
end
expect focus "Form49.Text1"
expect messages
end
# A second search adds its rows below.
type Form49.Text1 "\b\b\b\b\bgs15\r"
expect count list Form49.List1 "5"
expect tail 1 list Form49.List1 "00301           NORTHWIND PARTS                             06-02-2025"
# A miss: the message, the box and the list emptied; nothing written.
type Form49.Text1 "\b\b\b\bzz9\r"
expect messages
Item On Order Query: No Such Item On Order
end
expect text Form49.Text1 ""
expect count list Form49.List1 "0"

# 2. Row 4 opens 312 on the entry screen; the search stays open behind.
type Form49.Text1 "br200\r"
select Form49.List1 3
expect forms
Form1
Form49
Form10
end
expect text Form10.Text7 "312"
expect text Form10.Text6 "06-12-2025"
# While the order is in hand a click only brings the entry screen forward.
show Form49
select Form49.List1 0
expect forms
Form1
Form49
Form10
end
expect text Form10.Text7 "312"
mousedown Form10.ExitButton
expect forms
Form1
Form49
end
expect count list Form49.List1 "4"

# 3. Print ( All ) Items: every order in list order, 330 left out.
mousedown Form49.cmdPrint
expect job


                       PRINT-OUT OF ITEMS ON ORDER AS OF 06-18-2025

  PO #: 00288      VENDOR: KESTREL MILLS                   PO DATE: 05-30-2025

  ITEM #                DESCRIPTION                        ON ORDER

  4410                  WING NUT                             100
  BR200                 BRASS HINGE                          30
  PL9                   PULLEY                               4
===============================================================================
  PO #: 00301      VENDOR: NORTHWIND PARTS                 PO DATE: 06-02-2025

  ITEM #                DESCRIPTION                        ON ORDER

  BR200                 BRASS HINGE                          10
  GS15                  GASKET SET                           2
  BR200                 BRASS HINGE                          5
===============================================================================
  PO #: 00305      VENDOR: KITE SUPPLY                     PO DATE: 06-10-2025

  ITEM #                DESCRIPTION                        ON ORDER

===============================================================================
  PO #: 00312      VENDOR: NORTHWIND PARTS                 PO DATE: 06-12-2025

  ITEM #                DESCRIPTION                        ON ORDER

  BR200                 BRASS HINGE                          6
===============================================================================
end

# 4. Refresh empties the box and the list; the menus.
click Form49.RefreshRibbon
expect count list Form49.List1 "0"
expect focus "Form49.Text1"
menu Form49 "&Help"
expect tail 1 log "help apsearchonorder-1103.htm in Corvex8Help"
hover Form49.cmdPrint
expect font Form49.cmdPrint "8.25 bold"

# 5. From the search to the receipt: 288 found, reviewed through both
# pages, processed; the search is shown anew, empty, and 288 is gone.
type Form49.Text1 "br200\r"
select Form49.List1 0
expect text Form10.Text7 "288"
mousedown Form10.ReviewItems
click Form24.vaBtn2
click Form27.vaBtn2
click Form24.vaBtn2
type Form10.Text8 "10\r"
key Form10.Text1 Enter
key Form10.Text5 Enter
type Form10.Text4 "K-5521\r"
type Form10.Text16 "07-18-2025"
mousedown Form10.ProcessPO
expect messages
end
expect forms
Form1
Form49
end
expect count list Form49.List1 "0"
expect text Form49.Text1 ""
type Form49.Text1 "br200\r"
expect list Form49.List1
00301           NORTHWIND PARTS                             06-02-2025
00301           NORTHWIND PARTS                             06-02-2025
00312           NORTHWIND PARTS                             06-12-2025
end
