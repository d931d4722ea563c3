# The payment log: listed on the screen and printed with its totals (the
# log the two payments of payments.fs leave), emptied by "Zero
# Transactions" with its lamp lit, then listed and printed empty; a
# missing log lists as an empty one.
include ../fixtures/receivables_folder.fsi
bytes PAYDATA.DAT "HARBOR SUPPLY            \r\n2001\r\n04-20-2026\r\n100\r\n2.5\r\nHARBOR SUPPLY            \r\n1950\r\n04-20-2026\r\n60\r\n0\r\n"
start bare
show Form18
expect formcaption Form18 "A/R Payment Data"
click Form18.cmdScreen
expect list Form18.List1
HARBOR SUPPLY                  02001       04-20-2026      000002.50     000100.00
HARBOR SUPPLY                  01950       04-20-2026      000000.00     000060.00
end
expect text Form18.Text1 "00160.00"
expect text Form18.Text2 "00002.50"
# Listed again: the same rows once, the same totals.
click Form18.cmdScreen
expect list Form18.List1
HARBOR SUPPLY                  02001       04-20-2026      000002.50     000100.00
HARBOR SUPPLY                  01950       04-20-2026      000000.00     000060.00
end
expect text Form18.Text1 "00160.00"
expect text Form18.Text2 "00002.50"

# Printed: the name cut to 23 characters, the title dated in the short form.
click Form18.cmdPrint
expect job


                              A/R Payment Data as of 4/20/2026

Customer Name             Inv. #        Payment Date        Discount Amt.         Payment Amt.

HARBOR SUPPLY             02001          04-20-2026          00002.50              00100.00
HARBOR SUPPLY             01950          04-20-2026          00000.00              00060.00

                                                 Tot. Disc.= 00002.50   Tot. Pay.= 00160.00
end
expect log
print A/R Payment Data as of 4/20/2026 (1 page)
end

# A long name, a six-digit invoice number, a negative payment, amounts
# that are no numbers.
bytes PAYDATA.DAT "TWENTY-FIVE CHARACTERS OK\r\n123456\r\n04-21-2026\r\n-20.5\r\nx\r\n"
click Form18.cmdScreen
expect list Form18.List1
TWENTY-FIVE CHARACTERS OK      12345       04-21-2026      000000.00     -000020.50
end
expect text Form18.Text1 "-00020.50"
click Form18.cmdPrint
expect job


                              A/R Payment Data as of 4/20/2026

Customer Name             Inv. #        Payment Date        Discount Amt.         Payment Amt.

TWENTY-FIVE CHARACTERS    12345          04-21-2026          00000.00              -00020.50

                                                 Tot. Disc.= 00000.00   Tot. Pay.= -00020.50
end
hover Form18.cmdPrint
expect font Form18.cmdPrint "10 bold"
leave Form18.cmdPrint
menu Form18 "&Help"
expect log
print A/R Payment Data as of 4/20/2026 (1 page)
help arpaymentdata-1013.htm in Corvex8Help
end

# Emptied: 0 bytes and the lamp lit; a second press empties it again.
show Form4
expect formcaption Form4 "Delete Daily A/R Payment Data"
expect control Form4.vaBtn2
Lamp vaBtn2 text="" caption="" value=0 visible=1 shown=1 enabled=1 locked=0 font=8.25 marquee=0 tab=0 lamp=0 picture=
end
mousedown Form4.ZeroTrans
expect bytes PAYDATA.DAT ""
expect control Form4.vaBtn2
Lamp vaBtn2 text="" caption="" value=0 visible=1 shown=1 enabled=1 locked=0 font=8.25 marquee=0 tab=0 lamp=1 picture=
end
bytes PAYDATA.DAT "HARBOR SUPPLY            \r\n2001\r\n04-20-2026\r\n100\r\n2.5\r\n"
mousedown Form4.ZeroTrans
expect bytes PAYDATA.DAT ""
expect messages
end
hover Form4.ZeroTrans
expect font Form4.ZeroTrans "12 bold"
leave Form4.ZeroTrans
menu Form4 "&Help"
expect log
help delarpaydata-1040.htm in Corvex8Help
end
click Form4.Command4
expect forms
Form18
end

# The empty log: no rows, totals of 0; the printout has its title, heading
# and a totals line.
click Form18.cmdScreen
expect list Form18.List1
end
expect text Form18.Text1 "00000.00"
expect text Form18.Text2 "00000.00"
click Form18.cmdPrint
expect job


                              A/R Payment Data as of 4/20/2026

Customer Name             Inv. #        Payment Date        Discount Amt.         Payment Amt.


                                                 Tot. Disc.= 00000.00   Tot. Pay.= 00000.00
end

# A missing log is an empty one, without a message; emptying creates it.
remove PAYDATA.DAT
click Form18.cmdScreen
click Form18.cmdPrint
expect messages
end
expect list Form18.List1
end
expect text Form18.Text1 "00000.00"
expect jobs "4"
show Form4
mousedown Form4.ZeroTrans
expect bytes PAYDATA.DAT ""
