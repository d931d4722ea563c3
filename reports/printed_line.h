#pragma once
// A printed line composed whole and handed to the printer as one text: a
// long report stays one text a line. Each item stands at its column (from
// 1) when the line has not passed it; a line whose item would wrap (the
// printer's tab rule carries it to the next line) is placed item by item
// through the printer's tabs instead.
#include <string>
#include <string_view>
#include <vector>

#include "platform/printer.h"

namespace reports {

struct PrintedItem {
    int column;
    std::string_view text;
};

inline void printLine(plat::Printer& pr, std::string& scratch, std::initializer_list<PrintedItem> items) {
    scratch.clear();
    for (const PrintedItem& it : items) {
        const std::size_t at = static_cast<std::size_t>(it.column - 1);
        if (scratch.size() > at) {
            for (const PrintedItem& each : items) pr.tab(each.column).text(each.text);
            pr.endLine();
            return;
        }
        scratch.resize(at, ' ');
        scratch += it.text;
    }
    pr.text(scratch).endLine();
}

} // namespace reports
