/*
 * Reads and writes the small settings files of the data folder, and lays down defaults for those
 * that are missing. A read loads a whole file and takes its values in order, so each writer must
 * put them down in the order its reader expects. A write goes into the caller's WriteStep or, in
 * the overloads without one, into a step opened and committed on the spot. Nothing is cached here:
 * each call goes back to the file. The installer and the check for missing defaults walk one
 * shared list, so they cannot disagree about which files belong to it.
 */
#include "core/settings.h"

#include "core/errors.h"
#include "core/numbers.h"
#include "core/seqfile.h"
#include "core/session.h"
#include "core/write_step.h"

namespace core {

namespace {
// The reader works on the bytes already loaded, and is given the file's message name as well as
// its content.
SeqReader open(const Session& s, std::string_view usaName) {
    fs::path p = s.dataPath(usaName);
    return SeqReader(readFile(p), messageName(p));
}
void rewrite(WriteStep& step, const Session& s, std::string_view usaName, const SeqWriter& w) {
    step.rewrite(s.dataPath(usaName), w.bytes());
}
// A write that is a step of its own.
template <class F> void ownStep(const Session& s, F&& write) {
    // The commit comes only after the write returns: when the write throws, the exception leaves
    // before commit is reached.
    WriteStep step(s.root(), "Save");
    write(step);
    step.commit();
}
void rewrite(const Session& s, std::string_view usaName, const SeqWriter& w) {
    ownStep(s, [&](WriteStep& step) { rewrite(step, s, usaName, w); });
}
// A file that stands is left as it is, and no write step is opened for it.
void layDownIfMissing(const Session& s, const fs::path& p, const SeqWriter& w) {
    if (!fileExists(p)) ownStep(s, [&](WriteStep& step) { step.rewrite(p, w.bytes()); });
}
// Lays one default down; a file that cannot be laid down is noted and the
// others go on.
struct Installer {
    // The caller's own list, held by reference, so it must outlive the installer.
    std::vector<std::string>& failures;
    void atPath(const Session& s, const fs::path& p, const SeqWriter& w) {
        try {
            layDownIfMissing(s, p, w);
        } catch (const RuntimeError& e) {
            failures.push_back(e.message());
        }
    }
    void operator()(const Session& s, std::string_view usaName, const SeqWriter& w) {
        atPath(s, s.dataPath(usaName), w);
    }
};
SeqWriter itemTaxRatesText(const ItemTaxRates& rates) {
    SeqWriter w;
    for (float r : rates) w.number(r);
    return w;
}
bool beginsWithY(const std::string& value) { return !value.empty() && value[0] == 'Y'; }
// A switch file of one value: set when the value begins with a capital Y;
// an empty file is not set.
bool switchIsSet(const Session& s, std::string_view usaName) {
    SeqReader r = open(s, usaName);
    // The end is tested first, so an empty file gives false without a read being tried.
    return !r.atEnd() && beginsWithY(r.readText());
}
} // namespace

RunOptions readRunOptionsFile(const Session& s) {
    SeqReader r = open(s, "SYSRUN.DAT");
    RunOptions o;
    o.CategoriesInUse = r.readInteger();
    o.AutoInvoiceNumbers = r.readText();
    o.StartInMainGate = r.readText();
    o.AutoPoNumbers = r.readText();
    return o;
}

bool startInMainGate(const std::string& value) { return beginsWithY(value); }

// The whole value is compared, not its first character: "N" gives true, while "No" and " N" give
// false.
bool numbersTypedByHand(const std::string& value) { return value == "N" || value == "n"; }

void writeRunOptions(WriteStep& step, const Session& s, const RunOptions& o) {
    SeqWriter w;
    w.number(static_cast<int>(o.CategoriesInUse)).text(o.AutoInvoiceNumbers).text(o.StartInMainGate).text(o.AutoPoNumbers);
    rewrite(step, s, "SYSRUN.DAT", w);
}
void writeRunOptions(const Session& s, const RunOptions& o) {
    ownStep(s, [&](WriteStep& step) { writeRunOptions(step, s, o); });
}

// The session's shared variables serve as the carrier: ReadRunOptions refreshes them from the
// file, and the three values that stay are copied from there. The step is already open by then, so
// the read and the rewrite belong to the same step.
void setStartInMainGate(Session& s, const std::string& value) {
    WriteStep step(s.root(), "Launcher switch");  // before the options are read
    s.ReadRunOptions();
    RunOptions o;
    o.CategoriesInUse = s.CategoriesInUse;
    o.AutoInvoiceNumbers = s.InvoiceNumberingSetting;
    o.StartInMainGate = value;
    o.AutoPoNumbers = s.PoNumberingSetting;
    writeRunOptions(step, s, o);
    step.commit();
}

// Company 1 and anything below it share the unnumbered file; 3 gives "HEAD3.DAT". There is no
// upper bound here, so the caller keeps to the companies in use.
std::string headingsFileName(int company) {
    return company <= 1 ? "HEADINGS.DAT" : "HEAD" + std::to_string(company) + ".DAT";
}

CompanyHeadings readHeadingsFile(const Session& s, int company) {
    SeqReader r = open(s, headingsFileName(company));
    CompanyHeadings h;
    // Line by line: a line the legacy program wrote with a comma in it
    // ("12 MAIN ST, SUITE 5") is one heading line.
    h.CompanyName = r.readLine();
    h.CompanyAddress = r.readLine();
    h.CompanyCityStateZip = r.readLine();
    h.CompanyPhone = r.readLine();
    return h;
}

void writeHeadings(WriteStep& step, const Session& s, int company, const CompanyHeadings& h) {
    SeqWriter w;
    // Four values in the order readHeadingsFile takes its four lines; changing one side means
    // changing the other.
    w.text(h.CompanyName).text(h.CompanyAddress).text(h.CompanyCityStateZip).text(h.CompanyPhone);
    rewrite(step, s, headingsFileName(company), w);
}
void writeHeadings(const Session& s, int company, const CompanyHeadings& h) {
    ownStep(s, [&](WriteStep& step) { writeHeadings(step, s, company, h); });
}

float readStateTaxPercent(const Session& s) { return open(s, "STATETAX.DAT").readSingle(); }

void writeStateTaxPercent(WriteStep& step, const Session& s, float percent) {
    rewrite(step, s, "STATETAX.DAT", SeqWriter().number(percent));
}
void writeStateTaxPercent(const Session& s, float percent) { rewrite(s, "STATETAX.DAT", SeqWriter().number(percent)); }

void writeStateTaxText(WriteStep& step, const Session& s, const std::string& typed) {
    // The typed text is turned into a number first, so the file receives a number and not the text
    // as typed.
    writeStateTaxPercent(step, s, toSingle(val(typed)));
}
void writeStateTaxText(const Session& s, const std::string& typed) {
    writeStateTaxPercent(s, toSingle(val(typed)));
}

// Resolved straight from the root, not through dataPath, because the name is already the final one
// and must not be mapped per edition.
fs::path itemTaxRatesPath(const Session& s) { return resolveName(s.root(), kItemTaxRatesFile); }

ItemTaxRates readItemTaxRates(const Session& s) {
    const fs::path p = itemTaxRatesPath(s);
    // The shared open helper is not used, since it would send the name through dataPath.
    SeqReader r(readFile(p), messageName(p));
    ItemTaxRates rates{};
    for (float& rate : rates) rate = r.readSingle();
    return rates;
}

void writeItemTaxRates(WriteStep& step, const Session& s, const ItemTaxRates& rates) {
    step.rewrite(itemTaxRatesPath(s), itemTaxRatesText(rates).bytes());
}
void writeItemTaxRates(const Session& s, const ItemTaxRates& rates) {
    ownStep(s, [&](WriteStep& step) { writeItemTaxRates(step, s, rates); });
}

// The invoice number stays text here on reading and writing, unlike the purchase-order number,
// which is a float.
std::string readNextInvoiceNumber(const Session& s) { return open(s, "INVSEQEN.DAT").readText(); }

void writeNextInvoiceNumber(WriteStep& step, const Session& s, const std::string& digits) {
    rewrite(step, s, "INVSEQEN.DAT", SeqWriter().text(digits));
}
void writeNextInvoiceNumber(const Session& s, const std::string& digits) {
    rewrite(s, "INVSEQEN.DAT", SeqWriter().text(digits));
}

float readNextPoNumber(const Session& s) {
    // A missing or empty file gives the installation's first number.
    fs::path p = s.dataPath("POSEQ.DAT");
    // The length is tested before opening, so the fallback needs no exception; 1 is also what the
    // installer writes.
    if (fileLength(p) == 0) return 1;
    return open(s, "POSEQ.DAT").readSingle();
}

void writeNextPoNumber(WriteStep& step, const Session& s, float number) {
    rewrite(step, s, "POSEQ.DAT", SeqWriter().number(number));
}
void writeNextPoNumber(const Session& s, float number) { rewrite(s, "POSEQ.DAT", SeqWriter().number(number)); }

std::array<char, 26> readAlphaOrder(const Session& s) {
    SeqReader r = open(s, "SortAlphaDat.Dat");
    std::array<char, 26> out{};
    for (char& c : out) {
        std::string v = r.readText();
        // Only the first character of a value counts, and an empty value becomes a blank, so the
        // array always has 26 filled places.
        c = v.empty() ? ' ' : v[0];
    }
    return out;
}

// Takes no order from the caller: it always puts back A to Z, replacing any order the file held.
void writeAlphaOrder(WriteStep& step, const Session& s) {
    SeqWriter w;
    for (char c = 'A'; c <= 'Z'; ++c) w.text(std::string(1, c));
    rewrite(step, s, "SortAlphaDat.Dat", w);
}
void writeAlphaOrder(const Session& s) {
    ownStep(s, [&](WriteStep& step) { writeAlphaOrder(step, s); });
}

bool isFirstRun(const Session& s) { return switchIsSet(s, "NewDirs.Dat"); }

void writeFirstRunFlag(WriteStep& step, const Session& s, const std::string& value) {
    // Spelled with another case than in isFirstRun; dataPath resolves names without regard to
    // case, so both reach the same file.
    rewrite(step, s, "NewDirs.DAT", SeqWriter().text(value));
}
void writeFirstRunFlag(const Session& s, const std::string& value) {
    rewrite(s, "NewDirs.DAT", SeqWriter().text(value));
}

bool editionSwitchSaysWorld(const Session& s) { return switchIsSet(s, "WhichVersion.DAT"); }

void writeEditionSwitch(WriteStep& step, const Session& s, const std::string& value) {
    rewrite(step, s, "WhichVersion.DAT", SeqWriter().text(value));
}
void writeEditionSwitch(const Session& s, const std::string& value) {
    rewrite(s, "WhichVersion.DAT", SeqWriter().text(value));
}

// One match is enough, and the names of both editions are tried whichever one is running. None of
// the installer's own files is among them, so settings left by a half-finished installation do not
// count as earlier data.
bool holdsEarlierData(const Session& s) {
    for (const char* folder : kFirstRunFolders) {
        std::error_code ec;
        // With the error code, a folder that cannot be examined counts as absent instead of
        // throwing.
        if (fs::is_directory(resolveName(s.root(), folder), ec)) return true;
    }
    for (const char* file : {"Customer.dat", "CustomerI01.dat", "SortAlphaDat.Dat"})
        if (fileExists(resolveName(s.root(), file))) return true;
    return false;
}

namespace {
// Calls `each` with the path and text of every installation default, in the
// order they are laid down. The text of "NewDirs.Dat" is worked out only
// when `withText` (it looks for earlier data).
template <class Each> void forEachDefault(const Session& s, bool withText, Each&& each) {
    // On a root that holds earlier data the first run is not due again: it
    // would make the folders anew and set the alpha order back to A to Z.
    each(s.dataPath("NewDirs.Dat"), withText ? SeqWriter().text(holdsEarlierData(s) ? "N" : "Y") : SeqWriter());
    // In the order of readRunOptionsFile: categories 1, automatic invoice numbers, no start in the
    // Main Gate, automatic purchase-order numbers.
    each(s.dataPath("SYSRUN.DAT"), SeqWriter().number(1).text("Y").text("N").text("Y"));
    for (int c = 1; c <= 5; ++c)
        each(s.dataPath(headingsFileName(c)), SeqWriter().text("YOUR COMPANY NAME").text("").text("").text(""));
    each(s.dataPath("STATETAX.DAT"), SeqWriter().number(0));
    each(s.dataPath("INVSEQEN.DAT"), SeqWriter().text("1"));
    each(s.dataPath("POSEQ.DAT"), SeqWriter().number(1));
    // Anything not beginning with a capital Y makes editionSwitchSaysWorld false.
    each(s.dataPath("WhichVersion.DAT"), SeqWriter().text("N"));
    // A new World data set taxes nothing until its rates are set.
    if (s.isWorld()) each(itemTaxRatesPath(s), itemTaxRatesText(ItemTaxRates{}));
}

void layDownDefaults(const Session& s, std::vector<std::string>& failures) {
    std::error_code ec;
    fs::create_directories(s.root(), ec);
    // A folder that already exists is not an error. When it cannot be made, one message stands for
    // all the files, as none could be written without it.
    if (ec) {
        failures.push_back(s.root().string() + ": the data folder cannot be created");
        return;
    }
    Installer installIfMissing{failures};  // each default below: laid down, or noted
    forEachDefault(s, true, [&](const fs::path& p, const SeqWriter& w) { installIfMissing.atPath(s, p, w); });
}
} // namespace

std::vector<std::string> installDefaults(const Session& s) {
    std::vector<std::string> failures;
    layDownDefaults(s, failures);
    return failures;
}

std::vector<std::string> missingDefaults(const Session& s) {
    std::vector<std::string> missing;
    // Passing false spares the search for earlier data; the texts handed over are ignored, as only
    // the paths matter here.
    forEachDefault(s, false, [&](const fs::path& p, const SeqWriter&) {
        // A folder standing under a default's name is listed too, because only a file passes.
        if (pathKind(p) != PathKind::File) missing.push_back(p.filename().string());
    });
    return missing;
}

} // namespace core
