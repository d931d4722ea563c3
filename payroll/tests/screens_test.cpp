// The payroll program's screens as a person uses them: the start in the
// data folder whatever folder it inherits, its own forms and help folder;
// the Employees screen's rules that the scenarios do not reach and its
// failed writes (the folder byte for byte as it was, the boxes as typed);
// a tax table whose write fails.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "apps/programs.h"
#include "core/session.h"
#include "core/tests/test_support.h"
#include "core/write_step.h"
#include "payroll/employee_file.h"
#include "payroll/form79_employees.h"
#include "platform/program.h"

namespace {

namespace fs = std::filesystem;

// Each test gets a data folder with settings and tax tables but no Payroll.dat, and drives the
// program through keys, clicks and tab choices. The program is made only when a test asks for it,
// so the folder's files can be changed beforehand, as the short-table test does.
class PayrollScreens : public ::testing::Test {
protected:
    void SetUp() override {
        put("SYSRUN.DAT", " 1 \r\nY\r\nN\r\nY\r\n");
        put("FPAYTAX.DAT", std::string(" .062 \r\n .0145 \r\n 67.31 \r\n") + brackets(12));
        put("PAYTAX.DAT", " 3500 \r\n .039 \r\n 40 \r\n");
    }
    // The hook outlives the fixture. Were it left set by a test that stopped halfway, the next
    // test's writes would fail too.
    void TearDown() override { core::setBeforeWriteHook(nullptr); }

    static std::string brackets(int n) {
        std::string s;
        for (int i = 0; i < n; ++i) s += " 0             0             0 \r\n";
        return s;
    }
    plat::Program& start() {
        program = apps::makeProgram(plat::ProgramId::Payroll, root);
        program->start();
        return *program;
    }
    plat::Form& employees() {
        if (!program) start();
        program->show("Form79");
        return program->form("Form79");
    }
    plat::Control& control(const std::string& name) { return program->form("Form79").get(name); }
    void type(const std::string& box, const std::string& text) { program->typeText(control(box), text); }
    // type adds keys to what the box holds, so the old text is cleared first.
    void retype(const std::string& box, const std::string& text) {
        control(box).text.clear();
        type(box, text);
    }
    // Types the keys from the name box on. Each \r is the Enter key, which moves to the next box,
    // so one string fills several boxes in order.
    void addEmployee(const std::string& keys) {
        program->chooseTab(control("SSTab1"), 1);
        type("Text1", keys);
        program->click(control("SaveButton"));
    }
    // Returns every message since the program was made, so a test that compares the whole list
    // also proves that no earlier step raised one.
    std::vector<std::string> messages() {
        std::vector<std::string> out;
        for (const auto& e : program->log())
            if (e.kind == "message") out.push_back(e.text);
        return out;
    }
    void put(const std::string& name, const std::string& bytes) { testsupport::put(root / name, bytes); }
    // Reads the record back through the session, so the tests compare what was stored and not what
    // the form shows. Record numbers start at 1, while list rows start at 0.
    core::EmployeeRecord record(int n) { return payroll::readEmployee(program->session(), n); }

    testsupport::TempFolder folder{"payroll-screens"};
    const fs::path root = folder.path();
    // Declared last so that it is destroyed before the folder it works in.
    std::unique_ptr<plat::Program> program;
};

TEST_F(PayrollScreens, TheProgramStartsInTheDataFolderWithItsOwnFormsAndHelpFolder) {
    fs::create_directories(root / "actsrec");
    program = apps::makeProgram(plat::ProgramId::Payroll, root);
    // Puts the session in a subfolder, as if the program had been launched there; start has to
    // bring it back to the data folder.
    program->session().setCurrentFolder(root / "actsrec");
    program->start();
    EXPECT_EQ(program->session().currentFolder(), root);
    EXPECT_EQ(program->session().helpFolder(), root / "PayHelp");
    EXPECT_TRUE(program->capsLock);
    ASSERT_EQ(program->openForms().size(), 1u);
    EXPECT_EQ(program->frontForm()->caption, "Kelvarin 2.0");
    // None of the editions' screens; the payroll program's stand-ins.
    for (const char* usa : {"Form75", "Form77", "Form7", "Form20", "Form67", "Form13"})
        EXPECT_FALSE(program->hasForm(usa)) << usa;
    for (const char* own : {"Form1", "Form99", "Form79", "Form34", "Form58", "Form60", "Form61", "Form53", "Form55",
                            "Form56", "Form59", "Form54", "Form51", "Form62"})
        EXPECT_TRUE(program->hasForm(own)) << own;
    // The editions keep their help folder.
    auto usa = apps::makeProgram(plat::ProgramId::Usa, root);
    // This program is never started: the help folder is already settled when it is made.
    EXPECT_EQ(usa->session().helpFolder(), root / "Corvex8Help");
}

TEST_F(PayrollScreens, AddStoresTheNameAsItsFirst19AndKeepsAChosenKindWithoutAnAmount) {
    employees();
    addEmployee("ABCDEFGHIJKLMNOPQRSTUVWXY\r\r\r\rs\ry\r2\r0");  // 25 characters
    ASSERT_TRUE(messages().empty());
    core::EmployeeRecord r = record(1);
    EXPECT_EQ(r.Name.str(), "ABCDEFGHIJKLMNOPQRS");
    EXPECT_EQ(r.EmployeeNumber, 1);
    // 2 exemptions at 67.31 a week: 134.62 in single precision.
    EXPECT_EQ(core::encodeRecord(r).substr(118, 4), std::string("\xb8\x9e\x06\x43", 4));
    EXPECT_NEAR(r.AllowanceFactor, 0.673f, 0.0005f);
    EXPECT_EQ(control("List1").rows[0], "ABCDEFGHIJKLMNOPQRS" + std::string(31, ' '));
    // A name of blanks, one beginning with a blank or with "OPEN" is
    // refused (every walk of the file takes such a record for a free slot)
    // and nothing is written; a deduction of 0 needs no choice, and a
    // choice is stored all the same.
    const std::string before = testsupport::bytesOf(root / "Payroll.dat");
    for (const char* name : {"   ", " ANNA", "OPENSHAW JANE"}) {
        SCOPED_TRACE(name);
        retype("Text1", name);
        program->click(control("SaveButton"));
        EXPECT_EQ(messages().back(),
                  "Employee Input Query: Name cannot begin with OPEN or a blank - employee not saved");
        EXPECT_EQ(testsupport::bytesOf(root / "Payroll.dat"), before);
    }
    retype("Text1", "BOB");
    program->click(control("Option2"));
    program->click(control("SaveButton"));
    // BOB lands in record 2, right after the first, so the three refused names used up no record.
    // The name is padded to its 19 characters: 3 letters and 16 blanks.
    EXPECT_EQ(record(2).Name.str(), "BOB" + std::string(16, ' '));
    EXPECT_EQ(record(2).DeductionKind, "$");
}

TEST_F(PayrollScreens, ChangeKeepsTheStoredKindForANegativeAmountWithoutAChoice) {
    employees();
    program->chooseTab(control("SSTab1"), 1);
    type("Text1", "ANNA\r\r\r\rm\ry\r1\r1\r5");
    program->click(control("Option1"));
    program->click(control("SaveButton"));
    ASSERT_EQ(record(1).DeductionKind, "%");
    program->chooseTab(control("SSTab1"), 2);
    program->selectRow(control("List1"), 0);
    EXPECT_EQ(control("Text13").text, "5");
    EXPECT_EQ(control("Option3").value, 1);
    // The option cleared by hand, the amount raised: the stored letter stays.
    control("Option3").value = 0;
    retype("Text13", "7");
    // This press must be refused, and with the only message so far: 7 is above zero and neither
    // option is on.
    program->click(control("SaveOnChange"));
    // A positive amount with neither option is refused.
    EXPECT_EQ(messages(), std::vector<std::string>{"Nontaxable Deductions Query: ON NON TAXABLE DEDUCTIONS CHOOSE % OR $"});
    // A name every walk would take for a free slot is refused, nothing
    // written.
    retype("Text13", "-7");
    // With -7 in the amount box the deduction no longer stops the save, so in the loop the name
    // alone is what refuses it.
    const std::string before = testsupport::bytesOf(root / "Payroll.dat");
    for (const char* name : {"OPENSHAW JANE", " ANNA", ""}) {
        SCOPED_TRACE(name);
        retype("Text14", name);
        program->click(control("SaveOnChange"));
        EXPECT_EQ(messages().back(), "Employee Input Query: Name cannot begin with OPEN or a blank - employee not saved");
        EXPECT_EQ(testsupport::bytesOf(root / "Payroll.dat"), before);
    }
    retype("Text14", "ANNA");
    // A negative one passes, and the stored letter stays.
    program->click(control("SaveOnChange"));
    EXPECT_EQ(record(1).NonTaxDeduction, -7.0f);
    EXPECT_EQ(record(1).DeductionKind, "%");
    EXPECT_EQ(program->formAs<payroll::Form79Employees>("Form79").pick(), 0);
}

TEST_F(PayrollScreens, AFailedChangeOrDeleteLeavesTheFolderAndWhatWasTyped) {
    employees();
    addEmployee("ANNA\r\r\r\rs\ry\r1\r1\r\r\r20");
    addEmployee("BORIS\r\r\r\rs\ry\r1\r1\r\r\r21");
    const auto before = testsupport::snapshot(root);
    auto failWrites = [] {
        // The hook runs before a file is written and throws, so the write fails with nothing on
        // disk changed. The file name and the text given here come back in the message on the
        // screen.
        core::setBeforeWriteHook([](const fs::path& p) {
            throw core::RuntimeError(core::ErrorKind::FileIo, p.filename().string(), "disk full");
        });
    };

    program->chooseTab(control("SSTab1"), 2);
    program->selectRow(control("List1"), 1);
    retype("Text21", "30");
    failWrites();
    program->click(control("SaveOnChange"));
    EXPECT_EQ(messages().back(), "File Status Query: Payroll.dat: disk full");
    EXPECT_EQ(testsupport::snapshot(root), before);
    EXPECT_EQ(control("Text21").text, "30");
    EXPECT_EQ(program->formAs<payroll::Form79Employees>("Form79").pick(), 2);
    // Mended, the same press writes once.
    core::setBeforeWriteHook(nullptr);
    // Nothing is retyped: the 30 left in the box by the failed save is what gets stored now.
    program->click(control("SaveOnChange"));
    EXPECT_EQ(record(2).HourlyRate, 30.0f);
    EXPECT_EQ(record(1).HourlyRate, 20.0f);

    const auto changed = testsupport::snapshot(root);
    program->chooseTab(control("SSTab1"), 3);
    program->selectRow(control("List2"), 0);
    failWrites();
    program->click(control("DeleteEntry"));
    EXPECT_EQ(testsupport::snapshot(root), changed);
    EXPECT_EQ(control("Text25").text, "ANNA               ");
    core::setBeforeWriteHook(nullptr);
    program->click(control("DeleteEntry"));
    // Deleting turns the record into an open slot in place and moves nothing up, so BORIS keeps
    // record 2.
    EXPECT_TRUE(payroll::isOpenSlot(record(1)));
    EXPECT_EQ(record(2).Name.trimmed(), "BORIS");
}

TEST_F(PayrollScreens, AnAddToAFullFileIsRefusedAndWritesNothing) {
    testsupport::put(root / "Payroll.dat", "");
    // Stretches the empty file to 32767 records of 340 bytes, 11,140,780 bytes in all. The added
    // bytes are zero, and a name of zero bytes begins with neither a blank nor OPEN, so no record
    // counts as free and the add finds no room.
    fs::resize_file(root / "Payroll.dat", 32767u * 340u);
    employees();
    EXPECT_EQ(control("List1").ListCount(), 32767);
    const auto size = fs::file_size(root / "Payroll.dat");
    addEmployee("LATE HIRE");
    EXPECT_EQ(messages(), std::vector<std::string>{"Employee Input Query: Employee file is full"});
    EXPECT_EQ(fs::file_size(root / "Payroll.dat"), size);
    EXPECT_EQ(control("Text1").text, "LATE HIRE");
}

TEST_F(PayrollScreens, AShortTableRefusesTheSaveByName) {
    put("PAYTAX.DAT", " 3500 \r\n");
    employees();
    addEmployee("ANNA");
    EXPECT_EQ(messages(),
              std::vector<std::string>{"Employee Input Query: Tax table PAYTAX.DAT is missing or incomplete - employee not saved"});
    // The refusal comes before any write: Payroll.dat is not even created.
    EXPECT_FALSE(fs::exists(root / "Payroll.dat"));
    // A table that is there and cannot be read names itself.
    fs::remove(root / "PAYTAX.DAT");
    // A folder of the same name exists but cannot be read as a file, which gives the other
    // message. The next press already meets it, so the save reads the table afresh and does not
    // rely on what it read before.
    fs::create_directories(root / "PAYTAX.DAT");
    program->click(control("SaveButton"));
    EXPECT_EQ(messages().back(), "File Status Query: PAYTAX.DAT: cannot be read");
    EXPECT_FALSE(fs::exists(root / "Payroll.dat"));
}

TEST_F(PayrollScreens, ATaxTableWhoseWriteFailsStaysOpenWithWhatWasTyped) {
    start();
    program->show("Form58");
    plat::Form& f = program->form("Form58");
    EXPECT_EQ(f.get("Text1").text, "3500");
    const auto before = testsupport::snapshot(root);
    f.get("Text1").text = "4160";
    // Set once the form is showing, so it is the save that meets the failure: the table on disk
    // still says 3500 while the box keeps 4160.
    core::setBeforeWriteHook([](const fs::path& p) {
        throw core::RuntimeError(core::ErrorKind::FileIo, p.filename().string(), "disk full");
    });
    program->click(f.get("SaveButton"));
    EXPECT_EQ(testsupport::snapshot(root), before);
    EXPECT_TRUE(program->isLoaded("Form58"));
    EXPECT_EQ(f.get("Text1").text, "4160");
    EXPECT_EQ(messages(), std::vector<std::string>{"File Status Query: PAYTAX.DAT: disk full"});
}

} // namespace
