/*
 * Reads customers' item histories and turns them into printouts and listings of monthly money and
 * unit counts. The two printing jobs over all customers check the history folder, collect the
 * names, then read and print one history at a time through printOrPassOver, which notes a failing
 * customer and goes on. The monthly money walk instead lets a failure end the whole run. Sums that
 * do not fit are refused by exceptions, so printCustomerTotals and printCountSection work out
 * their figures before their first line goes out.
 */
#include "reports/customer_sales.h"

#include <algorithm>
#include <cmath>

#include "core/consistent_read.h"
#include "core/errors.h"
#include "core/files.h"
#include "core/numbers.h"
#include "core/recordscan.h"
#include "core/session.h"
#include "core/write_step.h"
#include "masters/customer_files.h"
#include "platform/printer.h"
#include "platform/report_layout.h"

namespace reports {

namespace {

template <class R> NamedCustomer namedIn(const core::Session& s, const std::string& key) {
    NamedCustomer c;
    c.number = masters::findCustomerByName<R>(s, key);
    // The search matched the whole 25-character key, so the key serves as the stored name and the
    // record is not read again. When nothing matches, the number and the name keep their empty
    // defaults.
    if (c.number > 0) c.name = key;
    return c;
}

template <class R> void eachName(const core::Session& s, const std::function<void(int, std::string_view)>& f) {
    static const core::PackedField name = core::packedField(&R::Name);
    core::RecordStream in(masters::customerFilePath<R>(s), R::length);
    for (std::string_view b; in.next(b);) f(in.number(), core::fieldOf(b, name));
}

// The customers a job over all customers prints, read whole before the job
// starts: a customer file that cannot be read stops it before anything prints.
struct CustomerName {
    int number;
    std::string name;
};
// The view handed to the callback is copied into a std::string, because the list outlives the walk
// over the customer file. `passedOver` sees the stored name uncut; the totals job gives
// isSkippedName, the counts job isOpenName.
std::vector<CustomerName> customersToPrint(const core::Session& s, bool (*passedOver)(std::string_view)) {
    std::vector<CustomerName> out;
    forEachCustomerName(s, [&](int n, std::string_view name) {
        if (!passedOver(name)) out.push_back({n, std::string(name)});
    });
    return out;
}

// Prints one customer of a job over all customers; a customer whose history
// cannot be read, or whose figures cannot be printed, is noted in `skipped`
// with its file and what is wrong, and the job goes on.
template <class Print>
void printOrPassOver(const core::Session& s, int n, std::vector<std::string>& skipped, Print&& print) {
    // Reading and printing share one try, so either can refuse the customer. Lines already sent
    // when `print` throws are not taken back, which is why the print steps must do their checks
    // first. Exceptions other than RuntimeError still end the job.
    try {
        print(readCustomerHistory(s, n));
    } catch (const core::RuntimeError& e) {
        if (!e.file().empty()) {
            skipped.push_back(e.file() + " (" + e.what() + ")");
        } else {
            // An error without a file, such as a sum too large for a Single, is reported against
            // the customer's history file, whose path is rebuilt from the number.
            const core::fs::path file =
                core::resolveName(s.accountFolder("custhist"), core::accountFileName(n, ".txt"));
            skipped.push_back(core::messageName(file) + " (" + e.message() + ")");
        }
    }
}

// The categories a pass can find: a two-character text reads as a number
// from -9 to 99, so passes outside those find nothing and are not made.
std::pair<int, int> categoryPasses(int from, int to) { return {std::max(from, -9), std::min(to, 99)}; }

// The printer's tab rule on a line composed whole, printed as one text.
class Line {
public:
    explicit Line(plat::Printer& pr) : pr_(pr) {}
    // Column 15 means 14 characters stand before the next text: "Cust No." (8) is filled with 6
    // blanks. If the line already holds more than that, it is printed and the text starts at the
    // column on a new line. A column below 1 counts as 1, so tab(1) on a started line also ends
    // it.
    Line& tab(int column) {
        const std::size_t before = static_cast<std::size_t>(std::max(column, 1) - 1);
        if (text_.size() > before) end();
        if (text_.size() < before) text_.resize(before, ' ');
        return *this;
    }
    Line& put(std::string_view t) {
        text_ += t;
        return *this;
    }
    void end() {
        pr_.text(text_).endLine();
        text_.clear();
    }

private:
    plat::Printer& pr_;
    std::string text_;
};

// The column of each month's bar, counted from 1, shared by the heading and the item lines. Each
// gap must be at least as wide as the month's head, since the heading is resized to the next bar
// and a longer head would lose its end: "| JAN" fills columns 20 to 24, before the bar at 27.
constexpr std::array<int, 12> kCountBars = {20, 27, 36, 46, 56, 66, 76, 86, 96, 106, 116, 125};
constexpr std::array<const char*, 12> kCountHeads = {"| JAN",   "|   FEB", "|   MAR", "|   APR",
                                                     "|   MAY", "|   JUN", "|   JUL", "|   AUG",
                                                     "|   SEP", "|   OCT", "|   NOV", "| DEC"};

} // namespace

// --- Files -----------------------------------------------------------------

void checkHistoryFolder(const core::Session& s) {
    const core::fs::path folder = s.accountFolder("custhist");
    // With the error code, is_directory does not throw: a path that cannot be examined gives false
    // and is reported as a missing folder, in the RuntimeError callers expect.
    std::error_code ec;
    if (!core::fs::is_directory(folder, ec))
        throw core::RuntimeError(core::ErrorKind::FileNotFound, core::messageName(folder),
                                 "the customers' item history folder is missing; nothing was printed");
}

std::string customersNotPrinted(const std::vector<std::string>& skipped) {
    std::string text = "Customers not printed: ";
    for (std::size_t i = 0; i < skipped.size(); ++i) text += (i ? ", " : "") + skipped[i];
    return text;
}

CustomerHistory readCustomerHistory(const core::Session& s, int n) {
    const core::fs::path file = core::resolveName(s.accountFolder("custhist"), core::accountFileName(n, ".txt"));
    if (!core::fileExists(file)) {
        checkHistoryFolder(s);  // no folder is no empty history
        // Opening the history made it empty: so it still is, where it can be.
        try {
            core::WriteStep step(s.root(), "Customer history");
            step.create(file);
            step.commit();
        } catch (const core::RuntimeError&) {
        }
        // Reached whether or not the file could be made, so a failed write never refuses a
        // customer who simply has no records.
        return {};
    }
    return core::readAllRecords<core::CustomerItemHistoryRecord>(file);
}

NamedCustomer customerNamed(const core::Session& s, std::string_view name) {
    const std::string key = nameKey(name);
    return s.isWorld() ? namedIn<core::WorldCustomerRecord>(s, key) : namedIn<core::CustomerRecord>(s, key);
}

void forEachCustomerName(const core::Session& s, const std::function<void(int, std::string_view)>& f) {
    if (s.isWorld())
        eachName<core::WorldCustomerRecord>(s, f);
    else
        eachName<core::CustomerRecord>(s, f);
}

// The comparison is by exact letters and only on the first four: "OPENER CO" is passed over, "Open
// Door" is not.
bool isOpenName(std::string_view name) { return name.substr(0, 4) == "OPEN"; }
// nameKey pads before the blank test, so an empty or short name counts as blanks too. A name with
// exactly four leading blanks is skipped here but still passes isBlankChoice, which wants five.
bool isSkippedName(std::string_view name) { return isOpenName(name) || nameKey(name).substr(0, 4) == "    "; }
bool isBlankChoice(std::string_view name) { return nameKey(name).substr(0, 5) == "     "; }

std::string nameKey(std::string_view text) {
    std::string key(text.substr(0, 25));
    key.resize(25, ' ');
    return key;
}

// --- Categories ------------------------------------------------------------

bool isOfCategory(const core::CustomerItemHistoryRecord& r, int category) {
    // The number is compared unrounded: ".5" reads as 0.5 and belongs to no category.
    return core::val(r.Category.str()) == category;
}

// Months start at 0 and stay so when no record matches. Records are added in file order, and each
// step rounds to single precision, so another order could change the last digits.
CategoryMoney categoryMoney(const CustomerHistory& h, int category, const core::NamedResult& sum) {
    CategoryMoney m;
    for (const core::CustomerItemHistoryRecord& r : h) {
        if (!isOfCategory(r, category)) continue;
        for (std::size_t i = 0; i < 12; ++i) {
            m.thisYear[i] = core::addSingle(m.thisYear[i], r.SalesMoney[i], sum);
            m.lastYear[i] = core::addSingle(m.lastYear[i], r.SalesMoneyLastYear[i], sum);
        }
    }
    return m;
}

// --- The 24-month money printouts ------------------------------------------

void printCustomerTotals(HistoryPrintout& out, int number, std::string_view name, const CustomerHistory& h,
                         int categories) {
    // Every category's sums and differences before the customer's heading:
    // one that does not fit refuses the customer before anything prints.
    const std::string key = core::printedNumber(number);
    const core::NamedResult sum{"a month's sales money of a category of customer", "the customer is not printed",
                                key};
    // The upper bound is cut to 99, so 500 categories still make 99 passes. With `categories` at 0
    // or below no pass is made, and only the heading prints.
    const auto [first, last] = categoryPasses(1, categories);
    std::vector<CategoryMoney> money;
    // The floor of 0 matters before the cast: with `categories` at -5 the count is -5, which as an
    // unsigned size would be enormous.
    money.reserve(static_cast<std::size_t>(std::max(last - first + 1, 0)));
    for (int c = first; c <= last; ++c) {
        money.push_back(categoryMoney(h, c, sum));
        out.check({key, name, money.back().thisYear, money.back().lastYear});
    }
    out.heading();
    for (const CategoryMoney& m : money) out.block({key, name, m.thisYear, m.lastYear});
}

std::vector<std::string> printAllCustomerTotals(plat::Printer& pr, const core::Session& s, int categories) {
    // Checked before the loop, because a missing folder met inside printOrPassOver would only be
    // noted customer by customer instead of stopping the job.
    checkHistoryFolder(s);
    const std::vector<CustomerName> customers = customersToPrint(s, isSkippedName);
    // One printout serves all customers, so they share a single document, ended once after the
    // loop.
    HistoryPrintout out(pr, HistoryMember::CustomerTotalsAll, s);
    std::vector<std::string> skipped;
    for (const CustomerName& c : customers)
        printOrPassOver(s, c.number, skipped,
                        [&](const CustomerHistory& h) { printCustomerTotals(out, c.number, c.name, h, categories); });
    out.end();
    return skipped;
}

void printCustomerItems(HistoryPrintout& out, const CustomerHistory& h, int from, int to) {
    // A range wholly above 99, such as 120 to 150, becomes 120 to 99 and the loop does not run.
    // Walking the history once per category gives category order without sorting; "07" and " 7"
    // fall in the same pass.
    const auto [first, last] = categoryPasses(from, to);
    for (int c = first; c <= last; ++c)
        for (const core::CustomerItemHistoryRecord& r : h)
            if (isOfCategory(r, c))
                out.block({r.Category.str(), r.Description.str(), r.SalesMoney, r.SalesMoneyLastYear});
}

// --- Monthly money ----------------------------------------------------------

std::optional<int> typedMonth(std::string_view text) {
    // Only two characters are read, so "123" gives 12 and "007" gives nothing. The range test
    // comes before the cast, which therefore only sees whole numbers from 1 to 12.
    const double m = core::val(text.substr(0, 2));
    if (m < 1 || m > 12 || m != std::floor(m)) return std::nullopt;
    return static_cast<int>(m);
}

static MonthlyMoney monthlyCustomerMoneyWalk(const core::Session& s, int month);

// One walk of the files, run again when a step of another program wrote
// them meanwhile (core/consistent_read.h).
MonthlyMoney monthlyCustomerMoney(const core::Session& s, int month) {
    // Each run of the walk builds its own result from empty, so a repeated run counts nothing
    // twice.
    return core::readConsistently(s.root(), [&] { return monthlyCustomerMoneyWalk(s, month); });
}

static MonthlyMoney monthlyCustomerMoneyWalk(const core::Session& s, int month) {
    constexpr std::string_view kNotDone = "nothing was listed or printed";
    MonthlyMoney out;
    // The index is not checked further on, so `month` must already be 1 to 12, as typedMonth gives
    // it.
    const std::size_t m = static_cast<std::size_t>(month - 1);
    forEachCustomerName(s, [&](int n, std::string_view name) {
        if (isSkippedName(name)) return;
        ++out.historiesRead;
        const std::string number = core::printedNumber(n);
        float money = 0;
        for (const core::CustomerItemHistoryRecord& r : readCustomerHistory(s, n))
            money = core::addSingle(money, r.SalesMoney[m], {"the month's sales money of customer", kNotDone, number});
        // Sales that cancel, such as 50 and -50, leave the customer off the list, though its
        // history is still counted in historiesRead.
        if (money == 0) return;
        out.customers.push_back({n, std::string(name), money});
        out.total = core::addSingle(out.total, money, {"the total of the month's sales money", kNotDone});
    });
    return out;
}

std::string monthlyMoneyRow(int number, std::string_view name, float money) {
    return plat::screenRow({core::formatNumber(number, "00000"), plat::blanks(12), nameKey(name), plat::blanks(22),
                            core::formatNumber(money, "000000.00")},
                           160);
}

void printMonthlyCustomerMoney(plat::Printer& pr, const core::Session& s, const MonthlyMoney& money,
                               std::string_view monthText) {
    pr.text(" ").endLine();
    pr.text(" ").endLine();
    pr.fontName = "courier new";
    pr.fontBold = false;
    pr.fontSize = 10;
    pr.text("                CUSTOMER SALES DOLLARS FOR MONTH " + std::string(monthText) + "   AS OF " + s.todayText())
        .endLine();
    Line line(pr);
    line.tab(1).put(" ").end();
    line.tab(1).put("Cust No.").tab(15).put("Customer Name").tab(70).put("MONTHLY SALES").end();
    line.tab(1).put(" ").end();
    // A 25-character name from column 15 ends at column 39, short of the money at 70, so each
    // customer keeps to one line.
    for (const MonthlyCustomer& c : money.customers)
        line.tab(1).put(core::signText(c.number)).tab(15).put(c.name).tab(70).put(core::formatNumber(c.money, "000000.00")).end();
    line.tab(60).put(" ").end();
    line.tab(48).put("TOTAL MONTHLY SALES = " + core::formatNumber(money.total, "000000.00")).end();
    pr.endDoc();
}

// --- The count section ------------------------------------------------------

float yearCount(const core::CustomerItemHistoryRecord& r) {
    float total = 0;
    // Counts that cancel, such as 5 and -5, give 0, and printCountSection then leaves the record
    // out.
    for (float v : r.SalesCount)
        total = core::addSingle(total, v, {"the year's count of item", "the customer is not printed", r.ItemNumber.str()});
    return total;
}

void printCountSection(plat::Printer& pr, const core::Session& s, std::string_view title, std::string_view name,
                       const CustomerHistory& h, int from, int to) {
    static const std::string heading = [] {
        std::string t = "ITEM | DESCRIP.";
        for (std::size_t m = 0; m < 12; ++m) {
            t.resize(static_cast<std::size_t>(kCountBars[m] - 1), ' ');
            t += kCountHeads[m];
        }
        t.resize(131, ' ');
        return t + "| TOT.";
    }();
    static const std::string headingRule(241, '-'), itemRule(240, '-'), endRule(137, '=');
    // The lines, category by category, each with its year count: all worked
    // out before the first line prints.
    struct Counted {
        // Points into the caller's history, which must stay unchanged until the section is
        // printed.
        const core::CustomerItemHistoryRecord* record;
        float total;
    };
    std::vector<Counted> lines;
    const auto [first, last] = categoryPasses(from, to);
    for (int c = first; c <= last; ++c)
        for (const core::CustomerItemHistoryRecord& r : h)
            if (isOfCategory(r, c))
                if (const float total = yearCount(r); total != 0) lines.push_back({&r, total});
    // Output begins here. Anything that can refuse the customer belongs above this line, or a
    // passed-over customer would leave part of a section on paper.
    pr.fontName = "courier new";
    pr.fontSize = 12;
    pr.text(" ").endLine();
    pr.fontSize = 7;
    pr.text(std::string(title) + nameKey(name) + "AS OF  " + s.todayText()).endLine();
    Line line(pr);
    line.tab(1).put(" ").end();
    line.tab(1).put(heading).end();
    line.tab(1).put(headingRule).end();
    for (const Counted& l : lines) {
        const core::CustomerItemHistoryRecord& r = *l.record;
        // The cuts keep the tabs on one line: five characters end before the bar at column 6, and
        // twelve from column 7 end at 18, before January's bar at 20.
        line.tab(1).put(r.ItemNumber.str().substr(0, 5)).tab(6).put("|").tab(7).put(r.Description.str().substr(0, 12));
        for (std::size_t m = 0; m < 12; ++m)
            line.tab(kCountBars[m]).put("|").tab(kCountBars[m] + 1).put(core::formatNumber(r.SalesCount[m], "#####"));
        line.tab(132).put("|").tab(133).put(core::formatNumber(static_cast<double>(l.total), "#####")).end();
        line.tab(1).put(itemRule).end();
    }
    line.tab(1).put(endRule).end();
}

std::vector<std::string> printAllCustomerCounts(plat::Printer& pr, const core::Session& s, int categories) {
    checkHistoryFolder(s);
    const std::vector<CustomerName> customers = customersToPrint(s, isOpenName);
    std::vector<std::string> skipped;
    for (const CustomerName& c : customers)
        printOrPassOver(s, c.number, skipped, [&](const CustomerHistory& h) {
            // Passes start at 1, so records whose category reads as 0 (blank or letters) appear in
            // no section.
            printCountSection(pr, s, kCountTitleAll, c.name, h, 1, categories);
        });
    // printCountSection leaves the job open, so all sections form one document that ends here,
    // even when every customer was passed over.
    pr.endDoc();
    return skipped;
}

} // namespace reports
