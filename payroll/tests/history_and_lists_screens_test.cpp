// The pay history change screen and the employee lists as a person uses
// them, where the scenarios do not reach: a Save whose write fails (the
// folder byte for byte as it was, the screen open as typed, the same press
// then writing once), refused values, a pick whose record is gone by the
// Save, and a "Payroll.dat" that cannot be read, which every screen names
// instead of showing or printing an empty list.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "apps/programs.h"
#include "core/recordcodec.h"
#include "core/session.h"
#include "core/tests/test_support.h"
#include "core/write_step.h"
#include "payroll/employee_file.h"
#include "payroll/form54_pay_history.h"
#include "platform/program.h"

namespace {

namespace fs = std::filesystem;
using core::EmployeeRecord;

class HistoryAndLists : public ::testing::Test {
protected:
    void SetUp() override {
        put("SYSRUN.DAT", " 1 \r\nY\r\nN\r\nY\r\n");
        std::string file;
        for (const char* name : {"ANNA", "BORIS"}) {
            EmployeeRecord r;
            r.EmployeeNumber = static_cast<int16_t>(file.size() / EmployeeRecord::length + 1);
            r.Name = name;
            r.HourlyRate = 20;
            r.history(EmployeeRecord::NetPayRow, 3) = 1234.5f;
            r.CurrentNetPay = 99.125f;
            file += core::encodeRecord(r);
        }
        put("Payroll.dat", file);
        program = apps::makeProgram(plat::ProgramId::Payroll, root);
        program->start();
    }
    void TearDown() override { core::setBeforeWriteHook(nullptr); }

    plat::Form& history() {
        program->show("Form54");
        return program->form("Form54");
    }
    plat::Control& box(const std::string& name) { return program->form("Form54").get(name); }
    void retype(const std::string& name, const std::string& text) {
        box(name).text.clear();
        program->typeText(box(name), text);
    }
    std::vector<std::string> logOf(const std::string& kind) {
        std::vector<std::string> out;
        for (const auto& e : program->log())
            if (e.kind == kind) out.push_back(e.text);
        return out;
    }
    void put(const std::string& name, const std::string& bytes) { testsupport::put(root / name, bytes); }
    EmployeeRecord record(int n) { return payroll::readEmployee(program->session(), n); }

    testsupport::TempFolder folder{"payroll-history"};
    const fs::path root = folder.path();
    std::unique_ptr<plat::Program> program;
};

TEST_F(HistoryAndLists, AFailedSaveLeavesTheFolderAndTheScreenAsTypedAndIsDoneAgainOnce) {
    history();
    program->selectRow(box("List1"), 1);
    EXPECT_EQ(box("Text33").text, "1234.50");
    retype("Text3", "720");
    retype("Text33", "1300");
    const auto before = testsupport::snapshot(root);
    core::setBeforeWriteHook([](const fs::path& p) {
        throw core::RuntimeError(core::ErrorKind::FileIo, p.filename().string(), "cannot be written");
    });
    program->click(box("SaveButton"));
    core::setBeforeWriteHook(nullptr);
    EXPECT_EQ(logOf("message"), std::vector<std::string>{"File Status Query: Payroll.dat: cannot be written"});
    EXPECT_EQ(testsupport::snapshot(root), before);
    ASSERT_TRUE(program->isLoaded("Form54"));
    EXPECT_EQ(box("Text3").text, "720");
    EXPECT_EQ(program->formAs<payroll::Form54PayHistory>("Form54").pick(), 2);

    // Mended, the same press writes the history of the record picked and
    // nothing else of it, and closes.
    program->click(box("SaveButton"));
    EXPECT_FALSE(program->isLoaded("Form54"));
    EmployeeRecord want = payroll::readEmployees(program->session())[1];
    EXPECT_EQ(want.history(EmployeeRecord::RegularPayRow, 1), 720.0f);
    EXPECT_EQ(want.history(EmployeeRecord::NetPayRow, 3), 1300.0f);
    EXPECT_EQ(want.CurrentNetPay, 99.125f);
    EXPECT_EQ(want.Name.trimmed(), "BORIS");
    EXPECT_EQ(record(1).history(EmployeeRecord::NetPayRow, 3), 1234.5f);
    EXPECT_EQ(logOf("message").size(), 1u);
}

TEST_F(HistoryAndLists, AValueBeyondASingleIsRefusedByItsBoxAndNothingIsWritten) {
    const auto before = testsupport::snapshot(root);
    const struct {
        const char* box;
        const char* text;
        const char* message;
    } cases[] = {
        {"Text3", "1E39", "Pay History Query: Regular pay (Month) is out of range - pay history not saved"},
        {"Text24", "-4E38", "Pay History Query: Insurance (Year) is out of range - pay history not saved"},
        {"Text22", "1E400", "Pay History Query: Net pay (Quarter) is out of range - pay history not saved"},
    };
    history();
    program->selectRow(box("List1"), 0);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.box);
        const std::string was = box(c.box).text;
        retype(c.box, c.text);
        program->click(box("SaveButton"));
        EXPECT_EQ(logOf("message").back(), c.message);
        EXPECT_TRUE(program->isLoaded("Form54"));
        EXPECT_EQ(program->form("Form54").focus(), &box(c.box));
        EXPECT_EQ(testsupport::snapshot(root), before);
        retype(c.box, was);
    }
    // The largest Single passes.
    retype("Text3", "3.4E38");
    program->click(box("SaveButton"));
    EXPECT_FALSE(program->isLoaded("Form54"));
    EXPECT_EQ(record(1).history(EmployeeRecord::RegularPayRow, 1), 3.4e38f);
}

TEST_F(HistoryAndLists, ASaveWithoutAPickOrWhoseEmployeeIsGoneBeepsClosesAndWritesNothing) {
    auto before = testsupport::snapshot(root);
    history();
    program->click(box("SaveButton"));
    EXPECT_EQ(logOf("beep").size(), 1u);
    EXPECT_FALSE(program->isLoaded("Form54"));
    EXPECT_EQ(testsupport::snapshot(root), before);

    // Each opening starts with no pick and an empty grid.
    history();
    program->selectRow(box("List1"), 1);
    program->unload("Form54");
    history();
    EXPECT_EQ(program->formAs<payroll::Form54PayHistory>("Form54").pick(), 0);
    EXPECT_EQ(box("Text3").text, "");

    // Record 2 (BORIS) picked, then deleted on the employee screen (the
    // slot "OPEN" now): the history is not written into the freed slot.
    history();
    program->selectRow(box("List1"), 1);
    retype("Text33", "1300");
    {
        core::WriteStep step(root, "Delete employee");
        payroll::writeEmployee(step, program->session(), 2, payroll::openSlotOf(record(2)));
        step.commit();
    }
    before = testsupport::snapshot(root);
    program->click(box("SaveButton"));
    EXPECT_EQ(logOf("beep").size(), 2u);
    EXPECT_FALSE(program->isLoaded("Form54"));
    EXPECT_EQ(testsupport::snapshot(root), before);
    EXPECT_EQ(record(2).Name.str().substr(0, 4), "OPEN");

    // The OPEN slot picked as it stands still takes a Save.
    history();
    program->selectRow(box("List1"), 1);
    retype("Text33", "5");
    program->click(box("SaveButton"));
    EXPECT_EQ(logOf("beep").size(), 2u);
    EXPECT_EQ(record(2).history(EmployeeRecord::NetPayRow, 3), 5.0f);

    // Record 2 picked, then the file cut to one record by another program.
    history();
    program->selectRow(box("List1"), 1);
    fs::resize_file(root / "Payroll.dat", EmployeeRecord::length);
    before = testsupport::snapshot(root);
    program->click(box("SaveButton"));
    EXPECT_EQ(logOf("beep").size(), 3u);
    EXPECT_FALSE(program->isLoaded("Form54"));
    EXPECT_EQ(testsupport::snapshot(root), before);
}

TEST_F(HistoryAndLists, AnUnreadableEmployeeFileIsNamedByEveryScreenAndNothingIsPrinted) {
    fs::remove(root / "Payroll.dat");
    fs::create_directories(root / "Payroll.dat");
    const std::string named = "File Status Query: Payroll.dat: cannot be read";

    program->show("Form54");
    EXPECT_EQ(logOf("message"), std::vector<std::string>{named});
    EXPECT_EQ(program->form("Form54").get("List1").ListCount(), 0);

    program->show("Form51");
    plat::Form& lists = program->form("Form51");
    program->click(lists.get("cmdScreen"));
    EXPECT_EQ(lists.get("List1").ListCount(), 0);
    program->click(lists.get("cmdPrint"));
    program->show("Form62");
    program->click(program->form("Form62").get("Command1"));
    EXPECT_EQ(logOf("message"), std::vector<std::string>(4, named));
    EXPECT_TRUE(logOf("print").empty());
}

} // namespace
