/*
 * Walks the vendor file in record order, reads each vendor's cost exception file and turns the
 * entries that count into list lines or printed rows. Both public functions go through one walker
 * with a callback, so they agree on which files count and on how an unreadable file is reported.
 * Nothing is kept between calls: each call reads the files again.
 */
#include "purchasing/cost_exception_display.h"

#include "core/errors.h"
#include "core/fixedtext.h"
#include "core/numbers.h"
#include "core/recordscan.h"
#include "core/records.h"
#include "masters/vendor_files.h"
#include "platform/printer.h"
#include "platform/report_layout.h"
#include "purchasing/cost_exceptions.h"

namespace purchasing {

namespace {

constexpr std::uintmax_t kCountsAbove = 10;

// Each vendor (its number and stored name) whose exception file counts,
// with the file's entries, in record order; a file that cannot be read
// whole is named in `skipped` and passed over.
template <class F> void forEachVendorFile(const core::Session& s, std::vector<std::string>& skipped, F&& f) {
    static const core::PackedField name = core::packedField(&core::VendorRecord::Name);
    core::RecordStream in(masters::vendorFilePath(s), core::VendorRecord::length);
    for (std::string_view b; in.next(b);) {
        CostExceptionFile file;
        // Only the read is inside the try, so an error raised by the callback, while printing for
        // instance, is not mistaken for a damaged vendor file.
        try {
            file = readCostExceptions(s, in.number());
        } catch (const core::RuntimeError& e) {
            skipped.push_back(e.message());
            continue;
        }
        // A missing file has length 0 and drops out here without a word in `skipped`. A long
        // enough file is passed on even when none of its new costs is above 0, so the printout can
        // show a vendor's headings with no rows under them.
        if (file.length > kCountsAbove) f(in.number(), std::string(core::fieldOf(b, name)), file.entries);
    }
}

using plat::ReportItem;
void line(plat::Printer& pr, const std::vector<ReportItem>& items) { plat::printReportLine(pr, items); }
void blankLine(plat::Printer& pr) { line(pr, {{1, " "}}); }
void dashes(plat::Printer& pr) { line(pr, {{1, std::string(79, '-') + " "}}); }

} // namespace

std::vector<std::string> itemCostExceptionLines(const core::Session& s, std::string_view typed,
                                                std::vector<std::string>& skipped) {
    // The key is cut as well as padded: a typed text of 20 characters is matched on its first 15.
    const std::string key = core::padCut(typed, 15);
    std::vector<std::string> lines;
    forEachVendorFile(s, skipped, [&](int, const std::string& vendor, const std::vector<VendorCostException>& entries) {
        // Repeated entries for the item each give a line; the first does not hide the others.
        for (const VendorCostException& e : entries)
            if (e.newCost() > 0 && core::padCut(e.ItemNumber, 15) == key)
                lines.push_back(core::padCut(vendor, 25) + std::string(25, ' ') +
                                core::formatNumber(e.newCost(), "#####.00"));
    });
    return lines;
}

void printCostExceptions(plat::Printer& pr, const core::Session& s, const std::string& today,
                         std::vector<std::string>& skipped) {
    blankLine(pr);
    pr.fontName = "courier new";
    pr.fontSize = 10;
    blankLine(pr);
    line(pr, {{1, std::string(16, ' ') + "PRINT-OUT OF VENDOR COST EXCEPTIONS AS OF " + today}});
    forEachVendorFile(s, skipped, [&](int n, const std::string& vendor, const std::vector<VendorCostException>& entries) {
        dashes(pr);
        blankLine(pr);
        line(pr, {{1, "VENDOR NUMBER = " + core::printedNumber(n) + "   " + core::padCut(vendor, 25)}});
        blankLine(pr);
        line(pr, {{1, "DESCRIPTION                   PRODUCT                        NEW COST"}});
        line(pr, {{1, "-----------                   -------                        --------"}});
        for (const VendorCostException& e : entries)
            if (e.newCost() > 0)
                line(pr, {{1, e.Description}, {31, e.ItemNumber}, {65, core::formatNumber(e.newCost(), "####.00")}});
    });
    // Each vendor's section opens with a rule, so this one closes the last section. With no vendor
    // to print, it stands directly under the title.
    dashes(pr);
    pr.endDoc();
}

} // namespace purchasing
