/*
 * Moves the run options between five data files, the text boxes of a screen and the shared
 * variables of the session. Reading takes each file by itself, value by value, so a failure in one
 * file does not stop the others. Files of which nothing could be read are listed by name, and the
 * write takes such a list so that it does not replace their contents with empty boxes. The write
 * converts the numbers first, then writes the chosen files as one step, and changes the session
 * only after the commit.
 */
#include "launcher/run_options_files.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "core/errors.h"
#include "core/files.h"
#include "core/fixedtext.h"
#include "core/numbers.h"
#include "core/seqfile.h"
#include "core/session.h"
#include "core/settings.h"
#include "core/write_step.h"

namespace launcher {

namespace {

// Reads one file by the reading rule; the message of a file not read
// whole goes to `out`, and a file of which nothing could be read is noted
// under `name`, as `out`'s lists name it.
void readValues(const core::fs::path& p, const std::string& name, const std::vector<SettingsValueReader>& values,
                RunOptionsRead& out) {
    SettingsFileRead read = readSettingsValues(p, values);
    if (read.state == SettingsFileRead::State::Whole) return;
    // Missing and partly read files are not listed, so a later save writes them even when their
    // boxes are empty.
    if (read.state == SettingsFileRead::State::Unreadable) out.unreadable.push_back(name);
    out.problems.push_back(settingsProblemText(read));
}

// Here one name serves both as the file to open and as the name in `unreadable`. The tax rates use
// the other overload, because their World path is found in another way.
void readValues(core::Session& s, const std::string& usaName, const std::vector<SettingsValueReader>& values,
                RunOptionsRead& out) {
    readValues(s.dataPath(usaName), usaName, values, out);
}

bool listed(const std::vector<std::string>& names, const std::string& name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

// Empty means no characters at all: a box that holds one blank counts as filled.
bool allEmpty(std::initializer_list<const std::string*> boxes) {
    return std::all_of(boxes.begin(), boxes.end(), [](const std::string* b) { return b->empty(); });
}

} // namespace

// Both the read and the write size their loops by this count.
int taxRateCount(core::Edition e) { return e == core::Edition::World ? core::kItemTaxRateCount : 1; }

// The read lists the file under this name and the write looks it up by the same one, so both must
// get it from here.
std::string taxRateFileName(core::Edition e) {
    return e == core::Edition::World ? core::kItemTaxRatesFile : "STATETAX.DAT";
}

// A value that cannot be read leaves its box empty, and its shared variable keeps what it held
// before the call, because the assignment is never reached.
RunOptionsRead readRunOptionsBoxes(core::Session& s) {
    RunOptionsRead out;
    RunOptionsBoxes& b = out.boxes;
    s.GoToDataFolder();
    s.slots.close(5);
    readValues(s, "INVSEQEN.DAT",
               {[&](core::SeqReader& r) {
                   s.OpenItem.InvoiceNumber = r.readText();
                   b.nextInvoice = s.OpenItem.InvoiceNumber;
               }},
               out);
    readValues(s, "POSEQ.DAT",
               {[&](core::SeqReader& r) {
                   s.OpenItem.PoNumber = r.readSingle();
                   b.nextPo = core::generalText(s.OpenItem.PoNumber);
               }},
               out);
    s.slots.close(4);
    readValues(s, core::headingsFileName(1),
               {[&](core::SeqReader& r) { b.companyName = s.HeadingName = r.readLine(); },
                [&](core::SeqReader& r) { b.companyAddress = s.HeadingAddress = r.readLine(); },
                [&](core::SeqReader& r) { b.companyCityStateZip = s.HeadingCityStateZip = r.readLine(); },
                [&](core::SeqReader& r) { b.companyPhone = s.HeadingPhone = r.readLine(); }},
               out);
    // The readers run in the order in which the values stand in the file. If the third one fails,
    // the first two values are kept and the fourth is not tried.
    readValues(s, "SYSRUN.DAT",
               {[&](core::SeqReader& r) {
                    s.CategoriesInUse = r.readInteger();
                    b.categories = core::generalText(static_cast<int>(s.CategoriesInUse));
                },
                [&](core::SeqReader& r) { b.invoiceNumbering = s.InvoiceNumberingSetting = r.readText(); },
                [&](core::SeqReader& r) {
                    s.GateStartFlag = r.readText();
                    b.gateStart = s.GateStartFlag.str();
                },
                [&](core::SeqReader& r) { b.poNumbering = s.PoNumberingSetting = r.readText(); }},
               out);
    s.slots.close(5);
    // The rates: one value each, the boxes of those not read left empty.
    const int rates = taxRateCount(s.edition());
    // The boxes get their final number before the readers are made, as each reader writes to its
    // box by index.
    b.taxRates.assign(static_cast<std::size_t>(rates), std::string());
    std::vector<SettingsValueReader> rateReaders;
    for (std::size_t i = 0; i < b.taxRates.size(); ++i)
        rateReaders.push_back([&b, i](core::SeqReader& r) { b.taxRates[i] = core::generalText(r.readSingle()); });
    const core::fs::path rateFile = s.isWorld() ? core::itemTaxRatesPath(s) : s.dataPath("STATETAX.DAT");
    readValues(rateFile, taxRateFileName(s.edition()), rateReaders, out);
    return out;
}

// The write takes the number as an argument of its own and does not convert the box again, so the
// caller has to deal with an empty result before saving.
std::optional<int16_t> categoriesFromText(const std::string& text) {
    try {
        return core::toInteger(core::val(text));
    } catch (const core::RuntimeError&) {
        return std::nullopt;  // beyond a 16-bit whole number, or beyond any number
    }
}

// Accepts 0 to 9999999 without a fraction: "12.5" fails because its floor is 12. The upper limit
// also lies below 16777216, up to which a Single holds every whole number exactly, so the number
// is not changed when it is stored as one.
bool isNextPoNumber(const std::string& text) {
    try {
        const double v = core::val(text);
        return v >= 0 && v <= 9999999 && v == std::floor(v);
    } catch (const core::RuntimeError&) {
        return false;  // beyond any number
    }
}

void writeRunOptionsBoxes(core::Session& s, const RunOptionsBoxes& b, int16_t categories,
                          const std::vector<std::string>& unreadable) {
    // Every number first: nothing is written when one cannot be held.
    float nextPo = core::toSingle(core::val(b.nextPo));
    // Starts at zero, so a rate for which `b.taxRates` has no box is written as 0.
    core::ItemTaxRates rates{};  // the USA edition's one rate is the first
    const std::size_t rateCount = static_cast<std::size_t>(taxRateCount(s.edition()));
    for (std::size_t i = 0; i < rateCount && i < b.taxRates.size(); ++i)
        rates[i] = core::toSingle(core::val(b.taxRates[i]));

    // A file that could not be read at all, and for which nothing was
    // typed, keeps what it holds.
    auto keep = [&](const std::string& usaName, std::initializer_list<const std::string*> boxes) {
        return listed(unreadable, usaName) && allEmpty(boxes);
    };
    // If POSEQ.DAT, say, was listed as unreadable, an empty box leaves the file alone, while a
    // typed "120" replaces it.
    const bool invoice = !keep("INVSEQEN.DAT", {&b.nextInvoice});
    const bool po = !keep("POSEQ.DAT", {&b.nextPo});
    const bool headings = !keep(core::headingsFileName(1),
                                {&b.companyName, &b.companyAddress, &b.companyCityStateZip, &b.companyPhone});
    const bool options = !keep("SYSRUN.DAT", {&b.categories, &b.invoiceNumbering, &b.gateStart, &b.poNumbering});
    bool noRateTyped = true;
    // The same rule as `keep`, written as a loop because the number of rate boxes depends on the
    // edition.
    for (std::size_t i = 0; i < rateCount && i < b.taxRates.size(); ++i)
        noRateTyped = noRateTyped && b.taxRates[i].empty();
    const bool taxFile = !(listed(unreadable, taxRateFileName(s.edition())) && noRateTyped);

    // Only the first character counts, so "Yes" is saved as "Y". An empty box is allowed, as
    // substr at position 0 does not throw on an empty string.
    const core::FixedText<1> gateStart(b.gateStart.substr(0, 1));
    core::RunOptions o;
    o.CategoriesInUse = categories;
    o.AutoInvoiceNumbers = b.invoiceNumbering;
    o.StartInMainGate = gateStart.str();
    o.AutoPoNumbers = b.poNumbering;

    // The five files are one step: all written, or none.
    s.GoToDataFolder();
    {
        core::WriteStep step(s.root(), "Save run options");
        if (invoice) core::writeNextInvoiceNumber(step, s, b.nextInvoice);
        if (po) core::writeNextPoNumber(step, s, nextPo);
        if (headings) core::writeHeadings(step, s, 1, {b.companyName, b.companyAddress, b.companyCityStateZip, b.companyPhone});
        if (options) core::writeRunOptions(step, s, o);
        if (taxFile && s.isWorld()) core::writeItemTaxRates(step, s, rates);
        if (taxFile && !s.isWorld()) core::writeStateTaxPercent(step, s, rates[0]);
        // An exception in one of the writes leaves the block before this line, and the session
        // assignments below are then not reached either.
        step.commit();
    }

    // The shared variables take what was saved.
    s.slots.close(5);
    // A file that was left alone also leaves its shared variables alone, so the two do not drift
    // apart. The tax rates are not copied to the session here.
    if (invoice) s.OpenItem.InvoiceNumber = b.nextInvoice;
    if (po) s.OpenItem.PoNumber = nextPo;
    s.slots.close(4);
    if (headings) {
        s.HeadingName = b.companyName;
        s.HeadingAddress = b.companyAddress;
        s.HeadingCityStateZip = b.companyCityStateZip;
        s.HeadingPhone = b.companyPhone;
    }
    if (options) {
        s.InvoiceNumberingSetting = o.AutoInvoiceNumbers;
        s.CategoriesInUse = o.CategoriesInUse;
        s.GateStartFlag = gateStart;
        s.PoNumberingSetting = o.AutoPoNumbers;
    }
}

SettingsFileRead readSettingsValues(core::Session& s, const std::string& usaName,
                                    const std::vector<SettingsValueReader>& values) {
    return readSettingsValues(s.dataPath(usaName), values);
}

// The readers store their values as they go, so those read before a failure stay in place. `done`
// counts the readers that finished: with four readers and a failure in the third it is 2, which
// gives Partial, and a failure in the first gives Unreadable. Only core::RuntimeError is turned
// into a state; other exceptions pass through.
SettingsFileRead readSettingsValues(const std::filesystem::path& p, const std::vector<SettingsValueReader>& values) {
    SettingsFileRead out;
    std::size_t done = 0;
    try {
        core::SeqReader r(core::readFile(p), core::messageName(p));
        for (const SettingsValueReader& v : values) {
            v(r);
            ++done;
        }
        return out;
    } catch (const core::RuntimeError& e) {
        out.error = e.message();
        // Missing has to be tested first, since `done` is 0 for a missing file too.
        if (e.kind() == core::ErrorKind::FileNotFound) out.state = SettingsFileRead::State::Missing;
        else if (done == 0) out.state = SettingsFileRead::State::Unreadable;
        else out.state = SettingsFileRead::State::Partial;
    }
    return out;
}

// The sentences promise what Save will do, so they have to change together with the rules in
// writeRunOptionsBoxes for leaving a file alone.
std::string settingsProblemText(const SettingsFileRead& read) {
    switch (read.state) {
    case SettingsFileRead::State::Whole: return {};
    case SettingsFileRead::State::Missing: return read.error + ". Its boxes stay empty; Save writes the file anew.";
    case SettingsFileRead::State::Unreadable:
        return read.error + ". Its boxes stay empty; Save leaves the file as it is unless they are filled.";
    case SettingsFileRead::State::Partial: break;
    }
    return read.error + ". The values before it are shown; Save writes them back with what is typed.";
}

} // namespace launcher
