#pragma once
// The files of the System Run Options screen: the run options, the company
// 1 headings, the next invoice and purchase-order numbers and the sales tax
// rate, read into the screen's boxes and written back from them.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace core { class Session; }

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

// Reads the five files in the data folder into the shared variables and
// the box texts. A file that cannot be read leaves its boxes empty and its
// message ("POSEQ.DAT: file not found") in `problems`.
RunOptionsBoxes readRunOptionsBoxes(core::Session& s, std::vector<std::string>& problems);

// The number of categories typed into Text3: its leading number rounded to
// a whole number (a half to the even one); nothing when that lies outside
// -32768 to 32767.
std::optional<int16_t> categoriesFromText(const std::string& text);

// Writes the five files from the boxes, in order: "INVSEQEN.DAT",
// "POSEQ.DAT", "HEADINGS.DAT", "SYSRUN.DAT", "STATETAX.DAT", and leaves the
// saved values in the shared variables. Every number is converted before
// the first file is written, so a value that cannot be held writes nothing.
void writeRunOptionsBoxes(core::Session& s, const RunOptionsBoxes& b, int16_t categories);

} // namespace launcher
