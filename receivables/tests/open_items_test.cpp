// The customer open-item file: the item invoice processing appends, its
// nine lines, reading every item back in both written forms, and a file
// that ends inside an item.
#include <gtest/gtest.h>

#include <memory>

#include "core/errors.h"
#include "core/session.h"
#include "core/tests/test_support.h"
#include "receivables/open_items.h"

namespace {

using namespace receivables;
namespace fs = std::filesystem;

class OpenItems : public ::testing::Test {
protected:
    testsupport::TempFolder folder{"receivables"};
    core::Session s{folder.path(), core::Edition::Usa};
};

TEST_F(OpenItems, TheInvoiceItemIsNineLinesAppendedToAFileItCreates) {
    // No actsrec folder yet: the append makes it and the file.
    appendOpenItem(s, 1, invoiceOpenItem("03-15-2024", 1050, 53, "LEAVE AT DOOR"));
    appendOpenItem(s, 1, invoiceOpenItem("3-16-2024", 1051, 20.5, "NET 30, PAID"));
    EXPECT_EQ(testsupport::bytesOf(folder.path() / "actsrec" / "1.mon"),
              "03-15-2024\r\n1050\r\n 0 \r\n 0 \r\n 53 \r\n 53 \r\n          \r\n 0 \r\nLEAVE AT DOOR            \r\n"
              "3-16-2024 \r\n1051\r\n 0 \r\n 0 \r\n 20.5 \r\n 20.5 \r\n          \r\n 0 \r\n"
              "\"NET 30, PAID             \"\r\n");

    // Read back: the comma stays inside its note, the items stay in step.
    std::vector<CustomerOpenItem> items = readOpenItems(s, 1);
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0], invoiceOpenItem("03-15-2024", 1050, 53, "LEAVE AT DOOR"));
    EXPECT_EQ(items[1].StatementNote, "NET 30, PAID             ");
    EXPECT_EQ(items[1].invoiceNumberValue(), 1051.0f);
    EXPECT_TRUE(items[1].isOpen());
}

TEST_F(OpenItems, ReadsEveryWrittenFormAndPadsTheTexts) {
    // A purged item (printed numbers), and a corrected one whose check
    // numbers are plain digits, whose note is longer than 25 and whose
    // balance is 0 (paid, still in the file).
    std::string bytes =
        "01-02-2024\r\n 1042 \r\n 0 \r\n 0 \r\n 12.5 \r\n 40 \r\n02-01-2024\r\n 27.5 \r\nNET 30\r\n"
        "01-09-2024\r\n1043\r\n0077\r\n88\r\n 0 \r\n 10 \r\n02-03-2024\r\n 10 \r\n"
        "A NOTE MUCH LONGER THAN TWENTY-FIVE\r\n";
    std::vector<CustomerOpenItem> items = decodeOpenItems(bytes, "7.mon");
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0].InvoiceNumber, "1042");
    EXPECT_EQ(items[0].invoiceNumberValue(), 1042.0f);
    EXPECT_EQ(items[0].BalanceDue, 12.5);
    EXPECT_EQ(items[0].OriginalAmount, 40.0f);
    EXPECT_EQ(items[0].PaymentsToDate, 27.5f);
    EXPECT_EQ(items[0].StatementNote, "NET 30                   ");
    EXPECT_EQ(items[1].CheckNumber1, 77.0f);
    EXPECT_EQ(items[1].CheckNumber2, 88.0f);
    EXPECT_FALSE(items[1].isOpen());
    EXPECT_EQ(items[1].StatementNote, "A NOTE MUCH LONGER THAN T");

    // Written again, the item reads back the same.
    EXPECT_EQ(decodeOpenItems(encodeOpenItem(items[1]), "7.mon"), std::vector<CustomerOpenItem>{items[1]});
}

TEST_F(OpenItems, MissingAndEmptyFilesHoldNoItemsAndACutFileIsNamed) {
    EXPECT_TRUE(readOpenItems(s, 3).empty());
    testsupport::put(folder.path() / "actsrec" / "3.mon", "");
    EXPECT_TRUE(readOpenItems(s, 3).empty());

    // One item and the first three values of the next; a single blank line.
    for (std::string cut : {std::string("01-02-2024\r\n1\r\n0\r\n0\r\n5\r\n5\r\n \r\n0\r\nX\r\n01-03-2024\r\n2\r\n0\r\n"),
                            std::string("\r\n")}) {
        testsupport::put(folder.path() / "actsrec" / "3.mon", cut);
        core::RuntimeError e = testsupport::errorOf([&] { readOpenItems(s, 3); });
        EXPECT_EQ(e.kind(), core::ErrorKind::BadRecord);
        EXPECT_EQ(e.file(), "3.mon");
    }
}

TEST_F(OpenItems, EveryDigitOfTheCustomerNamesTheFileAndTheWorldHasItsFolder) {
    EXPECT_EQ(openItemPath(s, 12345).filename(), "12345.mon");
    core::Session world{folder.path(), core::Edition::World};
    appendOpenItem(world, 7, invoiceOpenItem("03-15-2024", 5, 1, ""));
    EXPECT_TRUE(fs::exists(folder.path() / "actsrecI01" / "7.mon"));
}

} // namespace
