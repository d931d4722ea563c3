// The names a program's data files and folders take in each edition.
#include "core/edition.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "core/session.h"
#include "core/settings.h"
#include "core/tests/test_support.h"

using namespace core;
using testsupport::TempFolder;

// The World name is one fixed spelling per file, whatever case is asked for: "Gl.dat" and "GL.DAT"
// both give "GlI01.dat". The case of the extension differs from file to file, so the table spells
// out each result in full.
TEST(Edition, WorldFilesCarryI01BeforeTheExtension) {
    const struct {
        const char* usa;
        const char* world;
    } cases[] = {
        {"Customer.dat", "CustomerI01.dat"},
        {"VENDOR.dat", "VENDORI01.dat"},
        {"Item.dat", "ItemI01.dat"},
        {"Gl.dat", "GlI01.dat"},
        {"GL.DAT", "GlI01.dat"},
        {"GLTRANS.DAT", "GLTRANSI01.dat"},
        {"GLTRANS.dat", "GLTRANSI01.dat"},
        {"INVOICE.DAT", "INVOICEI01.DAT"},
        {"Invoice.dat", "INVOICEI01.DAT"},
        {"INVPRINT.DAT", "INVPRINTI01.DAT"},
        {"INVSEQEN.DAT", "INVSEQENI01.DAT"},
        {"POPRINT.DAT", "POPRINTI01.DAT"},
        {"POSEQ.DAT", "POSEQI01.DAT"},
        {"PAYDATA.DAT", "PAYDATAI01.DAT"},
        {"Expenses.Dat", "ExpensesI01.dat"},
        {"VendorCashPurch.Dat", "VendorCashPurchI01.Dat"},
        {"SYSRUN.DAT", "SYSRUNI01.DAT"},
        {"HEADINGS.DAT", "HEADINGSI01.dat"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(editionFileName(Edition::World, c.usa), c.world) << c.usa;
        // The Usa edition hands back the name exactly as asked; "GL.DAT" is not turned into
        // "Gl.dat".
        EXPECT_EQ(editionFileName(Edition::Usa, c.usa), c.usa) << c.usa;
    }
}

TEST(Edition, SharedFilesKeepTheirNames) {
    // Both spellings of NewDirs are listed because a shared name is returned as given, without
    // being brought to one spelling.
    for (const char* name :
         {"NewDirs.Dat", "NewDirs.DAT", "WhichVersion.DAT", "SortAlphaDat.Dat", "HEAD2.DAT", "HEAD3.DAT",
          "HEAD4.DAT", "HEAD5.DAT", "STATETAX.DAT", "Item.Txt", "importit.dat", "inptcust.dat", "inptvend.dat",
          "InputVend.Dat", "Custpick.DAT", "FIXFAX.COM", "clearfmf.com", "LASER.WAV", "index.htm"}) {
        EXPECT_EQ(editionFileName(Edition::World, name), name);
    }
}

TEST(Edition, WorldFoldersCarryI01AtTheEnd) {
    for (const char* folder : kAccountFolders) {
        EXPECT_EQ(editionFolderName(Edition::World, folder), std::string(folder) + "I01");
        EXPECT_EQ(editionFolderName(Edition::Usa, folder), folder);
    }
    // The suffix is added to the spelling asked for, so a capital letter stays; matching it to the
    // folder on disk is tested separately below.
    EXPECT_EQ(editionFolderName(Edition::World, "Vendors"), "VendorsI01");
    EXPECT_EQ(editionFolderName(Edition::World, "Porders"), "PordersI01");
    // The loop above would pass on a shortened list too, so the count is pinned here.
    EXPECT_EQ(std::size(kAccountFolders), 9u);
}

TEST(Edition, AWorldFolderSpeltOtherwiseIsTheSameFolder) {
    // One screen spells the order folder "PordersI01", some the vendor
    // folder "VendorsI01": both name the folder the first run made.
    TempFolder folder;
    const fs::path root = folder.path();
    // The folders are made before the look-ups, in a case other than the one asked for: "porders"
    // must find PordersI01 and "Vendors" must find vendorsI01.
    fs::create_directories(root / "PordersI01");
    fs::create_directories(root / "vendorsI01");
    Session world(root, Edition::World);
    EXPECT_EQ(world.accountFolder("porders"), root / "PordersI01");
    EXPECT_EQ(world.accountFolder("Vendors"), root / "vendorsI01");
    // The help folder and the sound files are shared; the rate file of five
    // rates is the World program's own, named outside the rule.
    EXPECT_EQ(world.helpFolder(), root / "Corvex8Help");
    EXPECT_EQ(world.dataPath("STATETAX.DAT"), root / "STATETAX.DAT");
    EXPECT_EQ(itemTaxRatesPath(world), root / "STATETAX2I01.DAT");
}

TEST(Edition, AWorldSessionOpensItsOwnFiles) {
    TempFolder folder;
    const fs::path root = folder.path();
    fs::create_directories(root / "actsrecI01");
    fs::create_directories(root / "actsrec");
    // Both editions get a 5.mon with different text, so the text read back shows which folder was
    // opened.
    std::ofstream(root / "actsrecI01" / "5.mon") << "world\r\n";
    std::ofstream(root / "actsrec" / "5.mon") << "usa\r\n";
    {
        Session world(root, Edition::World);
        EXPECT_TRUE(world.isWorld());
        EXPECT_EQ(world.customerRecordLength(), 501u);
        EXPECT_EQ(world.dataPath("Customer.dat"), root / "CustomerI01.dat");
        EXPECT_EQ(world.dataPath("importit.dat"), root / "importit.dat");
        world.CurrentRecordNumber = 5;
        // The number carries a leading blank here and none in the Usa half; both must lead to
        // 5.mon.
        world.RecordNumberText = " 5";
        world.OpenCustomerItems();
        EXPECT_EQ(world.currentFolder(), root / "actsrecI01");
        EXPECT_EQ(world.slots.reader(10).readText(), "world");
        // Opening the items left the session in actsrecI01, while the customer file lies in the
        // data folder itself.
        world.GoToDataFolder();
        world.OpenCustomerFile();
        EXPECT_EQ(world.slots.pathOf(1), root / "CustomerI01.dat");
        // The length decides where a record starts: record 2 begins at byte offset 501 here but at
        // 425 in the Usa edition, so the wrong length would misread every record after the first.
        EXPECT_EQ(world.slots.records(1).recordLength(), 501u);

        // The World session is still open on the same root, and both use slot 10; each must keep
        // its own files.
        Session usa(root, Edition::Usa);
        EXPECT_EQ(usa.customerRecordLength(), 425u);
        usa.CurrentRecordNumber = 5;
        usa.RecordNumberText = "5";
        usa.OpenCustomerItems();
        EXPECT_EQ(usa.slots.reader(10).readText(), "usa");
    }
}
