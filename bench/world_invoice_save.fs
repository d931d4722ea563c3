# A World invoice of 24 lines saved: its file in "invoicesI01", its entry
# in "INVPRINTI01.DAT" and the next number in "INVSEQENI01.DAT".
program world
include world_entry_header.fsi
start
show Form8
include world_invoice_lines.fsi
expect text Form8.Text7 "@WORLD_INVOICE_NUMBER@"
mousedown Form8.SaveInvoice
expect messages
end
expect forms "Form1"
expect exists invoicesI01/@WORLD_INVOICE_FILE@ "yes"
expect bytes INVSEQENI01.DAT "@WORLD_INVOICE_NEXT@\r\n"
