# The item sales ranking: a range of categories ranked by this year's
# money (Price1 times each month's quantity), equal money in collecting
# order (lower category first, then record order); OPEN records, money of
# 0 and other categories left out; a clearing click; blank boxes reading 0;
# a range from above; a range the category counter cannot step through.
include ../fixtures/rankings.fsi
start
menu Form1 "&Reports" "Item sales and info" "Item sales ranking"
expect formcaption Form40 "Item Sales Ranking"
expect value Form40.Check1 "0"
type Form40.Text1 "1\r"
expect focus Form40 "Form40.Text2"
type Form40.Text2 "3"
click Form40.Check1
expect jobs "1"
expect job


  PRINT-OUT OF ITEM SALES DOLLAR RANKING FOR CATS 1 TO 3 AS OF 3/10/2026

      REC #| RANK | DESCRIPTION        ITEM #        | TOTAL
      -----------------------------------------------------------
       2     1      GADGET           G-2             | 50.00
       1     2      WIDGET ROUND     W-1             | 37.50
       3     3      SPROCKET         S-3             | 37.50
       4     4      FLANGE           F-4             | 37.50
       6     5      Open Box Specia  OB-6            | 6.00
       7     6      RETURN CREDIT    R-7             | -10.00
      ===========================================================
end
expect text Form40.Text1 " "
expect text Form40.Text2 " "
expect focus Form40 "Form40.Text1"

# The clearing click prints nothing; the next reads the blank boxes as 0.
click Form40.Check1
expect value Form40.Check1 "0"
expect jobs "1"
click Form40.Check1
expect jobs "2"
expect job


  PRINT-OUT OF ITEM SALES DOLLAR RANKING FOR CATS 0 TO 0 AS OF 3/10/2026

      REC #| RANK | DESCRIPTION        ITEM #        | TOTAL
      -----------------------------------------------------------
      ===========================================================
end

# From above To: the heading and both rules only.
click Form40.Check1
type Form40.Text1 "3"
type Form40.Text2 "1"
click Form40.Check1
expect jobs "3"
expect count grep "PRINT-OUT OF ITEM SALES DOLLAR RANKING FOR CATS 3 TO 1 AS OF 3/10/2026" job "1"
expect count job "7"

# A last category of 32767 is refused before anything prints.
click Form40.Check1
type Form40.Text1 "1"
type Form40.Text2 "32767"
click Form40.Check1
expect messages
Category Range Query: Range Out of Bounds
end
expect jobs "3"
expect text Form40.Text1 " "
expect text Form40.Text2 " "
expect focus Form40 "Form40.Text1"
click Form40.Check1
type Form40.Text1 "-40000"
type Form40.Text2 "1"
click Form40.Check1
expect messages
Category Range Query: Range Out of Bounds
end
expect jobs "3"

menu Form40 "&Help"
expect grep "help" log "help itemsalesrank-1052.htm in Corvex8Help"
menu Form40 "&Item list"
expect forms
Form1
Form40
Form13
end
