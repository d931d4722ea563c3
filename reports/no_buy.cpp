/*
 * Finds the customers whose sales money in two chosen months adds up to zero and turns them into
 * screen rows or a printed report. The screen rows and the printout both come from noBuyCustomers,
 * which scans the customer file with the record type of the session's edition and sums the history
 * of each customer left after the filters. Neither of them calls checkNoBuy, so a caller that
 * wants the refusals has to ask for them first. The check and the scan both read the month boxes
 * through readMonth1 and readMonth2 and so judge the same seven characters.
 */
#include "reports/no_buy.h"

#include "core/consistent_read.h"
#include "core/numbers.h"
#include "core/session.h"
#include "masters/customer_files.h"
#include "platform/printer.h"
#include "platform/report_layout.h"
#include "reports/customer_sales.h"
#include "reports/printed_line.h"

namespace reports {

namespace {

constexpr std::array<const char*, 12> kMonths = {"JAN", "FEB", "MAR", "APR", "MAY", "JUN",
                                                 "JUL", "AUG", "SEP", "OCT", "NOV", "DEC"};

std::string seven(std::string_view text) {
    std::string s(text.substr(0, 7));
    s.resize(7, ' ');
    return s;
}

bool blankMonth(std::string_view seven) { return seven.find_first_not_of(' ') == std::string_view::npos; }

// A code box's code: its first character after the leading blanks, if any.
std::string_view codeOf(std::string_view box) {
    // The result is a view into the box, so the box has to outlive it. A longer entry such as "
    // AB" counts as "A".
    const std::size_t at = box.find_first_not_of(' ');
    return at == std::string_view::npos ? std::string_view{} : box.substr(at, 1);
}

float chosenMoney(const core::CustomerItemHistoryRecord& h, const std::optional<MonthChoice>& m) {
    // A box that names no month adds 0 for every history record, which lets the scan treat one
    // chosen month and two alike. Months run from 1 to 12 and the array from 0, so March is read
    // at index 2.
    if (!m) return 0;
    const core::MonthSingles& months = m->lastYear ? h.SalesMoneyLastYear : h.SalesMoney;
    return months[static_cast<std::size_t>(m->month - 1)];
}

// R is the customer record of one edition and has to offer the three buy codes, the name, the
// price level, the phone and the fax under the same field names in both.
template <class R>
std::vector<NonBuyer> scan(const core::Session& s, const NoBuyQuery& q) {
    const std::optional<MonthChoice> m1 = monthChoice(readMonth1(q.month1));
    const std::optional<MonthChoice> m2 = monthChoice(readMonth2(q.month2));
    std::vector<NonBuyer> out;
    const std::vector<R> customers = masters::readAllCustomers<R>(s);
    for (std::size_t i = 0; i < customers.size(); ++i) {
        const R& c = customers[i];
        // A customer's number is its position in the file counted from 1, so skipped records still
        // use up their numbers: the record at index 4 is customer 5 whatever came before it.
        const int n = static_cast<int>(i) + 1;
        // Both filters need only the customer record and stand before the history read, so a
        // customer they skip never has its history opened by this scan.
        if (!passesBuyCodes(q, c.BuyCode1.str(), c.BuyCode2.str(), c.BuyCode3.str())) continue;
        if (isOpenName(c.Name.str())) continue;
        const std::string number = core::printedNumber(n);
        // Names the customer whose sum is being worked out. Its claim that nothing was listed or
        // printed holds because the callers make rows or print only after the whole scan has
        // returned.
        const core::NamedResult sum{"the chosen months' money of customer", "nothing was listed or printed", number};
        float total1 = 0, total2 = 0;
        for (const core::CustomerItemHistoryRecord& h : readCustomerHistory(s, n)) {
            total1 = core::addSingle(total1, chosenMoney(h, m1), sum);
            total2 = core::addSingle(total2, chosenMoney(h, m2), sum);
        }
        // A customer without history records keeps both totals at 0 and is therefore listed.
        if (core::addSingle(total1, total2, sum) != 0) continue;
        out.push_back({n, c.Name.str(), c.PriceLevel.str(), c.Phone.str(), c.Fax.str()});
    }
    return out;
}

} // namespace

std::optional<MonthChoice> monthChoice(std::string_view box) {
    const std::string text = seven(box);
    // The "LAST" names are tried first because "JANLAST" also begins with "JAN" and would
    // otherwise be taken for this year's January. "JANLASTYEAR" is cut to "JANLAST" and still
    // names last year's month.
    for (int m = 1; m <= 12; ++m)
        if (text == std::string(kMonths[static_cast<std::size_t>(m - 1)]) + "LAST") return MonthChoice{true, m};
    for (int m = 1; m <= 12; ++m)
        if (text.compare(0, 3, kMonths[static_cast<std::size_t>(m - 1)]) == 0) return MonthChoice{false, m};
    return std::nullopt;
}

std::string readMonth1(std::string_view typed) {
    // "  FEB" becomes "FEB" here and names February, while readMonth2 keeps the two blanks and
    // monthChoice then finds no month in it.
    const std::size_t at = typed.find_first_not_of(' ');
    return seven(at == std::string_view::npos ? std::string_view{} : typed.substr(at));
}

std::string readMonth2(std::string_view typed) { return seven(typed); }

std::optional<NoBuyRefusal> checkNoBuy(const NoBuyQuery& q) {
    // Blankness is judged after the cut to seven characters, so a Month 2 text that starts behind
    // seven blanks counts as blank.
    const bool noMonth = blankMonth(readMonth1(q.month1)) && blankMonth(readMonth2(q.month2));
    const NoBuyRefusal months{"Choose at least One Month", "Months Chosen Query", true};
    switch (q.option) {
    case NoBuyOption::None: return std::nullopt;
    case NoBuyOption::AllCodes:
        if (noMonth) return months;
        return std::nullopt;
    default: break;
    }
    // None and AllCodes have already returned, so the last arm can only mean Code3. The block is
    // counted from 1 for the message and from 0 for the box.
    const int block = q.option == NoBuyOption::Code1 ? 1 : q.option == NoBuyOption::Code2 ? 2 : 3;
    if (codeOf(q.codes[static_cast<std::size_t>(block - 1)]).empty())
        return NoBuyRefusal{"No Buy Code Entered", "Buy Code " + std::to_string(block) + " Query", false};
    if (noMonth) return months;
    return std::nullopt;
}

// The option's own block gets no special treatment: with Code1 chosen, codes typed in the other
// two boxes count as well. With "A" in box 1 and "B" in box 3, a customer coded "X", "A", "B"
// passes by block 3, while one coded "B", "A", "X" does not, since codes are compared only within
// their block.
bool passesBuyCodes(const NoBuyQuery& q, std::string_view code1, std::string_view code2, std::string_view code3) {
    if (q.option == NoBuyOption::AllCodes) return true;
    const std::string_view customer[] = {code1, code2, code3};
    bool anyTyped = false;
    for (std::size_t b = 0; b < 3; ++b) {
        const std::string_view typed = codeOf(q.codes[b]);
        if (typed.empty()) continue;
        anyTyped = true;
        if (customer[b].substr(0, 1) == typed) return true;
    }
    return !anyTyped;
}

static std::vector<NonBuyer> noBuyCustomersWalk(const core::Session& s, const NoBuyQuery& q);

// One walk of the files, run again when a step of another program wrote
// them meanwhile (core/consistent_read.h).
std::vector<NonBuyer> noBuyCustomers(const core::Session& s, const NoBuyQuery& q) {
    return core::readConsistently(s.root(), [&] { return noBuyCustomersWalk(s, q); });
}

static std::vector<NonBuyer> noBuyCustomersWalk(const core::Session& s, const NoBuyQuery& q) {
    // Each run builds its list afresh, so a repeated walk leaves no customers of the earlier one
    // behind.
    return s.isWorld() ? scan<core::WorldCustomerRecord>(s, q) : scan<core::CustomerRecord>(s, q);
}

std::string noBuyScreenRow(const NonBuyer& c) {
    return plat::screenRow({c.name, "  ", core::formatNumber(c.number, "0000"), plat::blanks(6), c.priceLevel,
                            plat::blanks(7), c.phone, plat::blanks(4), c.fax});
}

std::vector<std::string> listNoBuyCustomers(const core::Session& s, const NoBuyQuery& q) {
    std::vector<std::string> rows;
    for (const NonBuyer& c : noBuyCustomers(s, q)) rows.push_back(noBuyScreenRow(c));
    return rows;
}

void printNoBuyCustomers(plat::Printer& pr, const core::Session& s, const NoBuyQuery& q) {
    // The list is complete before the printer is touched, so a failure while reading leaves no
    // half-printed report.
    const std::vector<NonBuyer> rows = noBuyCustomers(s, q);

    pr.text(" ").endLine();
    pr.fontName = "courier new";
    pr.fontBold = false;
    pr.fontSize = 10;
    pr.text(" ").endLine();
    pr.tab(1).text("  PRINT-OUT OF NO BUY CUSTOMERS FOR MONTH1 " + q.month1 + " AND MONTH2 " + q.month2 + " AS OF " +
                   s.todayText())
        .endLine();
    if (q.option == NoBuyOption::AllCodes)
        pr.tab(1).text("                         All Buy Codes").endLine();
    else
        pr.tab(1)
            .text("                         For Buy Codes " + q.codes[0] + "  " + q.codes[1] + "  " + q.codes[2])
            .endLine();
    plat::printReportLine(pr, {{1, "CUST #"},
                               {8, "|         CUSTOMER  "},
                               {45, "|LEV."},
                               {50, "|  PHONE #"},
                               {65, "|   FAX #"}});
    plat::printReportRule(pr, 181);
    std::string line;
    const std::string rule(181, '-');
    for (const NonBuyer& c : rows) {
        const std::string number = core::printedNumber(c.number);
        // The items are views, so the number and the customer's texts have to stay alive until the
        // call returns. The buffer is shared by the lines to save allocations; printLine clears it
        // at its start.
        printLine(pr, line,
                  {{1, number},
                   {8, "|"},
                   {9, c.name},
                   {45, "|"},
                   {46, c.priceLevel},
                   {50, "|"},
                   {51, c.phone},
                   {65, "|"},
                   {66, c.fax}});
        pr.text(rule).endLine();
    }
    pr.endDoc();
}

} // namespace reports
