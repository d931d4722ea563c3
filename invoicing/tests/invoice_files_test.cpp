// The invoice files: the pending lines of "importit.dat", the customer
// header, the last pick, the saved-invoice files and the list of saved
// invoices with its rewrite without one number.
#include <gtest/gtest.h>

#include "core/numbers.h"
#include "invoicing/invoice_files.h"
#include "invoicing/tests/invoicing_fixture.h"

namespace {

using namespace invoicing;
using invoicing_test::InvoicingTest;
namespace fs = std::filesystem;

// Adds a way to fill line slots in the session. The tests compare the exact text on disk as well
// as the values read back, since a change of layout that reader and writer share would pass a
// round trip unnoticed.
class InvoiceFiles : public InvoicingTest {
protected:
    // The nine values of a line slot, in file order.
    struct Slot {
        const char *number, *found, *quantity, *price, *extension, *description;
        float weight;
        const char *sku, *stock;
    };
    // Slots are counted from 1. One line is spread over nine parallel arrays that share the index,
    // and nothing reaches the disk until writeItemLines is called.
    void fillSlot(int i, const Slot& r) {
        s().LineItemNumber[i] = r.number;
        s().LineFoundItem[i] = r.found;
        s().LineQuantity[i] = r.quantity;
        s().LinePrice[i] = r.price;
        s().LineExtension[i] = r.extension;
        s().LineDescription[i] = r.description;
        s().LineWeight[i] = r.weight;
        s().LineSku[i] = r.sku;
        s().LineStock[i] = r.stock;
    }
};

TEST_F(InvoiceFiles, PendingLinesAreAlways24RowsAndReadBackWhole) {
    s().ItemsEnteredFlag = "YES";
    s().Page1Subtotal = 39;
    s().Page2Subtotal = 0;
    s().Page1Sum = 7.5f;
    s().Page2Sum = 0;
    fillSlot(1, {"W100", "W100", "3", "10.00", "30.00", "WIDGET", 4.5f, "SKU-W100", "50"});
    fillSlot(2, {"G200", "G200", "2", "4.50", "9.00", "GEAR, LARGE", 3, "SKU-G200", "20"});
    // Only two slots are filled, but the writer puts out all 24 and sets the count to 24, in the
    // session as well as in the file.
    s().LineCount = 2;
    writeItemLines(s());
    EXPECT_EQ(s().LineCount, 24);

    std::vector<std::string> l = lines("importit.dat");
    // Six values at the head and 24 rows of nine: 6 + 24 * 9 = 222 lines.
    ASSERT_EQ(l.size(), 222u);
    // Numbers are printed with a blank on each side, while values kept as text, such as the flag,
    // are written as they stand.
    EXPECT_EQ((std::vector<std::string>(l.begin(), l.begin() + 6)),
              (std::vector<std::string>{"YES", " 39 ", " 0 ", " 24 ", " 7.5 ", " 0 "}));
    EXPECT_EQ((std::vector<std::string>(l.begin() + 6, l.begin() + 24)),
              (std::vector<std::string>{"W100           ", "W100", "3", "10.00", "30.00", "WIDGET", " 4.5 ",
                                        "SKU-W100       ", "50", "G200           ", "G200", "2", "4.50", "9.00",
                                        "\"GEAR, LARGE\"", " 3 ", "SKU-G200       ", "20"}));
    // Rows 3 to 24: empty texts (item number and SKU at their width) and a weight of 0.
    const std::vector<std::string> empty = {std::string(15, ' '), "", "", "", "", "", " 0 ", std::string(15, ' '), ""};
    for (int row = 3; row <= 24; ++row) {
        SCOPED_TRACE(row);
        // Row 3 starts at 6 + 2 * 9 = 24, right after the two filled rows.
        auto first = l.begin() + 6 + (row - 1) * 9;
        EXPECT_EQ(std::vector<std::string>(first, first + 9), empty);
    }

    // Read back into a fresh session once the invoice has ended (its files
    // stay): every value as written.
    {
        // Ending the invoice goes through a write step, which is committed before the second
        // session is opened.
        core::WriteStep step(root, "End");
        s().endDocument(step, core::DocumentRoad::Invoice);
        step.commit();
    }
    // A second session on the same folder starts with slots of its own, so what it shows after the
    // load came from the file and not from memory.
    core::Session back(root, core::Edition::Usa);
    back.LoadPendingItems(core::DocumentRoad::Invoice);
    EXPECT_EQ(back.ItemsEnteredFlag, "YES");
    EXPECT_EQ(back.Page1Subtotal, 39);
    EXPECT_EQ(back.Page1Sum, 7.5f);
    EXPECT_EQ(back.LineCount, 24);
    // The loop covers the 22 unfilled rows too: blanks written at full width must come back equal
    // to slots that were never filled.
    for (int i = 1; i <= 24; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(back.LineItemNumber[i], s().LineItemNumber[i]);
        EXPECT_EQ(back.LineFoundItem[i], s().LineFoundItem[i]);
        EXPECT_EQ(back.LineQuantity[i], s().LineQuantity[i]);
        EXPECT_EQ(back.LineDescription[i], s().LineDescription[i]);
        EXPECT_EQ(back.LineWeight[i], s().LineWeight[i]);
        EXPECT_EQ(back.LineSku[i], s().LineSku[i]);
        EXPECT_EQ(back.LineStock[i], s().LineStock[i]);
    }

    // Emptied: length 0, and a load takes nothing.
    emptyItemLines(s());
    EXPECT_EQ(bytes("importit.dat"), "");
    back.LoadPendingItems(core::DocumentRoad::Invoice);
    // The description is the one from the earlier load: loading an empty file does not clear the
    // slots. A caller that wants them blank has to clear them itself.
    EXPECT_EQ(back.LineDescription[2], "GEAR, LARGE");

    // Emptying the file left this session's slots alone, so clearing them is a separate step.
    // Fixed-width fields go back to blanks at their width, the others to an empty text or 0.
    clearLineSlots(s());
    EXPECT_EQ(s().LineItemNumber[1].str(), std::string(15, ' '));
    EXPECT_EQ(s().LineDescription[2], "");
    EXPECT_EQ(s().LineWeight[1], 0);
}

TEST_F(InvoiceFiles, CustomerHeaderRoundTripAndShortFiles) {
    InvoiceCustomerHeader h{"SMITH, JOHN              ", "1 MAIN ST                ", "                         ",
                            "DAYTON                   ", "S", " 1050", "2", "CALL, THEN SHIP          ",
                            "NET 30                   ", "1", "UPS", "PO-9", "JD"};
    // The values are written at the width they have here, trailing blanks included, one to a line.
    writeCustomerHeader(s(), h);
    std::vector<std::string> l = lines("inptcust.dat");
    ASSERT_EQ(l.size(), 13u);
    // The comma forces quotes, and the padding goes inside them. That is why this name reads back
    // with its blanks while the unquoted address loses them.
    EXPECT_EQ(l[0], "\"SMITH, JOHN              \"");
    EXPECT_EQ(l[1], "1 MAIN ST                ");
    EXPECT_EQ(l[5], " 1050");

    // Read back: the texts without the blanks around them, the comma kept.
    InvoiceCustomerHeader back = readCustomerHeader(s());
    EXPECT_EQ(back.CustomerName, "SMITH, JOHN              ");  // quoted: read whole, blanks and all
    // Compared at the fixed width of 25, the padded and the bare name are equal, so the blanks
    // kept by the quotes do no harm where names are compared this way.
    EXPECT_EQ(core::FixedText<25>(back.CustomerName), core::FixedText<25>("SMITH, JOHN"));
    EXPECT_EQ(back.Address1, "1 MAIN ST");
    EXPECT_EQ(back.Address2, "");
    EXPECT_EQ(back.InvoiceNumber, "1050");
    EXPECT_EQ(back.CustomerNotes, "CALL, THEN SHIP          ");
    EXPECT_EQ(back.Terms, "NET 30");
    EXPECT_EQ(back.DeliveryMethod, "UPS");
    EXPECT_EQ(back.PoNumber, "PO-9");
    EXPECT_EQ(back.Salesperson, "JD");

    // Cut short or missing: the missing values are empty.
    put("inptcust.dat", "ACME\r\n1 MAIN ST\r\n");
    // The two lines present are taken in order, and the remaining values stay empty without an
    // error. A saved invoice, in contrast, also has a strict reader.
    back = readCustomerHeader(s());
    EXPECT_EQ(back.CustomerName, "ACME");
    EXPECT_EQ(back.Address1, "1 MAIN ST");
    EXPECT_EQ(back.Salesperson, "");
    fs::remove(root / "inptcust.dat");
    // A missing file gives the same header as an empty one; the caller cannot tell them apart from
    // the result.
    EXPECT_EQ(readCustomerHeader(s()), InvoiceCustomerHeader{});

    // The file was removed just above, so this also shows that emptying creates it with length 0.
    emptyCustomerHeader(s());
    EXPECT_EQ(bytes("inptcust.dat"), "");
    writeLastCustomerPick(s(), 12);
    EXPECT_EQ(bytes("Custpick.DAT"), " 12 \r\n");
}


TEST_F(InvoiceFiles, SavedInvoiceHas187ValuesAndReadsBackEqual) {
    // The blank that a printed number carries in front must not get into the file name.
    EXPECT_EQ(savedInvoiceFileName(" 1042"), "1042.inv");
    EXPECT_EQ(savedInvoiceFileName("123456"), "123456.inv");  // every digit
    const SavedInvoice inv = invoicing_test::invoice1042();
    writeSavedInvoice(s(), savedInvoiceFileName(inv.InvoiceNumber), inv);
    std::vector<std::string> l = lines("invoices/1042.inv");
    // Eight header values, the row count, 24 rows of seven and ten trailer values: 8 + 1 + 168 +
    // 10 = 187.
    ASSERT_EQ(l.size(), 8u + 1 + 24 * 7 + 10);
    EXPECT_EQ(l[0], "\"SMITH, JOHN\"");
    EXPECT_EQ(l[8], " 24 ");
    // The first row starts right after the count at index 8. Price and extension are texts and
    // keep their decimals; the seventh value is a number and is printed with blanks around it.
    EXPECT_EQ((std::vector<std::string>(l.begin() + 9, l.begin() + 16)),
              (std::vector<std::string>{"W100", "WIDGET", "W100", "3", "10.00", "30.00", " 13.49 "}));
    EXPECT_EQ(l[9 + 12 * 7 + 1], "\"GEAR, LARGE\"");
    // The trailer starts at 9 + 24 * 7 = 177, right behind the last row.
    EXPECT_EQ(l[9 + 24 * 7], "\"LEAVE, AT DOOR\"");
    EXPECT_EQ(l.back(), "NET 30");

    std::optional<SavedInvoice> back = readSavedInvoice(s(), "1042.inv");
    ASSERT_TRUE(back);
    EXPECT_EQ(*back, inv);

    // Invoice 123456 keeps every digit in its name.
    writeSavedInvoice(s(), savedInvoiceFileName("123456"), inv);
    EXPECT_TRUE(fs::exists(root / "invoices/123456.inv"));
}

// A saved invoice is read whole or not at all: one cut short (header and a
// row, say) is named with where it ends, never loaded with its totals,
// weight and terms read as empty.
TEST_F(InvoiceFiles, ASavedInvoiceCutShortIsNamedAndNotRead) {
    const std::string whole = encodeSavedInvoice(invoicing_test::invoice1042());
    // Returns the first n lines with their line ends, so a cut falls exactly between two values.
    // This works because no value in the sample contains a line break.
    const auto firstLines = [&](int n) {
        std::size_t cut = 0;
        for (int k = 0; k < n; ++k) cut = whole.find('\n', cut) + 1;
        return whole.substr(0, cut);
    };
    // 187 again, so all - 1 leaves out only the last value, the terms.
    const int all = 9 + 24 * 7 + 10;
    struct Case {
        std::string bytes;
        const char* message;  // empty: whole
    };
    // The cuts fall on each side of every boundary. After 9 + 7 lines row 1 is complete, so row 2
    // is named. A last value with an open quote counts as cut, while the plain "NET 30" without
    // its line end is whole. The final case has a count of -3, which means no rows, so its ten
    // trailer values follow at once.
    const Case cases[] = {
        {"", "1042.inv: the header ends before its 9 values"},
        {firstLines(8), "1042.inv: the header ends before its 9 values"},
        {firstLines(9), "1042.inv: row 1 ends before its 7 values"},
        {firstLines(9 + 7), "1042.inv: row 2 ends before its 7 values"},
        {firstLines(9 + 7 + 3), "1042.inv: row 2 ends before its 7 values"},
        {firstLines(9 + 24 * 7), "1042.inv: the trailer ends before its 10 values"},
        {firstLines(all - 1), "1042.inv: the trailer ends before its 10 values"},
        {firstLines(all - 1) + "\"NET 30", "1042.inv: the trailer ends before its 10 values"},
        {whole, ""},
        {whole.substr(0, whole.size() - 2), ""},  // the last line end alone missing
        {"A\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n-3\r\n1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n7\r\n8\r\n9\r\n10\r\n", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bytes.size());
        put("invoices/1042.inv", c.bytes);
        // The fax screen's reader takes what is there.
        EXPECT_TRUE(readSavedInvoice(s(), "1042.inv"));
        if (std::string(c.message).empty()) {
            EXPECT_NO_THROW(checkSavedInvoiceWhole(c.bytes, "1042.inv"));
            EXPECT_TRUE(readWholeSavedInvoice(s(), "1042.inv"));
            continue;
        }
        // Called on bytes, the check names the file just as it was passed in. ADD_FAILURE is
        // reached only if nothing was thrown.
        try {
            checkSavedInvoiceWhole(c.bytes, "1042.inv");
            ADD_FAILURE() << "not named";
        } catch (const core::RuntimeError& e) {
            EXPECT_EQ(e.message(), c.message);
        }
        try {
            (void)readWholeSavedInvoice(s(), "1042.inv");
            ADD_FAILURE() << "read";
        } catch (const core::RuntimeError& e) {
            // The reader reports the same damage, but puts the folder in front of the file name.
            EXPECT_EQ(e.message(), "invoices/" + std::string(c.message));
        }
    }
}

TEST_F(InvoiceFiles, SavedInvoiceFilesCutShortMissingOrOutsideTheFolder) {
    SavedInvoice inv = invoicing_test::invoice1042();
    std::string whole = encodeSavedInvoice(inv);
    // Cut inside row 3: two whole rows and the start of the third are read,
    // the trailer is empty.
    std::size_t cut = 0;
    // Eight header values, the count, two rows of seven and two values of the third row: the first
    // 25 lines are kept.
    for (int n = 0; n < 8 + 1 + 2 * 7 + 2; ++n) cut = whole.find('\n', cut) + 1;
    SavedInvoice shortOne = decodeSavedInvoice(whole.substr(0, cut), "1042.inv");
    // The count in the file still says 24, but the decoder stops where the data ends and does not
    // fill up the missing rows. A caller must go by the size of lines, not by the count.
    ASSERT_EQ(shortOne.lines.size(), 3u);
    EXPECT_EQ(shortOne.lines[0], inv.lines[0]);
    EXPECT_EQ(shortOne.lines[2].Description, "");
    EXPECT_EQ(shortOne.CustomerName, "SMITH, JOHN");
    EXPECT_EQ(shortOne.SubTotal, "");
    EXPECT_EQ(shortOne.Terms, "");
    EXPECT_EQ(decodeSavedInvoice("", "x.inv"), SavedInvoice{});
    // A negative count reads no rows.
    EXPECT_TRUE(decodeSavedInvoice("A\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n-3\r\nNOTES\r\n", "x.inv").lines.empty());

    // A missing invoice gives an empty result, not an error.
    EXPECT_FALSE(readSavedInvoice(s(), "999.inv"));
    // A complete invoice is placed in the data folder itself, one level above invoices.
    // "../1042.inv" would therefore find a real file, and the empty result below must come from
    // refusing the name.
    put("1042.inv", whole);
    for (const char* name : {"../1042.inv", "..", "", "a/b.inv", "..\\1042.inv"}) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(readSavedInvoice(s(), name));
        auto before = snapshot();
        // Reading a refused name returns nothing, but writing throws, so that a save that did not
        // happen cannot go unnoticed.
        EXPECT_THROW(writeSavedInvoice(s(), name, inv), core::RuntimeError);
        EXPECT_EQ(snapshot(), before);
    }
}

TEST_F(InvoiceFiles, PendingInvoicesAppendReadAndLoseOneNumber) {
    // The text has 29 characters, 30 with the "!" added below. Its comma is the 26th, so the 25
    // characters kept on reading end just before it.
    const std::string thirty = "THIRTY CHARACTERS OF NAME, OK";
    appendPendingInvoice(s(), {" 700", "03-01-2024", "ACME SUPPLY", "0", "100.00"});
    appendPendingInvoice(s(), {" 515", "03-02-2024", thirty + "!", "20", "80.50"});
    // An entry numbered 0 with empty amounts. It is listed like the others but is dropped by the
    // next removal, whatever number that asks for.
    appendPendingInvoice(s(), {"0", "03-03-2024", "NOBODY", "", ""});
    appendPendingInvoice(s(), {" 515", "03-04-2024", "BAKER BROS", "5", "10"});
    EXPECT_EQ(lines("INVPRINT.DAT").size(), 20u);
    EXPECT_EQ(lines("INVPRINT.DAT")[7], "\"" + thirty + "!\"");  // the whole name

    std::vector<PendingInvoice> all = readPendingInvoices(s());
    ASSERT_EQ(all.size(), 4u);
    // The reader pads a name to 25 characters, or cuts it there, and turns the amounts into
    // numbers.
    EXPECT_EQ(all[0], (PendingInvoice{700, "03-01-2024", core::padCut("ACME SUPPLY", 25), 0, 100}));
    EXPECT_EQ(all[1], (PendingInvoice{515, "03-02-2024", thirty.substr(0, 25), 20, 80.5}));
    EXPECT_EQ(all[2].InvoiceNumber, 0);

    EXPECT_EQ(removePendingInvoices(s(), 515), 3);  // both 515 and the 0
    // What is left is written anew from the values read, not copied: the name is now padded to 25
    // and "100.00" has become " 100 ".
    EXPECT_EQ(bytes("INVPRINT.DAT"), " 700 \r\n03-01-2024\r\nACME SUPPLY              \r\n 0 \r\n 100 \r\n");
}

TEST_F(InvoiceFiles, PendingInvoiceRemovalCases) {
    const std::string two = " 77 \r\n03-01-2024\r\nA\r\n 10 \r\n 90.5 \r\n 78 \r\n03-02-2024\r\nB\r\n 0 \r\n 5 \r\n";
    const struct {
        const char* name;
        std::string before;
        // The number is a Single and is compared unrounded, so 77.4 does not remove entry 77.
        float number;
        // The result counts every entry dropped, including those whose number reads as 0, so it
        // can exceed the number of matches.
        int dropped;
        std::string after;
    } cases[] = {
        {"empty file untouched", "", 77, 0, ""},
        {"one byte untouched", "x", 77, 0, "x"},
        {"no match: rewritten in the fixed form", two, 99, 0,
         " 77 \r\n03-01-2024\r\nA                        \r\n 10 \r\n 90.5 \r\n"
         " 78 \r\n03-02-2024\r\nB                        \r\n 0 \r\n 5 \r\n"},
        {"77.4 is not 77", two, 77.4f, 0,
         " 77 \r\n03-01-2024\r\nA                        \r\n 10 \r\n 90.5 \r\n"
         " 78 \r\n03-02-2024\r\nB                        \r\n 0 \r\n 5 \r\n"},
        {"the match goes, the rest keep their order", two, 77, 1,
         " 78 \r\n03-02-2024\r\nB                        \r\n 0 \r\n 5 \r\n"},
        {"a number that reads as 0 goes too", "\r\nx\r\nC\r\n\r\n\r\n" + two, 78, 2,
         " 77 \r\n03-01-2024\r\nA                        \r\n 10 \r\n 90.5 \r\n"},
    };
    // A file of at most one byte is left as it is. A longer one is rewritten even when nothing
    // matches, which is why two cases drop nothing and yet expect padded names.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        put("INVPRINT.DAT", c.before);
        EXPECT_EQ(removePendingInvoices(s(), c.number), c.dropped);
        EXPECT_EQ(bytes("INVPRINT.DAT"), c.after);
    }
    // A missing file stays missing.
    fs::remove(root / "INVPRINT.DAT");
    // Removing from a list that does not exist reports 0 and must not create the file.
    EXPECT_EQ(removePendingInvoices(s(), 77), 0);
    EXPECT_FALSE(fs::exists(root / "INVPRINT.DAT"));
    EXPECT_TRUE(readPendingInvoices(s()).empty());
}

TEST_F(InvoiceFiles, APendingListOutOfStepIsNamedAndNeverRewritten) {
    // Entries have no marks between them, so a lost or extra line shifts all that follows. With
    // the date lost, entry 1 takes 78 as its fifth value and still passes; entry 2 then begins
    // with 03-02-2024, which is not a number. An unquoted comma splits the name, and JOHN lands in
    // the place of value 4.
    const struct {
        const char* name;
        std::string bytes;
        const char* message;  // empty: rewritten
    } cases[] = {
        {"an old name with an unquoted comma", " 77 \r\n03-01-2024\r\nSMITH, JOHN\r\n 10 \r\n 90.5 \r\n",
         "INVPRINT.DAT: entry 1, value 4 is not a number"},
        {"a lost date", " 77 \r\nA\r\n 10 \r\n 90.5 \r\n 78 \r\n03-02-2024\r\nB\r\n 0 \r\n 5 \r\n",
         "INVPRINT.DAT: entry 2, value 1 is not a number"},
        {"a lost last line", " 77 \r\n03-01-2024\r\nA\r\n 10 \r\n 90.5 \r\n 78 \r\n03-02-2024\r\nB\r\n 0 \r\n",
         "INVPRINT.DAT: entry 2 ends before its 5 values"},
        {"a balance with letters", " 77 \r\n03-01-2024\r\nA\r\n 10 \r\n12abc\r\n",
         "INVPRINT.DAT: entry 1, value 5 is not a number"},
        {"numbers as the writer writes them", " 1.234568E+07 \r\n03-01-2024\r\nA\r\n-.5\r\n 1E+07 \r\n", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        put("INVPRINT.DAT", c.bytes);
        // Numbers with an exponent or without a leading zero are valid, since the writer prints
        // them so. None of them is 77, so nothing is dropped.
        if (!*c.message) {
            EXPECT_EQ(removePendingInvoices(s(), 77), 0);
            continue;
        }
        const auto before = snapshot();
        try {
            // The whole list has to be checked before any of it is written, as a rewrite from
            // shifted values would make the damage permanent.
            removePendingInvoices(s(), 77);
            ADD_FAILURE() << "not refused";
        } catch (const core::RuntimeError& e) {
            EXPECT_EQ(e.message(), c.message);
        }
        EXPECT_EQ(snapshot(), before);
    }
}

TEST_F(InvoiceFiles, MoreThanAThousandPendingInvoicesAreAllKept) {
    std::string many;
    // Builds 1500 entries of five lines, numbered in order, so that a gap or a lost tail shows in
    // the numbers.
    for (int n = 1; n <= 1500; ++n)
        many += core::printedNumber(n) + "\r\n03-01-2024\r\nC" + std::to_string(n) + "\r\n 0 \r\n 1 \r\n";
    put("INVPRINT.DAT", many);
    EXPECT_EQ(removePendingInvoices(s(), 1200), 1);
    std::vector<PendingInvoice> left = readPendingInvoices(s());
    ASSERT_EQ(left.size(), 1499u);
    // Entry n stands at index n - 1 up to 1199. With 1200 gone the later ones move up by one, so
    // 1201 is found at index 1199.
    EXPECT_EQ(left[1198].InvoiceNumber, 1199);
    EXPECT_EQ(left[1199].InvoiceNumber, 1201);
    EXPECT_EQ(left.back().InvoiceNumber, 1500);
}

} // namespace
