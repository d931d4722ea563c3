/*
 * Presents the employees in three forms: rows for the screen, a printed list of names and
 * addresses, and a printout of personal and pay data. Each form walks the file once in record
 * order and passes over no record, so OPEN slots and inactive employees appear in all three. The
 * row builders only arrange values, while the print functions own the sequence of opening the
 * file, setting the font, printing the rows and ending the job.
 */
#include "payroll/employee_lists.h"

#include "core/numbers.h"
#include "core/recordscan.h"
#include "core/session.h"
#include "payroll/employee_file.h"
#include "platform/printer.h"

namespace payroll {

using E = core::EmployeeRecord;

namespace {

// Returns a view into the caller's text, not a copy, so it must not outlive that text. A text
// shorter than n comes back whole.
std::string_view first(std::string_view text, std::size_t n) { return text.substr(0, n); }

// With a 19-character name the address starts at column 23, the city at 46 and the number at 74.
// The employee rows made singly and those made in a walk both come from here, so they line up.
std::string screenRowOf(std::string_view name, std::string_view address, std::string_view cityStateZip, int n) {
    static const std::string three(3, ' '), eight(8, ' ');
    return plat::screenRow(
        {name, three, first(address, 20), three, first(cityStateZip, 20), eight, core::formatNumber(n, "000")});
}

// A line of one blank in the printer's current font.
void blankLine(plat::Printer& pr) { pr.text(" ").endLine(); }

} // namespace

// --- The list on the screen ------------------------------------------------------

std::string employeeScreenRow(const E& r, int n) {
    // The three texts are temporaries that last until the call is over; that is enough, because
    // the row returned is a string of its own.
    return screenRowOf(r.Name.str(), r.Address.str(), r.CityStateZip.str(), n);
}

std::vector<std::string> employeeScreenRows(const core::Session& s) {
    // The three texts are read where they lie; the rest is not decoded.
    static const core::PackedField name = core::packedField(&E::Name);
    static const core::PackedField address = core::packedField(&E::Address);
    static const core::PackedField cityStateZip = core::packedField(&E::CityStateZip);
    core::RecordStream in(employeeFilePath(s), E::length);
    std::vector<std::string> rows;
    rows.reserve(static_cast<std::size_t>(in.count()));
    for (std::string_view b; in.next(b);)
        rows.push_back(
            screenRowOf(core::fieldOf(b, name), core::fieldOf(b, address), core::fieldOf(b, cityStateZip), in.number()));
    return rows;
}

// --- The list on paper ---------------------------------------------------------------

plat::ReportHeading employeeListHeading(const std::string& today) {
    plat::ReportHeading h;
    h.blankLinesBeforeFont = 1;
    h.fontName = "courier new";
    h.fontSize = 10;
    h.blankLinesAfterFont = 1;
    h.titleColumn = 1;
    h.title = "                     PRINT-OUT OF EMPLOYEES AS OF " + today;
    h.bold = plat::HeadingBold::TitleOnly;
    // The bars at 26, 57 and 88 are printed again at the same columns by employeeListItems, so a
    // column moved here must be moved there too.
    h.headings = {{1, "          NAME"},
                  {26, "|         ADDRESS  "},
                  {57, "|    CITY STATE ZIP  "},
                  {88, "|EMP #"}};
    h.ruleLength = kEmployeeListRule;
    return h;
}

std::vector<plat::ReportItem> employeeListItems(const E& r, int n) {
    return {{1, r.Name.str()},          {26, "|"}, {27, r.Address.str()}, {57, "|"},
            {58, r.CityStateZip.str()}, {88, "|"}, {89, core::formatNumber(n, "000")}};
}

void printEmployeeList(const core::Session& s, plat::Printer& pr) {
    core::RecordStream in(employeeFilePath(s), E::length);  // a file that cannot be read prints nothing
    plat::printReportHeading(pr, employeeListHeading(s.todayText()));
    E r;
    for (std::string_view b; in.next(b);) {
        in.decodeInto(r, b);
        plat::printReportRow(pr, employeeListItems(r, in.number()), kEmployeeListRule);
    }
    // Reached with no rows as well: a missing file holds no records, and the job is then the
    // heading alone.
    pr.endDoc();
}

// --- The data printout ---------------------------------------------------------------

std::vector<plat::ReportItem> employeeDataItems(const E& r) {
    // This is the number stored in the record, whereas the other two forms show the record's
    // position in the file. An OPEN slot at position 12 prints 0 here and 012 there.
    return {{1, core::printedNumber(static_cast<int>(r.EmployeeNumber))},
            {7, std::string(first(r.Name.str(), 17))},
            {26, std::string(first(r.Address.str(), 20))},
            {47, std::string(first(r.CityStateZip.str(), 20))},
            {70, r.SocialSecurityNumber.str()},
            {84, r.MaritalStatus.str()},
            {92, r.Active.str()},
            {101, core::printedNumber(static_cast<int>(r.FedExemptions))},
            {110, core::printedNumber(r.HourlyRate)},
            {120, core::printedNumber(r.OvertimeRate)}};
}

void printEmployeeData(const core::Session& s, plat::Printer& pr) {
    core::RecordStream in(employeeFilePath(s), E::length);  // a file that cannot be read prints nothing
    const std::string rule(static_cast<std::size_t>(kEmployeeDataRule), '-');
    blankLine(pr);
    blankLine(pr);
    // Set after the first two blank lines, which therefore take the height of whatever font the
    // printer came with.
    pr.fontName = "courier new";
    pr.fontSize = 10;
    pr.fontBold = true;
    plat::printReportLine(pr, {{1, "               PRINT-OUT OF EMPLOYEE DATA AS OF " + s.todayText()}});
    blankLine(pr);
    pr.fontBold = false;
    blankLine(pr);
    // At size 7 a Courier character is 4.2 points wide, so the last column, 120, starts about 500
    // points in. At size 10 it would start at 714, beyond the 612 points of a portrait letter
    // sheet.
    pr.fontSize = 7;
    // The heads have columns of their own, not all equal to those of the data (Name at 9 over data
    // at 7), so a change of layout touches both this list and employeeDataItems.
    plat::printReportLine(pr, {{1, "Number"},
                               {9, "Name"},
                               {30, "Address"},
                               {48, "City"},
                               {70, "SS #"},
                               {81, "Married"},
                               {90, "Active"},
                               {99, "Exemp."},
                               {109, "Rate"},
                               {117, "OT.Rate"}});
    // The rules end no line: the first row's tab starts the next one, and
    // with no row the second rule runs on after the first.
    pr.text(rule);
    E r;
    for (std::string_view b; in.next(b);) {
        in.decodeInto(r, b);
        plat::printReportLine(pr, employeeDataItems(r));
    }
    pr.text(rule);
    pr.endDoc();
}

} // namespace payroll
