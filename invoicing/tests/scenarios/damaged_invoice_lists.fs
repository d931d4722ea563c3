# A damaged invoice transaction list (its last entry, invoice 1049, cut
# after the customer's name) and a damaged saved-invoice list (its last
# entry cut inside its date) are named with the entry and never joined:
# the lists show the entries before the damage and name the file, their
# printouts print nothing, Print / Process and Save Only are refused with
# every file left as it is and the invoice kept on the screen. Mended, the
# invoice is processed; the zeroing empties a damaged list all the same.
include ../fixtures/process_folder.fsi
include ../fixtures/acme_header.fsi
include ../fixtures/four_widgets_lines.fsi
bytes INVOICE.DAT " 1048\r\n03-14-2024\r\nBAKER BROS\r\n12.00\r\nKL\r\n 1049\r\n03-14-2024\r\nDELTA MART\r\n"
bytes INVPRINT.DAT " 1040 \r\n03-01-2024\r\nCORNER STORE             \r\n 0 \r\n 9 \r\n 1041 \r\n03-0"
set NewInvoiceFlag "Y"
set ItemsEnteredFlag "YES"
start
print log

menu Form1 "&Reports" "Invoice transactions"
expect messages
File Status Query: INVOICE.DAT: entry 2 ends before its 5 values
end
expect list Form30.List1
01048      03-14-2024           BAKER BROS                         000012.00                                                                                    
end
mousedown Form30.cmdPrint
expect messages
File Status Query: INVOICE.DAT: entry 2 ends before its 5 values
end
expect jobs "0"
click Form30.ExitButton

menu Form1 "&Sell items" "Saved invoices"
expect messages
File Status Query: INVPRINT.DAT: entry 2 ends before its 5 values
end
expect list Form53.List1
01040      03-01-2024           CORNER STORE                       000009.00                                                                                    
end
click Form53.ExitButton

# Print / Process would put invoice 1050 after the cut entry: refused
# before the copy prints, nothing written.
show Form8
click Form8.PrintandProcess
expect messages
File Status Query: INVOICE.DAT: entry 2 ends before its 5 values
end
expect jobs "0"
expect file INVSEQEN.DAT "1050"
expect bytes INVOICE.DAT " 1048\r\n03-14-2024\r\nBAKER BROS\r\n12.00\r\nKL\r\n 1049\r\n03-14-2024\r\nDELTA MART\r\n"
expect exists actsrec/1.mon "no"
expect exists invimgs/1050.inv "no"
expect exists GLTRANS.DAT "no"
expect text Form8.Text7 " 1050"

# Save Only looks for the number in the transaction list first: refused
# the same way.
click Form8.SaveInvoice
expect messages
File Status Query: INVOICE.DAT: entry 2 ends before its 5 values
end

# The transaction list mended (its last two values written back). Save
# Only would put the invoice after the saved-invoice list's cut entry:
# refused, the list left as it is, no saved file.
bytes INVOICE.DAT " 1048\r\n03-14-2024\r\nBAKER BROS\r\n12.00\r\nKL\r\n 1049\r\n03-14-2024\r\nDELTA MART\r\n7.00\r\nJD\r\n"
click Form8.SaveInvoice
expect messages
File Status Query: INVPRINT.DAT: entry 2 ends before its 5 values
end
expect exists invoices/1050.inv "no"
expect file INVSEQEN.DAT "1050"
expect bytes INVPRINT.DAT " 1040 \r\n03-01-2024\r\nCORNER STORE             \r\n 0 \r\n 9 \r\n 1041 \r\n03-0"
expect forms
Form1
Form8
end

# Print / Process, which leaves the saved-invoice list alone: processed
# once, its entry after 1049.
click Form8.PrintandProcess
expect messages
end
expect jobs "1"
expect forms "Form1"
expect bytes INVOICE.DAT " 1048\r\n03-14-2024\r\nBAKER BROS\r\n12.00\r\nKL\r\n 1049\r\n03-14-2024\r\nDELTA MART\r\n7.00\r\nJD\r\n 1050\r\n03-15-2024\r\nACME SUPPLY              \r\n50.00\r\nJD\r\n"

# The zeroing empties a damaged list.
bytes INVOICE.DAT " 1051\r\n03-15"
show Form37
mousedown Form37.ZeroTrans
expect bytes INVOICE.DAT ""
