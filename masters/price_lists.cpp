/*
 * Works out suggested selling prices and prints the price lists that show them. printPriceList
 * fixes the title, the markup percent and, for a customer's list, the exceptions; then it turns
 * each listed item into a row of positioned texts, and only then uses the printer. An error while
 * reading or calculating therefore leaves no half-printed list. The SSP functions keep no state
 * and hand on text, which is masked once more for the page.
 */
#include "masters/price_lists.h"

#include <algorithm>
#include <cmath>

#include "core/errors.h"
#include "core/fixedtext.h"
#include "core/numbers.h"
#include "masters/customer_files.h"
#include "masters/item_files.h"
#include "masters/item_lists.h"
#include "masters/price_exceptions.h"
#include "platform/printer.h"
#include "platform/report_layout.h"

namespace masters {

namespace {

// The date is added straight after these texts, so their closing blank is needed.
const char* titleOf(PriceList l) {
    switch (l) {
    case PriceList::Regular: return "                    PRINT OUT OF REGULAR PRICE LIST AS OF ";
    case PriceList::Level2: return "               PRINT OUT OF PRICE LEVEL 2 ITEM LIST AS OF ";
    case PriceList::Level3: return "               PRINT OUT OF PRICE LEVEL 3 ITEM LIST AS OF ";
    case PriceList::Ssp:
    case PriceList::PlainSsp: return "                    PRINT OUT OF REGULAR PRICE LIST AND SSP'S AS OF ";
    case PriceList::CustomerPlain:
    case PriceList::CustomerRounded: return "Regular price list and ssp's as of ";
    }
    return "";
}

// Decided by exclusion: a new list kind counts as an SSP list until it is named here.
bool hasSsp(PriceList l) { return l != PriceList::Regular && l != PriceList::Level2 && l != PriceList::Level3; }

float listPrice(PriceList l, const core::ItemRecord& r) {
    if (l == PriceList::Level2) return r.Price2;
    if (l == PriceList::Level3) return r.Price3;
    return r.Price1;
}

std::string amountShown(const std::string& text) { return core::formatText(text, "#####.00"); }

} // namespace

// --- Suggested selling price -------------------------------------------------

double markupPercent(std::string_view typed) {
    const double v = core::val(typed);
    return std::nearbyint(v);  // the default rounding: a half to the even neighbour
}

float markedUpPrice(float base, double percent) {
    // Narrowed to a Single after every step, since carrying doubles through could change the last
    // cent. For 10.00 at 15 percent: per 0.15, sub 1.5, total 11.5.
    const float per = core::toSingle(percent * 0.01);
    const float sub = core::toSingle(static_cast<double>(base) * per);
    return core::toSingle(static_cast<double>(sub) + base);
}

std::string plainSsp(float total) { return core::formatNumber(total, ".00"); }

std::string sspRoundedToNine(float total) {
    const std::string c = core::formatNumber(total, ".00");
    // The digit is taken from the text already rounded to cents, so it is the digit a reader would
    // see, not one of the raw Single.
    const int d = c.back() - '0';
    const double cents = core::val(c) * 100;
    // Starting from the cents themselves leaves a last digit of 9 unchanged. 11.50 has digit 0 and
    // goes from 1150 to 1149; 11.46 has digit 6 and goes from 1146 up to 1149.
    double rounded = cents;
    if (d >= 5 && d <= 8) rounded = cents + (9 - d);
    else if (d <= 4) rounded = cents - (d + 1);
    // An amount that is not negative never rounds below zero.
    if (cents >= 0 && rounded < 0) rounded = 0;
    // The multiplication by 100 can leave the cents a hair off a whole number, so they are made
    // whole before dividing back.
    return core::generalText(std::round(rounded) / 100);
}

CustomerSsp customerSsp(float price1, const CustomerItemException& e, double percent, bool roundToNine) {
    CustomerSsp out;
    // With price 1 at 20.00, an exception price of 10.00 and 15 percent, the base is 10.00 and the
    // SSP 11.49 rounded to nine or 11.50 plain.
    out.base = e.newPrice != 0 ? e.newPrice : price1;
    if (e.ssp != 0) {
        out.ssp = roundToNine ? core::generalText(e.ssp) : plainSsp(e.ssp);
        return out;
    }
    const float total = markedUpPrice(out.base, percent);
    out.ssp = roundToNine ? sspRoundedToNine(total) : plainSsp(total);
    return out;
}

// --- Price lists ---------------------------------------------------------------

bool isCustomerList(PriceList l) { return l == PriceList::CustomerPlain || l == PriceList::CustomerRounded; }

std::optional<int> priceListCustomer(const core::Session& s, std::string_view typed) {
    double v = 0;
    try {
        v = std::nearbyint(core::val(typed));
    } catch (const core::RuntimeError&) {
        return std::nullopt;
    }
    int count = withCustomerRecord(s, [&]<class R>(std::type_identity<R>) { return customerCount<R>(s); });
    // Compared as a double before the cast, so a number too large for an int is refused, not
    // converted. A typed 0.5 rounds to 0 and is refused; 2.5 gives customer 2.
    if (!(v >= 1 && v <= count)) return std::nullopt;
    return static_cast<int>(v);
}

namespace {
template <class R> std::vector<std::string> sspLinesOf(const R& c) {
    return {core::padCut(c.Name.str().substr(0, 20), 30),
            core::padCut("Present SSP Percent = " + core::formatNumber(c.SspPercent, "###"), 30),
            core::padCut("Present Round to Nine = " + c.RoundToNine.str(), 30)};
}
} // namespace

std::vector<std::string> customerSspLines(const core::CustomerRecord& c) { return sspLinesOf(c); }
std::vector<std::string> customerSspLines(const core::WorldCustomerRecord& c) { return sspLinesOf(c); }

void printPriceList(core::Session& s, plat::Printer& pr, const PriceListRequest& r, int categories) {
    const bool ssp = hasSsp(r.list);
    std::string title = titleOf(r.list) + s.todayText();
    std::unordered_map<std::string, std::size_t> exceptionOf;
    std::vector<CustomerPriceException> exceptions;
    if (isCustomerList(r.list)) {
        title += " for customer: " + withCustomerRecord(s, [&]<class R>(std::type_identity<R>) {
                     return readCustomer<R>(s, r.customer).Name.str();
                 });
        // Damage is not asked for here, so a damaged file throws and nothing is printed.
        // `exceptionOf` holds indexes into this vector, which must stay unchanged until the rows
        // are built.
        exceptions = readPriceExceptions(s, r.customer).entries;
        exceptionOf = firstExceptionByItemNumber(exceptions);
    }
    const double percent = ssp ? markupPercent(r.percent) : 0;

    // Every line is worked out before the job starts.
    const core::RecordImage items = readItemImage(s);
    std::vector<std::vector<plat::ReportItem>> lines;
    core::ItemRecord item;  // each listed record decoded into this one
    for (int n : listedRecords(items, std::max(categories, 0))) {
        items.getInto(item, n);
        const std::size_t i = static_cast<std::size_t>(n - 1);
        // Skipped items leave gaps in the REC # column, because it shows the record number and not
        // a count of lines.
        if (ssp && isOpenItemSlot(item)) continue;
        float price = listPrice(r.list, item);
        std::string sspText;
        switch (r.list) {
        case PriceList::Ssp: sspText = sspRoundedToNine(markedUpPrice(price, percent)); break;
        case PriceList::PlainSsp: sspText = plainSsp(markedUpPrice(price, percent)); break;
        case PriceList::CustomerPlain:
        case PriceList::CustomerRounded: {
            // Starts with zeros, which mean no exception: an item not found below gets price 1 and
            // the percent.
            CustomerItemException e;
            // The key brings both sides to 15 characters; the file's value was read without its
            // blanks, so the raw texts could differ.
            auto found = exceptionOf.find(exceptionItemKey(item.ItemNumber.str()));
            if (found != exceptionOf.end()) {
                e.newPrice = exceptions[found->second].newPrice();
                e.ssp = exceptions[found->second].ssp();
            }
            CustomerSsp c = customerSsp(price, e, percent, r.list == PriceList::CustomerRounded);
            // The PRICE column shows the customer's own price when there is one, the base the SSP
            // was worked out from.
            price = c.base;
            sspText = c.ssp;
            break;
        }
        default: break;
        }
        // Each pair is a print position and its text. The description is cut to 14 characters so
        // that, starting at 7, it ends before the bar at 22.
        std::vector<plat::ReportItem> line = {{6, "|"},
                                              {7, item.Description.str().substr(0, 14)},
                                              {22, "|"},
                                              {23, item.ItemNumber.str()},
                                              {38, "|"},
                                              {40, core::formatNumber(price, "#####.00")}};
        if (ssp) {
            line.push_back({49, "|"});
            line.push_back({51, amountShown(sspText)});
        }
        line.push_back({61, "|"});
        line.push_back({63, core::printedNumber(static_cast<int>(i + 1))});
        lines.push_back(std::move(line));
    }

    pr.text(" ").endLine();
    pr.fontName = "courier new";
    pr.fontBold = false;
    pr.fontSize = 10;
    plat::printReportLine(pr, {{0, title}});
    plat::printReportLine(pr, {{0, " "}});
    plat::printReportLine(pr, {{0, " "}});
    // The bars stand at the same positions as in the rows above (6, 22, 38, 49 and 61); move them
    // together.
    if (ssp)
        plat::printReportLine(pr, {{6, "|     DESCR"}, {22, "|     ITEM # "}, {38, "|  PRICE   "}, {49, "|  SSP'S   "}, {61, "| REC #"}});
    else
        plat::printReportLine(pr, {{6, "|     DESCR"}, {22, "|     ITEM # "}, {38, "|     PRICE"}, {61, "| REC #"}});
    plat::printReportLine(pr, {{0, " "}});
    for (const auto& line : lines) plat::printReportLine(pr, line);
    pr.endDoc();
}

} // namespace masters
