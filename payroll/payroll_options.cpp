/*
 * Reads and writes three small settings files, for a screen that edits them and for a calculation
 * that uses the options. readPayrollOptionBoxes collects the problems of each file and goes on to
 * the next, while readPayrollRunOptions lets an error out to its caller. The names of files that
 * gave nothing must be handed from the screen's read to writePayrollOptionBoxes, which uses them
 * to decide whether empty boxes may replace a file. Writing only plans into the caller's step; the
 * commit is the caller's.
 */
#include "payroll/payroll_options.h"

#include <algorithm>
#include <cmath>

#include "core/errors.h"
#include "core/files.h"
#include "core/numbers.h"
#include "core/seqfile.h"
#include "core/session.h"
#include "core/write_step.h"
#include "launcher/run_options_files.h"

namespace payroll {

namespace {

// Reads one file by the run-options screens' reading rule; a missing file
// says nothing.
void readValues(core::Session& s, const std::string& name, const std::vector<launcher::SettingsValueReader>& values,
                PayrollOptionsRead& out) {
    launcher::SettingsFileRead read = launcher::readSettingsValues(s, name, values);
    using State = launcher::SettingsFileRead::State;
    if (read.state == State::Whole || read.state == State::Missing) return;
    // An unreadable file lands in both lists: its name for the later save, its message for the
    // user. A short file gives only a message, so a save rewrites it from the boxes.
    if (read.state == State::Unreadable) out.unreadable.push_back(name);
    out.problems.push_back(launcher::settingsProblemText(read));
}

bool listed(const std::vector<std::string>& names, const std::string& name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

// Takes pointers because an initializer_list of strings would copy every box.
bool allEmpty(std::initializer_list<const std::string*> boxes) {
    return std::all_of(boxes.begin(), boxes.end(), [](const std::string* b) { return b->empty(); });
}

} // namespace

std::string optionCharacter(const std::string& typed) { return typed.empty() ? std::string(" ") : typed.substr(0, 1); }

core::Bytes runOptionsBytes(const PayrollRunOptions& o) {
    core::SeqWriter w;
    // Position alone tells the four options apart in the file. Both readers below take them in
    // this same order, so a change here must be made there too.
    w.text(optionCharacter(o.AutoCheckNumbers))
        .text(optionCharacter(o.FlatStateTax))
        .text(optionCharacter(o.GraduatedStateCharts))
        .text(optionCharacter(o.StateTaxRoundedToDollars));
    return w.bytes();
}

core::Bytes checkNumberBytes(int16_t next) { return core::SeqWriter().number(static_cast<int>(next)).bytes(); }

core::Bytes checkHeadingsBytes(const CheckHeadings& h) {
    core::SeqWriter w;
    w.text(h.CompanyName).text(h.CompanyAddress).text(h.CompanyCityStateZip).text(h.CompanyPhone);
    return w.bytes();
}

PayrollRunOptions readPayrollRunOptions(const core::Session& s) {
    core::fs::path p = s.dataPath(kPayrollRunOptionsFile);
    core::SeqReader r(core::readFile(p), core::messageName(p));
    PayrollRunOptions o;
    // Passing the text through optionCharacter turns an empty line into a blank, so each option
    // holds at least one character for the calculation to test.
    o.AutoCheckNumbers = optionCharacter(r.readText());
    o.FlatStateTax = optionCharacter(r.readText());
    o.GraduatedStateCharts = optionCharacter(r.readText());
    o.StateTaxRoundedToDollars = optionCharacter(r.readText());
    return o;
}

PayrollOptionsRead readPayrollOptionBoxes(core::Session& s) {
    PayrollOptionsRead out;
    PayrollOptionBoxes& b = out.boxes;
    // One reader for each value, in file order. A box is assigned only after its read returns, so
    // a read that throws leaves that box empty.
    readValues(s, kCheckNumberFile,
               {[&](core::SeqReader& r) { b.checkNumber = core::generalText(static_cast<int>(r.readInteger())); }},
               out);
    readValues(s, kCheckHeadingsFile,
               {[&](core::SeqReader& r) { b.companyName = r.readText(); },
                [&](core::SeqReader& r) { b.companyAddress = r.readText(); },
                [&](core::SeqReader& r) { b.companyCityStateZip = r.readText(); },
                [&](core::SeqReader& r) { b.companyPhone = r.readText(); }},
               out);
    // Each option cut to one character as it is read.
    auto option = [](std::string& box) {
        // box is already a reference, so the lambda refers to the member of out.boxes and stays
        // valid after option returns. An empty line leaves the box empty here; the blank is added
        // only on writing.
        return [&box](core::SeqReader& r) { box = r.readText().substr(0, 1); };
    };
    readValues(s, kPayrollRunOptionsFile,
               {option(b.autoCheckNumbers), option(b.flatStateTax), option(b.graduatedCharts),
                option(b.roundedToDollars)},
               out);
    return out;
}

std::optional<int16_t> checkNumberFromText(const std::string& text) {
    try {
        const double v = core::val(text);
        // "12.5" stops here because its floor is 12; "40000" passes and is refused by toInteger
        // below. Without this test the fraction would be left to toInteger.
        if (v != std::floor(v)) return std::nullopt;  // a check number is a whole number
        return core::toInteger(v);
    } catch (const core::RuntimeError&) {
        return std::nullopt;  // beyond a 16-bit whole number, or beyond any number
    }
}

void writePayrollOptionBoxes(core::WriteStep& step, const core::Session& s, const PayrollOptionBoxes& b,
                             int16_t checkNumber, const std::vector<std::string>& unreadable) {
    // Both conditions are needed. One heading typed for an unreadable file replaces all four
    // lines, and a missing file, not being listed as unreadable, is created even from empty boxes.
    auto keep = [&](const std::string& name, std::initializer_list<const std::string*> boxes) {
        return listed(unreadable, name) && allEmpty(boxes);
    };
    if (!keep(kCheckNumberFile, {&b.checkNumber}))
        step.rewrite(s.dataPath(kCheckNumberFile), checkNumberBytes(checkNumber));
    if (!keep(kCheckHeadingsFile, {&b.companyName, &b.companyAddress, &b.companyCityStateZip, &b.companyPhone}))
        step.rewrite(s.dataPath(kCheckHeadingsFile),
                     checkHeadingsBytes({b.companyName, b.companyAddress, b.companyCityStateZip, b.companyPhone}));
    if (!keep(kPayrollRunOptionsFile,
              {&b.autoCheckNumbers, &b.flatStateTax, &b.graduatedCharts, &b.roundedToDollars})) {
        // The texts are copied uncut; runOptionsBytes reduces each to its one character.
        PayrollRunOptions o;
        o.AutoCheckNumbers = b.autoCheckNumbers;
        o.FlatStateTax = b.flatStateTax;
        o.GraduatedStateCharts = b.graduatedCharts;
        o.StateTaxRoundedToDollars = b.roundedToDollars;
        step.rewrite(s.dataPath(kPayrollRunOptionsFile), runOptionsBytes(o));
    }
}

} // namespace payroll
