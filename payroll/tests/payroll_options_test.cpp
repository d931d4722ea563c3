// The payroll settings files: each option cut to one character (an empty
// one a blank), the check number read from text, a heading with a comma
// read back whole, the three files written in order in one step (all or
// none), and a file that could not be read left as it is when nothing was
// typed for it.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "core/session.h"
#include "core/tests/test_support.h"
#include "core/write_step.h"
#include "payroll/payroll_options.h"

namespace {

namespace fs = std::filesystem;

TEST(PayrollOptions, EachOptionIsOneCharacter) {
    EXPECT_EQ(payroll::optionCharacter(""), " ");
    EXPECT_EQ(payroll::optionCharacter("NO"), "N");
    EXPECT_EQ(payroll::optionCharacter("y"), "y");
    EXPECT_EQ(payroll::optionCharacter(" Y"), " ");
    payroll::PayrollRunOptions o{"y", "", "YES", "NO"};
    // The four lines follow the order of the struct's members. An empty option still writes a
    // blank, which keeps the options after it on their own lines.
    EXPECT_EQ(payroll::runOptionsBytes(o), "y\r\n \r\nY\r\nN\r\n");
}

// Blanks inside the text are skipped and reading stops at the first character that cannot belong
// to a number, so 12abc gives 12, and text without a number gives 0. A fraction or a number
// outside -32768 to 32767 gives no value, even where rounding would bring it into range, as with
// -32768.5.
TEST(PayrollOptions, TheCheckNumberIsAWholeNumberOf16Bits) {
    struct Case {
        const char* text;
        std::optional<int16_t> want;
    };
    const Case cases[] = {
        {"12", 12},     {"12abc", 12},      {"1 000", 1000},      {"abc", 0},          {"", 0},
        {"12.5", std::nullopt}, {"13.5", std::nullopt}, {"2 500.5", std::nullopt},  // a check number is whole
        {"32767", 32767}, {"32767.5", std::nullopt}, {"40000", std::nullopt},
        {"-32768", -32768}, {"-32768.5", std::nullopt}, {"-32769", std::nullopt}, {"1E400", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(payroll::checkNumberFromText(c.text), c.want);
    }
    EXPECT_EQ(payroll::checkNumberBytes(-7), "-7 \r\n");
}

class PayrollOptionFiles : public ::testing::Test {
protected:
    // The hook outlives the test that set it. Left in place, it would run during the next test's
    // writes and reach captured variables that no longer exist.
    void TearDown() override { core::setBeforeWriteHook(nullptr); }
    payroll::PayrollOptionBoxes typed() {
        payroll::PayrollOptionBoxes b;
        b.flatStateTax = "Y";
        b.graduatedCharts = "N";
        b.roundedToDollars = "NO";
        b.companyName = "BRIGHT PAY, INC.";
        b.companyAddress = "40 RIVER RD";
        b.companyCityStateZip = "AUSTIN TX 78701";
        b.companyPhone = "512-555-0147";
        b.autoCheckNumbers = "y";
        b.checkNumber = "2500";
        return b;
    }
    // The boxes go through one WriteStep and take effect as a set at commit. The check number text
    // must be one that yields a value; an empty box does, as 0.
    void save(const payroll::PayrollOptionBoxes& b, const std::vector<std::string>& unreadable = {}) {
        core::WriteStep step(root, "Payroll run options");
        payroll::writePayrollOptionBoxes(step, session, b, *payroll::checkNumberFromText(b.checkNumber), unreadable);
        step.commit();
    }
    std::string bytes(const std::string& name) const { return testsupport::bytesOf(root / name); }

    // The order of these three matters: members are built as declared, root from folder and
    // session from root.
    testsupport::TempFolder folder{"payroll-options"};
    const fs::path root = folder.path();
    core::Session session{root, core::Edition::Usa};
};

TEST_F(PayrollOptionFiles, WrittenInOrderAndReadBackWhole) {
    std::vector<std::string> order;
    core::setBeforeWriteHook([&order](const fs::path& p) { order.push_back(p.filename().string()); });
    save(typed());
    EXPECT_EQ(order, (std::vector<std::string>{"PAYCHECKSEQ.DAT", "PAYCHECKHEADINGS.DAT", "PAYROLLSYSRUN.DAT"}));
    EXPECT_EQ(bytes("PAYCHECKSEQ.DAT"), " 2500 \r\n");
    EXPECT_EQ(bytes("PAYCHECKHEADINGS.DAT"), "\"BRIGHT PAY, INC.\"\r\n40 RIVER RD\r\nAUSTIN TX 78701\r\n512-555-0147\r\n");
    EXPECT_EQ(bytes("PAYROLLSYSRUN.DAT"), "y\r\nY\r\nN\r\nN\r\n");

    // Reading gives back what was stored, not what was typed: NO returns as N, and the company
    // name returns without the quotes its comma needed in the file.
    payroll::PayrollOptionsRead read = payroll::readPayrollOptionBoxes(session);
    EXPECT_TRUE(read.problems.empty());
    EXPECT_EQ(read.boxes.companyName, "BRIGHT PAY, INC.");
    EXPECT_EQ(read.boxes.companyPhone, "512-555-0147");
    EXPECT_EQ(read.boxes.checkNumber, "2500");
    EXPECT_EQ(read.boxes.roundedToDollars, "N");
    EXPECT_EQ(read.boxes.autoCheckNumbers, "y");
    payroll::PayrollRunOptions o = payroll::readPayrollRunOptions(session);
    EXPECT_EQ(o.FlatStateTax, "Y");
    EXPECT_EQ(o.StateTaxRoundedToDollars, "N");
}

TEST_F(PayrollOptionFiles, MissingFilesSayNothingShortOnesAreNamed) {
    payroll::PayrollOptionsRead none = payroll::readPayrollOptionBoxes(session);
    EXPECT_TRUE(none.problems.empty());
    EXPECT_TRUE(none.unreadable.empty());
    EXPECT_EQ(none.boxes.companyName, "");
    testsupport::put(root / "PAYROLLSYSRUN.DAT", "Y\r\nNO\r\n");
    testsupport::put(root / "PAYCHECKSEQ.DAT", " 99999 \r\n");
    payroll::PayrollOptionsRead part = payroll::readPayrollOptionBoxes(session);
    ASSERT_EQ(part.problems.size(), 2u);
    EXPECT_EQ(part.problems[0].substr(0, 40), "PAYCHECKSEQ.DAT: number out of range. It");
    EXPECT_EQ(part.problems[1].substr(0, 42), "PAYROLLSYSRUN.DAT: input past end of file.");
    // This list holds a file from which nothing could be taken. The short options file gave two of
    // its four values, so it has a problem but is not listed, and the save below rewrites it with
    // blanks for the two that were missing.
    EXPECT_EQ(part.unreadable, std::vector<std::string>{"PAYCHECKSEQ.DAT"});
    EXPECT_EQ(part.boxes.autoCheckNumbers, "Y");
    EXPECT_EQ(part.boxes.flatStateTax, "N");
    EXPECT_EQ(part.boxes.graduatedCharts, "");
    // Nothing typed for the file of which nothing was read: it stays.
    payroll::PayrollOptionBoxes b = part.boxes;
    save(b, part.unreadable);
    EXPECT_EQ(bytes("PAYCHECKSEQ.DAT"), " 99999 \r\n");
    EXPECT_EQ(bytes("PAYROLLSYSRUN.DAT"), "Y\r\nN\r\n \r\n \r\n");
    // Something typed for a listed file overrides the skip, so the 7 replaces the number that
    // could not be read.
    b.checkNumber = "7";
    save(b, part.unreadable);
    EXPECT_EQ(bytes("PAYCHECKSEQ.DAT"), " 7 \r\n");
}

TEST_F(PayrollOptionFiles, AFailedWriteAtAnyPointLeavesTheThreeFilesAsTheyWere) {
    save(typed());
    payroll::PayrollOptionBoxes changed = typed();
    changed.companyName = "OTHER CO";
    changed.flatStateTax = "N";
    changed.graduatedCharts = "Y";
    changed.checkNumber = "9";
    const auto before = testsupport::snapshot(root);
    const char* files[] = {"PAYCHECKSEQ.DAT", "PAYCHECKHEADINGS.DAT", "PAYROLLSYSRUN.DAT"};
    // The hook throws before the k-th write, so at k = 3 two files have already had their turn
    // when the step fails. The folder must still match the snapshot, and the error names the file
    // at which it stopped.
    for (int k = 1; k <= 3; ++k) {
        SCOPED_TRACE(k);
        int writes = 0;
        core::setBeforeWriteHook([&writes, k](const fs::path& p) {
            if (++writes == k) throw core::RuntimeError(core::ErrorKind::FileIo, p.filename().string(), "disk full");
        });
        EXPECT_EQ(testsupport::errorOf([&] { save(changed); }).file(), files[k - 1]);
        EXPECT_EQ(testsupport::snapshot(root), before);
    }
    core::setBeforeWriteHook(nullptr);
    save(changed);
    EXPECT_EQ(bytes("PAYCHECKSEQ.DAT"), " 9 \r\n");
}

} // namespace
