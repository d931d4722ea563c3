# Pictures of the launcher's screens for review, under the Qt front-end.
# Run from the repository root with a Qt build:
#   QT_QPA_PLATFORM=offscreen <build>/tools/formscript/formscript --qt launcher/tests/screens.fs
file HEADINGS.DAT
ACME SUPPLY CO
1200 HARBOR BLVD
SPRINGFIELD IL 62701
217-555-0100
end
start
screenshot Form1 docs/screens/form1_main_menu.png
menu Form1 "&System options" "System run options"
screenshot Form34 docs/screens/form34_run_options.png
close Form34
menu Form1 "&System options" "General ledger integration"
screenshot Form7 docs/screens/form7_ledger_integration.png
close Form7
# The Main Gate after its opening, with the Reports group shown.
mousedown Form1.SSRibbon9
advance 12000
click Form99.SSRibbon2
screenshot Form99 docs/screens/form99_main_gate.png
