#pragma once
// The layout of the printed lists and sorts: a heading block (blank lines,
// font, title, a blank line, column headings, a dashed rule), rows of items
// at print columns each followed by the rule, and the fixed-width rows of
// their screen twins. Each report describes its heading as data; the
// printing of title, headings and rules lives here alone.
#include <string>
#include <string_view>
#include <vector>

namespace plat {
class Printer;
}



namespace plat {

// One item of a printed line: its text at print column `column` (column 1
// is the left margin); column 0 places it directly after the item before.
struct ReportItem {
    int column = 0;
    std::string text;
};

// Where bold starts in the heading block; it ends after the rule under the
// column headings.
enum class HeadingBold {
    None,        // the heading block is printed in the weight the font was set to
    FromTitle,   // bold from the title line on
    AfterTitle,  // the title in regular weight, bold from the line after it
    TitleOnly,   // the title line alone in bold
};

struct ReportHeading {
    int blankLinesBeforeFont = 0;   // lines of one blank in the printer's current font
    std::string fontName = "courier new";
    double fontSize = 10;
    bool boldOffWithFont = false;   // the font is set with bold off
    int blankLinesAfterFont = 0;
    int titleColumn = 1;            // 0: the title stands where the line begins
    std::string title;
    HeadingBold bold = HeadingBold::None;
    std::vector<ReportItem> headings;
    int ruleLength = 181;           // the rule runs past the page edge, which cuts it;
                                    // 0: no rule under the headings
    int blankLinesAfterHeadings = 0;  // lines of one blank after the headings (and rule)
    int blankLinesAfterTitle = 1;     // lines of one blank between the title and the headings
};

// Prints the heading block: everything down to the rule under the headings
// and the blank lines after it.
void printReportHeading(plat::Printer& pr, const ReportHeading& h);
// One line of items, ended.
void printReportLine(plat::Printer& pr, const std::vector<ReportItem>& items);
// A rule of `length` dashes from column 1.
void printReportRule(plat::Printer& pr, int length);
// A row and the rule after it.
void printReportRow(plat::Printer& pr, const std::vector<ReportItem>& items, int ruleLength);

// Screen rows: the values joined as they stand, then filled with blanks or
// cut to `width` characters (the list boxes take rows of 130).
constexpr std::size_t kScreenRowWidth = 130;
std::string screenRow(std::initializer_list<std::string_view> values, std::size_t width = kScreenRowWidth);
std::string blanks(std::size_t n);

} // namespace plat
