#pragma once
// The chart of accounts "G/L Chart of Accounts": sorts the account file into
// account-number order, then prints the chart or appends it to its list.
#include <string>
#include <vector>

#include "core/records.h"
#include "platform/form.h"

namespace plat { class Printer; }
namespace core { class Session; }

namespace ledger {

// The chart's lines for the records in the order given: for each of the
// groups ASSETS (type "A"), LIABILITIES ("L"), EQUITY ("P"), INCOME ("I")
// and EXPENSES ("X") its heading, its underline and one line per account of
// exactly that type. A record of any other type is listed in no group.
struct ChartGroup {
    std::string heading;    // 29 blanks and the word
    std::string underline;  // 29 blanks and a dash per letter
    std::vector<std::string> accounts;
};
std::vector<ChartGroup> chartGroups(const std::vector<core::GlAccountRecord>& records);
// An account line: 5 blanks, the number as stored, 15 blanks, the
// description as stored (50 characters).
std::string chartLine(const core::GlAccountRecord& r);

// Sorts the account file, then prints the chart under a title dated today.
void printChart(core::Session& s, plat::Printer& pr);
// Sorts the account file, then returns the chart's screen rows.
std::vector<std::string> chartScreenRows(core::Session& s);

class Form67ChartOfAccounts : public plat::Form {
public:
    explicit Form67ChartOfAccounts(plat::Program& p) : Form(p, "Form67") {}
    void build() override;
};

} // namespace ledger
