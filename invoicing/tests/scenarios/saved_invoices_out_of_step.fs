# "INVPRINT.DAT" out of step (an old entry whose name holds an unquoted
# comma, a lost line) is never rewritten: the saved-invoice list's Delete
# and the completion of a saved invoice are refused, naming the file and
# the entry, and nothing is written or printed. Once the file is mended
# the saved invoice is processed, and its road's flag goes with it: a
# later invoice's Exit does not go back to the saved invoices.
include ../fixtures/process_folder.fsi
include ../fixtures/saved_invoice_1042.fsi
file INVPRINT.DAT
88
02-01-2024
SMITH, JOHN
0
15.00
1042
03-01-2024
ACME SUPPLY
20
34.94
end
start
print log
menu Form1 "&Sell items" "Saved invoices"
# Read out of step, the list ends inside its third entry: named on opening.
expect messages
File Status Query: INVPRINT.DAT: entry 3 ends before its 5 values
end
type Form53.Text2 "1042"
mousedown Form53.DeleteINV
expect messages
File Status Query: INVPRINT.DAT: entry 1, value 4 is not a number
end
expect bytes INVPRINT.DAT "88\r\n02-01-2024\r\nSMITH, JOHN\r\n0\r\n15.00\r\n1042\r\n03-01-2024\r\nACME SUPPLY\r\n20\r\n34.94\r\n"

# A lost line: the last entry ends before its five values.
bytes INVPRINT.DAT "88\r\n02-01-2024\r\n\"SMITH, JOHN\"\r\n0\r\n15.00\r\n1042\r\n03-01-2024\r\nACME SUPPLY\r\n34.94\r\n"
mousedown Form53.DeleteINV
expect messages
File Status Query: INVPRINT.DAT: entry 2 ends before its 5 values
end
expect bytes INVPRINT.DAT "88\r\n02-01-2024\r\n\"SMITH, JOHN\"\r\n0\r\n15.00\r\n1042\r\n03-01-2024\r\nACME SUPPLY\r\n34.94\r\n"

# Completing 1042 while the list is out of step: refused before the copy
# prints, the invoice kept on the screen, not a file written.
mousedown Form53.ReviewINV
expect forms
Form1
Form8
end
click Form8.PrintandProcess
expect messages
File Status Query: INVPRINT.DAT: entry 2 ends before its 5 values
end
expect jobs "0"
expect forms
Form1
Form8
end
expect file INVSEQEN.DAT "1050"
expect exists INVOICE.DAT "no"
expect exists actsrec/1.mon "no"
expect exists invimgs/1042.inv "no"
expect exists GLTRANS.DAT "no"
expect bytes INVPRINT.DAT "88\r\n02-01-2024\r\n\"SMITH, JOHN\"\r\n0\r\n15.00\r\n1042\r\n03-01-2024\r\nACME SUPPLY\r\n34.94\r\n"

# Mended: processed, its entry taken off the list.
bytes INVPRINT.DAT "88\r\n02-01-2024\r\n\"SMITH, JOHN\"\r\n0\r\n15.00\r\n1042\r\n03-01-2024\r\nACME SUPPLY\r\n20\r\n34.94\r\n"
click Form8.PrintandProcess
expect messages
end
expect forms "Form1"
expect jobs "1"
expect file INVPRINT.DAT
 88 
02-01-2024
"SMITH, JOHN              "
 0 
 15 
end
expect exists invimgs/1042.inv "yes"

# A new invoice afterwards: its Exit shows no other screen.
include ../fixtures/acme_header.fsi
set NewInvoiceFlag "Y"
show Form8
click Form8.ExitButton
expect forms "Form1"
