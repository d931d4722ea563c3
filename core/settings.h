#pragma once
// The settings files of the data folder: run options, company headings, the
// sales tax rate, the next invoice and purchase-order numbers, the alpha
// order, the first-run flag and the edition switch. Every writer rewrites
// its file whole. Names are USA names; the session maps them per edition.
#include <array>
#include <cstdint>
#include <string>

namespace core {

class Session;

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
// Rewrites "SYSRUN.DAT" with value 3 changed, the others as read.
void setStartInMainGate(Session& s, const std::string& value);

// Company 1 is "HEADINGS.DAT", 2 to 5 "HEAD2.DAT" to "HEAD5.DAT".
std::string headingsFileName(int company);
CompanyHeadings readHeadingsFile(const Session& s, int company);
void writeHeadings(const Session& s, int company, const CompanyHeadings& h);

float readStateTaxPercent(const Session& s);
void writeStateTaxPercent(const Session& s, float percent);
void writeStateTaxText(const Session& s, const std::string& typed);
std::string readNextInvoiceNumber(const Session& s);
void writeNextInvoiceNumber(const Session& s, const std::string& digits);
float readNextPoNumber(const Session& s);
void writeNextPoNumber(const Session& s, float number);

std::array<char, 26> readAlphaOrder(const Session& s);
void writeAlphaOrder(const Session& s);  // "A" to "Z", one a line

bool isFirstRun(const Session& s);       // first character of "NewDirs.Dat" is "Y"
void writeFirstRunFlag(const Session& s, const std::string& value);
bool editionSwitchSaysWorld(const Session& s);
void writeEditionSwitch(const Session& s, const std::string& value);

// Lays down, without a word, every settings file the program reads and that
// is missing: the installation defaults. An existing file is never touched.
void installDefaults(const Session& s);

} // namespace core
