// The customer open-item file and the payment log: the item invoice
// processing appends, reading every written form back (value 2 as text or
// as a Single, the length tests), the rewrite that passes check numbers
// through and never leaves half a file, names of both editions, files cut
// inside an item, and the log's five values.
#include <gtest/gtest.h>

#include "core/errors.h"
#include "core/numbers.h"
#include "core/open_items.h"
#include "core/session.h"
#include "core/tests/test_support.h"

namespace {

using namespace core;
namespace fs = std::filesystem;

// Two items as invoice processing writes them.
const std::string kHarbor =
    "03-05-2026\r\n1950\r\n 0 \r\n 0 \r\n 60 \r\n 60 \r\n          \r\n 0 \r\nNET 30                   \r\n"
    "04-02-2026\r\n2001\r\n 0 \r\n 0 \r\n 150 \r\n 150 \r\n          \r\n 0 \r\n                         \r\n";

class OpenItems : public ::testing::Test {
protected:
    testsupport::TempFolder folder{"openitems"};
    Session s{folder.path(), Edition::Usa};
    fs::path mon(const std::string& name) const { return folder.path() / "actsrec" / name; }
};

TEST_F(OpenItems, TheInvoiceItemIsNineLinesAppendedToAFileItCreates) {
    // No actsrec folder yet: the append makes it and the file.
    appendOpenItem(s, 1, invoiceOpenItem("03-15-2024", 1050, 53, "LEAVE AT DOOR"));
    appendOpenItem(s, 1, invoiceOpenItem("3-16-2024", 1051, 20.5, "NET 30, PAID"));
    EXPECT_EQ(testsupport::bytesOf(mon("1.mon")),
              "03-15-2024\r\n1050\r\n 0 \r\n 0 \r\n 53 \r\n 53 \r\n          \r\n 0 \r\nLEAVE AT DOOR            \r\n"
              "3-16-2024 \r\n1051\r\n 0 \r\n 0 \r\n 20.5 \r\n 20.5 \r\n          \r\n 0 \r\n"
              "\"NET 30, PAID             \"\r\n");

    // Read back: the comma stays inside its note, the items stay in step.
    std::vector<CustomerOpenItem> items = readOpenItems(s, 1);
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0].StatementNote, "LEAVE AT DOOR            ");
    EXPECT_EQ(items[1].StatementNote, "NET 30, PAID             ");
    EXPECT_EQ(items[1].invoiceNumberValue(), 1051.0f);
    EXPECT_TRUE(items[1].isOpen());
    EXPECT_EQ(balanceOf(items), 73.5);
}

TEST_F(OpenItems, ReadsTheItemsAndRewritesThemWithTheCheckNumbersAsRead) {
    testsupport::put(mon("1.mon"), kHarbor);
    std::vector<CustomerOpenItem> items = readOpenItems(s, 1);
    ASSERT_EQ(items.size(), 2u);
    const CustomerOpenItem& first = items[0];
    EXPECT_EQ(first.InvoiceDate, "03-05-2026");
    EXPECT_EQ(first.InvoiceNumber, "1950");
    EXPECT_EQ(first.invoiceNumberValue(), 1950.0f);
    EXPECT_EQ(first.CheckNumber1, "0");
    EXPECT_EQ(first.CheckNumber2, "0");
    EXPECT_EQ(first.BalanceDue, 60.0);
    EXPECT_EQ(first.OriginalAmount, 60.0f);
    EXPECT_EQ(first.LastPaymentDate, std::string(10, ' '));
    EXPECT_EQ(first.PaymentsToDate, 0.0f);
    EXPECT_EQ(first.StatementNote, "NET 30" + std::string(19, ' '));

    // Rewritten unchanged: the numbers in the printed form, the check
    // numbers as the text read; a check number of eight digits stays whole.
    items[1].CheckNumber1 = "12345678";
    rewriteOpenItems(s, 1, items);
    EXPECT_EQ(testsupport::bytesOf(mon("1.mon")),
              "03-05-2026\r\n1950\r\n0\r\n0\r\n 60 \r\n 60 \r\n          \r\n 0 \r\nNET 30                   \r\n"
              "04-02-2026\r\n2001\r\n12345678\r\n0\r\n 150 \r\n 150 \r\n          \r\n 0 \r\n                         \r\n");
    rewriteOpenItems(s, 1, readOpenItems(s, 1));
    EXPECT_EQ(readOpenItems(s, 1)[1].CheckNumber1, "12345678");
}

TEST_F(OpenItems, ValueTwoAsTextOrAsASingle) {
    // A purged item holds a printed number; a damaged line holds two
    // numbers; a corrected note is longer than 25.
    const std::string purged =
        "01-02-2024\r\n 1042 \r\n 0 \r\n 0 \r\n 12.5 \r\n 40 \r\n02-01-2024\r\n 27.5 \r\nNET 30\r\n";
    const std::string bytes =
        purged + "01-09-2024\r\n1043 7\r\n0077\r\n88\r\n 0 \r\n 10 \r\n02-03-2024\r\n 10 \r\n"
                 "A NOTE MUCH LONGER THAN TWENTY-FIVE\r\n";
    std::vector<CustomerOpenItem> asText = decodeOpenItems(bytes, "7.mon");
    ASSERT_EQ(asText.size(), 2u);
    EXPECT_EQ(asText[0].InvoiceNumber, "1042");
    EXPECT_EQ(asText[1].InvoiceNumber, "1043 7");
    EXPECT_EQ(asText[1].CheckNumber1, "0077");
    EXPECT_FALSE(asText[1].isOpen());
    EXPECT_EQ(asText[1].StatementNote, "A NOTE MUCH LONGER THAN T");

    // As a Single, a number ends at a blank: the rest of the line is the
    // next value, and the file then ends inside the second item.
    std::vector<CustomerOpenItem> asSingle = decodeOpenItems(purged, "7.mon", InvoiceNumberAs::Single);
    ASSERT_EQ(asSingle.size(), 1u);
    EXPECT_EQ(asSingle[0].InvoiceNumber, " 1042 ");
    EXPECT_EQ(asSingle[0].invoiceNumberValue(), 1042.0f);
    core::RuntimeError e = testsupport::errorOf([&] { decodeOpenItems(bytes, "7.mon", InvoiceNumberAs::Single); });
    EXPECT_EQ(e.kind(), ErrorKind::BadRecord);
    EXPECT_EQ(e.message(), "7.mon: entry 3 ends before its 9 values");
}

TEST_F(OpenItems, TheLengthTestsOfTheReaders) {
    struct Case {
        std::string bytes;
        OpenItemLengthTest test;
        bool read;
    } cases[] = {
        {"", OpenItemLengthTest::None, true},
        {"\r\n", OpenItemLengthTest::AtLeastOneByte, true},
        {"", OpenItemLengthTest::AtLeastOneByte, false},
        {"\r\n\r\n\r\n\r\n", OpenItemLengthTest::MoreThanNineBytes, false},
        {"\n\n\n\n\n\n\n\n\n", OpenItemLengthTest::MoreThanNineBytes, false},
        {"\n\n\n\n\n\n\n\n\n\n", OpenItemLengthTest::MoreThanNineBytes, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.bytes) + " " + std::to_string(static_cast<int>(c.test)));
        EXPECT_EQ(passesLengthTest(c.bytes.size(), c.test), c.read);
        testsupport::put(mon("4.mon"), c.bytes);
        // A file that is read and too short to hold an item is an error;
        // one the test skips has no items.
        if (c.read && !c.bytes.empty()) {
            EXPECT_THROW(readOpenItems(s, 4, {InvoiceNumberAs::Text, c.test}), RuntimeError);
        } else {
            EXPECT_TRUE(readOpenItems(s, 4, {InvoiceNumberAs::Text, c.test}).empty());
        }
    }
    fs::remove(mon("4.mon"));
    EXPECT_TRUE(readOpenItems(s, 4, {InvoiceNumberAs::Single, OpenItemLengthTest::MoreThanNineBytes}).empty());
}

TEST_F(OpenItems, MissingFilesAreEmptyAndCutFilesAreNamed) {
    EXPECT_TRUE(readOpenItems(s, 9).empty());
    EXPECT_FALSE(fs::exists(mon("9.mon")));
    EXPECT_FALSE(fs::exists(folder.path() / "actsrec"));

    // The two items cut after 13 lines.
    std::string cut;
    std::size_t at = 0;
    for (int line = 0; line < 13; ++line) at = kHarbor.find('\n', at) + 1;
    cut = kHarbor.substr(0, at);
    testsupport::put(mon("1.mon"), cut);
    core::RuntimeError e = testsupport::errorOf([&] { readOpenItems(s, 1); });
    EXPECT_EQ(e.kind(), ErrorKind::BadRecord);
    EXPECT_EQ(e.message(), "actsrec/1.mon: entry 2 ends before its 9 values");
    EXPECT_EQ(testsupport::bytesOf(mon("1.mon")), cut);
}

TEST_F(OpenItems, AnUnquotedCommaOfAStoredFileStillEndsItsValue) {
    // As older files hold it: "PAID" becomes the next item's first value.
    testsupport::put(mon("2.mon"), "03-05-2026\r\n1950\r\n 0 \r\n 0 \r\n 60 \r\n 60 \r\n          \r\n 0 \r\n"
                                   "NET 30, PAID\r\n04-02-2026\r\n2001\r\n 0 \r\n 0 \r\n 150 \r\n 150 \r\n          \r\n 0 \r\n");
    std::vector<CustomerOpenItem> items = readOpenItems(s, 2);
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0].StatementNote, "NET 30" + std::string(19, ' '));
    EXPECT_EQ(items[1].InvoiceDate, "PAID      ");
    EXPECT_EQ(items[1].InvoiceNumber, "04-02-2026");

    // Written by the module, the same note is quoted and reads back whole.
    items = readOpenItems(s, 2);
    items.resize(1);
    items[0].StatementNote = "NET 30, PAID";
    rewriteOpenItems(s, 2, items);
    EXPECT_EQ(readOpenItems(s, 2)[0].StatementNote, "NET 30, PAID" + std::string(13, ' '));
}

TEST_F(OpenItems, ARewriteThatFailsLeavesTheOldFile) {
    testsupport::put(mon("1.mon"), kHarbor);
    std::vector<CustomerOpenItem> items = readOpenItems(s, 1);
    items[0].BalanceDue = 0;
    core::setBeforeWriteHook([](const fs::path&) {
        throw RuntimeError(ErrorKind::FileIo, "1.mon", "disk full");
    });
    EXPECT_THROW(rewriteOpenItems(s, 1, items), RuntimeError);
    core::setBeforeWriteHook(nullptr);
    EXPECT_EQ(testsupport::bytesOf(mon("1.mon")), kHarbor);
    EXPECT_EQ(testsupport::names(folder.path() / "actsrec"), (std::vector<std::string>{"1.mon"}));
}

TEST_F(OpenItems, EveryDigitOfTheCustomerNamesTheFileAndTheWorldHasItsOwn) {
    EXPECT_EQ(openItemPath(s, 7), folder.path() / "actsrec" / "7.mon");
    EXPECT_EQ(openItemPath(s, 12345), folder.path() / "actsrec" / "12345.mon");
    EXPECT_EQ(paymentLogPath(s), folder.path() / "PAYDATA.DAT");
    Session world{folder.path(), Edition::World};
    EXPECT_EQ(openItemPath(world, 7), folder.path() / "actsrecI01" / "7.mon");
    EXPECT_EQ(paymentLogPath(world), folder.path() / "PAYDATAI01.DAT");
    appendOpenItem(world, 7, invoiceOpenItem("03-15-2024", 5, 1, ""));
    EXPECT_TRUE(fs::exists(folder.path() / "actsrecI01" / "7.mon"));
    EXPECT_FALSE(fs::exists(folder.path() / "actsrec"));
}

// The walk over the log reads each entry whole into the one entry it
// reuses: nothing of a longer entry shows in a shorter one after it.
TEST_F(OpenItems, ThePaymentLogWalkReadsEachEntryWhole) {
    appendPaymentEntry(s, {"SMITH, JONES & DAUGHTERS", "123456", "04-20-2026", "-15.50", "2"});
    appendPaymentEntry(s, {"ACE", "7", "4-1-2026", "1", ""});
    std::vector<std::string> seen;
    forEachLoggedPayment(s, [&seen](const LoggedPayment& e) {
        seen.push_back(e.CustomerName + "|" + e.InvoiceNumber + "|" + e.PaymentDate + "|" +
                       generalText(e.PaymentAmount) + "|" + generalText(e.DiscountAmount));
    });
    EXPECT_EQ(seen, (std::vector<std::string>{"SMITH, JONES & DAUGHTERS |12345|04-20-2026|-15.5|2",
                                              "ACE                      |7    |4-1-2026  |1|0"}));
}

TEST_F(OpenItems, ThePaymentLogAppendsFiveValuesAndReadsThemBack) {
    EXPECT_TRUE(readPaymentLog(s).empty());
    EXPECT_FALSE(fs::exists(folder.path() / "PAYDATA.DAT"));
    appendPaymentEntry(s, {"HARBOR SUPPLY", "2001", "04-20-2026", "100", "2.5"});
    appendPaymentEntry(s, {"SMITH, JONES", "123456", "04-20-2026", "-15.50", "0"});
    EXPECT_EQ(testsupport::bytesOf(folder.path() / "PAYDATA.DAT"),
              "HARBOR SUPPLY            \r\n2001\r\n04-20-2026\r\n100\r\n2.5\r\n"
              "\"SMITH, JONES             \"\r\n123456\r\n04-20-2026\r\n-15.50\r\n0\r\n");
    std::vector<LoggedPayment> log = readPaymentLog(s);
    ASSERT_EQ(log.size(), 2u);
    EXPECT_EQ(log[0].CustomerName, "HARBOR SUPPLY            ");
    EXPECT_EQ(log[0].InvoiceNumber, "2001 ");
    EXPECT_EQ(log[0].PaymentAmount, 100.0f);
    EXPECT_EQ(log[0].DiscountAmount, 2.5f);
    EXPECT_EQ(log[1].CustomerName, "SMITH, JONES             ");
    EXPECT_EQ(log[1].InvoiceNumber, "12345");
    EXPECT_EQ(log[1].PaymentAmount, -15.5f);

    // Damaged: named with the entry, read up to the damage. A payment goes
    // on only after whole entries: one that would join a cut-short entry is
    // refused naming it, and nothing is written; after an entry holding an
    // amount out of range it is appended, the damage named as before.
    // Emptied: 0 bytes, also when missing.
    const std::string whole = testsupport::bytesOf(folder.path() / "PAYDATA.DAT");
    const std::string payment = "HARBOR SUPPLY            \r\n2002\r\n04-22-2026\r\n5\r\n0\r\n";
    const struct {
        std::string tail;
        const char* message;
        bool appended;
    } damaged[] = {
        {"HARBOR SUPPLY\r\n2001\r\n", "PAYDATA.DAT: entry 3 ends before its 5 values", false},
        {"HARBOR SUPPLY\r\n2001\r\n04-21-2026\r\n1", "PAYDATA.DAT: entry 3 ends before its 5 values", false},
        {"HARBOR SUPPLY\r\n2001\r\n04-21-2026\r\n1E39\r\n0\r\n", "PAYDATA.DAT: entry 3, value 4 is out of range", true},
        {"SMITH, JONES\r\n2001\r\n04-21-2026\r\n10\r\n0\r\n", "PAYDATA.DAT: entry 4 ends before its 5 values", false},
    };
    for (const auto& d : damaged) {
        SCOPED_TRACE(d.message);
        testsupport::put(folder.path() / "PAYDATA.DAT", whole + d.tail);
        EXPECT_EQ(testsupport::errorOf([&] { readPaymentLog(s); }).message(), d.message);
        std::string damage;
        EXPECT_GE(readPaymentLog(s, &damage).size(), 2u);
        EXPECT_EQ(damage, d.message);
        auto append = [&] { appendPaymentEntry(s, {"HARBOR SUPPLY", "2002", "04-22-2026", "5", "0"}); };
        if (d.appended) {
            append();
            EXPECT_EQ(testsupport::bytesOf(folder.path() / "PAYDATA.DAT"), whole + d.tail + payment);
        } else {
            EXPECT_EQ(testsupport::errorOf(append).message(), d.message);
            EXPECT_EQ(testsupport::bytesOf(folder.path() / "PAYDATA.DAT"), whole + d.tail);
        }
    }
    emptyPaymentLog(s);
    EXPECT_EQ(fs::file_size(folder.path() / "PAYDATA.DAT"), 0u);
    fs::remove(folder.path() / "PAYDATA.DAT");
    emptyPaymentLog(s);
    EXPECT_EQ(fs::file_size(folder.path() / "PAYDATA.DAT"), 0u);
    EXPECT_TRUE(readPaymentLog(s).empty());
}

} // namespace
