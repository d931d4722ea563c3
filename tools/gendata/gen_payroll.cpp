// The payroll program's files: "Payroll.dat" with E employees (varied
// names, some shared; about one OPEN slot in two hundred; a few inactive;
// single, married and exempt; percent, dollar and no deductions; for most
// a current pay period and a pay history to date), the three tax tables
// and the three payroll settings files. Without employees the area writes
// nothing.
#include <string>
#include <vector>

#include "core/numbers.h"
#include "core/recordcodec.h"
#include "core/records.h"
#include "core/session.h"
#include "gendata.h"
#include "core/files.h"
#include "ledger/gl_transactions.h"
#include "payroll/check_page.h"
#include "payroll/employee_file.h"
#include "payroll/employee_lists.h"
#include "payroll/pay_history_grid.h"
#include "payroll/payroll_options.h"
#include "payroll/tax_tables.h"
#include "platform/printer.h"
#include "platform/report_layout.h"

namespace gendata {

namespace {

// First and last names are drawn separately in makeEmployee, so a large enough file holds
// employees who share a full name.
constexpr const char* kFirst[] = {"ANNA",  "BEN",   "CARLA", "DAVID", "EMMA",  "FRANK", "GRACE", "HENRY", "IRIS",
                                  "JACK",  "KARA",  "LEON",  "MARIA", "NOAH",  "OLGA",  "PAUL",  "QUINN", "ROSA",
                                  "SAM",   "TINA",  "UMAR",  "VERA",  "WADE",  "XENIA", "YUSUF", "ZOE",   "ALMA",
                                  "BRUNO", "CLARA", "DEAN",  "ELLA",  "FELIX", "GINA",  "HUGO",  "IVY",   "JOEL",
                                  "KAI",   "LENA",  "MILO",  "NINA"};
constexpr const char* kLast[] = {"VOGEL", "DIAZ",  "PETROV", "REED",  "SMITH", "NGUYEN", "GARCIA", "MILLER", "KHAN",
                                 "BROWN", "LOPEZ", "WANG",   "SILVA", "COHEN", "MORAN",  "BAKER",  "FOX",    "HALL",
                                 "KING",  "LANE",  "MOORE",  "NASH",  "OWEN",  "PRICE",  "QUINT",  "ROSS",   "STONE",
                                 "TATE",  "UPTON", "VANCE",  "WEBB",  "YOUNG", "ZANE",   "ABBOT",  "BLAIR",  "CROSS",
                                 "DRAKE", "ELLIS", "FINCH",  "GRAY",  "HAYES", "IRWIN",  "JONES",  "KERR",   "LLOYD",
                                 "MARSH", "NOLAN", "ORTIZ",  "PERRY", "RIVERA", "SHAW",  "TODD",   "VARGAS", "WOLFE",
                                 "BECK",  "CHASE", "DUNN",   "EVANS", "FORD",  "GRANT"};
constexpr const char* kStreets[] = {"OAK ST", "MAIN ST", "BIRCH LANE", "RIVER RD", "HILL AVE", "LAKE DR", "PARK BLVD",
                                    "ELM CT"};
constexpr const char* kCities[] = {"AUSTIN TX 78702", "DALLAS TX 75201", "WACO TX 76701", "TYLER TX 75701",
                                   "PLANO TX 75023",  "FRISCO TX 75034", "KATY TX 77449", "ROUND ROCK TX 78664"};

// The tables every generated folder holds.
payroll::FederalTaxTable federalTable() {
    // Each row of a bracket table reads as a lower bound, the tax due at that bound and the rate
    // above it. The middle figure follows from the row before: 21 is (250 - 40) * 0.10, and 87 is
    // 21 + (800 - 250) * 0.12. When a bound or a rate changes, the middle figures of all later
    // rows must be worked out again.
    payroll::FederalTaxTable t;
    t.FicaRate = 0.062f;
    t.MedicareRate = 0.0145f;
    t.WeeklyAllowancePerExemption = 75;
    t.Single = {{{40, 0, 0.10f}, {250, 21, 0.12f}, {800, 87, 0.22f}, {1700, 285, 0.24f}, {3300, 669, 0.32f},
                 {7000, 1853, 0.35f}}};
    t.Married = {{{120, 0, 0.10f}, {520, 40, 0.12f}, {1600, 169.6f, 0.22f}, {3400, 565.6f, 0.24f},
                  {6500, 1309.6f, 0.32f}, {14000, 3709.6f, 0.35f}}};
    return t;
}

payroll::FlatStateTaxTable flatTable() { return {4160, 0.045f, 40}; }

payroll::GraduatedStateTaxTable graduatedTable() {
    // The rows chain as in the federal table, here from a bound of 0: for Single, 120 is 6000 *
    // 0.02 and 300 is 120 + 6000 * 0.03.
    payroll::GraduatedStateTaxTable t;
    t.WeeklyCreditPerExemption = 0.9f;
    t.WeeklyAllowancePerExemption = 38.46f;
    t.Single = {{{0, 0, 0.02f}, {6000, 120, 0.03f}, {12000, 300, 0.04f}, {24000, 780, 0.05f}, {36000, 1380, 0.055f},
                 {50000, 2150, 0.06f}, {75000, 3650, 0.065f}, {100000, 5275, 0.07f}, {150000, 8775, 0.075f}}};
    t.Married = {{{0, 0, 0.02f}, {12000, 240, 0.03f}, {24000, 600, 0.04f}, {48000, 1560, 0.05f},
                  {72000, 2760, 0.055f}, {100000, 4300, 0.06f}, {150000, 7300, 0.065f}, {200000, 10550, 0.07f},
                  {300000, 17550, 0.075f}}};
    return t;
}

// Amounts are drawn as whole cents and divided here, so cents(1250) is 12.50.
float cents(long c) { return static_cast<float>(c) / 100.0f; }

// Builds record n from a generator seeded with the request's seed and n, so one employee does not
// depend on how many others are written. The draws share that generator in sequence: a draw added,
// removed or moved changes the values drawn after it in the same record.
core::EmployeeRecord makeEmployee(const Request& req, int n) {
    Rng g = recordRng(req.seed, "employee", static_cast<std::uint64_t>(n));
    core::EmployeeRecord r;
    std::string name = g.pick(kFirst);
    if (g.oneIn(2)) name += std::string(" ") + static_cast<char>('A' + g.below(26));
    r.Name = name + " " + g.pick(kLast);
    r.Address = std::to_string(g.between(1, 9999)) + " " + g.pick(kStreets);
    r.CityStateZip = g.pick(kCities);
    r.SocialSecurityNumber = g.digits(3) + "-" + g.digits(2) + "-" + g.digits(4);
    // Repeated entries act as weights: two in five single, two in five married, one in five
    // exempt.
    const char* marital[] = {"S", "S", "M", "M", "E"};
    r.MaritalStatus = g.pick(marital);
    r.Active = g.oneIn(25) ? "N" : "Y";
    // One draw settles both the kind of deduction and its unit: kind 0 stores a whole percent from
    // 1 to 6, kind 1 an amount from 5.00 to 50.00, and kind 2 a blank kind with 0.
    const int kind = g.below(3);
    r.DeductionKind = kind == 0 ? "%" : kind == 1 ? "$" : " ";
    r.NonTaxDeduction = kind == 0 ? static_cast<float>(g.between(1, 6)) : kind == 1 ? cents(g.between(500, 5000)) : 0;
    const double exemptions = g.between(0, 5);
    r.FedExemptions = static_cast<int16_t>(exemptions);
    r.StateExemptions = static_cast<int16_t>(g.between(0, 5));
    r.Insurance = g.oneIn(3) ? 0 : cents(g.between(1000, 9000));
    // The product is taken in double and narrowed once to a Single. With the 75 of the federal
    // table, 3 exemptions give 225.
    r.FedAllowanceAmount = core::toSingle(exemptions * static_cast<double>(federalTable().WeeklyAllowancePerExemption));
    r.AllowanceFactor = flatTable().AnnualAllowance / 5200.0f;
    r.HourlyRate = cents(g.between(1200, 6500));
    r.OvertimeRate = core::toSingle(static_cast<double>(r.HourlyRate) * 1.5);
    r.AddFedWithholding = g.oneIn(8) ? cents(g.between(500, 3000)) : 0;
    r.AddStateWithholding = g.oneIn(10) ? cents(g.between(100, 1500)) : 0;
    // For most, a current pay period and a pay history of the year so far.
    if (!g.oneIn(6)) {
        // The steps build on one another: pay comes from hours and rates, wages from the pay, the
        // withholdings from the wages, and net pay from all of them. An employee left out of this
        // block keeps the record's initial values in these fields.
        r.CurrentHours = static_cast<float>(g.between(20, 40));
        r.CurrentRegularPay = r.CurrentHours * r.HourlyRate;
        r.CurrentOvertimeHours = g.oneIn(3) ? static_cast<float>(g.between(1, 10)) : 0;
        r.CurrentOvertimePay = r.CurrentOvertimeHours * r.OvertimeRate;
        r.CurrentAdditionalIncome = g.oneIn(5) ? cents(g.between(1000, 20000)) : 0;
        r.CurrentWages = r.CurrentRegularPay + r.CurrentOvertimePay + r.CurrentAdditionalIncome;
        // This rate and the Medicare rate below repeat the literals in federalTable, as do the
        // history rows further down; a change to one needs the same change in the others.
        r.CurrentFica = r.CurrentWages * 0.062f;
        r.CurrentMedicare = r.CurrentWages * 0.0145f;
        // Only a dollar deduction is carried into the period; for the percent kind this field is
        // 0.
        r.CurrentNonTaxDeduction = kind == 1 ? r.NonTaxDeduction : 0;
        // The cast drops the cents: wages of 1234.56 give 123. The largest wages drawn here, 3775,
        // give 377, well within an int16_t.
        r.CurrentFedWithholding = static_cast<int16_t>(r.CurrentWages * 0.1f);
        r.CurrentStateWithholding = r.CurrentWages * 0.04f;
        r.CurrentInsurance = r.Insurance;
        // Net pay subtracts the stored fields, including the truncated federal amount, so the
        // record adds up. 40 hours at 20.00 with nothing else give 800 - 49.60 - 11.60 - 80 - 32 =
        // 626.80. Even the lowest pay, 20 hours at 12.00, stays above 0 after the largest
        // insurance and dollar deduction.
        r.CurrentNetPay = r.CurrentWages - r.CurrentFica - r.CurrentMedicare - r.CurrentNonTaxDeduction -
                          static_cast<float>(r.CurrentFedWithholding) - r.CurrentStateWithholding - r.CurrentInsurance;
    }
    if (!g.oneIn(5)) {
        // The three ranges do not overlap, so each history column covers more weeks than the one
        // before it and its wages are larger.
        const float weeks[] = {static_cast<float>(g.between(1, 4)), static_cast<float>(g.between(5, 13)),
                               static_cast<float>(g.between(14, 50))};
        const float week = static_cast<float>(g.between(40, 45)) * r.HourlyRate;
        for (int c = 0; c < 3; ++c) {
            const float wages = week * weeks[c];
            // History columns count from 1, while the loop counts from 0.
            auto set = [&](int row, float v) { r.history(row, c + 1) = v; };
            using E = core::EmployeeRecord;
            set(E::RegularPayRow, wages);
            set(E::InsuranceRow, r.Insurance * weeks[c]);
            set(E::WagesRow, wages);
            set(E::FicaRow, wages * 0.062f);
            set(E::MedicareRow, wages * 0.0145f);
            set(E::FedWithholdingRow, wages * 0.1f);
            set(E::StateWithholdingRow, wages * 0.04f);
            set(E::NetPayRow, wages * 0.7935f - r.Insurance * weeks[c]);
        }
    }
    // The open slot is decided last, from a fully built record, and is still returned, so it takes
    // up its place in the file and the employees after it keep their numbers. It returns before
    // the employee number is set.
    if (g.oneIn(200)) return payroll::openSlotOf(r);
    r.EmployeeNumber = static_cast<int16_t>(n);
    return r;
}

void writePayroll(const Request& req, core::Session& s) {
    const int employees = static_cast<int>(req.value("employees"));
    // Leaves before the first write, so the tax tables and settings files are not created either.
    if (employees == 0) return;
    core::Bytes file;
    file.reserve(static_cast<std::size_t>(employees) * core::EmployeeRecord::length);
    // Records are encoded in number order with nothing between them, so an employee's position in
    // the file is its number less one.
    for (int n = 1; n <= employees; ++n) file += core::encodeRecord(makeEmployee(req, n));
    writeNewFile(payroll::employeeFilePath(s), file);

    writeNewFile(s.dataPath(payroll::FederalTaxTable::fileName),
                 payroll::tableBytes(payroll::federalShape(), payroll::valuesOf(federalTable())));
    writeNewFile(s.dataPath(payroll::FlatStateTaxTable::fileName),
                 payroll::tableBytes(payroll::flatStateShape(), payroll::valuesOf(flatTable())));
    writeNewFile(s.dataPath(payroll::GraduatedStateTaxTable::fileName),
                 payroll::tableBytes(payroll::graduatedShape(), payroll::valuesOf(graduatedTable())));
    writeNewFile(s.dataPath(payroll::kPayrollRunOptionsFile), payroll::runOptionsBytes({"Y", "Y", "N", "N"}));
    writeNewFile(s.dataPath(payroll::kCheckNumberFile), payroll::checkNumberBytes(1001));
    writeNewFile(s.dataPath(payroll::kCheckHeadingsFile),
                 payroll::checkHeadingsBytes({"YOUR COMPANY NAME", "1 MAIN ST", "AUSTIN TX 78701", "512-555-0100"}));
}

// --- Facts ------------------------------------------------------------------
// The Employees screen lists every record; the Add appends the next number;
// the Change picks the last employee in use (its list row is its number
// less one).
void payrollFacts(const Request&, const core::Session& s, Facts& facts) {
    // The facts come from the file as read back, not from makeEmployee, so they describe what the
    // folder holds. With no records the counts are 0 and the first and last rows are blank.
    const std::vector<core::EmployeeRecord> all = payroll::readEmployees(s);
    FactList f(facts);
    const int count = static_cast<int>(all.size());
    f.put("EMPLOYEES", count);
    f.put("EMPLOYEES_AFTER_ADD", count + 1);
    f.put("EMPLOYEE_LIST_FIRST", count ? payroll::employeeListRow(all.front()) : std::string());
    f.put("EMPLOYEE_LIST_LAST", count ? payroll::employeeListRow(all.back()) : std::string());
    int last = 0;
    // Searches from the end and stops at the first slot in use: with 300 records and the last two
    // open, last is 298. It stays 0 when every slot is open.
    for (int n = count; n >= 1 && !last; --n)
        if (!payroll::isOpenSlot(all[static_cast<std::size_t>(n - 1)])) last = n;
    // Row 0 stands both for employee 1 and for no employee in use; in the second case the name
    // below is blank.
    f.put("EMPLOYEE_CHANGE_ROW", last ? last - 1 : 0);
    f.put("EMPLOYEE_CHANGE_NAME", last ? all[static_cast<std::size_t>(last - 1)].Name.str() : std::string());

    // The employee lists and the data printout: every record, by record
    // number; the pay history screen's list, and its last record picked.
    std::vector<int> numbers(all.size());
    for (std::size_t i = 0; i < numbers.size(); ++i) numbers[i] = static_cast<int>(i + 1);
    // Takes a record number from 1, as the numbers list holds them, and not an index.
    auto employee = [&](int n) -> const core::EmployeeRecord& { return all[static_cast<std::size_t>(n - 1)]; };
    auto printed = [](const std::vector<plat::ReportItem>& items) {
        std::vector<std::pair<int, std::string>> at;
        for (const plat::ReportItem& i : items) at.emplace_back(i.column, i.text);
        return atColumns(at);
    };
    f.ends("EMPLOYEE_SCREEN", numbers, [&](int n) { return payroll::employeeScreenRow(employee(n), n); });
    f.put("EMPLOYEE_LIST_RULES", count + 1);  // the rule under the heading and one under each row
    f.ends("EMPLOYEE_PRINT", numbers, [&](int n) { return printed(payroll::employeeListItems(employee(n), n)); });
    // The data printout's line as the printer lays it out in 7 points: a
    // stored number of five digits runs past column 7, which puts the name
    // and the rest on the next line; the fact is the record's last line.
    auto lastPrintedLine = [](const std::vector<plat::ReportItem>& items) {
        // The line goes through a real Printer, so the wrapping is the printer's own. The handler
        // and the font size must be set before the line is printed, and the text is read only
        // after endDoc.
        plat::Printer pr;
        std::string text;
        pr.onJob = [&text](plat::PrintJob&& j) { text = j.text(); };
        pr.fontSize = 7;
        plat::printReportLine(pr, items);
        pr.endDoc();
        while (!text.empty() && text.back() == '\n') text.pop_back();
        // The trailing line ends are gone by now; otherwise the last one would be found here and
        // the result would be empty. "12345\nANNA" gives "ANNA", and a line that did not wrap is
        // returned whole.
        const std::size_t at = text.rfind('\n');
        return at == std::string::npos ? text : text.substr(at + 1);
    };
    f.ends("EMPLOYEE_DATA", numbers, [&](int n) { return lastPrintedLine(payroll::employeeDataItems(employee(n))); });
    f.ends("PAY_HISTORY_LIST", numbers, [&](int n) { return payroll::historyListRow(employee(n)); });
    // This is the last record even when it is an open slot, unlike the row for the Change above.
    f.put("PAY_HISTORY_ROW", count ? count - 1 : 0);
    f.put("PAY_HISTORY_NET_YEAR",
          count ? payroll::historyBoxText(employee(count).history(core::EmployeeRecord::NetPayRow, 3)) : std::string());
    // The pay calculation walks the employees the processing takes: the
    // first two shown; the check run prints a page for each with pay; the
    // current payroll appends its 21 lines to the journal.
    std::vector<std::string> walked;
    int pages = 0;
    for (const core::EmployeeRecord& r : all) {
        // Pages are counted before the skip test, so the two tests stay independent of each other.
        if (payroll::printsCheck(r)) ++pages;
        if (payroll::skipsEmployee(r, {true, true, true})) continue;
        if (walked.size() < 2) walked.push_back(r.Name.str());
    }
    // Pads with blank names when fewer than two employees were walked, so both reads below stay in
    // range.
    walked.resize(2);
    f.put("PAY_FIRST_NAME", walked[0]);
    f.put("PAY_NEXT_NAME", walked[1]);
    f.put("CHECK_PAGES", pages);
    // All the check pages belong to one print job, and without pages there is none.
    f.put("CHECK_JOBS", pages > 0 ? 1 : 0);
    const std::optional<core::Bytes> journal = core::readFileIfPresent(ledger::transactionFilePath(s));
    int lines = 0;
    // Counts line ends, stepping past both characters of each: "AB\r\nCD\r\n" counts 2. A missing
    // journal, or one of five bytes or fewer, counts as 0 lines.
    if (journal && journal->size() > 5)
        for (std::size_t at = journal->find("\r\n"); at != std::string::npos; at = journal->find("\r\n", at + 2)) ++lines;
    f.put("JOURNAL_LINES_AFTER_PAYROLL", lines + 21);
}

} // namespace

Area payrollArea() {
    // 32767 is the largest value of an int16_t, the type makeEmployee casts the employee number
    // to.
    return {"payroll", {{"employees", "employees in Payroll.dat, with the tax tables and payroll settings", 0, 32767}},
            &writePayroll, &payrollFacts};
}

} // namespace gendata
