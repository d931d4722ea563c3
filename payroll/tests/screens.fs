# Pictures of the payroll program's screens for review, under the Qt
# front-end (not a scenario: it checks little and writes docs/screens). Run
# from the repository root with a Qt build:
#   QT_QPA_PLATFORM=offscreen <build>/tools/formscript/formscript --qt payroll/tests/screens.fs
include fixtures/payroll_folder.fsi
file STATEGRADPAYTAX.DAT
 .9 
 38.46 
 0             0             .02 
 6000          120           .03 
 12000         300           .04 
 24000         780           .05 
 36000         1380          .055 
 50000         2150          .06 
 75000         3650          .065 
 100000        5275          .07 
 150000        8775          .075 
 0             0             .02 
 12000         240           .03 
 24000         600           .04 
 48000         1560          .05 
 72000         2760          .055 
 100000        4300          .06 
 150000        7300          .065 
 200000        10550         .07 
 300000        17550         .075 
end
file PAYCHECKSEQ.DAT
 2500 
end
file PAYCHECKHEADINGS.DAT
"BRIGHT PAY, INC."
40 RIVER RD
AUSTIN TX 78701
512-555-0147
end
file PAYROLLSYSRUN.DAT
y
Y
N
N
end
start
screenshot Form1 docs/screens/payroll_form1_menu.png

# The employees: a few added, then each page.
menu Form1 "&Employee Database"
screenshot Form79 docs/screens/payroll_form79_title.png
tab Form79.SSTab1 1
type Form79.Text1 "MARCO DIAZ\r12 ELM CT\rAUSTIN TX 78704\r412-55-0871\rm\ry\r3\r2\r20\r30\r22.40\r33.60\r10\r2.5"
click Form79.Option2
click Form79.SaveButton
type Form79.Text1 "HANNA VOGEL\r7 BIRCH LANE\rAUSTIN TX 78702\r412-55-0193\rs\ry\r1\r1\r3\r12.50\r18\r27\r0\r0"
click Form79.Option1
screenshot Form79 docs/screens/payroll_form79_add.png
click Form79.SaveButton
type Form79.Text1 "OLGA PETROVA\r3 LAKE DR\rWACO TX 76701\r412-55-0311\re\ry\r0\r0\r\r0\r15\r22.5\r7\r1.75"
click Form79.SaveButton
tab Form79.SSTab1 2
select Form79.List1 1
screenshot Form79 docs/screens/payroll_form79_change.png
tab Form79.SSTab1 3
select Form79.List2 2
screenshot Form79 docs/screens/payroll_form79_delete.png
close Form79

menu Form1 "&System options"
screenshot Form34 docs/screens/payroll_form34_run_options.png
close Form34
menu Form1 "&Tax Tables" "Change federal tables"
screenshot Form60 docs/screens/payroll_form60_federal_tables.png
close Form60
menu Form1 "&Tax Tables" "Change state tables (flat percent)"
screenshot Form58 docs/screens/payroll_form58_flat_state_table.png
close Form58
menu Form1 "&Tax Tables" "Change state tables (graduated charts)"
screenshot Form61 docs/screens/payroll_form61_graduated_state_tables.png
close Form61

# The gate after its opening, with the tax-table entries listed.
mousedown Form1.SSRibbon9
advance 12000
mousedown Form99.SSRibbon3
screenshot Form99 docs/screens/payroll_form99_gate.png
