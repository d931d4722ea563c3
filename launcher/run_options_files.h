#pragma once
// The files of the System Run Options screen: the run options, the company
// 1 headings, the next invoice and purchase-order numbers and the tax rates
// (the USA sales tax rate of "STATETAX.DAT"; the World edition's five item
// tax rates of "STATETAX2I01.DAT"), read into the screen's boxes and written
// back from them. Every file is the edition's own, by the session's edition:
// the World screen never reads or writes "STATETAX.DAT", the USA screen
// never opens "STATETAX2I01.DAT".
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/edition.h"

namespace core {
class Session;
class SeqReader;
} // namespace core

namespace launcher {

// The texts of the screen's boxes.
struct RunOptionsBoxes {
    std::string invoiceNumbering;  // Text1: run options value 2
    std::string nextInvoice;       // Text2: "INVSEQEN.DAT", as text
    std::string categories;        // Text3: run options value 1
    std::string companyName;       // Text4 to Text7: "HEADINGS.DAT"
    std::string companyAddress;
    std::string companyCityStateZip;
    std::string companyPhone;
    std::string gateStart;         // Text8 (hidden): run options value 3
    std::string poNumbering;       // Text9: run options value 4
    std::string nextPo;            // Text10: "POSEQ.DAT"
    // Text12 on, one box a rate: the USA sales tax rate ("STATETAX.DAT",
    // one), the World item tax rates 1 to 5 ("STATETAX2I01.DAT", five).
    // A box left out is saved as an empty one.
    std::vector<std::string> taxRates;
};

// How many tax rate boxes the edition's screen has: 1 (USA), 5 (World).
int taxRateCount(core::Edition e);
// The tax rate file of the edition, as messages name it.
std::string taxRateFileName(core::Edition e);

// What the screen could read of the five files.
struct RunOptionsRead {
    RunOptionsBoxes boxes;
    // One message for each file that could not be read whole, naming it
    // and telling what Save will do with it.
    std::vector<std::string> problems;
    // The files that are there but of which not one value could be read.
    std::vector<std::string> unreadable;
};

// Reads the five files in the data folder into the shared variables and
// the box texts, value by value: a file that ends early (or whose next
// value cannot be read) gives the values before it, the other boxes of
// that file stay empty. Each rate is read by its leading number and shown
// as its shortest text ("7.5").
RunOptionsRead readRunOptionsBoxes(core::Session& s);

// The number of categories typed into Text3: its leading number rounded to
// a whole number (a half to the even one); nothing when that lies outside
// -32768 to 32767.
std::optional<int16_t> categoriesFromText(const std::string& text);

// Whether the next purchase order number typed into Text10 can number
// orders: its leading number (0 for none, so an empty box passes) is a
// whole number from 0 to 9999999 ("12abc" is 12; "12.5" and "-3" are
// refused), as a purchase order's own number must be.
bool isNextPoNumber(const std::string& text);

// Writes the five files from the boxes as one write step ("Save run
// options"), in order: "INVSEQEN.DAT", "POSEQ.DAT", "HEADINGS.DAT",
// "SYSRUN.DAT" and the tax rate file (each rate the leading number of its
// box, written in the printed form " 7.5 ", an empty box as 0; the World
// file always five); then leaves the saved values in the shared
// variables. A file named in `unreadable` whose boxes are all empty is left
// as it is (nothing was read from it and nothing typed for it). Every number
// is converted and every file checked before the first file is written, and
// a write that fails puts back those already written: a failure leaves the
// five files and the shared variables as they were and throws
// core::RuntimeError naming the file.
void writeRunOptionsBoxes(core::Session& s, const RunOptionsBoxes& b, int16_t categories,
                          const std::vector<std::string>& unreadable = {});

// The reading rule of a settings file that a run-options screen shows, the
// payroll program's screen too: the file is read value by value, each
// reader taking the next value. A file that is missing, cannot be read,
// ends early or whose next value cannot be read stops there; what was read
// stays read.
using SettingsValueReader = std::function<void(core::SeqReader&)>;
struct SettingsFileRead {
    enum class State {
        Whole,       // every value read
        Missing,     // no file: nothing read
        Partial,     // some values read, then the file ended or a value failed
        Unreadable,  // the file is there, but not one value could be read
    };
    State state = State::Whole;
    std::string error;  // the failure, naming the file ("SYSRUN.DAT: input past end of file")
};
SettingsFileRead readSettingsValues(core::Session& s, const std::string& usaName,
                                    const std::vector<SettingsValueReader>& values);
SettingsFileRead readSettingsValues(const std::filesystem::path& p, const std::vector<SettingsValueReader>& values);
// The message of a file not read whole, telling what Save will do with it;
// empty for a file read whole.
std::string settingsProblemText(const SettingsFileRead& read);

} // namespace launcher
