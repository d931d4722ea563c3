// The item screen where the scripts cannot reach: opened from the inventory
// centre (a flag set by another screen) and back, the World program's own
// item file, and a Delete list longer than four-digit record numbers.
#include <gtest/gtest.h>

#include <filesystem>

#include "core/files.h"
#include "core/recordcodec.h"
#include "core/tests/test_support.h"
#include "masters/item_files.h"
#include "masters/register.h"
#include "platform/program.h"

namespace fs = std::filesystem;

namespace {

// The inventory centre, counting its loads.
class Centre : public plat::Form {
public:
    Centre(plat::Program& p, int& loads) : plat::Form(p, "Form60"), loads_(loads) {}
    void build() override {}
    void Load() override { ++loads_; }

private:
    int& loads_;
};

class ItemScreen : public ::testing::Test {
protected:
    void start(core::Edition edition = core::Edition::Usa) {
        auto session = std::make_shared<core::Session>(root, edition);
        auto id = edition == core::Edition::World ? plat::ProgramId::World : plat::ProgramId::Usa;
        program = std::make_unique<plat::Program>(id, session);
        program->registerForm("Form60", [this](plat::Program& p) { return std::make_unique<Centre>(p, centreLoads); });
        masters::registerItemForms(*program);
    }

    core::Session& session() { return program->session(); }
    plat::Control& ctl(const std::string& name, int index = -1) { return program->form("Form76").get(name, index); }

    testsupport::TempFolder folder{"item-screen"};  // goes last, after the program
    const fs::path root = folder.path();
    std::unique_ptr<plat::Program> program;
    int centreLoads = 0;
};

TEST_F(ItemScreen, FromTheInventoryCentreItOpensOnAdjustAndReturnsThere) {
    start();
    program->show("Form60");
    session().FromInventoryCentreFlag = "Y";
    program->show("Form76");
    EXPECT_EQ(ctl("SSTab1").tab, 4);
    EXPECT_EQ(program->form("Form76").focus(), &ctl("ItemReceipts"));
    EXPECT_EQ(ctl("ItemReceipts").value, -1);
    EXPECT_EQ(ctl("ribTravelVia1", 1).marqueeStyle, 3);
    program->click(ctl("ExitButton"));
    EXPECT_FALSE(program->isLoaded("Form76"));
    EXPECT_TRUE(program->isLoaded("Form60"));
    EXPECT_EQ(centreLoads, 2);  // closed and loaded afresh
    EXPECT_EQ(session().FromInventoryCentreFlag, " ");

    // Opened otherwise it starts on the title page, and Exit only closes it.
    program->show("Form76");
    EXPECT_EQ(ctl("SSTab1").tab, 0);
    program->chooseTab(ctl("SSTab1"), 4);
    program->click(ctl("ExitButton"));
    EXPECT_FALSE(program->isLoaded("Form76"));
    EXPECT_EQ(centreLoads, 2);

    // The title page's button leaves the flag as it is.
    session().FromInventoryCentreFlag = "Y";
    program->show("Form76");
    program->chooseTab(ctl("SSTab1"), 0);
    program->click(ctl("Command4"));
    EXPECT_FALSE(program->isLoaded("Form76"));
    EXPECT_EQ(session().FromInventoryCentreFlag, "Y");
    EXPECT_EQ(centreLoads, 2);
}

TEST_F(ItemScreen, TheWorldProgramAddsToItsOwnItemFile) {
    start(core::Edition::World);
    program->show("Form76");
    program->chooseTab(ctl("SSTab1"), 1);
    program->typeText(ctl("Text3"), "w-1\rWORLD PUMP\r\r\r\r\r\r\r3");
    program->click(ctl("SaveButton"));
    EXPECT_EQ(fs::file_size(root / "ItemI01.dat"), 260u);
    EXPECT_FALSE(fs::exists(root / "Item.dat"));
    EXPECT_EQ(ctl("Text25").text, "2");
}

TEST_F(ItemScreen, EachDeleteLineStandsForItsRecordPastFourDigits) {
    // 10001 items: the lines of records 10000 and up show five digits, whose
    // first four name another record; the picked line's own record goes.
    std::string file;
    for (int n = 1; n <= 10001; ++n) {
        core::ItemRecord r{};
        r.ItemNumber = "I" + std::to_string(n);
        r.Description = "ITEM " + std::to_string(n);
        file += core::encodeRecord(r);
    }
    core::writeFileAtomic(root / "Item.dat", file);
    start();
    program->show("Form76");
    program->chooseTab(ctl("SSTab1"), 3);
    plat::Control& list = ctl("List2");
    ASSERT_EQ(list.ListCount(), 10001);
    EXPECT_EQ(list.rows[9999].substr(0, 14), "10000   I10000");
    program->selectRow(list, 9999);
    EXPECT_EQ(ctl("Text26").text, "I10000         ");
    program->click(ctl("DeleteEntry"));
    auto items = masters::readAllItems(session());
    ASSERT_EQ(items.size(), 10001u);
    EXPECT_EQ(items[9999], masters::itemScreenOpenSlot());
    EXPECT_EQ(items[999].ItemNumber, "I1000");
}

} // namespace
