/*
 * Picks customers by one sort choice and gives them as screen lines or as a printed report. The
 * choice and its value travel in a SortRequest: sortMatches tests each record against it, and
 * walkSort gathers what the passing records make, for either customer record type. sortScreenLines
 * and printSortReport neither prepare nor check the value, so prepareSortValue and sortRefusal
 * belong before them. Both read the alpha letters themselves before an alpha walk.
 */
#include "masters/lists_sorts.h"

#include "core/numbers.h"
#include "masters/lists_records.h"
#include "platform/printer.h"

namespace masters {

namespace {

using C = SortChoice;

// Text of blanks only has no first character to start from, so it gives an empty string; passing
// npos to substr would throw.
std::string withoutLeadingBlanks(const std::string& s) {
    std::size_t i = s.find_first_not_of(' ');
    return i == std::string::npos ? std::string() : s.substr(i);
}

bool allBlank(const std::string& s) { return s.find_first_not_of(' ') == std::string::npos; }

// Anything other than the first two buy codes gives '3', so call it only for a choice that
// isBuyCode accepts.
char blockDigit(C c) { return c == C::BuyCode1 ? '1' : c == C::BuyCode2 ? '2' : '3'; }

// The walk of a request over the customer file, in its order: record order,
// or the 26 letter passes for Alpha Sort (whose letters the caller has read).
// `withFreeSlots` lets OPEN slots through; every other record passes only
// when it matches the request. make(record, number, out) adds what the
// listing makes of a record that passes.
template <class Customer, class T, class Make>
std::vector<T> walkSort(core::Session& s, const SortRequest& r, bool withFreeSlots, Make&& make) {
    createMasterFileIfMissing(masterFilePath<Customer>(s));  // as the opener does, as a step
    s.OpenCustomerFile();
    auto take = [&](const Customer& c, int n, std::vector<T>& out) {
        // Free slots are dropped before the match, since the match alone could let them in: No
        // Alpha and Alpha Sort accept every record.
        if (!withFreeSlots && isOpenSlot(c)) return;
        if (sortMatches(r, c)) make(c, n, out);
    };
    if (r.choice == C::AlphaSort) {
        // One buffer is decoded over and over, so make must copy what it keeps. The rows a record
        // adds stay together, as each carries that record's alpha code into the passes. A record
        // whose code is none of the 26 letters is left out of the listing.
        Customer c{};
        return collectInAlphaOrder<T, Customer>(s, [&](std::string_view b, int n, std::vector<T>& out) {
            core::decodeRecordInto(c, b);
            take(c, n, out);
        });
    }
    std::vector<T> out;
    forEachInRecordOrder<Customer>(s, [&](const Customer& c, int n) { take(c, n, out); });
    return out;
}

} // namespace

const std::array<SortBox, kSortChoices>& sortBoxes() {
    static const std::array<SortBox, kSortChoices> boxes = {{
        {C::AlphaSort, "CustSortAlpha", "Alpha Sort", ""},
        {C::NoAlpha, "CustNoSortAlpha", "No Alpha", ""},
        {C::BuyCode1, "BuyCodeSort1", "1", "Text61"},
        {C::BuyCode2, "BuyCodeSort2", "2", "Text62"},
        {C::BuyCode3, "BuyCodeSort3", "3", "Text63"},
        {C::NoTaxId, "StateTaxIDSort", "No Tax ID", ""},
        {C::ZipCode, "ZipCodeSort", "Zip Code", "Text1"},
        {C::State, "StateCodeSort", "State", "Text1"},
        {C::City, "CityCodeSort", "City", "Text1"},
    }};
    return boxes;
}

// The choice's value is the index into the table, so the rows of sortBoxes must stand in the order
// of the SortChoice values.
const SortBox& sortBox(SortChoice c) { return sortBoxes()[static_cast<std::size_t>(c)]; }

// The first chosen entry wins and the last member is used when none is chosen. With State and No
// Alpha both chosen, the screen lists by State but the printer takes No Alpha; with nothing
// chosen, the screen takes No Alpha and the printer Alpha Sort.
const SortPrecedence& screenPrecedence() {
    static const SortPrecedence p = {
        {C::State, C::ZipCode, C::City, C::BuyCode1, C::BuyCode2, C::BuyCode3, C::NoTaxId, C::NoAlpha, C::AlphaSort},
        C::NoAlpha};
    return p;
}

const SortPrecedence& printerPrecedence() {
    static const SortPrecedence p = {
        {C::NoAlpha, C::AlphaSort, C::NoTaxId, C::BuyCode1, C::BuyCode2, C::BuyCode3, C::ZipCode, C::State, C::City},
        C::AlphaSort};
    return p;
}

SortChoice pickChoice(const SortPrecedence& p, const std::function<bool(SortChoice)>& chosen) {
    for (SortChoice c : p.order)
        if (chosen(c)) return c;
    return p.none;
}

bool isBuyCode(SortChoice c) { return c == C::BuyCode1 || c == C::BuyCode2 || c == C::BuyCode3; }

bool sortScreenBeeps(SortChoice c) { return isBuyCode(c) || c == C::NoTaxId; }

// Widths and heading words both run zip, state, city; prepareSortValue and sortHeading pick them
// by position, so the order must not change.
const SortSettings& usaSortSettings() {
    static const SortSettings e = {{10, 2, 25}, {"WITH ZIPCODE", "FOR STATE", "FOR CITY"}};
    return e;
}

// Brings the typed text to the width of the field, because sortMatches compares whole values.
// Leading blanks go first: "  Dallas" becomes "Dallas" and is then fitted to 25 characters for a
// city. Letter case is left alone, so "tx" does not match "TX". Choices that take no input give an
// empty string.
std::string prepareSortValue(SortChoice c, const std::string& typed, const SortSettings& e) {
    std::string v = withoutLeadingBlanks(typed);
    switch (c) {
    case C::ZipCode: return core::padCut(v, e.widths[0]);
    case C::State: return core::padCut(v, e.widths[1]);
    case C::City: return core::padCut(v, e.widths[2]);
    case C::BuyCode1:
    case C::BuyCode2:
    case C::BuyCode3: return core::padCut(v, 1);
    default: return {};
    }
}

// An empty value counts as blank too. Without this refusal a blank value would list the customers
// whose field is blank. The choices that take no input are never refused.
std::optional<SortRefusal> sortRefusal(const SortRequest& r) {
    switch (r.choice) {
    case C::ZipCode:
    case C::State:
    case C::City:
        if (allBlank(r.value)) return SortRefusal{"No Entry in Input Field", "Input Field Query"};
        return std::nullopt;
    case C::BuyCode1:
    case C::BuyCode2:
    case C::BuyCode3:
        if (allBlank(r.value)) return SortRefusal{"No Buy Code Entered", "Buy Code Query"};
        return std::nullopt;
    default: return std::nullopt;
    }
}

bool sortMatches(const SortRequest& r, const core::CustomerRecord& c) {
    switch (r.choice) {
    case C::State: return c.State.str() == r.value;
    case C::ZipCode: return c.Zip.str() == r.value;
    case C::City: return c.City.str() == r.value;
    case C::BuyCode1: return c.BuyCode1.str() == r.value;
    case C::BuyCode2: return c.BuyCode2.str() == r.value;
    case C::BuyCode3: return c.BuyCode3.str() == r.value;
    // Only the first five characters decide: five blanks there count as no tax ID, whatever
    // follows them.
    case C::NoTaxId: return c.StateTaxId.str().compare(0, 5, "     ") == 0;
    case C::NoAlpha:
    case C::AlphaSort: return true;
    }
    return false;
}

// For this record type the zip, state and city choices are compared with the three address fields,
// so the widths in the request's settings must suit those fields for a value to match.
bool sortMatches(const SortRequest& r, const core::WorldCustomerRecord& c) {
    switch (r.choice) {
    case C::ZipCode: return c.Address1.str() == r.value;
    case C::State: return c.Address2.str() == r.value;
    case C::City: return c.Address3.str() == r.value;
    case C::BuyCode1: return c.BuyCode1.str() == r.value;
    case C::BuyCode2: return c.BuyCode2.str() == r.value;
    case C::BuyCode3: return c.BuyCode3.str() == r.value;
    case C::NoTaxId: return c.TaxId.str().compare(0, 5, "     ") == 0;
    case C::NoAlpha:
    case C::AlphaSort: return true;
    }
    return false;
}

namespace {
template <class R> std::string screenLineOf(const R& c, int number) {
    return plat::screenRow({c.Name.str(), plat::blanks(2), core::formatNumber(number, "0000"), plat::blanks(6), c.PriceLevel.str(),
                      plat::blanks(7), c.Phone.str(), plat::blanks(4), c.Fax.str()});
}
// The bars at columns 8, 45, 50 and 65 stand under those of the headings in sortHeading, so move
// both together.
template <class R> std::vector<plat::ReportItem> printItemsOf(const R& c, int number) {
    return {{1, core::printedNumber(number)}, {8, "|"},  {9, c.Name.str()}, {45, "|"}, {46, c.PriceLevel.str()},
            {50, "|"},                        {51, c.Phone.str()}, {65, "|"}, {66, c.Fax.str()}};
}
} // namespace

std::string sortScreenLine(const core::CustomerRecord& c, int number) { return screenLineOf(c, number); }
std::string sortScreenLine(const core::WorldCustomerRecord& c, int number) { return screenLineOf(c, number); }

std::string buyCodeHeadingLine(SortChoice c, const std::string& typed) {
    return plat::screenRow({plat::blanks(21), "Buy Code Sort for Block ", std::string(1, blockDigit(c)), " =", typed});
}

std::string buyCodeRuleLine() { return plat::screenRow({std::string(76, '-')}); }

std::vector<std::string> sortScreenLines(core::Session& s, const SortRequest& r) {
    std::vector<std::string> out;
    // The letters must be read before the walk: the passes match against them, and reading them
    // closes slot 1, which walkSort then opens on the customer file.
    if (r.choice == C::AlphaSort) readAlphaOrderLetters(s);
    if (isBuyCode(r.choice)) out.push_back(buyCodeHeadingLine(r.choice, r.typed));
    // Only the record-order listing shows the free slots.
    std::vector<std::string> lines = withCustomerRecord(s, [&]<class R>(std::type_identity<R>) {
        return walkSort<R, std::string>(s, r, r.choice == C::NoAlpha, [&](const R& c, int n, std::vector<std::string>& add) {
            add.push_back(sortScreenLine(c, n));
            // A rule follows each buy code customer, so three matches give seven lines: the
            // heading, then three pairs. With no match the heading stands alone.
            if (isBuyCode(r.choice)) add.push_back(buyCodeRuleLine());
        });
    });
    out.insert(out.end(), std::make_move_iterator(lines.begin()), std::make_move_iterator(lines.end()));
    return out;
}

plat::ReportHeading sortHeading(const SortRequest& r, const std::string& date) {
    // The settings are dereferenced for every choice, even those whose title uses no heading
    // words, so the pointer must never be null.
    const auto& words = r.settings->headingWords;
    plat::ReportHeading h;
    h.blankLinesBeforeFont = (r.choice == C::NoAlpha || r.choice == C::AlphaSort || r.choice == C::NoTaxId) ? 2 : 0;
    h.fontName = "courier new";
    h.fontSize = 10;
    h.boldOffWithFont = true;
    h.blankLinesAfterFont = 0;
    h.bold = plat::HeadingBold::None;
    h.titleColumn = 1;
    switch (r.choice) {
    case C::NoAlpha:
    case C::AlphaSort: h.title = plat::blanks(20) + "PRINT-OUT OF CUSTOMERS AS OF " + date; break;
    case C::NoTaxId: h.title = plat::blanks(9) + "PRINT-OUT OF CUSTOMERS WITHOUT TAX ID'S AS OF " + date; break;
    case C::BuyCode1:
    case C::BuyCode2:
    case C::BuyCode3:
        h.titleColumn = 0;
        // The buy code title shows the text as typed, while the zip, state and city titles show
        // the prepared value with its padding.
        h.title = plat::blanks(21) + "Buy Code Sort for Block " + blockDigit(r.choice) + " =" + r.typed;
        break;
    case C::ZipCode:
        h.title = plat::blanks(20) + "PRINT-OUT OF CUSTOMERS " + words[0] + "  " + r.value + "AS OF " + date;
        break;
    case C::State:
        h.title = plat::blanks(20) + "PRINT-OUT OF CUSTOMERS " + words[1] + "  " + r.value + "   AS OF " + date;
        break;
    case C::City:
        h.title = plat::blanks(5) + "PRINT-OUT OF CUSTOMERS " + words[2] + "  " + r.value + "   AS OF " + date;
        break;
    }
    h.headings = {{1, "CUST #"}, {8, "|         CUSTOMER  "}, {45, "|LEV."}, {50, "|  PHONE #"}, {65, "|   FAX #"}};
    h.ruleLength = 181;
    return h;
}

std::vector<plat::ReportItem> sortPrintItems(const core::CustomerRecord& c, int number) { return printItemsOf(c, number); }
std::vector<plat::ReportItem> sortPrintItems(const core::WorldCustomerRecord& c, int number) {
    return printItemsOf(c, number);
}

void printSortReport(core::Session& s, plat::Printer& pr, const SortRequest& r) {
    if (r.choice == C::AlphaSort) readAlphaOrderLetters(s);
    // The rows are gathered first, so a file that cannot be read starts no
    // job. Free slots are never printed.
    using Items = std::vector<plat::ReportItem>;
    std::vector<Items> rows = withCustomerRecord(s, [&]<class R>(std::type_identity<R>) {
        return walkSort<R, Items>(s, r, false, [](const R& c, int n, std::vector<Items>& add) {
            add.push_back(sortPrintItems(c, n));
        });
    });
    // A request that matches nobody still prints the heading, as the row count is not tested.
    plat::ReportHeading h = sortHeading(r, s.todayText());
    plat::printReportHeading(pr, h);
    // The rows take the heading's rule length, so a change to it in sortHeading reaches both.
    for (const auto& row : rows) plat::printReportRow(pr, row, h.ruleLength);
    pr.endDoc();
    s.slots.close(1);
}

} // namespace masters
