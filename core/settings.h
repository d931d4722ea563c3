#pragma once
// The settings files of the data folder: run options, company headings, the
// sales tax rate, the next invoice and purchase-order numbers, the alpha
// order, the first-run flag and the edition switch. Every writer rewrites
// its file whole: as a step of its own (taking the data folder's lock), or,
// given a WriteStep, as one write of a larger step. Names are USA names;
// the session maps them per edition.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/files.h"

namespace core {

class Session;
class WriteStep;

struct RunOptions {
    int16_t CategoriesInUse = 0;
    std::string AutoInvoiceNumbers;  // "N"/"n": typed by hand
    std::string StartInMainGate;     // first character "Y": start in the Main Gate
    std::string AutoPoNumbers;       // "N"/"n": typed by hand
};

struct CompanyHeadings {
    std::string CompanyName, CompanyAddress, CompanyCityStateZip, CompanyPhone;
};

RunOptions readRunOptionsFile(const Session& s);
// Line 3 (or `GateStartFlag`) starts the Main Gate when its first character
// is a capital "Y"; a lower-case y does not.
bool startInMainGate(const std::string& value);
// Lines 2 and 4: exactly "N" or "n" means numbers are typed by hand; any
// other value, the empty one included, means they are taken automatically.
bool numbersTypedByHand(const std::string& value);
void writeRunOptions(const Session& s, const RunOptions& o);
void writeRunOptions(WriteStep& step, const Session& s, const RunOptions& o);
// Rewrites "SYSRUN.DAT" with value 3 changed, the others as read.
void setStartInMainGate(Session& s, const std::string& value);

// Company 1 is "HEADINGS.DAT", 2 to 5 "HEAD2.DAT" to "HEAD5.DAT".
std::string headingsFileName(int company);
CompanyHeadings readHeadingsFile(const Session& s, int company);
void writeHeadings(const Session& s, int company, const CompanyHeadings& h);
void writeHeadings(WriteStep& step, const Session& s, int company, const CompanyHeadings& h);

float readStateTaxPercent(const Session& s);
void writeStateTaxPercent(const Session& s, float percent);
void writeStateTaxPercent(WriteStep& step, const Session& s, float percent);
void writeStateTaxText(const Session& s, const std::string& typed);
void writeStateTaxText(WriteStep& step, const Session& s, const std::string& typed);
// The World edition's five item tax rates, "STATETAX2I01.DAT" in the data
// folder: five numbers, one a line, in percent, rate 1 first. The one file
// outside the naming rule: it is named here only, never made from
// "STATETAX.DAT" (the USA rate, which both editions share and the World
// program only reads). The USA program never opens it.
inline constexpr const char* kItemTaxRatesFile = "STATETAX2I01.DAT";
inline constexpr int kItemTaxRateCount = 5;
using ItemTaxRates = std::array<float, kItemTaxRateCount>;
fs::path itemTaxRatesPath(const Session& s);
// Each rate is the leading number of its line ("7.5", " 13.5 ", ".5"). A
// missing file, or one that ends before its fifth rate, throws
// RuntimeError naming the file; so does one that stands and cannot be read.
ItemTaxRates readItemTaxRates(const Session& s);
// Writes the five rates whole, each in the printed form (" 7.5 ", " 0 ").
void writeItemTaxRates(const Session& s, const ItemTaxRates& rates);
void writeItemTaxRates(WriteStep& step, const Session& s, const ItemTaxRates& rates);

std::string readNextInvoiceNumber(const Session& s);
void writeNextInvoiceNumber(const Session& s, const std::string& digits);
void writeNextInvoiceNumber(WriteStep& step, const Session& s, const std::string& digits);
// A missing or empty "POSEQ.DAT" reads as 1, its installation default.
float readNextPoNumber(const Session& s);
void writeNextPoNumber(const Session& s, float number);
void writeNextPoNumber(WriteStep& step, const Session& s, float number);

std::array<char, 26> readAlphaOrder(const Session& s);
void writeAlphaOrder(const Session& s);  // "A" to "Z", one a line
void writeAlphaOrder(WriteStep& step, const Session& s);

bool isFirstRun(const Session& s);       // first character of "NewDirs.Dat" is "Y"
void writeFirstRunFlag(const Session& s, const std::string& value);
void writeFirstRunFlag(WriteStep& step, const Session& s, const std::string& value);
bool editionSwitchSaysWorld(const Session& s);
void writeEditionSwitch(const Session& s, const std::string& value);
void writeEditionSwitch(WriteStep& step, const Session& s, const std::string& value);

// The folders of the first run, of both editions, in the order they are made.
inline constexpr std::array<const char*, 18> kFirstRunFolders = {
    "invoices", "invoicesI01", "invimgs",  "invimgsI01",  "actsrec", "actsrecI01",
    "custhist", "custhistI01", "custtxt",  "custtxtI01",  "custwks", "custwksI01",
    "vendors",  "vendorsI01",  "vendwks",  "vendwksI01",  "porders", "pordersI01",
};

// Whether the data root already holds data of an earlier installation: one
// of the first-run folders, a customer file or "SortAlphaDat.Dat".
bool holdsEarlierData(const Session& s);

// Lays down every settings file the program reads and that is missing: the
// installation defaults (in the World edition its own files, "STATETAX2I01.DAT"
// with five rates of 0 among them). An existing file is never touched. A missing
// "NewDirs.Dat" is laid down "Y" (first run due) only on a root that holds
// no earlier data, else "N". Returns what could not be laid down, one
// message each naming the file ("STATETAX.DAT: cannot be written"); the
// other files are laid down all the same.
std::vector<std::string> installDefaults(const Session& s);
// The names of the installation defaults that installDefaults would lay
// down (or name as failing): those that do not stand as a file. Read
// without the lock: a start takes it only when one is missing.
std::vector<std::string> missingDefaults(const Session& s);

} // namespace core
