#pragma once
// The customers who have not bought: those whose item history holds no
// sales money in two months the user names, for every customer or for
// those carrying given buy codes; listed on the screen or printed.
//
// A month box names one of 24 months in capitals: its first 7 characters
// one of "JANLAST" to "DECLAST" (last year's month), else its first 3 one
// of "JAN" to "DEC" (this year's: "JANUARY" is this year's January);
// anything else names no month. Month 1 is read without its leading
// blanks, Month 2 as typed. A customer's two month totals are summed over
// all its history records in single precision; it has not bought when
// their single-precision sum is exactly 0 (so a month that cancels the
// other counts as no sale, and a month named twice counts twice).
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace core { class Session; }
namespace plat { class Printer; }

namespace reports {

struct MonthChoice {
    bool lastYear = false;
    int month = 0;  // 1 to 12
    bool operator==(const MonthChoice&) const = default;
};
// The month a box's text names (its first 7 characters, blank-filled).
std::optional<MonthChoice> monthChoice(std::string_view box);

// The option chosen on the screen: none, a buy code of block 1 to 3, or
// every customer whatever its codes.
enum class NoBuyOption { None, Code1, Code2, Code3, AllCodes };

struct NoBuyQuery {
    std::string month1, month2;          // the boxes as typed
    std::array<std::string, 3> codes;    // the three code boxes as typed
    NoBuyOption option = NoBuyOption::None;
};

// The month texts the run reads: Month 1 without its leading blanks,
// Month 2 as typed, each cut or blank-filled to 7 characters.
std::string readMonth1(std::string_view typed);
std::string readMonth2(std::string_view typed);

// The first check that refuses the query, in the screen's order: the
// chosen option's code box blank ("No Buy Code Entered", "Buy Code n
// Query"), then both months blank ("Choose at least One Month", "Months
// Chosen Query", the focus to Month 1). Nothing when no option is chosen.
struct NoBuyRefusal {
    std::string text, title;
    bool focusMonth1 = false;
};
std::optional<NoBuyRefusal> checkNoBuy(const NoBuyQuery& q);

// Whether a customer with these three buy codes is examined: always with
// AllCodes or when no code box holds a code; otherwise when one of the
// codes typed equals the customer's code of the same block.
bool passesBuyCodes(const NoBuyQuery& q, std::string_view code1, std::string_view code2, std::string_view code3);

struct NonBuyer {
    int number = 0;
    std::string name, priceLevel, phone, fax;  // as stored, at their widths
};

// The customers, in number order, who pass the buy-code filter, whose
// name does not begin "OPEN" and who have not bought. The customer file
// and each history read once (reports/customer_sales.h: a missing history
// reads as empty and is made empty).
std::vector<NonBuyer> noBuyCustomers(const core::Session& s, const NoBuyQuery& q);

// The screen row: name, number as "0000", level, phone and fax, 130 wide.
std::string noBuyScreenRow(const NonBuyer& c);

// The screen run's rows.
std::vector<std::string> listNoBuyCustomers(const core::Session& s, const NoBuyQuery& q);
// The printed run: every customer read first, then the heading, a line
// and a rule for each; ends the document.
void printNoBuyCustomers(plat::Printer& pr, const core::Session& s, const NoBuyQuery& q);

} // namespace reports
