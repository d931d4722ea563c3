/*
 * Moves tax tables between their files, flat lists of singles and typed structs. The flat list is
 * the common form: a TableShape gives the number of values on each line, and each valuesOf must
 * list the fields in the order its matching function reads them back. Reading has two modes:
 * readTableValues returns whatever it could get, while the typed readers accept only a whole
 * table. Writing goes through a WriteStep that belongs to the caller, and nothing here commits it.
 */
#include "payroll/tax_tables.h"

#include <numeric>

#include "core/errors.h"
#include "core/files.h"
#include "core/numbers.h"
#include "core/seqfile.h"
#include "core/session.h"
#include "core/write_step.h"

namespace payroll {

namespace {

constexpr std::size_t kZone = 14;

// One entry per line of the file: single values as 1, then brackets as 3. The parentheses matter,
// since they ask for that many copies of 1; braces would list two elements.
TableShape shapeOf(int singles, int brackets) {
    TableShape s(static_cast<std::size_t>(singles), 1);
    s.insert(s.end(), static_cast<std::size_t>(brackets), 3);
    return s;
}

template <std::size_t N> void putBrackets(std::vector<float>& v, const std::array<TaxBracket, N>& rows) {
    for (const TaxBracket& b : rows) v.insert(v.end(), {b.Over, b.Dollars, b.Percent});
}

// The position is taken by reference and left after the last bracket, so a second call carries on
// with the married table. at() throws if the list runs out.
template <std::size_t N> void takeBrackets(const std::vector<float>& v, std::size_t& at, std::array<TaxBracket, N>& rows) {
    for (TaxBracket& b : rows) {
        b.Over = v.at(at++);
        b.Dollars = v.at(at++);
        b.Percent = v.at(at++);
    }
}

// The whole table's values; a missing or short file is refused naming it.
std::vector<float> wholeTable(const core::Session& s, const std::string& fileName, const TableShape& shape) {
    core::fs::path p = s.dataPath(fileName);
    try {
        core::SeqReader r(core::readFile(p), core::messageName(p));
        std::vector<float> v(static_cast<std::size_t>(valueCount(shape)));
        for (float& x : v) x = r.readSingle();
        return v;
    } catch (const core::RuntimeError& e) {
        // Only a missing file or one that ends early becomes the refusal below; any other error
        // goes on unchanged.
        if (e.kind() != core::ErrorKind::FileNotFound && e.kind() != core::ErrorKind::ReadPastEnd) throw;
    }
    throw core::RuntimeError(core::ErrorKind::Refused, core::messageName(p), "the tax table is missing or incomplete");
}

} // namespace

// Built on the first call and shared afterwards. The 12 brackets cover Single and Married
// together, so the table has 3 + 12 * 3 = 39 values.
const TableShape& federalShape() {
    static const TableShape s = shapeOf(3, 12);
    return s;
}
const TableShape& flatStateShape() {
    static const TableShape s = shapeOf(3, 0);
    return s;
}
// Holds 2 + 18 * 3 = 56 values, again with both tables' brackets counted together.
const TableShape& graduatedShape() {
    static const TableShape s = shapeOf(2, 18);
    return s;
}

int valueCount(const TableShape& shape) { return std::accumulate(shape.begin(), shape.end(), 0); }

// Pads with blanks to the next multiple of 14 before each text but the first. After 3 characters,
// (3 + 13) / 14 * 14 gives 14; after 15 it gives 28; after exactly 14 it stays 14 and no blank is
// added.
std::string inPrintZones(const std::vector<std::string>& texts) {
    std::string out;
    for (std::size_t i = 0; i < texts.size(); ++i) {
        if (i > 0) out.resize((out.size() + kZone - 1) / kZone * kZone, ' ');
        out += texts[i];
    }
    return out;
}

std::string bracketLine(const TaxBracket& b) {
    return inPrintZones({core::fileNumber(b.Over), core::fileNumber(b.Dollars), core::fileNumber(b.Percent)});
}

// The shape alone decides the line breaks; values is consumed in sequence. Too few values throw
// before any bytes are returned, and extra ones are ignored.
core::Bytes tableBytes(const TableShape& shape, const std::vector<float>& values) {
    core::SeqWriter w;
    std::size_t at = 0;
    for (int count : shape) {
        if (count == 1) {
            w.number(values.at(at++));
        } else {
            std::vector<std::string> texts;
            for (int i = 0; i < count; ++i) texts.push_back(core::fileNumber(values.at(at++)));
            w.line(inPrintZones(texts));
        }
    }
    return w.bytes();
}

// Each value is stored as soon as it is read, so an error on the eleventh still leaves ten for the
// caller. A missing file sets only the flag and leaves problem empty.
TableRead readTableValues(const core::Session& s, const std::string& fileName, const TableShape& shape) {
    TableRead out;
    const int count = valueCount(shape);
    core::fs::path p = s.dataPath(fileName);
    try {
        core::SeqReader r(core::readFile(p), core::messageName(p));
        while (static_cast<int>(out.values.size()) < count) out.values.push_back(r.readSingle());
    } catch (const core::RuntimeError& e) {
        if (e.kind() == core::ErrorKind::FileNotFound) out.missing = true;
        else out.problem = e.message();
    }
    return out;
}

std::vector<float> valuesOf(const FederalTaxTable& t) {
    std::vector<float> v{t.FicaRate, t.MedicareRate, t.WeeklyAllowancePerExemption};
    putBrackets(v, t.Single);
    putBrackets(v, t.Married);
    return v;
}

std::vector<float> valuesOf(const FlatStateTaxTable& t) {
    return {t.AnnualAllowance, t.StateTaxRate, t.WeeklyAllowancePerExemption};
}

std::vector<float> valuesOf(const GraduatedStateTaxTable& t) {
    std::vector<float> v{t.WeeklyCreditPerExemption, t.WeeklyAllowancePerExemption};
    putBrackets(v, t.Single);
    putBrackets(v, t.Married);
    return v;
}

// The inverse of valuesOf for this table; a list shorter than 39 values throws std::out_of_range.
FederalTaxTable federalTableOf(const std::vector<float>& v) {
    FederalTaxTable t;
    std::size_t at = 0;
    t.FicaRate = v.at(at++);
    t.MedicareRate = v.at(at++);
    t.WeeklyAllowancePerExemption = v.at(at++);
    takeBrackets(v, at, t.Single);
    takeBrackets(v, at, t.Married);
    return t;
}

FlatStateTaxTable flatStateTableOf(const std::vector<float>& v) {
    FlatStateTaxTable t;
    t.AnnualAllowance = v.at(0);
    t.StateTaxRate = v.at(1);
    t.WeeklyAllowancePerExemption = v.at(2);
    return t;
}

GraduatedStateTaxTable graduatedTableOf(const std::vector<float>& v) {
    GraduatedStateTaxTable t;
    std::size_t at = 0;
    t.WeeklyCreditPerExemption = v.at(at++);
    t.WeeklyAllowancePerExemption = v.at(at++);
    takeBrackets(v, at, t.Single);
    takeBrackets(v, at, t.Married);
    return t;
}

FederalTaxTable readFederalTable(const core::Session& s) {
    return federalTableOf(wholeTable(s, FederalTaxTable::fileName, federalShape()));
}
FlatStateTaxTable readFlatStateTable(const core::Session& s) {
    return flatStateTableOf(wholeTable(s, FlatStateTaxTable::fileName, flatStateShape()));
}
GraduatedStateTaxTable readGraduatedTable(const core::Session& s) {
    return graduatedTableOf(wholeTable(s, GraduatedStateTaxTable::fileName, graduatedShape()));
}

std::string missingTableText(const std::string& fileName) {
    return "Tax table " + fileName + " is missing or incomplete";
}

// Replaces the whole file, so values must cover the full shape even when one figure changed.
void writeTableValues(core::WriteStep& step, const core::Session& s, const std::string& fileName,
                      const TableShape& shape, const std::vector<float>& values) {
    step.rewrite(s.dataPath(fileName), tableBytes(shape, values));
}

void writeTable(core::WriteStep& step, const core::Session& s, const FederalTaxTable& t) {
    writeTableValues(step, s, FederalTaxTable::fileName, federalShape(), valuesOf(t));
}
void writeTable(core::WriteStep& step, const core::Session& s, const FlatStateTaxTable& t) {
    writeTableValues(step, s, FlatStateTaxTable::fileName, flatStateShape(), valuesOf(t));
}
void writeTable(core::WriteStep& step, const core::Session& s, const GraduatedStateTaxTable& t) {
    writeTableValues(step, s, GraduatedStateTaxTable::fileName, graduatedShape(), valuesOf(t));
}

} // namespace payroll
