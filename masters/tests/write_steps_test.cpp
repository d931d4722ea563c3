// Every step of the masters screens that writes the data folder, with each of
// its writes failing in turn: the folder is byte for byte as before, one
// message names the file, and the screen keeps what was typed so the step can
// be done again.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/errors.h"
#include "core/tests/test_support.h"
#include "core/write_step.h"
#include "masters/customer_files.h"
#include "masters/item_files.h"
#include "masters/register.h"
#include "masters/vendor_files.h"
#include "platform/keys.h"
#include "platform/program.h"

namespace fs = std::filesystem;

namespace {

// A stand-in for the screens of other areas that the masters screens name.
class Stand : public plat::Form {
public:
    using plat::Form::Form;
    // Lays out no controls: the form only has to exist under its name.
    void build() override {}
};

// A data folder and a program with the masters screens.
struct Folder {
    // Declared first and so destroyed last, after the program and the session that work in it.
    testsupport::TempFolder folder{"masters-steps"};
    const fs::path root = folder.path();
    std::unique_ptr<plat::Program> program;

    Folder() {
        program = std::make_unique<plat::Program>(plat::ProgramId::Usa,
                                                  std::make_shared<core::Session>(root, core::Edition::Usa));
        // The pointer f is captured by value and points to a string literal, so it still holds
        // when the factory is called after the loop.
        for (const char* f : {"Form12", "Form41", "Form63"})
            program->registerForm(f, [f](plat::Program& p) { return std::make_unique<Stand>(p, f); });
        masters::registerCustomerForms(*program);
        masters::registerListForms(*program);
        masters::registerItemForms(*program);
        masters::registerInventoryCentreForms(*program);
        masters::registerPriceForms(*program);
    }
    core::Session& s() { return program->session(); }
    plat::Control& ctl(const std::string& form, const std::string& name, int index = -1) {
        return program->form(form).get(name, index);
    }
    // Returns the texts of the log's message entries from position `from` on. Callers pass the
    // log's size taken before a press, so messages from the preparation are not counted.
    std::vector<std::string> messages(std::size_t from) const {
        std::vector<std::string> out;
        for (std::size_t i = from; i < program->log().size(); ++i)
            if (program->log()[i].kind == "message") out.push_back(program->log()[i].text);
        return out;
    }
};

// Fills only what the steps need to list and pick a customer; the other members keep their empty
// or zero start values.
core::CustomerRecord customer(const std::string& name, const std::string& alpha) {
    core::CustomerRecord r{};
    r.Name = name;
    r.AlphaCode = alpha;
    r.PriceLevel = "1";
    r.ShipName = name;
    return r;
}

// OnHand is a text while Price1 is a number, so the quantity is given in quotes.
core::ItemRecord item(const std::string& number, const std::string& description) {
    core::ItemRecord r{};
    r.ItemNumber = number;
    r.Description = description;
    r.Category = "1";
    r.OnHand = "3";
    r.Price1 = 10;
    return r;
}

// One row of the table. The test runs prepare, takes a picture of the folder, then runs press with
// one write refused. `writes` must equal the number of different writes that can be refused, so a
// step that gains or loses a write needs a new count here.
struct StepCase {
    const char* step;
    int writes;                                // the writes the step makes
    std::function<void(Folder&)> prepare;      // the files, and the screen up to the press
    std::function<void(Folder&)> press;        // what makes the step
    std::function<void(Folder&)> kept = {};    // after a failure: what the screen still shows
};

// The table is built once and shared. Its functions get the Folder as an argument and hold no
// state of their own, so one row can run many times on fresh folders.
const std::vector<StepCase>& cases() {
    static const std::vector<StepCase> all = {
        {"customer Add", 6,
         [](Folder& f) {
             // The existing customer takes number 1, so the one added on the screen becomes number
             // 2.
             masters::appendCustomer(f.s(), customer("ACME TOOLS", "A"));
             fs::remove_all(f.root / "custhist");                       // a folder made by the step
             // The file bears the number the new customer will get, so a failed add must bring its
             // old content back.
             testsupport::put(f.root / "custwks/2.txt", "left over\r\n");  // a file cut by it
             f.program->show("Form75");
             f.program->chooseTab(f.ctl("Form75", "SSTab1"), 1);
             f.program->typeText(f.ctl("Form75", "Text1"), "BAKER BROS");
             f.program->typeText(f.ctl("Form75", "Text14"), "B");
             f.program->typeText(f.ctl("Form75", "Text9"), "1");
         },
         [](Folder& f) { f.program->click(f.ctl("Form75", "SaveButton1")); },
         [](Folder& f) {
             EXPECT_EQ(f.ctl("Form75", "Text1").text, "BAKER BROS");
             // The screen still offers number 2 after the failure: the refused add used up no
             // number.
             EXPECT_EQ(f.ctl("Form75", "Text79").text, "2");
         }},
        {"customer Delete", 5,
         [](Folder& f) {
             masters::appendCustomer(f.s(), customer("ACME TOOLS", "A"));
             masters::appendCustomer(f.s(), customer("ABLE CO", "A"));
             // Gives customer 2 a file with content, so a delete that fails halfway would be seen
             // to have emptied it.
             testsupport::put(f.root / "actsrec/2.mon", "01-05-2026\r\n1001\r\n");
             f.program->show("Form75");
             f.program->chooseTab(f.ctl("Form75", "SSTab1"), 3);
             f.program->typeText(f.ctl("Form75", "Text30"), "A");
             // Both customers are under A and rows count from 0, so row 1 is the second record,
             // ABLE CO. The check after a failure expects its name padded to 25 characters.
             f.program->selectRow(f.ctl("Form75", "List2"), 1);
         },
         [](Folder& f) { f.program->click(f.ctl("Form75", "DeleteEntry")); },
         [](Folder& f) { EXPECT_EQ(f.ctl("Form75", "Text31").text, "ABLE CO                  "); }},
        {"customer Change", 1,
         [](Folder& f) {
             masters::appendCustomer(f.s(), customer("ACME TOOLS", "A"));
             f.program->show("Form75");
             f.program->chooseTab(f.ctl("Form75", "SSTab1"), 2);
             f.program->typeText(f.ctl("Form75", "Text46"), "1\r");
             // The box holds the stored name padded to 25 characters, so 25 backspaces clear it
             // before the new name is typed.
             f.program->typeText(f.ctl("Form75", "Text16"), std::string(25, '\b') + "ACME CORP");
         },
         [](Folder& f) { f.program->click(f.ctl("Form75", "SaveButton2")); },
         [](Folder& f) { EXPECT_EQ(f.ctl("Form75", "Text40").text, "1"); }},
        {"vendor Add", 4,
         [](Folder& f) {
             // The ten texts are given by position: the first is Name and the last is AlphaCode.
             masters::appendVendor(f.s(), {"SUPPLY ONE", "", "", "", "", "", "", "", "", "S"});
             // With this folder gone, making it counts as a write too. The four are the open-item
             // file, the folder vendwks, the exception file and the record.
             fs::remove_all(f.root / "vendwks");
             f.program->show("Form77");
             f.program->chooseTab(f.ctl("Form77", "SSTab1"), 1);
             f.program->typeText(f.ctl("Form77", "Text1"), "PARTS TWO");
             f.program->typeText(f.ctl("Form77", "Text14"), "P");
         },
         [](Folder& f) { f.program->click(f.ctl("Form77", "SaveButton")); },
         [](Folder& f) { EXPECT_EQ(f.ctl("Form77", "Text1").text, "PARTS TWO"); }},
        {"vendor Delete", 3,
         [](Folder& f) {
             masters::appendVendor(f.s(), {"SUPPLY ONE", "", "", "", "", "", "", "", "", "S"});
             // This is less than one whole item of 16 values; the delete does not read the
             // content, it only empties the file. Its three writes are the record and the vendor's
             // two files.
             testsupport::put(f.root / "vendors/1.ven", "01-05-2026\r\n");
             f.program->show("Form77");
             f.program->chooseTab(f.ctl("Form77", "SSTab1"), 3);
             f.program->typeText(f.ctl("Form77", "Text24"), "S");
             f.program->selectRow(f.ctl("Form77", "List2"), 0);
         },
         [](Folder& f) { f.program->click(f.ctl("Form77", "DeleteEntry")); },
         [](Folder& f) { EXPECT_EQ(f.ctl("Form77", "Text25").text, "SUPPLY ONE               "); }},
        {"item Add", 1,
         [](Folder& f) {
             masters::appendItem(f.s(), item("P-1", "PUMP"));
             f.program->show("Form76");
             f.program->chooseTab(f.ctl("Form76", "SSTab1"), 1);
             // Each \r is an Enter that moves on to the next box, so one string fills the whole
             // entry from the item number on; several in a row pass over boxes left as they are.
             f.program->typeText(f.ctl("Form76", "Text3"), "q-9\rVALVE\r2\r1.25\r40\r\r\r\r4");
         },
         [](Folder& f) { f.program->click(f.ctl("Form76", "SaveButton")); },
         [](Folder& f) { EXPECT_EQ(f.ctl("Form76", "Text2").text, "VALVE"); }},
        {"item Change", 1,
         [](Folder& f) {
             masters::appendItem(f.s(), item("P-1", "PUMP"));
             f.program->show("Form76");
             f.program->chooseTab(f.ctl("Form76", "SSTab1"), 2);
             // The Enter after the item number fetches the record, which has to be on the screen
             // before a field of it is changed.
             f.program->typeText(f.ctl("Form76", "txtName"), "P-1\r");
             f.program->typeText(f.ctl("Form76", "Text16"), "12");
         },
         [](Folder& f) { f.program->click(f.ctl("Form76", "SaveButton2")); },
         [](Folder& f) { EXPECT_EQ(f.ctl("Form76", "Text59").text, "1"); }},
        {"item Delete", 1,
         [](Folder& f) {
             masters::appendItem(f.s(), item("P-1", "PUMP"));
             f.program->show("Form76");
             f.program->chooseTab(f.ctl("Form76", "SSTab1"), 3);
             f.program->selectRow(f.ctl("Form76", "List2"), 0);
         },
         [](Folder& f) { f.program->click(f.ctl("Form76", "DeleteEntry")); },
         [](Folder& f) { EXPECT_EQ(f.ctl("Form76", "Text33").text, "PUMP                          "); }},
        {"item stock adjustment", 1,
         [](Folder& f) {
             masters::appendItem(f.s(), item("P-1", "PUMP"));
             f.program->show("Form76");
             f.program->chooseTab(f.ctl("Form76", "SSTab1"), 4);
             // The kind of adjustment is chosen before the item and the quantity are entered.
             f.program->click(f.ctl("Form76", "ItemReceipts"));
             f.program->typeText(f.ctl("Form76", "Text38"), "P-1\r");
             f.program->typeText(f.ctl("Form76", "Text36"), "5\r");
         },
         [](Folder& f) { f.program->click(f.ctl("Form76", "SaveButton4")); },
         [](Folder& f) { EXPECT_EQ(f.ctl("Form76", "Text36").text, "5"); }},
        {"inventory centre Save", 1,
         [](Folder& f) {
             masters::appendItem(f.s(), item("P-1", "PUMP"));
             f.program->show("Form60");
             f.program->selectRow(f.ctl("Form60", "List1"), 0);
             f.program->typeText(f.ctl("Form60", "Text7"), "9");
         },
         [](Folder& f) { f.program->click(f.ctl("Form60", "SaveButton")); },
         [](Folder& f) { EXPECT_EQ(f.ctl("Form60", "Text16").text, "1"); }},
        {"inventory centre Add", 1,
         [](Folder& f) {
             masters::appendItem(f.s(), item("P-1", "PUMP"));
             f.program->show("Form60");
             // The same SaveButton serves changes and additions; pressing AddEntry first makes
             // this an addition, and the number shown becomes 2, one past the only item.
             f.program->click(f.ctl("Form60", "AddEntry"));
             f.program->typeText(f.ctl("Form60", "Text4"), "2");
         },
         [](Folder& f) { f.program->click(f.ctl("Form60", "SaveButton")); },
         [](Folder& f) { EXPECT_EQ(f.ctl("Form60", "Text16").text, "2"); }},
        {"inventory centre Delete", 1,
         [](Folder& f) {
             masters::appendItem(f.s(), item("P-1", "PUMP"));
             f.program->show("Form60");
             // This case has no check of the screen after a failure: `kept` stays empty and the
             // test passes over it.
             f.program->selectRow(f.ctl("Form60", "List1"), 0);
         },
         [](Folder& f) { f.program->click(f.ctl("Form60", "DeleteEntry")); }},
        {"price exception Save", 2,
         [](Folder& f) {
             masters::appendItem(f.s(), item("P-1", "PUMP"));
             masters::appendCustomer(f.s(), customer("ZETA CO", "Z"));
             // Without the folder the step has two writes: making custwks and writing the
             // customer's file in it.
             fs::remove_all(f.root / "custwks");
             f.program->show("Form6");
             f.program->typeText(f.ctl("Form6", "Text15"), "Z");
             f.program->selectRow(f.ctl("Form6", "List1"), 0);
             f.program->selectRow(f.ctl("Form6", "List2"), 0);
             // The price is entered here, but nothing is saved until Enter is pressed in Text7,
             // which is this case's press.
             f.program->typeText(f.ctl("Form6", "Text11"), "4.5\r");
         },
         [](Folder& f) { f.program->pressKey(f.ctl("Form6", "Text7"), plat::key::Enter); },
         [](Folder& f) { EXPECT_EQ(f.ctl("Form6", "Text3").text, "P-1            "); }},
    };
    return all;
}

// For each case, refuses write 1, then write 2 and so on, until a run gets through with no
// refusal. For "vendor Delete" the runs k = 1, 2 and 3 fail and k = 4 succeeds, so `failed` ends
// at 3, the number in the table.
TEST(MastersWriteSteps, EachWriteFailingLeavesTheFolderAsItWasAndNamesTheFile) {
    for (const StepCase& c : cases()) {
        int failed = 0;
        // The loop has no upper bound; it ends at the first k greater than the number of writes
        // the step makes.
        for (int k = 1;; ++k) {
            SCOPED_TRACE(std::string(c.step) + ", write " + std::to_string(k) + " failing");
            // A fresh folder for each k, because the second press below completes the step and
            // changes the data.
            Folder f;
            c.prepare(f);
            // Taken after prepare, so the files it made belong to the state that a failure must
            // restore.
            const auto before = testsupport::snapshot(f.root);
            const std::size_t seen = f.program->log().size();
            std::string named;
            {
                // The hook keeps its own count n, which starts at 0 for each run. It throws at
                // write k only and lets later calls pass. `named` is held by reference, so the
                // hook must be removed before that variable goes out of scope.
                core::setBeforeWriteHook([k, n = 0, &named](const fs::path& p) mutable {
                    if (++n != k) return;
                    named = p.filename().string();
                    throw core::RuntimeError(core::ErrorKind::FileIo, named, "cannot be written");
                });
                c.press(f);
                // Removed before the checks and the second press, which has to write undisturbed.
                core::setBeforeWriteHook(nullptr);
            }
            // An empty name means the hook never threw: the step made fewer than k writes.
            if (named.empty()) {
                // Every write was made: the step is done and changed the folder.
                EXPECT_TRUE(f.messages(seen).empty()) << f.messages(seen)[0];
                // Guards against a press that did nothing at all, which would also give no message
                // and no refused write.
                EXPECT_NE(testsupport::snapshot(f.root), before);
                break;
            }
            ++failed;
            // Comparing the whole list demands exactly one message. It gives the last part of the
            // path only, which is the folder's name when making a folder was refused.
            EXPECT_EQ(f.messages(seen), std::vector<std::string>{"File Status Query: " + named + ": cannot be written"});
            EXPECT_EQ(testsupport::snapshot(f.root), before);
            // A failed step must not leave its journal in the folder.
            EXPECT_FALSE(fs::exists(f.root / core::kJournalFileName));
            if (c.kept) c.kept(f);
            // Pressed again once the disk is sound, the step is done once.
            const std::size_t again = f.program->log().size();
            // Nothing is typed again in between, so this works only if the screen kept its entries
            // and its state.
            c.press(f);
            EXPECT_TRUE(f.messages(again).empty());
            EXPECT_NE(testsupport::snapshot(f.root), before);
        }
        // Catches a step whose number of writes has changed, in either direction.
        EXPECT_EQ(failed, c.writes) << c.step;
    }
}

} // namespace
