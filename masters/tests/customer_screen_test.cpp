// The customer screen's way out and the label view's hand-over, which the
// scripts cannot reach: return flags set by other screens, and a customer
// number handed over by the screen that opens the label view.
#include <gtest/gtest.h>

#include <filesystem>

#include "core/files.h"
#include "core/recordcodec.h"
#include "core/recordfile.h"
#include "core/tests/test_support.h"
#include "masters/customer_files.h"
#include "masters/form14_customer_label.h"
#include "masters/register.h"
#include "platform/program.h"

namespace fs = std::filesystem;

namespace {

// Runs the customer screens of a Program over a temporary folder by clicks, typed text and menu
// choices, then checks which forms are loaded, the flags left in the session and the bytes on
// disk. The fixture registers the real customer forms, and puts this empty form under the names of
// the screens they lead to, so that a test can ask whether one was opened. Session, program and
// folder are shared within a test and built anew for the next one. Files are put in the folder
// before the form that reads them is shown.
class Stand : public plat::Form {
public:
    using plat::Form::Form;
    void build() override {}
};

class CustomerScreen : public ::testing::Test {
protected:
    void SetUp() override {
        auto session = std::make_shared<core::Session>(root, core::Edition::Usa);
        program = std::make_unique<plat::Program>(plat::ProgramId::Usa, session);
        // The lambda keeps a copy of the pointer, which leads to a string literal, so it stays
        // valid when the form is made after this loop has ended.
        for (const char* f : {"Form15", "Form74", "Form85", "Form11"})
            program->registerForm(f, [f](plat::Program& p) { return std::make_unique<Stand>(p, f); });
        masters::registerCustomerForms(*program);
    }

    core::Session& session() { return program->session(); }
    plat::Control& ctl(const std::string& form, const std::string& name) { return program->form(form).get(name); }

    testsupport::TempFolder folder{"cust-screen"};  // goes last, after the program
    // Initialised from the folder above it, so the two cannot change places: members are built in
    // the order they are declared.
    const fs::path root = folder.path();
    std::unique_ptr<plat::Program> program;
};

// The customer sorts flag is looked at before the price list flag. With both at "Y" only Form15
// opens and only its own flag is cleared, so the price list's "Y" waits for a later exit. With
// neither set no screen opens.
TEST_F(CustomerScreen, LeavingReturnsToTheScreenThatOpenedIt) {
    struct Case {
        const char* sorts;
        const char* prices;
        const char* shown;  // "" for none
        const char* sortsAfter;
        const char* pricesAfter;
    } cases[] = {
        {"Y", "Y", "Form15", " ", "Y"},
        {" ", "Y", "Form74", " ", " "},
        {" ", " ", "", " ", " "},
    };
    for (const auto& c : cases) {
        // A form opened by the case before would still count as loaded, so both are put away
        // first.
        for (const char* f : {"Form15", "Form74"}) program->unload(f);
        session().FromCustomerSortsFlag = c.sorts;
        session().FromPriceListFlag = c.prices;
        program->show("Form75");
        program->click(ctl("Form75", "Command4"));
        EXPECT_FALSE(program->isLoaded("Form75"));
        EXPECT_EQ(program->isLoaded("Form15"), std::string(c.shown) == "Form15") << c.shown;
        EXPECT_EQ(program->isLoaded("Form74"), std::string(c.shown) == "Form74") << c.shown;
        EXPECT_EQ(session().FromCustomerSortsFlag, c.sortsAfter);
        EXPECT_EQ(session().FromPriceListFlag, c.pricesAfter);
    }
}

TEST_F(CustomerScreen, AFullFileShowsNoNextNumberAndTakesNoMoreCustomers) {
    // 32766 customers: the next is 32767, the last number a record can have.
    core::CustomerRecord r = masters::openCustomerSlot();
    std::string one = core::encodeRecord(r), file;
    // Builds the file in memory and writes it once; 32766 single appends would each go through the
    // file.
    for (int i = 0; i < core::kMaxRecordNumber - 1; ++i) file += one;
    testsupport::put(root / "Customer.dat", file);
    program->show("Form75");
    EXPECT_EQ(ctl("Form75", "Text79").text, "32767");
    program->unload("Form75");

    // One more record makes 32767, so no number is left to offer.
    testsupport::put(root / "Customer.dat", file + one);
    program->show("Form75");
    EXPECT_EQ(ctl("Form75", "Text79").text, "File full");
    program->chooseTab(ctl("Form75", "SSTab1"), 1);
    program->typeText(ctl("Form75", "Text1"), "LAST ONE");
    program->typeText(ctl("Form75", "Text14"), "L");
    program->typeText(ctl("Form75", "Text9"), "1");
    program->click(ctl("Form75", "SaveButton1"));
    EXPECT_EQ(core::fileLength(root / "Customer.dat"), std::uintmax_t{32767} * core::CustomerRecord::length);
    // A refused add must leave no companion file either, and 32768 is the number it would have
    // had.
    EXPECT_FALSE(fs::exists(root / "actsrec" / "32768.mon"));
    EXPECT_EQ(ctl("Form75", "Text79").text, "File full");
    // Only the presence of a message is checked, not its words, and it may stand anywhere in the
    // log.
    bool refused = false;
    for (const auto& e : program->log()) refused = refused || e.kind == "message";
    EXPECT_TRUE(refused);
}

TEST(CustomerForms, TheWorldProgramKeepsItsOwnCustomerScreenName) {
    // The shared temporary directory will do as root, since the test only asks which names are
    // registered and opens no form.
    auto session = std::make_shared<core::Session>(fs::temp_directory_path(), core::Edition::World);
    plat::Program world(plat::ProgramId::World, session);
    masters::registerCustomerForms(world);
    EXPECT_FALSE(world.hasForm("Form75"));
    EXPECT_TRUE(world.hasForm("Form77"));
    EXPECT_TRUE(world.hasForm("Form14"));
}

TEST_F(CustomerScreen, TheVendorListsKnowTheyCameFromTheVendorScreen) {
    program->show("Form77");
    // The menu entry is found by its caption, with the ampersand of its access key included.
    program->chooseMenu(program->form("Form77"), {"&Vendor list"});
    EXPECT_EQ(session().FromVendorsFlag, "Y");
    EXPECT_TRUE(program->isLoaded("Form11"));
}

TEST_F(CustomerScreen, TheLabelViewShowsTheCustomerHandedOver) {
    for (const char* name : {"ACME TOOLS", "BAKER BROS"}) {
        core::CustomerRecord r{};
        r.Name = name;
        r.AlphaCode = "A";
        masters::appendCustomer(session(), r);
    }
    // A scan elsewhere left another number behind.
    session().CurrentRecordNumber = 3;
    // Record 2 must be shown although the session's current record is 3: the number comes from the
    // argument.
    masters::Form14CustomerLabel::showFor(*program, 2);
    std::string text = ctl("Form14", "Text1").text;
    // 18 pieces of 35 characters, 630 in all. It is an ASSERT because substr below throws when the
    // text is shorter than its start.
    ASSERT_EQ(text.size(), 18u * 35);
    // The name is the third piece, at 70. "BAKER BROS" has 10 characters and 25 blanks fill it up
    // to 35.
    EXPECT_EQ(text.substr(2 * 35, 35), "BAKER BROS" + std::string(25, ' '));
    // While open it keeps the block it read.
    masters::Form14CustomerLabel::showFor(*program, 1);
    EXPECT_EQ(ctl("Form14", "Text1").text, text);
    // Leaving puts the form away, so the next showFor reads record 1 instead of keeping the old
    // block.
    program->click(ctl("Form14", "ExitButton"));
    masters::Form14CustomerLabel::showFor(*program, 1);
    EXPECT_EQ(ctl("Form14", "Text1").text.substr(2 * 35, 10), "ACME TOOLS");
    EXPECT_EQ(session().currentFolder(), root);
}

TEST_F(CustomerScreen, AnAddThatCannotWriteItsFilesKeepsTheBoxesAndCanBeTriedAgain) {
    // One blank customer on file makes 2 the number the add will take.
    masters::appendCustomer(session(), core::CustomerRecord{});
    const std::string before = core::readFile(root / "Customer.dat");
    program->show("Form75");
    plat::Control& tabs = ctl("Form75", "SSTab1");
    program->chooseTab(tabs, 1);
    program->typeText(ctl("Form75", "Text1"), "BAKER BROS");
    program->typeText(ctl("Form75", "Text14"), "B");
    program->typeText(ctl("Form75", "Text9"), "1");
    {
        // The refusal lasts as long as this object, so the inner block has to end before the
        // second try.
        testsupport::Unwritable ro(testsupport::Refusal::ByHook, {root / "custtxt"});
        program->click(ctl("Form75", "SaveButton1"));
    }
    // back() on an empty log is undefined, so the test stops here if nothing was logged.
    ASSERT_FALSE(program->log().empty());
    EXPECT_EQ(program->log().back().text, "File Status Query: custtxt: folder cannot be written");
    // The customer file is the same byte for byte: the failure on custtxt leaves no half-added
    // record, which the second try would meet as a name already in use.
    EXPECT_EQ(core::readFile(root / "Customer.dat"), before);
    EXPECT_EQ(ctl("Form75", "Text79").text, "2");
    EXPECT_EQ(ctl("Form75", "Text1").text, "BAKER BROS");
    // Tried again once the folder can be written: added, not "in use".
    std::size_t seen = program->log().size();
    program->click(ctl("Form75", "SaveButton1"));
    EXPECT_EQ(program->log().size(), seen) << "no message";
    EXPECT_EQ(masters::customerCount(session()), 2);
    EXPECT_EQ(ctl("Form75", "Text79").text, "3");
    EXPECT_TRUE(fs::exists(root / "custtxt/2.txt"));
}

TEST_F(CustomerScreen, LabelTextReadsAtMostTwentyFiveValuesAndCutsNone) {
    std::string longValue(40, 'X');
    // A comma outside quotes ends a value and one inside them does not, so this text holds four
    // values. Values shorter than 35 are filled with blanks; the one of 40 is kept whole and makes
    // its piece longer.
    std::string text = masters::labelText("A,B\r\n\"1 Main, Rear\"\r\n" + longValue + "\r\n");
    EXPECT_EQ(text, "A" + std::string(34, ' ') + "B" + std::string(34, ' ') + "1 Main, Rear" + std::string(23, ' ') +
                        longValue);
    std::string many;
    for (int i = 1; i <= 30; ++i) many += "V" + std::to_string(i) + "\r\n";
    // 30 short values give 665 characters, 19 pieces of 35, so the text stops growing well before
    // the input ends.
    EXPECT_EQ(masters::labelText(many).size(), 19u * 35);
    EXPECT_EQ(masters::labelText(""), "");
}

} // namespace
