# An Add whose write fails half way: the customer's address block, then the
# customer file itself. Each time the files already written are put back,
# the message names the file, the number stays free and the boxes keep what
# was typed, so Save adds the customer once the disk is sound.
include ../fixtures/past_first_run.fsi
today 12-17-2026
start
show Form75
tab Form75.SSTab1 1
type Form75.Text1 "ACME TOOLS"
type Form75.Text14 "a"
type Form75.Text9 "1"
click Form75.SaveButton1
expect text Form75.Text79 "2"

type Form75.Text1 "BAKER BROS"
type Form75.Text14 "b"
type Form75.Text9 "2"
failwrite custtxt/2.txt
click Form75.SaveButton1
expect messages
File Status Query: custtxt/2.txt: cannot be written
end
expect count records Customer.dat "1"
expect exists actsrec/2.mon "no"
expect exists custhist/2.txt "no"
expect exists custwks/2.txt "no"
expect exists custtxt/2.txt "no"
expect exists Corvex8.jnl "no"
expect text Form75.Text1 "BAKER BROS"
expect text Form75.Text79 "2"

# The record is the last write: the four files made before it go again.
failwrite Customer.dat
click Form75.SaveButton1
expect messages
File Status Query: Customer.dat: cannot be written
end
expect count records Customer.dat "1"
expect exists actsrec/2.mon "no"
expect exists custtxt/2.txt "no"
expect text Form75.Text1 "BAKER BROS"

# The disk sound again: added once, as customer 2.
click Form75.SaveButton1
expect messages
end
expect count records Customer.dat "2"
expect text Form75.Text79 "3"
expect text Form75.Text1 ""
expect bytes actsrec/2.mon ""
expect file custtxt/2.txt
Customer
 
BAKER BROS               
                         
                         
                         
  
          
 
 
Ship to
 
                         
                         
                         
                         
  
          
end
