#pragma once
// The payroll program's three settings files in the data folder:
//   "PAYROLLSYSRUN.DAT"     four options of one character each, in order
//                           AutoCheckNumbers, FlatStateTax,
//                           GraduatedStateCharts, StateTaxRoundedToDollars;
//   "PAYCHECKSEQ.DAT"       the paycheck number sequence, one 16-bit number;
//   "PAYCHECKHEADINGS.DAT"  four heading lines as typed (a line holding a
//                           comma is written in double quotes and reads
//                           back whole).
// The run options screen reads them into its boxes and writes them back,
// all three in one step; the pay calculation reads the options.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/recordcodec.h"

namespace core {
class Session;
class WriteStep;
} // namespace core

namespace payroll {

inline constexpr const char* kPayrollRunOptionsFile = "PAYROLLSYSRUN.DAT";
inline constexpr const char* kCheckNumberFile = "PAYCHECKSEQ.DAT";
inline constexpr const char* kCheckHeadingsFile = "PAYCHECKHEADINGS.DAT";

struct PayrollRunOptions {
    std::string AutoCheckNumbers = " ";          // stored and shown only
    std::string FlatStateTax = " ";              // first character "Y": the flat percent table
    std::string GraduatedStateCharts = " ";      // first character "Y": the graduated charts
    std::string StateTaxRoundedToDollars = " ";  // first character "N": state tax in cents
};

struct CheckHeadings {
    std::string CompanyName, CompanyAddress, CompanyCityStateZip, CompanyPhone;
};

// An option as stored: its first character; an empty one a single blank.
std::string optionCharacter(const std::string& typed);

// The file bytes.
core::Bytes runOptionsBytes(const PayrollRunOptions& o);
core::Bytes checkNumberBytes(int16_t next);
core::Bytes checkHeadingsBytes(const CheckHeadings& h);

// The options as the pay calculation reads them; throws RuntimeError naming
// the file when it is missing or short.
PayrollRunOptions readPayrollRunOptions(const core::Session& s);

// --- The run options screen ------------------------------------------------
// The texts of the screen's boxes. The boxes and the lines of
// "PAYROLLSYSRUN.DAT" are crossed: line 1 is Text2, line 2 Text1, line 3
// Text8, line 4 Text3.
struct PayrollOptionBoxes {
    std::string flatStateTax;         // Text1: line 2
    std::string graduatedCharts;      // Text8: line 3
    std::string roundedToDollars;     // Text3: line 4
    std::string companyName;          // Text4 to Text7: the heading lines
    std::string companyAddress;
    std::string companyCityStateZip;
    std::string companyPhone;
    std::string autoCheckNumbers;     // Text2: line 1
    std::string checkNumber;          // Text10: "PAYCHECKSEQ.DAT", digits without a leading blank
};

// What the screen could read of the three files: a missing file leaves its
// boxes empty and says nothing; a file that is short or cannot be read
// shows what could be read and is named in one message; a file of which
// nothing could be read is listed in `unreadable`.
struct PayrollOptionsRead {
    PayrollOptionBoxes boxes;
    std::vector<std::string> problems;
    std::vector<std::string> unreadable;
};
PayrollOptionsRead readPayrollOptionBoxes(core::Session& s);

// The check number typed into Text10: its leading number ("12abc" is 12),
// which must be a whole number from -32768 to 32767; nothing for any other
// ("12.5", "40000").
std::optional<int16_t> checkNumberFromText(const std::string& text);

// Plans the three files into the step, in order "PAYCHECKSEQ.DAT",
// "PAYCHECKHEADINGS.DAT", "PAYROLLSYSRUN.DAT", each option cut to one
// character. A file listed in `unreadable` whose boxes are all empty is
// left as it is (nothing was read from it and nothing typed for it).
void writePayrollOptionBoxes(core::WriteStep& step, const core::Session& s, const PayrollOptionBoxes& b,
                             int16_t checkNumber, const std::vector<std::string>& unreadable = {});

} // namespace payroll
