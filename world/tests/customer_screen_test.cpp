// The World customer screen on "CustomerI01.dat": its Add, Change and
// Delete, each one write step that leaves the data folder byte for byte as
// it was when any of its writes fails, and never a USA file.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "core/records.h"
#include "masters/customer_files.h"
#include "world_fixture.h"

namespace {

using world_test::WorldTest;
namespace fs = std::filesystem;
using W = core::WorldCustomerRecord;

// Builds both the records stored at the start and the ones expected later, so a whole-record
// comparison shows that a customer was not touched. Members not set here stay as
// value-initialised.
W customer(const std::string& name, const std::string& alpha) {
    W r{};
    r.Name = name;
    r.AlphaCode = alpha;
    r.Address3 = "CORK";
    r.PriceLevel = "1";
    r.ShipName = name;
    return r;
}

class WorldCustomerScreen : public WorldTest {
protected:
    void SetUp() override {
        start();
        // These become customers 1 and 2, so the next number is 3. They share the alpha code H so
        // that a look-up by H has to list both.
        masters::appendCustomer<W>(session(), customer("HARBOUR LINE TRADING", "H"));
        masters::appendCustomer<W>(session(), customer("HILL AND DALE LTD", "H"));
        show("Form75");
    }
    // Presses `press` with each of its writes failing in turn: every time
    // the folder is as before, one message names the file and `kept` holds;
    // then with none failing. Returns the writes the step made.
    int everyWriteFailing(const std::function<void()>& press, const std::function<void()>& kept) {
        // The snapshot is taken once, before the first press, so a trace left by any failed
        // attempt shows up in every later comparison too.
        const auto before = testsupport::snapshot(root);
        // Takes the messages logged so far out of the way, so that the next call returns only
        // those of the press.
        newLog("message");
        // The failing write moves on by one each round. A step of five writes fails for k = 1 to
        // 5, goes through at k = 6 and returns 5. The limit of 19 rounds ends the loop if the step
        // never succeeds.
        for (int k = 1; k < 20; ++k) {
            SCOPED_TRACE("write " + std::to_string(k) + " failing");
            std::string named;
            world_test::failWrite(k, named);
            press();
            // The hook comes off before anything is checked, so it cannot reach writes made
            // outside the press.
            core::setBeforeWriteHook(nullptr);
            const auto messages = newLog("message");
            // A name still empty means the k-th write was never reached, so this press has really
            // changed the folder and the loop must not press again.
            if (named.empty()) {  // the step made fewer writes: it went through
                EXPECT_TRUE(messages.empty());
                return k - 1;
            }
            EXPECT_EQ(messages, std::vector<std::string>{"File Status Query: " + named + ": cannot be written"});
            EXPECT_EQ(testsupport::snapshot(root), before);
            // The next round presses again without retyping, so the screen has to hold its entries
            // after a failure.
            kept();
        }
        ADD_FAILURE() << "the step never went through";
        return 0;
    }
};

TEST_F(WorldCustomerScreen, AnAddIsOneStepOfTheRecordAndItsFourWorldFiles) {
    program->chooseTab(ctl("Form75", "SSTab1"), 1);
    // Text79 shows the number the new customer will get: 3 after the two stored ones. It must stay
    // 3 through the failed saves and move to 4 only when one succeeds.
    EXPECT_EQ(ctl("Form75", "Text79").text, "3");
    program->typeText(ctl("Form75", "Text1"), "NORDKAP FISK AS");
    program->typeText(ctl("Form75", "Text14"), "n");
    program->typeText(ctl("Form75", "Text3"), "5003 BERGEN");
    program->typeText(ctl("Form75", "Text53"), "vestland norway");
    program->typeText(ctl("Form75", "Text9"), "2");
    const int writes = everyWriteFailing([&] { program->click(ctl("Form75", "SaveButton1")); },
                                         [&] {
                                             EXPECT_EQ(ctl("Form75", "Text1").text, "NORDKAP FISK AS");
                                             EXPECT_EQ(ctl("Form75", "Text79").text, "3");
                                         });
    // One write for the customer record and one for each of the four files kept under the
    // customer's number.
    EXPECT_EQ(writes, 5);
    EXPECT_EQ(ctl("Form75", "Text79").text, "4");
    const W added = masters::readCustomer<W>(session(), 3);
    // What was typed in small letters is stored in capitals and filled with blanks to the member's
    // 25 characters.
    EXPECT_EQ(added.Address4.str(), "VESTLAND NORWAY          ");
    EXPECT_EQ(added.CompanyNumber.str(), "1");
    EXPECT_EQ(bytes("custtxtI01/3.txt").size(), 355u);
    for (const char* f : {"actsrecI01/3.mon", "custhistI01/3.txt", "custwksI01/3.txt"}) EXPECT_TRUE(exists(f)) << f;
    // The same names without I01 belong to the USA program, and an Add here must not create them.
    for (const char* f : {"Customer.dat", "actsrec/3.mon", "custtxt/3.txt"}) EXPECT_FALSE(exists(f)) << f;
}

TEST_F(WorldCustomerScreen, ARefusedAddWritesNothingAndKeepsTheBoxes) {
    program->chooseTab(ctl("Form75", "SSTab1"), 1);
    const auto before = testsupport::snapshot(root);
    newLog("message");
    // Each press: the boxes typed so far, the message it gives.
    const struct {
        const char* box;
        const char* typed;
        const char* message;
    } presses[] = {
        {"Text1", "", "Customer Name Query: No Customer Name"},
        {"Text1", "HILL", "Customer Use Query: Customer already in use"},  // begins a stored name
        {"Text1", "NORDKAP FISK AS", "Alpha Code Query: No Alpha Code"},
        {"Text14", "n", "Price Level Query: No Price Level (1-9)"},
    };
    // The presses build on each other: the boxes keep what earlier rows typed, so each row gets
    // past the check before it and meets the next. The order of the rows is therefore the order of
    // the checks.
    for (const auto& p : presses) {
        SCOPED_TRACE(p.message);
        // The first row types nothing, which leaves the name box empty for the first refusal.
        if (p.typed[0] != '\0') retype("Form75", p.box, p.typed);
        program->click(ctl("Form75", "SaveButton1"));
        EXPECT_EQ(newLog("message"), std::vector<std::string>{p.message});
        EXPECT_EQ(testsupport::snapshot(root), before);
        // The alpha code box turns its letter into a capital, so n is expected back as N; the name
        // boxes hold just what was typed.
        EXPECT_EQ(ctl("Form75", p.box).text, p.box == std::string("Text14") ? "N" : p.typed);
        EXPECT_EQ(ctl("Form75", "Text79").text, "3");
    }
}

TEST_F(WorldCustomerScreen, AChangeWritesTheRecordShownAndNothingElse) {
    program->chooseTab(ctl("Form75", "SSTab1"), 2);
    // The Enter after the number brings up customer 2, whose third address line then shows at its
    // full stored width.
    program->typeText(ctl("Form75", "Text46"), "2\r");
    EXPECT_EQ(ctl("Form75", "Text18").text, "CORK                     ");
    retype("Form75", "Text57", "munster ireland");
    EXPECT_EQ(ctl("Form75", "Text57").text, "MUNSTER IRELAND");
    // The address block is read before the save, so the later comparison shows that the new
    // address line did not reach it.
    const std::string block = bytes("custtxtI01/2.txt");
    const int writes = everyWriteFailing([&] { program->click(ctl("Form75", "SaveButton2")); },
                                         [&] { EXPECT_EQ(ctl("Form75", "Text40").text, "2"); });
    EXPECT_EQ(writes, 1);
    EXPECT_EQ(masters::readCustomer<W>(session(), 2).Address4.str(), "MUNSTER IRELAND          ");
    EXPECT_EQ(masters::readCustomer<W>(session(), 1), customer("HARBOUR LINE TRADING", "H"));
    EXPECT_EQ(bytes("custtxtI01/2.txt"), block) << "the address block is written at Add only";
}

TEST_F(WorldCustomerScreen, ADeleteLeavesAnOpenSlotAndEmptiesTheFourWorldFiles) {
    // An unpaid 80 on invoice 3001 gives the Delete page a balance to show. It is put in place
    // before the customer is selected.
    put("actsrecI01/2.mon", "04-02-2026\r\n3001\r\n 0 \r\n 0 \r\n 80 \r\n 80 \r\n          \r\n 0 \r\n \r\n");
    program->chooseTab(ctl("Form75", "SSTab1"), 3);
    program->typeText(ctl("Form75", "Text30"), "H");
    // Rows count from 0, so row 1 is the second customer listed under H, HILL AND DALE LTD.
    program->selectRow(ctl("Form75", "List2"), 1);
    EXPECT_EQ(ctl("Form75", "Text33").text, "CORK                     ");
    EXPECT_EQ(ctl("Form75", "Text45").text, "80.00");
    const int writes = everyWriteFailing([&] { program->click(ctl("Form75", "DeleteEntry")); },
                                         [&] { EXPECT_EQ(ctl("Form75", "Text31").text, "HILL AND DALE LTD        "); });
    EXPECT_EQ(writes, 5);
    // The record keeps its place in the file as an open slot, so customer 1 can still be read
    // under its own number.
    EXPECT_TRUE(masters::isOpenSlot(masters::readCustomer<W>(session(), 2)));
    for (const char* f : {"actsrecI01/2.mon", "custhistI01/2.txt", "custwksI01/2.txt", "custtxtI01/2.txt"})
        EXPECT_EQ(bytes(f), "") << f;
    EXPECT_EQ(masters::readCustomer<W>(session(), 1), customer("HARBOUR LINE TRADING", "H"));
}

TEST_F(WorldCustomerScreen, TheUsaFileIsNeverRead) {
    // A folder where the USA customer file would be: any read of it fails.
    fs::create_directories(root / "Customer.dat");
    program->chooseTab(ctl("Form75", "SSTab1"), 1);
    program->typeText(ctl("Form75", "Text1"), "HARBOUR\r");
    // The start of a stored name is enough for the refusal, and it comes at Enter without a press
    // of the save button. Reading the log here also empties it, so the last check covers only the
    // two look-ups that follow.
    EXPECT_EQ(newLog("message"), std::vector<std::string>{"Customer Use Query: Customer already in use"});
    program->chooseTab(ctl("Form75", "SSTab1"), 2);
    program->typeText(ctl("Form75", "Text25"), "H");
    EXPECT_EQ(ctl("Form75", "List1").rows.size(), 2u);
    program->chooseTab(ctl("Form75", "SSTab1"), 3);
    program->typeText(ctl("Form75", "Text30"), "H");
    EXPECT_EQ(ctl("Form75", "List2").rows.size(), 2u);
    EXPECT_TRUE(newLog("message").empty());
}

} // namespace
