/*
 * Writes report lines through chained tab, text and endLine calls; ending the job stays with the
 * caller. Headings and rows share printReportLine and printReportRule. The font name and size set
 * by a heading stay on the printer for the rows after it.
 */
#include "platform/report_layout.h"

#include "platform/printer.h"

namespace plat {

namespace {
void blankLines(plat::Printer& pr, int n) {
    for (int i = 0; i < n; ++i) pr.text(" ").endLine();
}
} // namespace

void printReportLine(plat::Printer& pr, const std::vector<ReportItem>& items) {
    for (const ReportItem& it : items) {
        if (it.column > 0) pr.tab(it.column);
        pr.text(it.text);
    }
    pr.endLine();
}

void printReportRule(plat::Printer& pr, int length) {
    // The length must be zero or more, as the cast would turn -1 into an enormous count.
    pr.tab(1).text(std::string(static_cast<std::size_t>(length), '-')).endLine();
}

void printReportRow(plat::Printer& pr, const std::vector<ReportItem>& items, int ruleLength) {
    printReportLine(pr, items);
    printReportRule(pr, ruleLength);
}

void printReportHeading(plat::Printer& pr, const ReportHeading& h) {
    blankLines(pr, h.blankLinesBeforeFont);
    pr.fontName = h.fontName;
    pr.fontSize = h.fontSize;
    if (h.boldOffWithFont) pr.fontBold = false;
    blankLines(pr, h.blankLinesAfterFont);
    if (h.bold == HeadingBold::FromTitle || h.bold == HeadingBold::TitleOnly) pr.fontBold = true;
    printReportLine(pr, {{h.titleColumn, h.title}});
    if (h.bold == HeadingBold::AfterTitle) pr.fontBold = true;
    if (h.bold == HeadingBold::TitleOnly) pr.fontBold = false;
    blankLines(pr, h.blankLinesAfterTitle);
    printReportLine(pr, h.headings);
    if (h.ruleLength > 0) printReportRule(pr, h.ruleLength);
    // Bold goes off after the rule, so the rule is still bold; for TitleOnly it is off already.
    if (h.bold != HeadingBold::None) pr.fontBold = false;
    blankLines(pr, h.blankLinesAfterHeadings);
}

std::string blanks(std::size_t n) { return std::string(n, ' '); }

std::string screenRow(std::initializer_list<std::string_view> values, std::size_t width) {
    std::string row;
    row.reserve(width);
    for (std::string_view p : values) row += p;
    // Pads and cuts alike: at width 4, "AB" gains two blanks and "ABCDEF" becomes "ABCD".
    row.resize(width, ' ');
    return row;
}

} // namespace plat
