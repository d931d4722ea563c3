/*
 * Builds the list of vendors with money owing in one pass over the vendor file, then formats it
 * for the screen or the printer. Each vendor is tested on its packed bytes, decoded, and has its
 * open items added up in a guarded step of its own, so a failure there costs that vendor alone.
 * Printing works from the finished result and reads neither the vendors nor their items again.
 */
#include "payables/vendor_balances.h"

#include <array>

#include "core/numbers.h"
#include "core/recordcodec.h"
#include "core/vendor_open_items.h"
#include "masters/lists_records.h"
#include "payables/ap_items.h"
#include "platform/printer.h"
#include "platform/report_layout.h"

namespace payables {

namespace {

constexpr double kListedAbove = 0.01;

// A vendor read: listed when its balance is above 0.01.
struct ReadVendor {
    VendorBalanceLine line;
    bool listed = false;
};

} // namespace

VendorBalances vendorBalances(core::Session& s, const receivables::BalanceStep& runStep,
                              const receivables::ReadingNumber& readingNumber) {
    runStep([&] { masters::readAlphaOrderLetters(s); });
    // The letters as they stand; a blank one (a program that has read no
    // letter file yet) matches no vendor.
    std::array<bool, 256> isLetter{};
    for (int k = 1; k <= 26; ++k) {
        // The cast keeps the subscript within 0 to 255; a plain char above 127 can be negative and
        // would fall outside the table.
        const unsigned char c = static_cast<unsigned char>(s.AlphaOrderLetters[static_cast<std::size_t>(k)].str()[0]);
        if (c != ' ') isLetter[c] = true;
    }

    static const core::PackedField name = core::packedField(&core::VendorRecord::Name);
    static const core::PackedField alpha = core::packedField(&core::VendorRecord::AlphaCode);
    const std::vector<ReadVendor> read = masters::collectInAlphaOrder<ReadVendor, core::VendorRecord>(
        s, [&](std::string_view b, int n, std::vector<ReadVendor>& made) {
            // Both tests read the packed bytes, so a record they pass over is not decoded, not
            // announced through readingNumber and not counted as last read.
            if (core::fieldOf(b, name).substr(0, 4) == "OPEN") return;
            if (!isLetter[static_cast<unsigned char>(core::fieldOf(b, alpha)[0])]) return;
            const core::VendorRecord r = core::decodeRecord<core::VendorRecord>(b);
            ReadVendor v;
            v.line = {n, r.Name.str(), std::string(r.CityStateZip.str().substr(0, 20)), r.Phone.str(), 0};
            if (readingNumber) readingNumber(n);
            // The step fills the balance before the right side of && compares it, and a false from
            // the step skips the comparison. Items of 150.00 and -150.00 add up to 0, so that
            // vendor is unlisted too.
            v.listed = runStep([&] {
                v.line.balance =
                    core::vendorBalanceOf(requiredVendorItems(s, n, core::OpenItemLengthTest::AtLeastOneByte));
            }) && v.line.balance > kListedAbove;
            made.push_back(std::move(v));
        });

    VendorBalances out;
    for (const ReadVendor& v : read) {
        // Set before the listed test, in reading order: vendors 7 and then 3 give 3, even when 3
        // is not listed. This is why the unlisted ones are collected as well.
        out.lastRead = v.line.number;
        if (!v.listed) continue;
        out.lines.push_back(v.line);
        out.totalDue += v.line.balance;
    }
    return out;
}

std::string vendorBalanceRow(const VendorBalanceLine& l) {
    return plat::screenRow({core::formatNumber(l.number, "0000"), plat::blanks(7), l.name, plat::blanks(2), l.city,
                            plat::blanks(11), core::formatNumber(l.balance, "000000.00")});
}

void printVendorBalances(const core::Session& s, plat::Printer& pr, const VendorBalances& b) {
    plat::ReportHeading h;
    h.blankLinesBeforeFont = 1;
    h.fontSize = 10;
    h.blankLinesAfterFont = 1;
    h.title = "                    PRINT-OUT OF VENDOR BALANCES AS OF " + s.todayText();
    // Each bar stands one column left of its data (8 and 9, 35 and 36), so a heading and its
    // column in the rows must move together.
    h.headings = {{1, "VEND.#"}, {8, "|      NAME  "}, {35, "|    ADDRESS"}, {69, "| PHONE "}, {84, "| BALANCE"}};
    h.ruleLength = 166;
    plat::printReportHeading(pr, h);
    for (const VendorBalanceLine& l : b.lines)
        plat::printReportLine(pr, {{1, core::formatNumber(l.number, "0000")},
                                   {9, l.name},
                                   {36, l.city},
                                   {70, l.phone},
                                   {85, core::formatNumber(l.balance, "000000.00")}});
    plat::printReportLine(pr, {{1, " "}});
    plat::printReportLine(pr, {{1, " "}});
    plat::printReportLine(pr, {{72, "TOTAL DUE = " + core::formatNumber(b.totalDue, "000000.00")}});
    pr.endDoc();
}

} // namespace payables
