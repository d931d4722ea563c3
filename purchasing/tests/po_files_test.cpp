// The files of a purchase order: the names, the vendor header, the saved
// order (16 and 160 lines, a round trip, commas, a short file), the list of
// pending orders with its rewrite without one number, and the steps they
// plan into.
#include <gtest/gtest.h>

#include "core/errors.h"
#include "core/write_step.h"
#include "purchasing/cost_exceptions.h"
#include "purchasing/po_files.h"
#include "purchasing/tests/po_fixture.h"

namespace {

using namespace purchasing;
using po_test::PoTest;
using testsupport::errorOf;
using testsupport::snapshot;
namespace fs = std::filesystem;

// Checks the files of a purchase order byte for byte on writing and value by value on reading.
// Saved orders and the pending list are changed through a core::WriteStep, which collects the
// writes until commit() carries them out, while the vendor header is written at once. Most tests
// start from order288() and either commit and read back, or damage the bytes and expect a named
// error. The last test puts several changes into one step and fails each write in turn to show
// that the folder changes as a whole or not at all.
class PoFiles : public PoTest {};

// The order of the scenarios' folder: 288 for KESTREL MILLS, rows 1, 2 and 13.
SavedPurchaseOrder order288() {
    SavedPurchaseOrder po;
    po.VendorName = "KESTREL MILLS";
    po.Address = "9 RIVER ST               ";
    po.CityStateZip = "DOVER DE 19901           ";
    po.DeliveryMethod = "UPS                      ";
    po.PoDate = "05-30-2025";
    po.PoNumber = " 288";
    // The slots must exist before they are filled by index. Rows 1, 2 and 13 are indexes 0, 1 and
    // 12, and the 21 others stay empty but still take their place in the file.
    po.lines.resize(24);
    po.lines[0] = {"4410", "WING NUT                      ", "4410", "100", ".35", "35.00"};
    po.lines[1] = {"BR200", "BRASS HINGE                   ", "BR200", "30", "3.20", "96.00"};
    po.lines[12] = {"PL9", "PULLEY                        ", "PL9", "4", "11.75", "47.00"};
    po.Notes = "SHIP TO DOCK 2";
    // The figures agree with the rows: 35.00 + 96.00 + 47.00 is 178.00, and with 10 for shipping
    // less the deposit of 25 the balance is 163.00.
    po.SubTotal = "178.00";
    po.Shipping = "10";
    po.Deposit = "25";
    po.BalanceDue = "163.00";
    return po;
}

TEST_F(PoFiles, NamesTakeEveryDigitOfTheNumber) {
    const struct {
        // 123456 and 23456 are both in the table because a name cut to its last five digits would
        // give the two orders one file.
        double number;
        const char* ext;
        const char* name;
    } cases[] = {{7, ".po", "7.po"},         {99999, ".po", "99999.po"}, {123456, ".po", "123456.po"},
                 {23456, ".po", "23456.po"}, {12345, ".txt", "12345.txt"}, {1, ".txt", "1.txt"}};
    for (const auto& c : cases) EXPECT_EQ(numberedFileName(c.number, c.ext), c.name) << c.number;
    EXPECT_EQ(savedOrderPath(s(), 123456), root / "porders" / "123456.po");
    EXPECT_EQ(costExceptionPath(s(), 12345), root / "vendwks" / "12345.txt");
    EXPECT_EQ(pendingOrdersPath(s()), root / "POPRINT.DAT");
    // The World edition's own folders and list; the work files are shared.
    core::Session world(root, core::Edition::World);
    EXPECT_EQ(savedOrderPath(world, 7), root / "pordersI01" / "7.po");
    EXPECT_EQ(costExceptionPath(world, 7), root / "vendwksI01" / "7.txt");
    EXPECT_EQ(pendingOrdersPath(world), root / "POPRINTI01.DAT");
    EXPECT_EQ(vendorHeaderPath(world), root / "inptvend.dat");
}

TEST_F(PoFiles, VendorHeaderIsElevenTextsAsTheyStand) {
    const PurchaseOrderVendorHeader h{"KESTREL MILLS            ", "9 RIVER ST               ",
                                      "DOVER DE 19901           ", "K", "", " ", "RUSH, ORDERS OK          ", "",
                                      "Fed Ex                   ", " 310", ""};
    writeVendorHeader(s(), h);
    // The value with a comma is the one put in quotes. An empty value still takes a line, and a
    // single blank stays a blank, so the eleven values keep their places.
    EXPECT_EQ(bytes("inptvend.dat"),
              "KESTREL MILLS            \r\n9 RIVER ST               \r\nDOVER DE 19901           \r\nK\r\n\r\n \r\n"
              "\"RUSH, ORDERS OK          \"\r\n\r\nFed Ex                   \r\n 310\r\n\r\n");
    EXPECT_TRUE(holdsVendorHeader(s()));
    // Read back without the blanks around each value; the comma whole.
    const PurchaseOrderVendorHeader back = readVendorHeader(s());
    EXPECT_EQ(back.VendorName, "KESTREL MILLS");
    EXPECT_EQ(back.Notes, "RUSH, ORDERS OK          ");  // a quoted value keeps its blanks
    EXPECT_EQ(back.PoNumber, "310");
    EXPECT_EQ(back.Salesperson, "");

    // Missing, empty or cut short: what is missing reads as empty.
    fs::remove(root / "inptvend.dat");
    EXPECT_FALSE(holdsVendorHeader(s()));
    // A missing header file is no error to the reader: it gives a header with every value empty.
    EXPECT_EQ(readVendorHeader(s()), PurchaseOrderVendorHeader{});
    // Two of the eleven values. The header reader fills the rest with empty texts, unlike the
    // readers of saved orders and of the pending list, which refuse a file that ends too soon.
    put("inptvend.dat", "ACME\r\n1 MAIN ST\r\n");
    const PurchaseOrderVendorHeader shortOne = readVendorHeader(s());
    EXPECT_EQ(shortOne.Address, "1 MAIN ST");
    EXPECT_EQ(shortOne.DeliveryMethod, "");
    // A folder where the file should be is no empty header.
    fs::remove(root / "inptvend.dat");
    fs::create_directory(root / "inptvend.dat");
    EXPECT_EQ(errorOf([&] { holdsVendorHeader(s()); }).message(), "inptvend.dat: cannot be read");
}

TEST_F(PoFiles, SavedOrderWithoutLinesIsSixteenLinesAndWithLines160) {
    SavedPurchaseOrder po = order288();
    po.lines.clear();
    core::WriteStep step(root, "Test");
    writeSavedOrder(step, s(), 288, po);
    step.commit();
    // Eight header values and eight trailer values. The eighth, 0 here, is the number of line
    // slots that follow it.
    EXPECT_EQ(lines("porders/288.po"),
              (std::vector<std::string>{"KESTREL MILLS            ", "9 RIVER ST               ",
                                        "DOVER DE 19901           ", "", "UPS                      ", "05-30-2025",
                                        " 288 ", " 0 ", "SHIP TO DOCK 2", "", "178.00", "10", "", "", "25",
                                        "163.00"}));

    const std::string bytes24 = encodeSavedOrder(order288());
    std::vector<std::string> l;
    // Splits the text at each line end. It counts on the last value ending in \r\n too: otherwise
    // find would return npos, the position would wrap round to 1 and the loop would not end.
    for (std::size_t at = 0; at < bytes24.size();) {
        std::size_t end = bytes24.find("\r\n", at);
        l.push_back(bytes24.substr(at, end - at));
        at = end + 2;
    }
    // 8 header values, 24 slots of 6 and 8 trailer values make 160. The checks below index into
    // the list, so a wrong count must stop the test here.
    ASSERT_EQ(l.size(), 160u);
    EXPECT_EQ(l[7], " 24 ");
    // The six values of slot 1, after the header's eight. Item number, found item, quantity and
    // the two amounts are filled to 15, 46, 6, 10 and 10, while the description is written as it
    // stands.
    EXPECT_EQ((std::vector<std::string>(l.begin() + 8, l.begin() + 14)),
              (std::vector<std::string>{"4410           ", "WING NUT                      ", "4410" + std::string(42, ' '),
                                        "100   ", ".35       ", "35.00     "}));
    // A slot without a line: 15 blanks, empty, 46, 6, 10 and 10 blanks.
    EXPECT_EQ((std::vector<std::string>(l.begin() + 20, l.begin() + 26)),
              (std::vector<std::string>{std::string(15, ' '), "", std::string(46, ' '), std::string(6, ' '),
                                        std::string(10, ' '), std::string(10, ' ')}));
    // Receiving writes the found item number at 30.
    EXPECT_NE(encodeSavedOrder(order288(), FoundItemWidth::Receiving).find("\r\n4410" + std::string(26, ' ') + "\r\n"),
              std::string::npos);
}

TEST_F(PoFiles, SavedOrderReadsBackWholeCommasIncluded) {
    SavedPurchaseOrder po = order288();
    po.VendorName = "SMITH, JONES & CO";
    po.Notes = "LEAVE, AT DOCK";
    po.lines[1].Description = "HINGE, BRASS";
    core::WriteStep step(root, "Test");
    writeSavedOrder(step, s(), 288, po);
    step.commit();
    const std::optional<SavedPurchaseOrder> back = readSavedOrder(s(), 288);
    ASSERT_TRUE(back);
    // The comma put this name in quotes, so it comes back with the blanks that filled it to 25.
    // The description below has a comma too but was not filled, and returns as it was given.
    EXPECT_EQ(back->VendorName, "SMITH, JONES & CO        ");
    EXPECT_EQ(back->Notes, "LEAVE, AT DOCK");
    EXPECT_EQ(back->PoNumber, "288");
    ASSERT_EQ(back->lines.size(), 24u);
    EXPECT_EQ(back->lines[1].Description, "HINGE, BRASS");
    EXPECT_EQ(back->lines[12].FoundItemNumber, "PL9");
    EXPECT_EQ(back->lines[12].Quantity, "4");
    // An unquoted value loses the blanks around it, so a slot written as blanks reads back equal
    // to an empty line.
    EXPECT_EQ(back->lines[5], SavedOrderLine{});
    EXPECT_EQ(back->BalanceDue, "163.00");
    EXPECT_EQ(back->DiscountPercent, "");
}

TEST_F(PoFiles, SavedOrderMissingIsNoneAndCutShortIsNamed) {
    // An order without a file gives an empty optional, not an error. The errors below are for
    // files that are there but cannot be read whole.
    EXPECT_FALSE(readSavedOrder(s(), 288));
    // Cut after row 2, inside row 2, inside the header, before the last
    // trailer value: never read as an order with fewer lines or no totals.
    const std::string b = encodeSavedOrder(order288());
    // The 12 steps over the found text itself, five characters, five blanks and the line end, so
    // the cut falls exactly between row 2 and row 3.
    const std::size_t afterRow2 = b.find("96.00     \r\n") + 12;
    const std::string all = "porders/288.po: the order ends before its 160 values";
    // The number of values named depends on whether the row count was reached. After a count of 24
    // the order needs 160. The cut at DOVER leaves two header values and no count, so the message
    // names the 16 that an order without lines has.
    const std::pair<std::size_t, std::string> cuts[] = {
        {afterRow2, all},
        {b.find("BRASS"), all},
        {b.rfind("163.00"), all},
        // Before the row count: the header's 8 and the trailer's 8.
        {b.find("DOVER"), "porders/288.po: the order ends before its 16 values"}};
    for (const auto& [cut, message] : cuts) {
        SCOPED_TRACE(cut);
        put("porders/288.po", b.substr(0, cut));
        EXPECT_EQ(errorOf([&] { readSavedOrder(s(), 288); }).message(), message);
    }
    // Whole, with its last value empty, it reads.
    SavedPurchaseOrder empty = order288();
    // An empty last value still has its line end, and that is what tells it from a value cut off.
    empty.BalanceDue = "";
    put("porders/288.po", encodeSavedOrder(empty));
    EXPECT_EQ(readSavedOrder(s(), 288)->lines.size(), 24u);
    // A folder at the file's path is named.
    fs::create_directories(root / "porders" / "7.po");
    EXPECT_EQ(errorOf([&] { readSavedOrder(s(), 7); }).message(), "porders/7.po: cannot be read");
}

TEST_F(PoFiles, PendingListAppendsTheBoxTextsAndReadsEveryEntry) {
    core::WriteStep step(root, "Test");
    // The number goes out as the text it is given, with its leading blank. The vendor name is
    // filled to 25, and the two amounts are written as numbers between blanks.
    appendPendingOrder(step, s(), {" 310", "06-18-2025", "KESTREL MILLS", 50, 133.5});
    appendPendingOrder(step, s(), {"311", "06-19-2025", "KITE, SUPPLY", 0, 12});
    step.commit();
    EXPECT_EQ(bytes("POPRINT.DAT"), " 310\r\n06-18-2025\r\nKESTREL MILLS            \r\n 50 \r\n 133.5 \r\n"
                                    "311\r\n06-19-2025\r\n\"KITE, SUPPLY             \"\r\n 0 \r\n 12 \r\n");
    const std::vector<PendingPurchaseOrder> all = readPendingOrders(s());
    ASSERT_EQ(all.size(), 2u);
    // The number comes back both as text without its blank and as a value. The vendor name keeps
    // its 25 characters even without quotes, where the vendor header's reader drops such blanks.
    EXPECT_EQ(all[0], (PendingPurchaseOrder{"310", 310, "06-18-2025", "KESTREL MILLS            ", 50, 133.5}));
    EXPECT_EQ(all[1].VendorName, "KITE, SUPPLY             ");
}

TEST_F(PoFiles, PendingListReadersTakeAShortListForEmpty) {
    const struct {
        const char* bytes;
        // The caller's test decides how short a list counts as empty. The same 12 bytes, one whole
        // entry, give nothing for Receiving and PayablesTotals but one entry for PayablesLedger
        // and List. One byte more and Receiving reads it as well.
        PendingListTest test;
        std::size_t entries;
    } cases[] = {
        {"", PendingListTest::List, 0},
        {"", PendingListTest::ToTheEnd, 0},
        {"\n", PendingListTest::Deletion, 0},
        {"7\r\n\r\n\r\n0\r\n0\n", PendingListTest::Receiving, 0},  // 12 bytes
        {"7\r\n\r\n\r\n0\r\n0\n", PendingListTest::PayablesTotals, 0},
        {"7\r\n\r\n\r\n0\r\n0\n", PendingListTest::PayablesLedger, 1},
        {"7\r\n\r\n\r\n0\r\n0\n", PendingListTest::List, 1},
        {"7\r\n\r\n\r\n0\r\n0\r\n", PendingListTest::Receiving, 1},  // 13 bytes
    };
    for (const auto& c : cases) {
        // Printed with its escapes, since the bare bytes would put line breaks into the trace.
        SCOPED_TRACE(testing::PrintToString(c.bytes));
        put("POPRINT.DAT", c.bytes);
        EXPECT_EQ(readPendingOrders(s(), c.test).size(), c.entries);
    }
    // A list that ends inside an entry is named, never read in part.
    put("POPRINT.DAT", " 7 \r\n06-18-2025\r\nACME\r\n");
    // Three of the five values are there, so the reader throws instead of returning what it has.
    const core::RuntimeError e = errorOf([&] { readPendingOrders(s()); });
    EXPECT_EQ(e.kind(), core::ErrorKind::BadRecord);
    EXPECT_EQ(e.message(), "POPRINT.DAT: entry 1 ends before its 5 values");
}

TEST_F(PoFiles, PendingListRewriteLeavesOutEveryEntryOfTheNumberAndEveryZero) {
    auto entry = [](const std::string& number, const std::string& name) {
        return encodePendingOrder({number, "06-18-2025", name, 5, 20.5});
    };
    // The entry numbered 0 is dropped whichever number is asked for, and it counts: removing 288
    // from a, z, b and a reports 3.
    const std::string a = entry(" 288", "A"), z = entry("0", "Z"), b = entry("301", "B"), c = entry("302", "C");
    std::string many;
    for (int i = 1; i <= 1200; ++i) many += entry(std::to_string(i), "V" + std::to_string(i));
    const struct {
        const char* what;
        std::string before;
        float number;
        int dropped;
        // The rewrite puts the number down as a number, so an entry that went in as 301 comes out
        // with a blank on each side.
        std::string after;
    } cases[] = {
        {"one entry of several", b + a + c, 288, 1,
         " 301 \r\n06-18-2025\r\nB                        \r\n 5 \r\n 20.5 \r\n"
         " 302 \r\n06-18-2025\r\nC                        \r\n 5 \r\n 20.5 \r\n"},
        {"two entries of one number, and a zero", a + z + b + a, 288, 3,
         " 301 \r\n06-18-2025\r\nB                        \r\n 5 \r\n 20.5 \r\n"},
        {"the only entry", a, 288, 1, ""},
        {"a number not listed", b, 999, 0, " 301 \r\n06-18-2025\r\nB                        \r\n 5 \r\n 20.5 \r\n"},
        {"more than 1000 entries", many, 1150, 1, ""},
    };
    for (const auto& cs : cases) {
        SCOPED_TRACE(cs.what);
        put("POPRINT.DAT", cs.before);
        core::WriteStep step(root, "Test");
        // The call plans the rewrite and returns how many entries it leaves out. The file on disk
        // changes with the commit.
        EXPECT_EQ(removePendingOrders(step, s(), cs.number, PendingListTest::Deletion), cs.dropped);
        step.commit();
        // The long list is checked by position instead of by its bytes, and the table's empty text
        // for it is not used. With 1150 gone, index 1148 still holds 1149 and index 1149 holds
        // 1151, so the order is kept past the thousandth entry.
        if (cs.number == 1150) {
            const std::vector<PendingPurchaseOrder> left = readPendingOrders(s());
            ASSERT_EQ(left.size(), 1199u);
            EXPECT_EQ(left.back().PoNumber, 1200);
            EXPECT_EQ(left[1148].PoNumber, 1149);
            EXPECT_EQ(left[1149].PoNumber, 1151);
        } else {
            EXPECT_EQ(bytes("POPRINT.DAT"), cs.after);
        }
    }
    // A damaged list is never rewritten.
    put("POPRINT.DAT", a + " 9 \r\n");
    const auto before = snapshot(root);
    core::WriteStep step(root, "Test");
    EXPECT_EQ(errorOf([&] { removePendingOrders(step, s(), 288, PendingListTest::Deletion); }).kind(),
              core::ErrorKind::BadRecord);
    EXPECT_EQ(snapshot(root), before);
}

TEST_F(PoFiles, OneStepSavesTheOrderAndListsItOrChangesNothing) {
    // What print and save will make one step of: the order's file, its
    // entry appended, the work files emptied; the rewrite of a later step
    // sees an earlier write of its own.
    put("POPRINT.DAT", encodePendingOrder({"288", "05-30-2025", "KESTREL MILLS", 25, 163}));
    // The work files get some content first, so that emptying them is a change the test can see.
    put("importit.dat", "YES\r\n");
    put("inptvend.dat", "KESTREL MILLS\r\n");
    auto plan = [&](core::WriteStep& step) {
        writeSavedOrder(step, s(), 310, order288());
        appendPendingOrder(step, s(), {" 310", "06-18-2025", "KESTREL MILLS", 50, 133.5});
        emptyWorkFiles(step, s());
        // Removing 288 after appending 310 makes the rewrite work on the list as the step has
        // planned it. Taken from the file on disk, the rewrite would lose the new entry.
        return removePendingOrders(step, s(), 288, PendingListTest::Receiving);
    };
    const auto before = snapshot(root);
    // Round k stops the k-th write of the commit. The first round in which no write is stopped
    // leaves the loop, with the changes in place.
    for (int k = 1;; ++k) {
        SCOPED_TRACE(k);
        int writes = 0;
        core::setBeforeWriteHook([&](const fs::path& p) {
            if (++writes == k) throw core::RuntimeError(core::ErrorKind::FileIo, p.filename().string(), "cannot be written");
        });
        core::WriteStep step(root, "Test");
        // The planning stands outside the try block, so a write made before the commit would meet
        // the hook and fail the test.
        EXPECT_EQ(plan(step), 1);
        try {
            step.commit();
        } catch (const core::RuntimeError&) {
            // The hook refers to this round's counter, so it is taken out on both ways out of the
            // round.
            core::setBeforeWriteHook(nullptr);
            EXPECT_EQ(snapshot(root), before);
            continue;
        }
        core::setBeforeWriteHook(nullptr);
        break;
    }
    ASSERT_TRUE(readSavedOrder(s(), 310));
    EXPECT_EQ(readSavedOrder(s(), 310)->lines.size(), 24u);
    const std::vector<PendingPurchaseOrder> left = readPendingOrders(s());
    // One entry is left, the new one: 288 was removed and the append of the same step survived the
    // rewrite.
    ASSERT_EQ(left.size(), 1u);
    EXPECT_EQ(left[0].PoNumber, 310);
    // The work files are still there, with no bytes in them, and have not been deleted.
    EXPECT_EQ(bytes("importit.dat"), "");
    EXPECT_EQ(bytes("inptvend.dat"), "");
}

} // namespace
