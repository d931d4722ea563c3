/*
 * Works out customer balances in two passes and formats them for paper or screen. The first pass
 * visits the customers in alpha order and adds up each one's open items inside the caller's
 * runStep, which decides how a failure is reported. The second pass keeps the customers to list
 * and totals them, so the printing works on finished lines and reads no customer file.
 */
#include "receivables/customer_balances.h"

#include <algorithm>
#include <array>

#include "core/errors.h"
#include "core/files.h"
#include "core/numbers.h"
#include "core/open_items.h"
#include "core/recordcodec.h"
#include "masters/lists_records.h"
#include "platform/printer.h"
#include "platform/report_layout.h"

namespace receivables {

namespace {

// A customer read: listed when its balance is not 0.
struct ReadCustomer {
    CustomerBalanceLine line;
    bool listed = false;
};

// The address column: the USA city, the World first address line.
std::string balanceAddress(const core::CustomerRecord& r) { return r.City.str(); }
std::string balanceAddress(const core::WorldCustomerRecord& r) { return r.Address1.str(); }

} // namespace

CustomerBalances customerBalances(core::Session& s, BalancesCopy copy, const BalanceStep& runStep,
                                  const ReadingNumber& readingNumber) {
    // Must come first: the table below is built from the letters this call loads into the session.
    masters::readAlphaOrderLetters(s);
    // Indexed by byte value, so each customer's letter is checked with one look-up. The casts to
    // unsigned char keep bytes above 127 from becoming negative indexes.
    std::array<bool, 256> isLetter{};
    for (int k = 1; k <= 26; ++k)
        isLetter[static_cast<unsigned char>(s.AlphaOrderLetters[static_cast<std::size_t>(k)].str()[0])] = true;

    const core::OpenItemReading reading{core::InvoiceNumberAs::Single,
                                        copy == BalancesCopy::Printed ? core::OpenItemLengthTest::MoreThanNineBytes
                                                                      : core::OpenItemLengthTest::AtLeastOneByte};
    const std::vector<ReadCustomer> read = masters::withCustomerRecord(s, [&]<class R>(std::type_identity<R>) {
        static const core::PackedField name = core::packedField(&R::Name);
        static const core::PackedField alpha = core::packedField(&R::AlphaCode);
        return masters::collectInAlphaOrder<ReadCustomer, R>(
            s, [&](std::string_view b, int n, std::vector<ReadCustomer>& made) {
                // Both tests look at single fields of the raw record, so a skipped customer is
                // never decoded in full.
                if (core::fieldOf(b, name).substr(0, 4) == "OPEN") return;
                if (!isLetter[static_cast<unsigned char>(core::fieldOf(b, alpha)[0])]) return;
                const R r = core::decodeRecord<R>(b);
                ReadCustomer c;
                c.line = {n, r.Name.str(), balanceAddress(r), r.Phone.str(), 0};
                // The callback may be empty, as it is by default, and calling an empty
                // std::function throws.
                if (readingNumber) readingNumber(n);
                // The balance is compared only after the step has succeeded and filled it in.
                // Items of 50 and -50 add up to 0 and are not listed; a balance of -20 is.
                c.listed = runStep([&] {
                    // Every customer has its file: a missing one is bad data.
                    const core::fs::path file = core::openItemPath(s, n);
                    if (!core::fileExists(file))
                        throw core::RuntimeError(core::ErrorKind::FileNotFound, core::messageName(file), "is missing");
                    c.line.balance = core::balanceOf(core::readOpenItemFile(file, reading));
                }) && c.line.balance != 0;
                // Kept even when the step failed or the balance is 0, because lastRead below
                // counts every customer read.
                made.push_back(std::move(c));
            });
    });

    CustomerBalances out;
    out.addressHeading = s.isWorld() ? "|    ADDRESS" : "|    CITY";
    for (const ReadCustomer& c : read) {
        out.lastRead = c.line.number;
        if (!c.listed) continue;
        out.lines.push_back(c.line);
        out.totalDue += c.line.balance;
    }
    return out;
}

// With a five-digit number and fields at full width, the city starts at column 44, the phone at 76
// and the balance at 95, just right of their headings at 40, 74 and 93.
std::string printedBalanceLine(const CustomerBalanceLine& l) {
    return core::formatNumber(l.number, "00000") + plat::blanks(9) + l.name + plat::blanks(4) + l.city +
           plat::blanks(7) + l.phone + plat::blanks(7) + core::formatNumber(l.balance, "000000.00");
}

// At full field widths the balance begins at character 71; changing one blank run or the city's
// cut shifts it.
std::string screenBalanceRow(const CustomerBalanceLine& l) {
    return plat::screenRow({core::formatNumber(l.number, "00000"), plat::blanks(7), l.name, plat::blanks(2),
                            std::string_view(l.city).substr(0, 20), plat::blanks(11),
                            core::formatNumber(l.balance, "######.00")});
}

void printCustomerBalances(const core::Session& s, plat::Printer& pr, const CustomerBalances& b) {
    plat::ReportHeading h;
    h.blankLinesBeforeFont = 1;
    h.fontSize = 9;
    h.blankLinesAfterFont = 1;
    h.title = "                    PRINT-OUT OF CUSTOMER BALANCES AS OF " + s.todayText();
    h.headings = {{1, "CUST. #"}, {13, "|      NAME  "}, {40, b.addressHeading}, {74, "| PHONE "}, {93, "| BALANCE"}};
    h.ruleLength = 166;
    plat::printReportHeading(pr, h);
    for (const CustomerBalanceLine& l : b.lines) plat::printReportLine(pr, {{1, printedBalanceLine(l)}});
    plat::printReportLine(pr, {{1, " "}});
    plat::printReportLine(pr, {{1, " "}});
    plat::printReportLine(pr, {{82, "TOTAL DUE = " + core::formatNumber(b.totalDue, "000000.00")}});
    pr.endDoc();
}

} // namespace receivables
