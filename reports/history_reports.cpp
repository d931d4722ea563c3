#include "reports/history_reports.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "core/errors.h"
#include "core/numbers.h"
#include "core/recordscan.h"
#include "core/session.h"
#include "masters/item_files.h"
#include "masters/vendor_files.h"

namespace reports {

void printCompanyItemHistory(plat::Printer& pr, const core::Session& s, HistoryMember member, int from, int to) {
    const core::RecordImage items(masters::itemFilePath(s), core::ItemRecord::length);
    // The records of the range, category by category, in record order
    // within each: the category tested in the record's bytes.
    static const core::PackedField category = core::packedField(&core::ItemRecord::Category);
    std::vector<std::pair<int, int>> chosen;  // category, record
    for (int n = 1; n <= items.count(); ++n) {
        const double c = core::val(core::fieldOf(items.bytes(n), category));
        if (c >= from && c <= to && c == std::floor(c)) chosen.emplace_back(static_cast<int>(c), n);
    }
    std::stable_sort(chosen.begin(), chosen.end(), [](const auto& a, const auto& b) { return a.first < b.first; });

    HistoryPrintout out(pr, member, s);
    out.heading();
    core::ItemRecord r;
    for (const auto& [c, n] : chosen) {
        items.getInto(r, n);
        out.block({r.Category.str(), r.Description.str(), r.MonthSales, r.LastYearMonthSales});
    }
    out.end();
}

void printVendorPurchases(plat::Printer& pr, const core::Session& s, HistoryMember member, int from, int to) {
    // Vendors in number order: the file read front to back, as far as the
    // range goes (opened, and so named when it cannot be read, before the
    // heading).
    core::RecordStream vendors(masters::vendorFilePath(s), core::VendorRecord::length);
    HistoryPrintout out(pr, member, s);
    out.heading();
    core::VendorRecord r;
    for (std::string_view b; vendors.number() < to && vendors.next(b);) {
        const int n = vendors.number();
        if (n < from) continue;
        vendors.decodeInto(r, b);
        const std::string number = core::printedNumber(n);
        out.block({number, r.Name.str(), r.PurchasesThisYear, r.PurchasesLastYear});
    }
    out.end();
}

std::optional<TypedRange> typedRange(std::string_view from, std::string_view to) {
    auto read = [](std::string_view text) -> std::optional<int16_t> {
        double v = 0;
        try {
            v = std::nearbyint(core::val(text));  // the even neighbour of a half
        } catch (const core::RuntimeError&) {
            return std::nullopt;  // beyond any number
        }
        if (v < -32768 || v > 32767) return std::nullopt;
        return static_cast<int16_t>(v);
    };
    std::optional<int16_t> a = read(from), b = read(to);
    if (!a || !b || *b == 32767) return std::nullopt;
    return TypedRange{*a, *b};
}

} // namespace reports
