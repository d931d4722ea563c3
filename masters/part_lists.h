#pragma once
// The inventory centre's three printed part lists: every item in record
// order, the items grouped by the codes of "Item.Txt", and the items of one
// code. One page layout in courier new 8: a heading block (title with the
// date, column headings, a rule of 181 dashes), then one line per item. The
// codes match categories as numbers here ("1 ", " 1" and "01" are code 1),
// unlike the screen's grouping, which compares the two characters.
#include <string>
#include <string_view>
#include <vector>

#include "core/records.h"
#include "core/session.h"
#include "platform/report_layout.h"

namespace plat { class Printer; }

namespace masters {

enum class PartList { Unsorted, Sorted, Selected };

// The heading block of a list for the given date text.
plat::ReportHeading partListHeading(PartList list, const std::string& date);
// The items of one record's line: category, item number and description as
// stored; cost and first price through "0.00"; on hand, reorder and the
// counters through their masks; the transfers are not printed.
std::vector<plat::ReportItem> partListItems(const core::ItemRecord& r);
// The code of the selected list: the first two characters of the selected
// code-list line as a number, in plain form cut to two characters, read
// again as a number; 0 with no line selected (an empty line).
double selectedPartListCode(std::string_view codeListLine);
// The records (numbers from 1) a list prints, in print order. `selectedCode`
// is used by the selected list alone.
std::vector<int> partListRecords(core::Session& s, PartList list, const std::vector<core::ItemRecord>& items,
                                 double selectedCode);
// Prints a list as one print job. The files are read before the job starts,
// so a file that cannot be read prints nothing.
void printPartList(core::Session& s, plat::Printer& pr, PartList list, double selectedCode = 0);

} // namespace masters
