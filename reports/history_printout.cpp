/*
 * Lays out the 24-month history printout from a table of frames. A HistoryPrintout picks its
 * member's frame, completes the title once, and turns entities into rows through tab, put and
 * endLine, which build a line in memory before it goes to the printer. A block first works out its
 * total and differences, so a refused entity throws before any of its rows is composed. The
 * heading has to come before the blocks, since it sets the font they rely on, and end comes last.
 */
#include "reports/history_printout.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <cstring>

#include "core/numbers.h"
#include "core/session.h"
#include "platform/printer.h"

namespace reports {

namespace {

LabelItem text(int column, std::string t) { return {column, LabelItem::Text, std::move(t), 0}; }
LabelItem key(int column) { return {column, LabelItem::Key, {}, 0}; }
LabelItem name(int column, std::size_t width) { return {column, LabelItem::Name, {}, width}; }
LabelItem year(int column) { return {column, LabelItem::PreviousYear, {}, 0}; }

// What a sum beyond a Single leaves undone: the rest of the printout.
constexpr std::string_view kStops = "the printout stops there";

constexpr std::array<const char*, 12> kMonthNames = {"JAN", "FEB", "MAR", "APR", "MAY", "JUN",
                                                     "JUL", "AUG", "SEP", "OCT", "NOV", "DEC"};

// "| JAN", "|   FEB" ... "|   NOV", "| DEC", with the member's own January
// and December heads.
std::array<std::string, 12> monthHeads(const char* january, const char* december) {
    std::array<std::string, 12> heads;
    for (std::size_t m = 0; m < 12; ++m) heads[m] = std::string("|   ") + kMonthNames[m];
    heads[0] = january;
    heads[11] = december;
    return heads;
}

MonthColumns columnsFrom(const std::array<int, 12>& bars, const std::array<int, 12>& values) {
    MonthColumns c;
    for (std::size_t m = 0; m < 12; ++m) c[m] = {bars[m], values[m]};
    return c;
}

// The columns most members use; the customer totals move January one to
// the left, the vendor range has its own, and the vendors' this-year row
// prints July one further right.
const MonthColumns kColumns = columnsFrom({18, 27, 36, 46, 56, 66, 76, 86, 96, 106, 116, 125},
                                          {19, 28, 37, 47, 57, 67, 77, 87, 97, 107, 117, 126});
const MonthColumns kCustomerTotalColumns = columnsFrom({17, 27, 36, 46, 56, 66, 76, 86, 96, 106, 116, 125},
                                                       {18, 28, 37, 47, 57, 67, 77, 87, 97, 107, 117, 126});
const MonthColumns kVendorRangeColumns = columnsFrom({20, 27, 36, 46, 56, 66, 76, 86, 96, 106, 116, 125},
                                                     {22, 30, 39, 49, 58, 68, 77, 87, 97, 108, 119, 127});
MonthColumns vendorThisYearColumns() {
    MonthColumns c = kColumns;
    c[6].value = 78;
    return c;
}

const std::string& hyphens() {
    static const std::string rule(kHeadingRule, '-');
    return rule;
}

const std::string kCategoryTitle =
    "                          PRINT-OUT OF 24 MONTH HISTORY IN CATEGORY NUMBER ORDER AS OF  ";

// The ten name characters from column 7 end at 16, so January's bar at 18 stays on the line; a
// width of 12 would reach 18 and push the bar onto the next line.
HistoryFrame companyItems(const char* form, double firstSize) {
    return {form,
            firstSize,
            kCategoryTitle,
            TitleDate::DateText,
            {text(1, "CAT"), text(6, "| DESCRIP.")},
            monthHeads("| JAN", "| DEC"),
            kColumns,
            kColumns,
            "#####",
            "######",
            {key(1), text(6, "|"), name(7, 10)},
            {text(6, "|"), year(7)},
            {text(5, "VARIENCE =")}};
}

HistoryFrame customerTotals(const char* form) {
    return {form,
            12,
            "                      PRINT-OUT OF 24 MONTH SALES DOLLAR HISTORY AS OF  ",
            TitleDate::ShortDate,
            {text(1, "CUST#"), text(6, "| NAME.")},
            monthHeads("| JAN", "|   DEC"),
            kCustomerTotalColumns,
            kCustomerTotalColumns,
            "####.00",
            "####.00",
            {key(1), name(6, 10)},
            {year(7)},
            {text(1, "    "), text(6, "|VARIENCE =")}};
}

HistoryFrame customerItems(const char* form) {
    return {form,
            12,
            "        PRINT-OUT OF 24 MONTH HISTORY IN CATEGORY NUMBER ORDER FOR CUSTOMER  ",
            TitleDate::CustomerThenDateText,
            {text(1, "CAT"), text(4, "| DESCRIP.")},
            monthHeads("|  JAN", "|   DEC"),
            kColumns,
            kColumns,
            "####.00",
            "####.00",
            {key(1), name(5, 12)},
            {year(5)},
            {text(5, "VARIENCE =")}};
}

HistoryFrame vendors(const char* form, const char* title, const MonthColumns& columns,
                     const MonthColumns& thisYearColumns) {
    return {form,
            12,
            std::string(title) + "AS OF  ",
            TitleDate::DateText,
            {text(1, "REC#"), text(6, "| NAME")},
            monthHeads("| JAN", "| DEC"),
            columns,
            thisYearColumns,
            "#####.00",
            "#####.00",
            {key(1), text(6, "|"), name(7, 10)},
            {text(6, "|"), year(7)},
            {text(5, "VARIENCE =")}};
}

} // namespace

// The enum value is the index, so the rows must stay in the order of HistoryMember, and the two
// customer-total members need an entry each though their frames are equal. The table is static
// because a HistoryPrintout keeps a reference into it.
const HistoryFrame& historyFrame(HistoryMember m) {
    static const std::array<HistoryFrame, 8> frames = {
        companyItems("Form29", 12),
        companyItems("Form3", 7),
        customerTotals("Form31"),
        customerTotals("Form31"),
        customerItems("Form31"),
        customerItems("Form32"),
        vendors("Form33", "        PRINT-OUT OF 24 MONTH HISTORY IN BY VENDOR ", kColumns, vendorThisYearColumns()),
        vendors("Form35", "        PRINT-OUT OF 24 MONTH HISTORY IN VENDOR RANGE ORDER ", kVendorRangeColumns,
                kVendorRangeColumns),
    };
    return frames.at(static_cast<std::size_t>(m));
}

// "03-15-2024" gives its last four characters, "2024", and so 2023. A text of four characters or
// fewer is read whole, which keeps the subtraction from its length from wrapping.
int16_t previousYear(std::string_view dateText) {
    std::string_view year = dateText.size() > 4 ? dateText.substr(dateText.size() - 4) : dateText;
    return core::toInteger(core::val(year) - 1);
}

// The running total is a Single after each addition, so the order, this year first, can affect the
// result. Signed figures can cancel: 5 in one month and -5 in another total 0, which block and
// check take as nothing to print.
float historyTotal(const core::MonthSingles& thisYear, const core::MonthSingles& lastYear, std::string_view name) {
    const core::NamedResult sum{"the 24 months' total of", kStops, name};
    float total = 0;
    for (float v : thisYear) total = core::addSingle(total, v, sum);
    for (float v : lastYear) total = core::addSingle(total, v, sum);
    return total;
}

// Members initialise in declaration order, so frame_ must stay declared ahead of title_, which
// copies from it. The reports:: is needed because the member function previousYear hides the free
// one.
HistoryPrintout::HistoryPrintout(plat::Printer& pr, HistoryMember member, const core::Session& s,
                                 std::string customerName)
    : pr_(pr), frame_(historyFrame(member)), title_(frame_.title), previousYear_(reports::previousYear(s.todayText())) {
    switch (frame_.date) {
    case TitleDate::DateText: title_ += s.todayText(); break;
    case TitleDate::ShortDate: title_ += s.todayShort(); break;
    case TitleDate::CustomerThenDateText: title_ += customerName + "AS OF  " + s.todayText(); break;
    }
}

void HistoryPrintout::heading() {
    pr_.fontName = "courier new";
    pr_.fontSize = frame_.firstSize;
    pr_.text(" ").endLine();
    // The first size covers the blank line alone; this one stays in force for the title and the
    // blocks.
    pr_.fontSize = kBodySize;
    pr_.text(title_).endLine();
    tab(1);
    put(" ");
    endLine();
    for (const LabelItem& h : frame_.labelHeads) {
        tab(h.column);
        put(h.text);
    }
    for (std::size_t m = 0; m < 12; ++m) {
        tab(frame_.columns[m].bar);
        put(frame_.monthHeads[m]);
    }
    endLine();
    tab(1);
    put(hyphens());
    endLine();
}

// The printer's tab rule, on the line being composed: a column the line has
// passed starts the next line, padded to that column.
void HistoryPrintout::tab(int column) {
    // Columns count from 1, so column 6 wants 5 characters before it: a line of 3 is padded to 5,
    // one of 5 is left alone, and one of 6 is sent off and a new line padded. The max keeps a
    // column below 1 from wrapping round in the unsigned cast.
    const std::size_t before = static_cast<std::size_t>(std::max(column, 1) - 1);
    if (line_.size() > before) endLine();
    if (line_.size() < before) line_.resize(before, ' ');
}

void HistoryPrintout::put(std::string_view text) { line_ += text; }

void HistoryPrintout::endLine() {
    pr_.text(line_).endLine();
    line_.clear();
}

void HistoryPrintout::label(const std::vector<LabelItem>& items, const HistoryEntity& e) {
    for (const LabelItem& i : items) {
        tab(i.column);
        switch (i.kind) {
        case LabelItem::Text: put(i.text); break;
        case LabelItem::Key: put(e.key); break;
        case LabelItem::Name: put(e.name.substr(0, i.width)); break;
        case LabelItem::PreviousYear: put(core::printedNumber(static_cast<int>(previousYear_))); break;
        }
    }
}

// Works through whole cents. 1234.56 is held as 1234.56005859375, which is 123456.005859375 cents;
// the nearest cent is 0.0059 away, inside 0.45 of the 0.1 step, and 1234.56 reads back as the same
// Single, so it is returned. 1234.565 lies about 0.49 from a cent and gives nothing.
std::optional<double> centsAmount(float v) {
    const float size = std::fabs(v);
    // Written as a negated test so that a NaN, which fails both comparisons, is turned away too.
    if (!(size >= 1.0f && size < 100000.0f)) return std::nullopt;
    const double hundred = static_cast<double>(v) * 100.0;  // exact: 24 bits times 100
    // Half a cent is added away from 0 and the cast cuts the rest, so negatives round like
    // positives. The size limit above keeps the figure well inside a long long.
    const double cents = static_cast<double>(static_cast<long long>(hundred + (hundred < 0 ? -0.5 : 0.5)));
    // A step of the seven-digit text at v's size, in cents.
    const double step = size >= 10000.0f ? 1 : size >= 1000.0f ? 0.1 : size >= 100.0f ? 0.01 : size >= 10.0f ? 0.001 : 0.0001;
    // Well inside half a step (a tie or a near one takes the general road),
    // and the amount read back as a Single is v.
    if (std::fabs(hundred - cents) >= 0.45 * step) return std::nullopt;
    const double amount = cents / 100.0;
    // Nearness is not enough: the next Single above 1234.56 lies about 0.018 cents from the same
    // cent, passes the step test, and is refused here.
    if (static_cast<float>(amount) != v) return std::nullopt;
    return amount;
}

// The returned text may be scratch_, which a later call can overwrite, so it has to be used or
// copied first, as months does by putting it at once.
const std::string& HistoryPrintout::formatted(float v, const std::string& mask, bool money) {
    // Quantities (a whole-number mask) repeat from item to item: each is
    // formatted once a printout. Money seldom repeats and is formatted as
    // it comes, an amount to the cent through its Double.
    if (money) {
        scratch_.clear();
        if (const std::optional<double> amount = centsAmount(v)) core::appendNumber(scratch_, *amount, mask);
        else core::appendNumber(scratch_, v, mask);
        return scratch_;
    }
    auto& seen = mask == frame_.valueMask ? values_ : differences_;
    // The bit pattern is the key, so 0 and -0 have separate entries and a NaN can still be found,
    // which comparing floats would not allow.
    std::uint32_t bits;
    std::memcpy(&bits, &v, sizeof bits);
    auto it = seen.find(bits);
    if (it != seen.end()) return it->second;
    if (seen.size() >= kFormattedKept) {
        scratch_ = core::formatNumber(v, mask);
        return scratch_;
    }
    // An unordered_map leaves its elements in place when it grows, so the reference stays good
    // across later insertions.
    return seen.emplace(bits, core::formatNumber(v, mask)).first->second;
}

void HistoryPrintout::months(const MonthColumns& columns, const std::array<float, 12>& values, const std::string& mask) {
    const bool money = mask.find('.') != std::string::npos;
    for (std::size_t m = 0; m < 12; ++m) {
        // In the common columns January's value at 19 has 8 places before February's bar at 27; a
        // ninth character makes this tab end the line, and February goes on below at column 27.
        tab(columns[m].bar);
        put("|");
        tab(columns[m].value);
        put(formatted(values[m], mask, money));
    }
}

namespace {
// A total that fits does not promise differences that fit: 3e38 against -2e38 totals 1e38, yet the
// difference, 5e38, is beyond a Single and refused.
core::MonthSingles differencesOf(const HistoryEntity& e) {
    core::MonthSingles differences;
    const core::NamedResult difference{"a month's difference between the years of", kStops, e.name};
    for (std::size_t m = 0; m < 12; ++m)
        differences[m] = core::checkedSingle(static_cast<double>(e.thisYear[m]) - e.lastYear[m], difference);
    return differences;
}
} // namespace

bool HistoryPrintout::check(const HistoryEntity& e) const {
    if (historyTotal(e.thisYear, e.lastYear, e.name) == 0) return false;
    // Called for its refusal alone; the figures are dropped.
    differencesOf(e);
    return true;
}

bool HistoryPrintout::block(const HistoryEntity& e) {
    if (historyTotal(e.thisYear, e.lastYear, e.name) == 0) return false;
    const core::MonthSingles differences = differencesOf(e);
    label(frame_.thisYearLabel, e);
    months(frame_.thisYearColumns, e.thisYear, frame_.valueMask);
    label(frame_.lastYearLabel, e);
    months(frame_.columns, e.lastYear, frame_.valueMask);
    // The row just built is still held in line_; this tab finds it past column 1 and sends it
    // before the rule begins.
    tab(1);
    put(hyphens());
    endLine();
    label(frame_.differenceLabel, e);
    months(frame_.columns, differences, frame_.differenceMask);
    static const std::string equals(kBlockRule, '=');
    tab(1);
    put(equals);
    endLine();
    return true;
}

void HistoryPrintout::end() { pr_.endDoc(); }

} // namespace reports
