# Pictures of the World program's own screens for review, under the Qt
# front-end (not a scenario: it checks little and writes docs/screens). Run
# from the repository root:
#   QT_QPA_PLATFORM=offscreen <build>/tools/formscript/formscript --qt world/tests/screens_world.fs
include fixtures/world_folder.fsi
file HEADINGSI01.dat
LIFFEY IMPORTS LTD
4 DOCK ROAD
DUBLIN 1
+353 1 555 0100
end
file STATETAX2I01.DAT
 0 
 9 
 13.5 
 23 
 4.75 
end
start
screenshot Form1 docs/screens/world-form1_main_menu.png

# Customers: the Add page holding a customer, then two saved.
show Form75
tab Form75.SSTab1 1
type Form75.Text1 "HARBOUR LINE TRADING\rh\r14 QUAY STREET\r\rCORK\rco cork\rT12 X8YZ\rMAEVE DOYLE\rmaeve@harbour.example\r021-555-0147\r021-555-0148\r2\r\rNET 30\rDOCK 4\rie4412907k\rn\ry\r25\rCOURIER\r5\rmk\r4\r\r\r\r\r\r\r\r\r"
screenshot Form75 docs/screens/world-form75-add.png
click Form75.SaveButton1
type Form75.Text1 "NORDKAP FISK AS\rn\rBRYGGEN 7\rPOSTBOKS 12\r5003 BERGEN\rvestland\rNORWAY\r"
type Form75.Text9 "1\r2\r"
click Form75.SaveButton1
file actsrecI01/1.mon
04-02-2026
3001
 0 
 0 
 80 
 80 
          
 0 
                         
end
tab Form75.SSTab1 2
type Form75.Text46 "2\r"
screenshot Form75 docs/screens/world-form75-change.png
tab Form75.SSTab1 3
type Form75.Text30 "h"
select Form75.List2 0
screenshot Form75 docs/screens/world-form75-delete.png
close Form75
expect messages
end

# The run options with the five item tax rates.
show Form34
screenshot Form34 docs/screens/world-form34_run_options.png
close Form34

# Vendors: the third address line's label is "City:".
show Form77
tab Form77.SSTab1 1
type Form77.Text1 "HANSA LOGISTICS GMBH"
type Form77.Text2 "HAFENSTRASSE 9"
type Form77.Text3 "HAMBURG"
screenshot Form77 docs/screens/world-form77-add.png
