// The customer and vendor lists: rows, orders, shared counters, the printed
// list and the Exit of each.
#include <gtest/gtest.h>

#include "core/errors.h"
#include "lists_fixture.h"
#include "masters/lists_master.h"
#include "masters/lists_screen.h"
#include "masters/register.h"
#include "platform/program.h"

namespace {

using namespace liststest;
using masters::ListOrder;

class Lists : public DataFolder {
protected:
    // The tests rely on these positions: records 2 and 6 share code A out of name order, record 3
    // is an open slot, and records 4 and 5 carry codes that the standard letters never match.
    void addSample() {
        addCustomers({customer({.name = "ACME TOOLS", .alpha = "B", .phone = "555-123-4567",
                                .address = "1234 LONG INDUSTRIAL PARKWAY", .city = "SPRINGFIELD"}),
                      customer({.name = "ZENITH", .alpha = "A", .phone = "555-000-1111", .city = "AUSTIN"}),
                      masters::openCustomerSlot(),
                      customer({.name = "LOWER", .alpha = "b"}),
                      customer({.name = "BLANK", .alpha = " "}),
                      customer({.name = "ABLE", .alpha = "A"})});
    }
    // Runs the real listing, so the session's pass and record counters are left changed and can be
    // checked afterwards.
    std::vector<int> numbers(const masters::MasterList& l, ListOrder o) {
        std::vector<int> out;
        for (const auto& r : masters::listRows(*session, l, o)) out.push_back(r.number);
        return out;
    }
};

TEST_F(Lists, CustomerAndVendorScreenRowsPlaceTheirColumns) {
    // Name, address and city fill their columns completely, so a column that starts too early or
    // late would show at once.
    masters::ListRow r{std::string(25, 'N'), "555-123-4567", std::string(20, 'D'), std::string(25, 'C'), "Q", 7};
    std::string c = masters::listScreenRow(masters::customerList(), r);
    std::string v = masters::listScreenRow(masters::vendorList(), r);
    ASSERT_EQ(c.size(), 130u);
    ASSERT_EQ(v.size(), 130u);
    // Characters counted from 1: phone 28, address 42, city 63, alpha 92 (vendor 93), number 99 (100).
    EXPECT_EQ(c.substr(27, 12), "555-123-4567");
    EXPECT_EQ(c.substr(41, 20), std::string(20, 'D'));
    EXPECT_EQ(c.substr(62, 25), std::string(25, 'C'));
    EXPECT_EQ(c.substr(87, 12), "    Q      7");
    EXPECT_EQ(v.substr(87, 13), "     Q      7");
    // The customer number ends at index 98, and the rest of the 130 characters is padding.
    EXPECT_EQ(c.find_last_not_of(' '), 98u);
}

TEST_F(Lists, RecordOrderListsEverySlotAndCutsTheAddress) {
    addSample();
    auto rows = masters::listRows(*session, masters::customerList(), ListOrder::Record);
    ASSERT_EQ(rows.size(), 6u);
    EXPECT_EQ(rows[0].address, "1234 LONG INDUSTRIAL");
    EXPECT_EQ(rows[2].name, "OPEN" + std::string(21, ' '));
    EXPECT_EQ(rows[2].alpha, "O");
    // The counter stops one past the last record, while the text keeps the last number read.
    EXPECT_EQ(session->CurrentRecordNumber, 7);
    EXPECT_EQ(session->RecordNumberText, "6");
    EXPECT_TRUE(session->slots.isOpen(1));
}

TEST_F(Lists, AlphaOrderFollowsTheLetterFileExactly) {
    addSample();
    // A to Z: the A group, then B, then the OPEN slot under O; "b" and " " are on no pass.
    EXPECT_EQ(numbers(masters::customerList(), ListOrder::Alpha), (std::vector<int>{2, 6, 1, 3}));
    // One pass is made for each of the 26 letters, and the counter ends one beyond them.
    EXPECT_EQ(session->AlphaPass, 27);
    EXPECT_EQ(session->CurrentRecordNumber, 7);
    EXPECT_EQ(session->RecordNumberText, "6");
    // A reordered file reorders the groups; a letter that stands twice lists its group twice;
    // a blank value matches the blank codes; a longer value keeps its first character.
    std::string letters = "O\r\nBx\r\nA\r\nA\r\n\r\n";
    // The five lines above and the 21 letters from C to X without O make the 26 lines a listing
    // needs; a shorter file raises an error.
    for (char c = 'C'; c <= 'X'; ++c)
        if (c != 'O') letters += std::string(1, c) + "\r\n";
    writeLetters(letters);
    // Seven rows come from six records: O gives 3, "Bx" cut to B gives 1, A gives 2 and 6 twice,
    // and the blank line gives 5. Record 4 with its small "b" is still on no pass.
    EXPECT_EQ(numbers(masters::customerList(), ListOrder::Alpha), (std::vector<int>{3, 1, 2, 6, 2, 6, 5}));
}

TEST_F(Lists, AMissingOrShortLetterFileListsAndPrintsNothing) {
    addSample();
    for (const char* contents : {"", "A\r\nB\r\n"}) {
        // Empty contents stand for the missing file: the one written by SetUp is removed. The
        // second round writes a file of two letters.
        if (*contents) writeLetters(contents);
        else fs::remove(root / "SortAlphaDat.Dat");
        EXPECT_THROW(masters::listRows(*session, masters::customerList(), ListOrder::Alpha), core::RuntimeError);
        EXPECT_THROW(masters::printList(*session, printer, masters::customerList(), ListOrder::Alpha),
                     core::RuntimeError);
        // A print that fails must neither leave a job open for the next one to run into nor hand
        // over a part of the list.
        EXPECT_FALSE(printer.jobOpen());
        EXPECT_TRUE(jobs.empty());
    }
}

TEST_F(Lists, AMissingFileIsCreatedEmptyAndPrintsTheHeadingAlone) {
    masters::printList(*session, printer, masters::vendorList(), ListOrder::Record);
    EXPECT_TRUE(fs::exists(root / "VENDOR.dat"));
    ASSERT_EQ(jobs.size(), 1u);
    EXPECT_EQ(jobs[0].text(), "\n\n                                  PRINT-OUT OF VENDORS AS OF 12-17-2026\n\n"
                              "VENDOR                     PHONE         ADDRESS               CITY STATE ZIP            "
                              "ALPHA  VENDOR#\n" +
                                  std::string(106, '-') + "\n");
}

TEST_F(Lists, PrintedRowsStandAtTheirColumnsWithARuleAfterEach) {
    addSample();
    masters::printList(*session, printer, masters::customerList(), ListOrder::Record);
    ASSERT_EQ(jobs.size(), 1u);
    auto l = lines(jobs[0]);
    // Six heading lines, then two for each of the six records: the row and its rule. Record n
    // therefore stands at index 6 + 2 * (n - 1), which puts the open slot, record 3, at index 10.
    ASSERT_EQ(l.size(), 6u + 12u);
    EXPECT_EQ(l[2], std::string(34, ' ') + "PRINT-OUT OF CUSTOMERS AS OF 12-17-2026");
    EXPECT_EQ(l[6], "ACME TOOLS                 555-123-4567  1234 LONG INDUSTRIAL  SPRINGFIELD                 B      1");
    EXPECT_EQ(l[7], std::string(106, '-'));
    EXPECT_EQ(l[10], "OPEN" + std::string(87, ' ') + "O      3");
}

TEST_F(Lists, CustomerExitResetsTheCounters) {
    addSample();
    masters::listRows(*session, masters::customerList(), ListOrder::Alpha);
    // Moves the session out of the data folder first, so that the check on the current folder
    // proves the Exit brings it back.
    session->GoToHelpFolder();
    masters::listExit(*session, masters::customerList());
    EXPECT_EQ(session->AlphaPass, 1);
    EXPECT_EQ(session->CurrentRecordNumber, 1);
    EXPECT_EQ(session->currentFolder(), root);
}

TEST_F(Lists, VendorExitClearsTheFirstReturnFlagThatIsSet) {
    struct Case {
        const char *vendors, *purchase, *payments;  // before
        const char *vendorsAfter, *purchaseAfter, *paymentsAfter;
    };
    // The flags are tried in the order vendors, purchase orders, payments, and one Exit clears at
    // most one of them. In the second row purchase is cleared and payments stays "Y" for the next
    // Exit. In the last row "N" and "y" are passed over and left as they are.
    const Case cases[] = {
        {"Y", "Y", "Y", " ", "Y", "Y"},
        {" ", "Y", "Y", " ", " ", "Y"},  // opened from purchase orders, then from A/P payments
        {" ", " ", "Y", " ", " ", " "},
        {" ", " ", " ", " ", " ", " "},  // opened from a menu
        {"N", "y", "Y", "N", "y", " "},  // only a capital Y counts
    };
    for (const Case& c : cases) {
        session->FromVendorsFlag = c.vendors;
        session->FromPurchaseOrderFlag = c.purchase;
        session->FromApPaymentsFlag = c.payments;
        // 27 and 9 differ from the 1 that the customer Exit sets, so a reset made here by mistake
        // would be seen.
        session->AlphaPass = 27;
        session->CurrentRecordNumber = 9;
        masters::listExit(*session, masters::vendorList());
        EXPECT_EQ(session->FromVendorsFlag.str(), c.vendorsAfter);
        EXPECT_EQ(session->FromPurchaseOrderFlag.str(), c.purchaseAfter);
        EXPECT_EQ(session->FromApPaymentsFlag.str(), c.paymentsAfter);
        EXPECT_EQ(session->AlphaPass, 27);  // the vendor Exit leaves the counters
        EXPECT_EQ(session->CurrentRecordNumber, 9);
    }
}

TEST_F(Lists, TheWorldProgramRegistersTheListsWithItsOwnTables) {
    // The World program's lists and sorts come from world/register.h.
    for (auto id : {plat::ProgramId::Usa, plat::ProgramId::World}) {
        // The session is the Usa edition in both rounds, so the program id alone decides which
        // forms are registered.
        plat::Program p(id, std::make_shared<core::Session>(root, core::Edition::Usa));
        masters::registerListForms(p);
        bool usa = id == plat::ProgramId::Usa;
        EXPECT_EQ(p.hasForm("Form85"), usa);
        EXPECT_EQ(p.hasForm("Form15"), usa);
        EXPECT_EQ(p.hasForm("Form11"), usa);
    }
}

} // namespace
