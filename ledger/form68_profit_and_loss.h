#pragma once
// The profit and loss statement "G/L Profit and Loss Statement": the income
// and expense accounts with their month and year balances, the revenue and
// expense totals and the net income, printed or appended to the screen's
// list. It changes no file.
#include <string>
#include <vector>

#include "core/records.h"
#include "ledger/ledger_statements.h"
#include "platform/form.h"

namespace plat { class Printer; }
namespace core { class Session; }

namespace ledger {

// The paper and the screen differ only in the blanks between the month and
// the year amount.
enum class StatementCopy { Printed, Screen };

// An account's line: 38 characters, then the month balance, a gap of 15
// blanks (16 on screen) and the year balance, each through "000000.00".
// The 38 characters are 5 blanks, the description and 8 blanks; for
// inventory purchases "    (", the first 19 characters of the description,
// ")" and 13 blanks; for freight in "    (", the first 10, ")" and 22 blanks.
std::string profitAndLossLine(const core::GlAccountRecord& r, StatementCopy copy);

// The statement of the records given: a line for each income account, then
// for each expense account, with a month or a year balance other than 0, in
// file order; and the totals of the income rule.
struct ProfitAndLoss {
    std::vector<std::string> incomeLines;
    std::vector<std::string> expenseLines;
    IncomeTotals totals;
};
ProfitAndLoss profitAndLoss(const std::vector<core::GlAccountRecord>& records, StatementCopy copy);

// Reads the account file and prints the statement under a title dated today.
void printProfitAndLoss(core::Session& s, plat::Printer& pr);
// Reads the account file and returns the statement's screen rows, each 160
// characters wide.
std::vector<std::string> profitAndLossScreenRows(core::Session& s);

class Form68ProfitAndLoss : public plat::Form {
public:
    explicit Form68ProfitAndLoss(plat::Program& p) : Form(p, "Form68") {}
    void build() override;
};

} // namespace ledger
