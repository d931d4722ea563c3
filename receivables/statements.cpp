/*
 * Turns customers' open items into statements, as text rows for the screen or as pages on the
 * printer, and makes the rows of the list customers are chosen from. The list and the printout go
 * through withCustomerRecord, which picks the record type their templates work on. A printout runs
 * from the typed range, through one pass over the customer file, to one page of items for each
 * customer that has some. It works through the session's shared fields and clears its totals and
 * open-item fields at the end. Customers whose items cannot be read are collected and reported as
 * one text.
 */
#include "receivables/statements.h"

#include <algorithm>
#include <cmath>

#include "core/numbers.h"
#include "core/records.h"
#include "core/recordscan.h"
#include "masters/lists_records.h"
#include "masters/master_files.h"
#include "platform/printer.h"
#include "platform/report_layout.h"
#include "receivables/ar_items.h"

namespace receivables {

namespace {

constexpr const char* kScreenAmountMask = "00000.00";
constexpr const char* kPrintedAmountMask = "######.00";
constexpr std::size_t kListRowWidth = 50;
// Item lines and filler make 47 lines, so the closing lines of a statement
// of up to 47 items stand at the same place and the statement is 68 lines.
constexpr int kStatementBody = 47;

void blankLine(plat::Printer& pr) { plat::printReportLine(pr, {{1, " "}}); }

// The gaps depend on when the list is filled: 6 and 4 blanks at load, 7 and 5 otherwise, so a
// later fill puts the number one character and the name two characters further right.
template <class R> std::string listRow(const R& r, int number, StatementListFill fill) {
    const bool atLoad = fill == StatementListFill::AtLoad;
    return plat::screenRow({r.AlphaCode.str(), plat::blanks(atLoad ? 6 : 7), core::formatNumber(number, "0000"),
                            plat::blanks(atLoad ? 4 : 5), r.Name.str()},
                           kListRowWidth);
}

// The heading takes 18 lines, the body at least 47 and the close 3, which gives the 68 of a full
// statement. A line added to one part must be taken from another to keep that length.
template <class R>
void printStatement(core::Session& s, plat::Printer& pr, int number, const R& r,
                    const std::vector<core::CustomerOpenItem>& items) {
    // The total first: one beyond a Single stops the printout before the statement.
    const std::string customer = core::printedNumber(number);
    float originalTotal = 0;
    for (const core::CustomerOpenItem& item : items)
        originalTotal = core::addSingle(originalTotal, item.OriginalAmount,
                                        {"the total of the original amounts of customer", "the printout stops there", customer});
    blankLine(pr);  // in the printer's font of the moment
    pr.fontName = "courier new";
    pr.fontSize = 10;
    blankLine(pr);
    plat::printReportLine(pr, {{1, "                          MONTHLY STATEMENT FOR  " + s.todayText()}});
    plat::printReportRule(pr, 83);
    blankLine(pr);
    for (const std::string* heading : {&s.HeadingName, &s.HeadingAddress, &s.HeadingCityStateZip, &s.HeadingPhone})
        plat::printReportLine(pr, {{10, *heading}});
    plat::printReportLine(pr, {{1, std::string(80, '=')}});
    blankLine(pr);
    plat::printReportLine(pr, {{10, r.Name.str()}, {50, "CUSTOMER # " + customer}});
    plat::printReportLine(pr, {{10, r.Address1.str()}});
    plat::printReportLine(pr, {{10, addressBlockLine3(r)}});
    blankLine(pr);
    blankLine(pr);
    plat::printReportLine(pr, {{3, "INV. DATE"}, {41, "ORIG. AMT"}, {56, "PAYMENTS"}, {73, "CUR. BAL"}});
    blankLine(pr);

    int lines = 0;
    // The balance is summed in the session's field, not a local, so it is cleared before the items
    // and again after the total is printed; otherwise one customer's balance would run into the
    // next.
    s.LedgerTotal = 0;
    for (const core::CustomerOpenItem& item : items) {
        plat::printReportLine(pr, {{3, item.InvoiceDate},
                                   {20, "INV#" + core::printedNumber(item.invoiceNumberValue())},
                                   {41, core::formatNumber(item.OriginalAmount, kPrintedAmountMask)},
                                   {56, core::formatNumber(item.PaymentsToDate, kPrintedAmountMask)},
                                   {73, core::formatNumber(item.BalanceDue, kPrintedAmountMask)}});
        ++lines;
        s.LedgerTotal += item.BalanceDue;
    }
    // 3 items are followed by 44 blank lines; 50 items by none, and the closing lines then stand 3
    // lines lower.
    for (int i = lines; i < kStatementBody; ++i) blankLine(pr);
    plat::printReportLine(pr, {{73, "=========="}});
    plat::printReportLine(pr, {{41, core::formatNumber(originalTotal, kPrintedAmountMask)},
                               {58, "AMOUNT DUE ==="},
                               {74, core::formatNumber(s.LedgerTotal, kPrintedAmountMask)}});
    plat::printReportRule(pr, 82);
    s.LedgerTotal = 0;
}

} // namespace

// --- The statement on the screen ---------------------------------------------

bool shownOnScreenStatement(const core::CustomerOpenItem& item) {
    // An item without an invoice number still shows when it has payments: number 0 with 12.50 paid
    // is listed, number 0 with nothing paid is not.
    return core::val(item.InvoiceNumber) > 0 || item.PaymentsToDate > 0;
}

// The columns begin at characters 1, 16 (the number's digits at 21), 35, 51 and 67. An amount
// wider than 8 characters pushes the ones after it to the right.
std::string screenStatementRow(const core::CustomerOpenItem& item) {
    return core::padCut(item.InvoiceDate, 10) + "     Inv #" + core::formatText(item.InvoiceNumber, "00000") +
           plat::blanks(9) + core::formatNumber(item.OriginalAmount, kScreenAmountMask) + plat::blanks(8) +
           core::formatNumber(item.PaymentsToDate, kScreenAmountMask) + plat::blanks(8) +
           core::formatNumber(item.BalanceDue, kScreenAmountMask);
}

ScreenStatement screenStatement(const std::vector<core::CustomerOpenItem>& items) {
    ScreenStatement out;
    for (const core::CustomerOpenItem& item : items) {
        if (!shownOnScreenStatement(item)) continue;
        out.rows.push_back(screenStatementRow(item));
        // Only listed items count, so the balance agrees with the rows above it.
        out.presentBalance += item.BalanceDue;
    }
    return out;
}

// --- The customer list ---------------------------------------------------------------

namespace {
template <class R>
std::vector<std::string> statementCustomerRowsOf(core::Session& s, StatementListOrder order, StatementListFill fill) {
    std::vector<std::string> rows;
    if (order == StatementListOrder::File) {
        masters::forEachInRecordOrder<R>(
            s, [&](const R& r, int n) { rows.push_back(listRow(r, n, fill)); },
            [&](int count) { rows.reserve(static_cast<std::size_t>(count)); });
        return rows;
    }
    // The letters are read first, ahead of the walk in alpha order.
    masters::readAlphaOrderLetters(s);
    R r{};
    return masters::collectInAlphaOrder<std::string, R>(
        s, [&](std::string_view bytes, int n, std::vector<std::string>& made) {
            core::decodeRecordInto(r, bytes);
            if (!masters::isOpenSlot(r)) made.push_back(listRow(r, n, fill));
        });
}
} // namespace

std::vector<std::string> statementCustomerRows(core::Session& s, StatementListOrder order, StatementListFill fill) {
    return masters::withCustomerRecord(s, [&]<class R>(std::type_identity<R>) {
        return statementCustomerRowsOf<R>(s, order, fill);
    });
}

// --- The printed statements ------------------------------------------------------

std::optional<StatementRange> statementRange(std::string_view typedFrom, std::string_view typedTo) {
    // nearbyint rounds a half to the even neighbour.
    StatementRange r{std::nearbyint(core::val(typedFrom)), std::nearbyint(core::val(typedTo))};
    // A half goes to the even number: "2.5" gives 2 and "3.5" gives 4, while "0.5" gives 0 and so
    // no range. A negative start is accepted here and raised to 1 when the range is cut to the
    // file.
    if (r.from == 0 || r.to == 0) return std::nullopt;
    return r;
}

namespace {
// The customer record slot of the session for the record type.
core::CustomerRecord& recordSlot(core::Session& s, std::type_identity<core::CustomerRecord>) { return s.CustRec; }
// The tag argument chooses the overload, so each record type is decoded into its own session slot.
core::WorldCustomerRecord& recordSlot(core::Session& s, std::type_identity<core::WorldCustomerRecord>) {
    return s.WorldCustRec;
}
} // namespace

// Declared ahead because printStatements calls it before its definition.
template <class R>
std::vector<std::string> printStatementsOf(core::Session& s, plat::Printer& pr, const StatementRange& range, R& slot);

std::vector<std::string> printStatements(core::Session& s, plat::Printer& pr, const StatementRange& range) {
    return masters::withCustomerRecord(s, [&]<class R>(std::type_identity<R> t) {
        return printStatementsOf<R>(s, pr, range, recordSlot(s, t));
    });
}

template <class R>
std::vector<std::string> printStatementsOf(core::Session& s, plat::Printer& pr, const StatementRange& range, R& slot) {
    // Read before any statement, since each one prints these heading fields.
    s.ReadHeadings();
    core::RecordStream customers(masters::customerFilePath<R>(s), R::length);
    // The range is cut to the records of the file.
    const double first = std::max(1.0, range.from);
    // Cut while still a double, so a huge typed number never reaches the int conversion: 5 to 1E12
    // in a file of 200 becomes 5 to 200. A range that is reversed or past the end becomes 1 to 0,
    // and the loop reads nothing.
    const double last = std::min(static_cast<double>(customers.count()), range.to);
    const int from = first <= last ? static_cast<int>(first) : 1;
    const int to = first <= last ? static_cast<int>(last) : 0;
    // Judged on the range as typed, not as cut: a single customer gets no page break of its own,
    // endDoc closing the page.
    const bool pagePerStatement = range.from != range.to;
    const core::OpenItemReading reading{core::InvoiceNumberAs::Single, core::OpenItemLengthTest::MoreThanNineBytes};
    std::vector<std::string> skipped;

    // The number is tested before the read, so no record after the last one wanted is fetched.
    // Records before the first are read and passed over.
    for (std::string_view bytes; customers.number() < to && customers.next(bytes);) {
        const int n = customers.number();
        if (n < from) continue;
        s.SecondRecordNumber = static_cast<int16_t>(n);
        s.RecordNumberText = core::signText(n);
        customers.decodeInto(slot, bytes);
        std::vector<core::CustomerOpenItem> items;
        try {
            items = core::readOpenItems(s, n, reading);
        } catch (const core::RuntimeError& e) {
            // Named after the job, with what is wrong ("entry 3 ends before
            // its 9 values", "cannot be read"); the next customer goes on.
            skipped.push_back(e.file() + " (" + e.what() + ")");
            continue;
        }
        // A customer without open items uses no page.
        if (items.empty()) continue;
        // Outside the try on purpose of scope: a total too large for a Single leaves the whole
        // printout instead of joining the skipped customers.
        printStatement(s, pr, n, slot, items);
        if (pagePerStatement) pr.newPage();
    }
    // Reached even when no statement was printed.
    pr.endDoc();

    s.LedgerTotal = s.LedgerTotal2 = s.LedgerTotal3 = s.LedgerTotal4 = 0;
    s.OpenItem.BalanceDue = 0;
    s.OpenItem.OriginalAmount = s.OpenItem.PaymentsToDate = 0;
    s.InvoiceNumberValue = 0;
    s.SelectedMonth = "0";
    s.GoToDataFolder();
    return skipped;
}

// Joins the entries with commas, as in "Statements not printed for: A (cannot be read), B (cannot
// be read)". An empty list gives the opening words alone, so call it only when something was
// skipped.
std::string statementsNotPrinted(const std::vector<std::string>& skipped) {
    std::string text = "Statements not printed for: ";
    for (std::size_t i = 0; i < skipped.size(); ++i) text += (i ? ", " : "") + skipped[i];
    return text;
}

} // namespace receivables
