#pragma once
// The 24-month history printout that the company item, customer money and
// vendor purchase reports share: a heading, then for every entity whose
// figures do not add up to 0 a block of five lines: this year's twelve
// months, last year's twelve, a rule of hyphens, the twelve differences
// (this year less last year, in single precision) under "VARIENCE =", and a
// rule of equals signs. No totals, page breaks of its own or repeated
// headings (the report that wants the heading again prints it again).
//
// The lines are built by the printer's tab rule (plat::Printer): a tab to
// a column the line has already passed continues on the next line at that
// column; each line goes to the printer whole, cut at the page edge. The
// last-year and difference rows begin on a new line because their first
// tab lies left of where the row before ended, the rules because theirs is
// column 1, and a value too wide for its slot carries the rest of its row
// onto the next line.
//
// Each report (a "member") is one row of a table: its title and date
// items, the label heads, the month heads, the bar and value columns, the
// masks and the label items of the three rows. The heading's first line is
// a blank at the member's first size (12 points, 7 for the category range);
// the rest of the document is at 7 points, in "courier new".
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/records.h"

namespace core { class Session; }
namespace plat { class Printer; }

namespace reports {

// The eight reports that print the frame.
enum class HistoryMember {
    CompanyItems,          // Form29: every item, categories 1 to those in use
    CompanyItemRange,      // Form3: the items of a range of categories
    CustomerTotalsAll,     // Form31: every customer, money by category
    CustomerTotalsChosen,  // Form31: the chosen customer, money by category
    CustomerItems,         // Form31: the chosen customer, item by item
    CustomerItemRange,     // Form32: the chosen customer's items of a range of categories
    Vendors,               // Form33: every vendor's purchases
    VendorRange,           // Form35: the vendors of a range of numbers
};

// Where a month stands in a row: its bar and its value.
struct MonthColumn {
    int bar = 0, value = 0;
};
using MonthColumns = std::array<MonthColumn, 12>;

// What the title line holds after the member's title text.
enum class TitleDate {
    DateText,             // the date as "MM-DD-YYYY"
    ShortDate,            // the date in the short form M/D/YYYY
    CustomerThenDateText, // the customer's name, "AS OF  ", then "MM-DD-YYYY"
};

// One label item of a row, at its tab column.
struct LabelItem {
    enum Kind {
        Text,          // `text` as it stands
        Key,           // the entity's key: a category text or a number printed as a number
        Name,          // the first `width` characters of the entity's name
        PreviousYear,  // the previous year printed as a number
    };
    int column = 0;
    Kind kind = Text;
    std::string text;
    std::size_t width = 0;
};

struct HistoryFrame {
    const char* form;                   // the screen that prints it
    double firstSize;                   // the heading's first line
    std::string title;                  // before the date items
    TitleDate date;
    std::vector<LabelItem> labelHeads;  // the heads left of the months
    std::array<std::string, 12> monthHeads;
    MonthColumns columns;               // the heads, last-year and difference rows
    MonthColumns thisYearColumns;       // the this-year row
    std::string valueMask;              // this year's and last year's values
    std::string differenceMask;
    std::vector<LabelItem> thisYearLabel, lastYearLabel, differenceLabel;
};

const HistoryFrame& historyFrame(HistoryMember m);

inline constexpr int kHeadingRule = 240;  // hyphens under the heads and in each block
inline constexpr int kBlockRule = 137;    // equals signs that end a block
inline constexpr double kBodySize = 7;

// The year before the date's: the last four characters of "MM-DD-YYYY"
// read as a number, less one.
int16_t previousYear(std::string_view dateText);

// The figures of one entity: its label texts and its two years, January first.
struct HistoryEntity {
    std::string_view key;  // a category text as stored, or a number's printed form (core::printedNumber)
    std::string_view name;
    const core::MonthSingles& thisYear;
    const core::MonthSingles& lastYear;
};

// The single-precision sum of this year's twelve, then last year's twelve;
// a sum beyond a Single is refused naming `name` ("Overflow: the 24 months'
// total of ACME SUPPLY does not fit a single-precision number; the printout
// stops there").
float historyTotal(const core::MonthSingles& thisYear, const core::MonthSingles& lastYear, std::string_view name);

// The amount to the cent a Single holds, when its value is 1 or more and
// below 100,000 in size and its seven-digit text (the digits a mask rounds)
// is that amount, read back as the Single: a mask prints the Double of the
// amount as it prints the Single, without the search for the Single's
// digits. Nothing otherwise.
std::optional<double> centsAmount(float v);

class HistoryPrintout {
public:
    // The date and the previous year are today's; `customerName` is the
    // name the customer item titles print.
    HistoryPrintout(plat::Printer& pr, HistoryMember member, const core::Session& s,
                    std::string customerName = {});

    const HistoryFrame& frame() const { return frame_; }
    int16_t previousYear() const { return previousYear_; }

    void heading();
    // Whether the entity gets a block (its total is not 0), after checking
    // its total and its differences (this year less last year): one beyond
    // a Single is refused, naming the entity. Prints nothing.
    bool check(const HistoryEntity& e) const;
    // The entity's block when its total is not 0; whether it printed one.
    // It is checked first: one beyond a Single stops the printout, naming
    // the entity.
    bool block(const HistoryEntity& e);
    // Ends the document (a document that printed nothing sends nothing).
    void end();

private:
    // Each line is composed whole, by the printer's tab rule, and printed
    // as one text: a long printout stays a few texts a block.
    void tab(int column);
    void put(std::string_view text);
    void endLine();
    void label(const std::vector<LabelItem>& items, const HistoryEntity& e);
    void months(const MonthColumns& columns, const std::array<float, 12>& values, const std::string& mask);
    // A value through a mask (core::formatNumber); under a whole-number
    // mask (not `money`, a mask with a point) each value's text is kept for
    // the printout, up to kFormattedKept of each mask.
    const std::string& formatted(float v, const std::string& mask, bool money);
    static constexpr std::size_t kFormattedKept = 4096;

    plat::Printer& pr_;
    const HistoryFrame& frame_;
    std::string title_;
    int16_t previousYear_;
    std::string line_;
    std::unordered_map<std::uint32_t, std::string> values_, differences_;
    std::string scratch_;
};

} // namespace reports
