#pragma once
// The balance sheet "G/L Balance Sheet": the year balances of the asset
// accounts, and of the liability and capital accounts, each side with its
// total, printed or appended to the screen's list. The stock is valued from
// the item file at the moment of the report. It changes no file.
#include <string>
#include <vector>

#include "core/records.h"
#include "platform/form.h"

namespace plat { class Printer; }
namespace core { class Session; }

namespace ledger {

// The sheet of the records given, valued with `inventoryValue`:
//   - a line for each account of type "A", in file order, with its year
//     balance, or for one whose description begins "INVENTORY" (capitals)
//     the inventory value rounded to single precision: each such account
//     shows the whole value;
//   - a line for each account of type "L" or "P", mixed in file order;
//   - each side's total of the balances shown, in double precision.
// A line is 5 blanks, the description, 9 blanks and the balance through
// "000000.00". The two sides are not compared.
struct BalanceSheet {
    std::vector<std::string> assetLines;
    std::vector<std::string> liabilityCapitalLines;
    double totalAssets = 0;
    double totalLiabilitiesCapital = 0;
};
BalanceSheet balanceSheet(const std::vector<core::GlAccountRecord>& records, double inventoryValue);

// " Total Assets", 49 blanks, the total; " Total Liabilities & Capital", 34
// blanks, the total: both totals begin in column 63.
std::string totalAssetsLine(double total);
std::string totalLiabilitiesCapitalLine(double total);

// Values the stock, reads the account file and prints the sheet under a
// title dated today.
void printBalanceSheet(core::Session& s, plat::Printer& pr);
// The same, as the screen's rows: no title, heading or blank lines.
std::vector<std::string> balanceSheetScreenRows(core::Session& s);

class Form69BalanceSheet : public plat::Form {
public:
    explicit Form69BalanceSheet(plat::Program& p) : Form(p, "Form69") {}
    void build() override;
};

} // namespace ledger
