#pragma once
// The files of the System Run Options screen: the run options, the company
// 1 headings, the next invoice and purchase-order numbers and the sales tax
// rate, read into the screen's boxes and written back from them.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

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
    std::string taxPercent;        // Text12: "STATETAX.DAT"
};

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
// that file stay empty.
RunOptionsRead readRunOptionsBoxes(core::Session& s);

// The number of categories typed into Text3: its leading number rounded to
// a whole number (a half to the even one); nothing when that lies outside
// -32768 to 32767.
std::optional<int16_t> categoriesFromText(const std::string& text);

// Writes the five files from the boxes as one write step ("Save run
// options"), in order: "INVSEQEN.DAT", "POSEQ.DAT", "HEADINGS.DAT",
// "SYSRUN.DAT", "STATETAX.DAT"; then leaves the saved values in the shared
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
// The message of a file not read whole, telling what Save will do with it;
// empty for a file read whole.
std::string settingsProblemText(const SettingsFileRead& read);

} // namespace launcher
