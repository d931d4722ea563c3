# Pictures of the ledger screens (the account screen, the chart of
# accounts, the account display, the journals, the register, the profit and
# loss statement, the balance sheet, the manual adjustment and the period
# close) and rendered pages of the printed reports, under the Qt
# front-end (not a scenario: it checks little and writes docs/screens).
# Run from the repository root:
#   QT_QPA_PLATFORM=offscreen <build>/tools/formscript/formscript --qt ledger/tests/screens_ledger.fs
today 12-17-2026
file NewDirs.Dat
N
end
bytes Item.dat "BOLT           BOLTS                           2.50                   4                                                                                                                                                                                             NUT            NUTS                            10                     3                                                                                                                                                                                             "
start
# The seventeen built-in accounts are on file; a few more are added.
show Form78
screenshot Form78 docs/screens/form78-title.png
tab Form78.SSTab1 1
type Form78.Text1 "520\rrent\rx"
click Form78.SaveButton
type Form78.Text1 "102\rpetty cash\ra"
click Form78.SaveButton
type Form78.Text1 "220\rbank loan\rl"
click Form78.SaveButton
type Form78.Text1 "530\rtelephone\rx"
screenshot Form78 docs/screens/form78-add.png
click Form78.SaveButton
expect messages
end
tab Form78.SSTab1 2
type Form78.Text5 "130\r"
screenshot Form78 docs/screens/form78-change.png
close Form78
# The chart: on screen, and printed.
show Form67
click Form67.cmdScreen
screenshot Form67 docs/screens/form67_chart_of_accounts.png
click Form67.cmdPrint
render /tmp/chart_of_accounts_print.pdf docs/screens/chart_of_accounts_print.png
close Form67
# The account display: the stock value of 130 as a debit, then a liability.
show Form65
type Form65.Text1 "130\r"
type Form65.Text1 "\b\b\b213\r"
screenshot Form65 docs/screens/form65_account_display.png
close Form65
# The journals, each filled in before its Save, and the register of what
# they posted, on screen and printed.
show Form70
type Form70.Text1 "12-17-2026\rDECEMBER RENT\r520\r750\r\r101\r\r750"
screenshot Form70 docs/screens/form70_general_journal.png
click Form70.SaveButton
close Form70
show Form64
type Form64.Text1 "12-17-2026\rCASH SALES\r240\r401\r200\r402\r40"
screenshot Form64 docs/screens/form64_cash_receipts.png
click Form64.SaveButton
close Form64
show Form26
type Form26.Text1 "12-17-2026\rTELEPHONE BILL\r60\r530\r60"
screenshot Form26 docs/screens/form26_cash_disbursements.png
click Form26.SaveButton
close Form26
show Form66
click Form66.cmdScreen
screenshot Form66 docs/screens/form66_transaction_register.png
click Form66.cmdPrint
render /tmp/transaction_register_print.pdf docs/screens/transaction_register_print.png
close Form66
# The profit and loss statement and the balance sheet, on screen and
# printed.
show Form68
click Form68.cmdScreen
screenshot Form68 docs/screens/form68_profit_and_loss.png
click Form68.cmdPrint
render /tmp/profit_and_loss_print.pdf docs/screens/profit_and_loss_print.png
close Form68
show Form69
click Form69.cmdScreen
screenshot Form69 docs/screens/form69_balance_sheet.png
click Form69.cmdPrint
render /tmp/balance_sheet_print.pdf docs/screens/balance_sheet_print.png
close Form69
# The manual balance adjustment with an account looked up.
show Form42
type Form42.Text22 "401\r"
screenshot Form42 docs/screens/form42_manual_balance_adjustment.png
close Form42
# The month close, then the year close: both lamps lit.
show Form71
mousedown Form71.MonthlyProc
mousedown Form71.YearlyProc
expect messages
end
screenshot Form71 docs/screens/form71_ledger_processing.png
