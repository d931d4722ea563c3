# The expense tracker opening: the expense accounts and the whole log.
today 12-17-2026
start
show Form62
expect count list Form62.List1 "@EXPENSE_ACCOUNTS@"
expect head 1 list Form62.List1 "@EXPENSE_ACCOUNT_FIRST@"
expect tail 1 list Form62.List1 "@EXPENSE_ACCOUNT_LAST@"
expect count list Form62.List2 "@EXPENSES@"
expect head 1 list Form62.List2 "@EXPENSE_FIRST@"
expect tail 1 list Form62.List2 "@EXPENSE_LAST@"
