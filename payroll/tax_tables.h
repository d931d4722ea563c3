#pragma once
// The payroll tax tables, three small sequential files in the data folder:
//   "FPAYTAX.DAT"          federal: FICA rate, Medicare rate, weekly
//                          allowance per exemption, six single and six
//                          married weekly brackets (15 lines);
//   "PAYTAX.DAT"           flat state: annual allowance, rate, weekly
//                          allowance per exemption (3 lines);
//   "STATEGRADPAYTAX.DAT"  graduated state: weekly credit and weekly
//                          allowance per exemption, nine single and nine
//                          married annual brackets (20 lines).
// A single value is a line of its own, as the printed number (" .062 ",
// " 75 ": no zero before the point of a value below 1). A bracket is a
// line of three printed numbers, Over, Dollars and Percent (a fraction),
// in print zones of 14 columns. Readers take the values in order (a
// bracket line is three values), so a file saved unchanged comes back
// byte for byte.
#include <array>
#include <string>
#include <vector>

#include "core/recordcodec.h"

namespace core {
class Session;
class WriteStep;
} // namespace core

namespace payroll {

struct TaxBracket {
    float Over = 0;     // the bracket applies above this amount
    float Dollars = 0;  // the tax of the brackets below (row 1's is never used)
    float Percent = 0;  // the rate above Over, a fraction
    bool operator==(const TaxBracket&) const = default;
};

struct FederalTaxTable {
    static constexpr const char* fileName = "FPAYTAX.DAT";
    float FicaRate = 0;
    float MedicareRate = 0;
    float WeeklyAllowancePerExemption = 0;
    std::array<TaxBracket, 6> Single{};
    std::array<TaxBracket, 6> Married{};
    bool operator==(const FederalTaxTable&) const = default;
};

struct FlatStateTaxTable {
    static constexpr const char* fileName = "PAYTAX.DAT";
    float AnnualAllowance = 0;
    float StateTaxRate = 0;
    float WeeklyAllowancePerExemption = 0;
    bool operator==(const FlatStateTaxTable&) const = default;
};

struct GraduatedStateTaxTable {
    static constexpr const char* fileName = "STATEGRADPAYTAX.DAT";
    float WeeklyCreditPerExemption = 0;
    float WeeklyAllowancePerExemption = 0;
    std::array<TaxBracket, 9> Single{};
    std::array<TaxBracket, 9> Married{};
    bool operator==(const GraduatedStateTaxTable&) const = default;
};

// --- The file form ---------------------------------------------------------
// The shape of a table file: how many values each line holds (1 or 3), in
// file order.
using TableShape = std::vector<int>;
const TableShape& federalShape();    // 3 lines of 1, 12 of 3: 39 values
const TableShape& flatStateShape();  // 3 lines of 1
const TableShape& graduatedShape();  // 2 lines of 1, 18 of 3: 56 values
int valueCount(const TableShape& shape);

// Texts in print zones of 14 columns: the first from column 1, each next
// from the first zone start (columns 15, 29, 43 ...) after the last
// character of the one before it.
std::string inPrintZones(const std::vector<std::string>& texts);
// A bracket line: the three numbers in their file form (core::fileNumber:
// the printed form " 12 " of the shortest text that reads back) in print
// zones.
std::string bracketLine(const TaxBracket& b);
// The file's bytes: `values` in file order laid out by `shape`, each line
// ended by CR LF. `values` holds valueCount(shape) numbers.
core::Bytes tableBytes(const TableShape& shape, const std::vector<float>& values);

// What could be read of a table file, value by value in file order.
struct TableRead {
    std::vector<float> values;  // those read, fewer than the table's when the file is short
    bool missing = false;       // no file
    // Why reading stopped before the table was whole, naming the file
    // ("FPAYTAX.DAT: input past end of file"); empty when whole or missing.
    std::string problem;
    bool whole(const TableShape& shape) const { return static_cast<int>(values.size()) == valueCount(shape); }
};
TableRead readTableValues(const core::Session& s, const std::string& fileName, const TableShape& shape);

// --- The tables as values --------------------------------------------------
std::vector<float> valuesOf(const FederalTaxTable& t);
std::vector<float> valuesOf(const FlatStateTaxTable& t);
std::vector<float> valuesOf(const GraduatedStateTaxTable& t);
// From values in file order (as many as the table has).
FederalTaxTable federalTableOf(const std::vector<float>& v);
FlatStateTaxTable flatStateTableOf(const std::vector<float>& v);
GraduatedStateTaxTable graduatedTableOf(const std::vector<float>& v);

// The whole tables, for the steps that need them all. A table file that is
// missing or holds fewer values than the table has throws
// RuntimeError(Refused) naming it: "Tax table FPAYTAX.DAT is missing or
// incomplete"; one that cannot be read throws its own error naming it.
FederalTaxTable readFederalTable(const core::Session& s);
FlatStateTaxTable readFlatStateTable(const core::Session& s);
GraduatedStateTaxTable readGraduatedTable(const core::Session& s);
std::string missingTableText(const std::string& fileName);

// The whole file rewritten, as one write of the caller's step.
void writeTable(core::WriteStep& step, const core::Session& s, const FederalTaxTable& t);
void writeTable(core::WriteStep& step, const core::Session& s, const FlatStateTaxTable& t);
void writeTable(core::WriteStep& step, const core::Session& s, const GraduatedStateTaxTable& t);
// A file of the given shape written from values, as one write of the step.
void writeTableValues(core::WriteStep& step, const core::Session& s, const std::string& fileName,
                      const TableShape& shape, const std::vector<float>& values);

} // namespace payroll
