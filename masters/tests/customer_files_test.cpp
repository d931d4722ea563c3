// The customer file, its OPEN slots and the four per-customer files.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>

#include "core/files.h"
#include "core/tests/test_support.h"
#include "masters/customer_files.h"

namespace fs = std::filesystem;
using core::CustomerRecord;

namespace {

// Gives each test a session of the USA edition over a temporary folder of its own. `root` is taken
// from `folder`, so `folder` must stay declared before it.
class CustomerFiles : public ::testing::Test {
protected:
    void SetUp() override { session = std::make_unique<core::Session>(root, core::Edition::Usa); }

    // The alpha code is a separate argument, not taken from the name: "SMITH CO" below is filed
    // under A. The address values appear again in the expected text block of the first test, so
    // change both together.
    static CustomerRecord customer(const std::string& name, char alpha = 'A') {
        CustomerRecord r{};
        r.Name = name;
        r.AlphaCode = std::string(1, alpha);
        r.Address1 = "12 MAIN ST";
        r.City = "SPRINGFIELD";
        r.State = "IL";
        r.Zip = "62701";
        r.ShipName = name;
        r.ShipCity = "PEORIA";
        r.PriceLevel = "1";
        return r;
    }
    std::string bytes(const std::string& rel) { return core::readFile(root / rel); }

    testsupport::TempFolder folder{"cust-files"};  // goes last, after the session
    const fs::path root = folder.path();
    std::unique_ptr<core::Session> session;
};

TEST_F(CustomerFiles, AddGivesCountPlusOneAndMakesTheFourFilesInMissingFolders) {
    // No customer file exists yet; that counts as no customers and is no error.
    EXPECT_EQ(masters::customerCount(*session), 0);
    EXPECT_EQ(masters::appendCustomer(*session, customer("ACME TOOLS")), 1);
    EXPECT_EQ(masters::appendCustomer(*session, customer("BAKER BROS", 'B')), 2);
    EXPECT_EQ(fs::file_size(root / "Customer.dat"), 2u * 425);
    for (const char* f : {"actsrec/2.mon", "custhist/2.txt", "custwks/2.txt"}) {
        ASSERT_TRUE(fs::exists(root / f)) << f;
        EXPECT_EQ(fs::file_size(root / f), 0u) << f;
    }
    // Fields are written at full width, so an unset one still takes its line: 25 blanks for an
    // address line, 2 for the state and 10 for the zip. That keeps every value on a fixed line of
    // the block.
    EXPECT_EQ(bytes("custtxt/2.txt"),
              "Customer\r\n \r\n"
              "BAKER BROS               \r\n12 MAIN ST               \r\n                         \r\n"
              "SPRINGFIELD              \r\nIL\r\n62701     \r\n \r\n \r\nShip to\r\n \r\n"
              "BAKER BROS               \r\n                         \r\n                         \r\n"
              "PEORIA                   \r\n  \r\n          \r\n");
    EXPECT_EQ(masters::readCustomer(*session, 2).Name, "BAKER BROS");
}

// A name found in a settled file is read again from its record alone; a
// change since (an earlier customer taking the name, a rename, a delete) is
// seen as a walk sees it.
TEST_F(CustomerFiles, ANameFoundBeforeIsTrustedOnlyWhileTheFileIsUnchanged) {
    for (const char* name : {"ACME TOOLS", "BAKER BROS", "CARTER & SON"}) masters::appendCustomer(*session, customer(name));
    testsupport::settleFile(root / "Customer.dat");
    EXPECT_EQ(masters::findCustomerByName(*session, "CARTER & SON"), 3);
    // Asked twice on purpose: the first call walks the file, the second can use the number found
    // before.
    EXPECT_EQ(masters::findCustomerByName(*session, "CARTER & SON"), 3);
    // Record 1 now has the same name. Record 3 still matches too, so checking the remembered
    // record alone would wrongly give 3; the lowest number must win.
    masters::writeCustomer(*session, 1, customer("CARTER & SON"));
    EXPECT_EQ(masters::findCustomerByName(*session, "CARTER & SON"), 1);

    masters::writeCustomer(*session, 1, customer("ACME TOOLS"));
    testsupport::settleFile(root / "Customer.dat");
    EXPECT_EQ(masters::findCustomerByName(*session, "CARTER & SON"), 3);
    // The remembered record is now an open slot, so the name must give 0, while the customer
    // before it is still found.
    masters::deleteCustomer(*session, 3);
    EXPECT_EQ(masters::findCustomerByName(*session, "CARTER & SON"), 0);
    EXPECT_EQ(masters::findCustomerByName(*session, "BAKER BROS"), 2);
}

TEST_F(CustomerFiles, NumbersAboveFourDigitsKeepAllTheirDigits) {
    // A file of 10000 records: the next customer's files are named 10001.
    std::string blank(425u * 10000, ' ');
    // The count comes from the file's length alone: 4,250,000 bytes at 425 a record are 10000
    // customers, even though all are blank.
    core::writeFileAtomic(root / "Customer.dat", blank);
    EXPECT_EQ(masters::appendCustomer(*session, customer("LATE")), 10001);
    EXPECT_TRUE(fs::exists(root / "actsrec/10001.mon"));
    // Neither a shortened number nor files for earlier customers may appear.
    EXPECT_FALSE(fs::exists(root / "actsrec/1.mon"));
}

TEST_F(CustomerFiles, TheSingleSitsAtItsOddOffsetAndNamesAreCut) {
    CustomerRecord r = customer("A NAME OF THIRTY CHARACTERS..");
    r.SspPercent = 12.5f;
    masters::appendCustomer(*session, r);
    std::string rec = bytes("Customer.dat");
    // The name field holds 25 characters; the rest of the typed name is dropped without an error.
    EXPECT_EQ(rec.substr(0, 25), "A NAME OF THIRTY CHARACTE");
    // 12.5 as a Single is hex 41480000, stored low byte first. It follows the alpha code at offset
    // 202 directly, with no padding byte between. The length 4 is given because the literal begins
    // with zero bytes, which would otherwise end it at once.
    EXPECT_EQ(rec.substr(203, 4), std::string("\x00\x00\x48\x41", 4));
    EXPECT_EQ(rec[202], 'A');
}

TEST_F(CustomerFiles, DeleteLeavesTheOpenSlotBytesAndEmptiesTheFiles) {
    masters::appendCustomer(*session, customer("ACME TOOLS"));
    CustomerRecord b = customer("BAKER BROS", 'B');
    // Not zero, so that the four zero bytes expected after the delete prove the field was cleared.
    b.SspPercent = 7;
    masters::appendCustomer(*session, b);
    // Gives the file some content; the files made by the add are empty, and emptying them again
    // would prove nothing here.
    core::writeFileAtomic(root / "actsrec/2.mon", "01-01-2026\r\n5\r\n 0 \r\n 0 \r\n 10 \r\n 10 \r\n\r\n 0 \r\n\r\n");
    masters::deleteCustomer(*session, 2);

    std::string rec = bytes("Customer.dat").substr(425);
    // The slot adds up as 4 + 198 blanks to offset 202, the alpha code "O" there, the percent's 4
    // zero bytes from 203, 106 blanks, a second "OPEN" at 313 and 108 blanks: 425 bytes in all.
    std::string want = "OPEN" + std::string(198, ' ') + "O" + std::string(4, '\0') + std::string(106, ' ') + "OPEN" +
                       std::string(21 + 87, ' ');
    // Checks the expected text itself first, so a miscounted literal is not taken for a wrong
    // record.
    ASSERT_EQ(want.size(), 425u);
    EXPECT_EQ(rec, want);
    for (const char* f : {"actsrec/2.mon", "custhist/2.txt", "custwks/2.txt", "custtxt/2.txt"})
        EXPECT_EQ(fs::file_size(root / f), 0u) << f;
    EXPECT_EQ(masters::readCustomer(*session, 1).Name, "ACME TOOLS");
    // The freed number is never given again.
    EXPECT_EQ(masters::appendCustomer(*session, customer("CARTER")), 3);
    // A number outside the file deletes nothing.
    masters::deleteCustomer(*session, 0);
    masters::deleteCustomer(*session, 9);
    // Three records: the first customer, the open slot and CARTER. The slot stays in the file,
    // which is why its number is not reused.
    EXPECT_EQ(fs::file_size(root / "Customer.dat"), 3u * 425);
}

// Add and Delete with a file or folder they must write that cannot be
// written: refused before the first write, naming what failed.
class CustomerFilesRefused : public CustomerFiles, public ::testing::WithParamInterface<testsupport::Refusal> {};

TEST_P(CustomerFilesRefused, AddLeavesTheCustomerFileAsItWasAndTheNumberFree) {
    SKIP_WHEN_MODES_DO_NOT_REFUSE(GetParam());
    // This first add also makes the folders, so the cases below meet a folder and files that
    // exist.
    masters::appendCustomer(*session, customer("ACME TOOLS"));
    // Stands under the number the next add will take. An add that succeeds empties it, so its text
    // shows whether a refused add had already begun to write.
    testsupport::put(root / "actsrec/2.mon", "left from before\r\n");
    const std::string before = bytes("Customer.dat");
    struct Case {
        const char* refused;
        const char* message;
    };
    const Case cases[] = {
        {"custtxt", "custtxt: folder cannot be written"},
        {"actsrec/2.mon", "actsrec/2.mon: cannot be written"},
        {"Customer.dat", "Customer.dat: cannot be written"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.refused);
        // Lives for one pass of the loop, so only that pass's path is refused. As nothing may
        // change in a pass, every case tries for number 2 again.
        testsupport::Unwritable ro(GetParam(), {root / c.refused});
        core::RuntimeError e = testsupport::errorOf([&] { masters::appendCustomer(*session, customer("BAKER BROS")); });
        EXPECT_EQ(e.message(), c.message);
        EXPECT_EQ(bytes("Customer.dat"), before);
        EXPECT_EQ(bytes("actsrec/2.mon"), "left from before\r\n");
        EXPECT_FALSE(fs::exists(root / "custtxt/2.txt"));
    }
    // Writable again, the same customer takes the next number.
    EXPECT_EQ(masters::appendCustomer(*session, customer("BAKER BROS")), 2);
    EXPECT_EQ(masters::findCustomerByName(*session, "BAKER BROS"), 2);
    // The add that succeeds does empty the leftover file, so the checks above could have caught an
    // early write.
    EXPECT_EQ(fs::file_size(root / "actsrec/2.mon"), 0u);
}

TEST_P(CustomerFilesRefused, DeleteChangesNothingWhenOneOfItsFilesCannotBeWritten) {
    SKIP_WHEN_MODES_DO_NOT_REFUSE(GetParam());
    masters::appendCustomer(*session, customer("ACME TOOLS"));
    testsupport::put(root / "actsrec/1.mon", "01-01-2026\r\n5\r\n");
    // Copies taken before the attempt, to compare byte for byte afterwards.
    const std::string before = bytes("Customer.dat"), block = bytes("custtxt/1.txt");
    {
        // Only one of the customer's files is refused. The others could be written, so finding
        // them unchanged shows that the refusal came before any of them was touched.
        testsupport::Unwritable ro(GetParam(), {root / "custwks/1.txt"});
        EXPECT_EQ(testsupport::errorOf([&] { masters::deleteCustomer(*session, 1); }).message(),
                  "custwks/1.txt: cannot be written");
    }
    EXPECT_EQ(bytes("Customer.dat"), before);
    EXPECT_EQ(bytes("actsrec/1.mon"), "01-01-2026\r\n5\r\n");
    EXPECT_EQ(bytes("custtxt/1.txt"), block);
}

// Runs each of the refusal tests twice, once for each way of making a path unwritable.
INSTANTIATE_TEST_SUITE_P(CustomerFiles, CustomerFilesRefused,
                         ::testing::Values(testsupport::Refusal::ByMode, testsupport::Refusal::ByHook),
                         testsupport::refusalName);

// The typed text is compared with the start of the stored 25-character name, blanks included.
// "SMITH" gives record 1, the first that begins so; "SMITH " passes over SMITHSON and gives 2. A
// blank after the whole name matches the padding, but text longer than the field matches nothing.
TEST_F(CustomerFiles, NamePrefixTestTakesCaseBlanksAndOpenSlots) {
    masters::appendCustomer(*session, customer("SMITHSON SUPPLY"));
    masters::appendCustomer(*session, customer("SMITH CO"));
    struct Case {
        const char* typed;
        int found;
    } cases[] = {
        {"SMITH", 1}, {"SMITH ", 2}, {"SMITHSON SUPPLY", 1}, {"SMITHSON SUPPLY ", 1}, {"Smith", 0}, {"SMYTH", 0},
        {"", 0},      {"OPEN", 0},   {"SMITHSON SUPPLY           X", 0},
    };
    for (const auto& c : cases) EXPECT_EQ(masters::findCustomerByNamePrefix(*session, c.typed), c.found) << c.typed;
    masters::deleteCustomer(*session, 2);
    // Open slots are not left out of the prefix search: record 2 now begins with "OPEN" and is
    // found by any of these beginnings. Before the delete the same word found nothing.
    for (const char* t : {"O", "OP", "OPE", "OPEN"}) EXPECT_EQ(masters::findCustomerByNamePrefix(*session, t), 2) << t;
}

TEST_F(CustomerFiles, AlphaAndNameLookUps) {
    masters::appendCustomer(*session, customer("MILLER", 'M'));
    masters::appendCustomer(*session, customer("OTTO", 'O'));
    masters::appendCustomer(*session, customer("MASON", 'M'));
    masters::appendCustomer(*session, customer("MILLER", 'M'));
    // The freed record changes its alpha code from M to O, so it must leave the M results and can
    // turn up under O.
    masters::deleteCustomer(*session, 3);
    EXPECT_EQ(masters::findCustomersByAlpha(*session, 'M', true), (std::vector<int>{1, 4}));
    EXPECT_EQ(masters::findCustomersByAlpha(*session, 'O', true), (std::vector<int>{2}));
    // With false, open slots are kept, so record 3 joins OTTO; the true above leaves it out.
    EXPECT_EQ(masters::findCustomersByAlpha(*session, 'O', false), (std::vector<int>{2, 3}));
    // Records 1 and 4 share this name, and the lower number is given. The next check shows that a
    // beginning is not enough here, unlike in the prefix search.
    EXPECT_EQ(masters::findCustomerByName(*session, "MILLER"), 1);
    EXPECT_EQ(masters::findCustomerByName(*session, "MILL"), 0);
    // The vector counts from 0, so index 2 is record 3.
    EXPECT_TRUE(masters::isOpenSlot(masters::readAllCustomers(*session)[2]));
}

TEST_F(CustomerFiles, BalanceSumsValueFiveOfEachOpenItem) {
    masters::appendCustomer(*session, customer("ACME TOOLS"));
    EXPECT_EQ(masters::balanceText(masters::customerBalance(*session, 1), "######.00"), ".00");
    // One open item of nine lines, with the balance as the fifth. The line after it is fixed at
    // 100, so summing that one instead would give 300.00 and not 125.50.
    auto item = [](const char* balance) {
        return std::string("01-02-2026\r\n1001\r\n 0 \r\n 0 \r\n") + balance + "\r\n 100 \r\n          \r\n 0 \r\n" +
               std::string(25, ' ') + "\r\n";
    };
    core::writeFileAtomic(root / "actsrec/1.mon", item(" 100 ") + item(" 0 ") + item(" 25.5 "));
    EXPECT_EQ(masters::balanceText(masters::customerBalance(*session, 1), "######.00"), "125.50");
    // A file removed outside the system counts as no open items.
    fs::remove(root / "actsrec/1.mon");
    EXPECT_EQ(masters::customerBalance(*session, 1), 0);
}

// The session is of the USA edition throughout: the record type passed, not the session, picks the
// file and folders.
TEST_F(CustomerFiles, TheWorldRecordUsesItsOwnFileFoldersAndBlock) {
    core::WorldCustomerRecord w{};
    w.Name = "KOBE TRADING";
    w.Address3 = "CHUO-KU";
    w.Address5 = "JAPAN";
    w.AlphaCode = "K";
    EXPECT_EQ(masters::appendCustomer(*session, w), 1);
    EXPECT_EQ(fs::file_size(root / "CustomerI01.dat"), 501u);
    EXPECT_FALSE(fs::exists(root / "Customer.dat"));
    EXPECT_TRUE(fs::exists(root / "actsrecI01/1.mon"));
    std::string block = bytes("custtxtI01/1.txt");
    // The unset line between the two address lines must stay as 25 blanks and not close up.
    EXPECT_NE(block.find("\r\nCHUO-KU                  \r\n                         \r\nJAPAN"), std::string::npos);
    // A record number says nothing of the type, so it is named here; without it the calls in the
    // other tests use the USA record.
    masters::deleteCustomer<core::WorldCustomerRecord>(*session, 1);
    EXPECT_TRUE(masters::isOpenSlot(masters::readCustomer<core::WorldCustomerRecord>(*session, 1)));
    EXPECT_EQ(fs::file_size(root / "custtxtI01/1.txt"), 0u);
}

TEST_F(CustomerFiles, TheRecordTypeFollowsTheEdition) {
    // Each edition's file holds one customer of a name of its own.
    core::WorldCustomerRecord w{};
    w.Name = "KOBE TRADING";
    w.AlphaCode = "K";
    // One World customer against two USA customers, so a count taken from the wrong file shows.
    masters::appendCustomer(*session, w);
    masters::appendCustomer(*session, customer("KANSAS FEED"));
    masters::appendCustomer(*session, customer("KEYSTONE CO"));
    // A second session over the same folder; only the edition differs.
    const core::Session world(root, core::Edition::World);
    auto recordLength = [](const core::Session& s) {
        return masters::withCustomerRecord(s, []<class R>(std::type_identity<R>) { return R::length; });
    };
    EXPECT_EQ(recordLength(world), 501u);
    EXPECT_EQ(recordLength(*session), 425u);
    auto count = [](const core::Session& s) {
        return masters::withCustomerRecord(
            s, [&]<class R>(std::type_identity<R>) { return masters::customerCount<R>(s); });
    };
    EXPECT_EQ(count(world), 1);
    EXPECT_EQ(count(*session), 2);
    // By an edition given outright too, whatever the session's.
    EXPECT_EQ(masters::withCustomerRecord(core::Edition::World,
                                          [&]<class R>(std::type_identity<R>) {
                                              // Record 1 exists in both files, so the name tells
                                              // which was read: KANSAS FEED would mean that the
                                              // session's edition was used. The name comes back
                                              // padded to 25 characters.
                                              return masters::readCustomer<R>(*session, 1).Name.str();
                                          }),
              "KOBE TRADING             ");
}

} // namespace
