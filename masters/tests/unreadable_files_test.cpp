// Every reading screen of the masters area with a folder standing where one
// of its files should be: one message names the file, nothing is printed and
// nothing is written; the screen never takes the file for an empty one.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/settings.h"
#include "core/tests/test_support.h"
#include "masters/customer_files.h"
#include "masters/form14_customer_label.h"
#include "masters/item_files.h"
#include "masters/price_exceptions.h"
#include "masters/register.h"
#include "masters/vendor_files.h"
#include "platform/program.h"

namespace fs = std::filesystem;

namespace {

struct Reader {
    const char* screen;
    const char* unreadable;  // the file a folder stands in for
    std::function<void(plat::Program&)> act;   // what reads the file
    std::function<void(plat::Program&)> open = {};  // before: opening the screen, which may read it too
};

plat::Control& ctl(plat::Program& p, const std::string& form, const std::string& name) {
    return p.form(form).get(name);
}

const std::vector<Reader>& readers() {
    static const std::vector<Reader> all = {
        {"items list on the screen (Form13)", "Item.dat",
         [](plat::Program& p) {
             p.show("Form13");
             p.click(ctl(p, "Form13", "ScreenNoAlphaSort"));
         }},
        {"items list printed (Form13)", "Item.dat",
         [](plat::Program& p) {
             p.show("Form13");
             p.click(ctl(p, "Form13", "PrintAlphaSort"));
         }},
        {"item search (Form82)", "Item.dat",
         [](plat::Program& p) {
             p.show("Form82");
             p.typeText(ctl(p, "Form82", "Text22"), "P-1\r");
         }},
        {"low-stock list printed (Form82)", "Item.dat",
         [](plat::Program& p) {
             p.show("Form82");
             p.click(ctl(p, "Form82", "PrintLowStock"));
         }},
        {"price list printed (Form74)", "Item.dat",
         [](plat::Program& p) {
             p.show("Form74");
             p.click(ctl(p, "Form74", "RegularPrice"));
             p.click(ctl(p, "Form74", "cmdPrint"));
         }},
        {"item screen look-up (Form76)", "Item.dat",
         [](plat::Program& p) { p.typeText(ctl(p, "Form76", "txtName"), "P-1\r"); },
         [](plat::Program& p) {
             p.show("Form76");  // names the file once: it counts the items
             p.chooseTab(ctl(p, "Form76", "SSTab1"), 2);
         }},
        {"inventory centre's item list (Form60)", "Item.dat", [](plat::Program& p) { p.show("Form60"); }},
        {"inventory centre's code list (Form60)", "Item.Txt", [](plat::Program& p) { p.show("Form60"); }},
        {"price exceptions' customers (Form6)", "Customer.dat",
         [](plat::Program& p) {
             p.show("Form6");
             p.typeText(ctl(p, "Form6", "Text15"), "Z");
         }},
        {"price exceptions' rows (Form6)", "custwks/1.txt",
         [](plat::Program& p) {
             p.show("Form6");
             p.typeText(ctl(p, "Form6", "Text15"), "Z");
             p.selectRow(ctl(p, "Form6", "List1"), 0);
         }},
        {"price exception report's customers (Form72)", "Customer.dat", [](plat::Program& p) { p.show("Form72"); }},
        {"price exception report printed (Form72)", "custwks/1.txt",
         [](plat::Program& p) {
             p.show("Form72");
             p.click(ctl(p, "Form72", "PrintAllCust"));
         }},
        {"customer list (Form85)", "Customer.dat",
         [](plat::Program& p) {
             p.show("Form85");
             p.click(ctl(p, "Form85", "ScreenNoAlphaSort"));
         }},
        {"customer list printed in alpha order (Form85)", "SortAlphaDat.Dat",
         [](plat::Program& p) {
             p.show("Form85");
             p.click(ctl(p, "Form85", "PrintAlphaSort"));
         }},
        {"vendor list (Form11)", "VENDOR.dat",
         [](plat::Program& p) {
             p.show("Form11");
             p.click(ctl(p, "Form11", "ScreenAlphaSort"));
         }},
        {"customer sort on the screen (Form15)", "Customer.dat",
         [](plat::Program& p) {
             p.show("Form15");
             p.chooseMenu(p.form("Form15"), {"&Screen"});
             p.click(ctl(p, "Form15", "CustNoSortAlpha"));
         }},
        {"customer screen's look-up (Form75)", "Customer.dat",
         [](plat::Program& p) { p.typeText(ctl(p, "Form75", "Text25"), "Z"); },
         [](plat::Program& p) {
             p.show("Form75");  // names the file once: it counts the customers
             p.chooseTab(ctl(p, "Form75", "SSTab1"), 2);
         }},
        {"customer screen's balance (Form75)", "actsrec/1.mon",
         [](plat::Program& p) {
             p.show("Form75");
             p.chooseTab(ctl(p, "Form75", "SSTab1"), 3);
             p.typeText(ctl(p, "Form75", "Text30"), "Z");
             p.selectRow(ctl(p, "Form75", "List2"), 0);
         }},
        {"vendor screen's look-up (Form77)", "VENDOR.dat",
         [](plat::Program& p) {
             p.show("Form77");
             p.chooseTab(ctl(p, "Form77", "SSTab1"), 2);
             p.typeText(ctl(p, "Form77", "Text15"), "S");
         }},
        {"label view (Form14)", "custtxt/1.txt",
         [](plat::Program& p) { masters::Form14CustomerLabel::showFor(p, 1); }},
    };
    return all;
}

TEST(MastersReaders, AFolderAtAFileIsNamedOnceAndNothingIsPrintedOrWritten) {
    for (const Reader& r : readers()) {
        SCOPED_TRACE(r.screen);
        testsupport::TempFolder folder{"masters-readers"};
        const fs::path root = folder.path();
        auto session = std::make_shared<core::Session>(root, core::Edition::Usa);
        core::installDefaults(*session);
        core::writeAlphaOrder(*session);
        testsupport::put(root / "Item.Txt", "1\r\n");
        core::CustomerRecord c{};
        c.Name = "ZETA CO";
        c.AlphaCode = "Z";
        c.PriceLevel = "1";
        masters::appendCustomer(*session, c);
        masters::writePriceExceptions(*session, 1, "1\r\nP-1\r\nPUMP\r\n10\r\n9\r\n0\r\nX\r\n");
        masters::appendVendor(*session, {"SUPPLY ONE", "", "", "", "", "", "", "", "", "S"});
        core::ItemRecord i{};
        i.ItemNumber = "P-1";
        i.Description = "PUMP";
        i.Category = "1";
        masters::appendItem(*session, i);

        fs::remove(root / r.unreadable);
        fs::create_directories(root / r.unreadable);
        plat::Program p(plat::ProgramId::Usa, session);
        masters::registerCustomerForms(p);
        masters::registerListForms(p);
        masters::registerItemForms(p);
        masters::registerInventoryCentreForms(p);
        masters::registerPriceForms(p);
        const auto before = testsupport::snapshot(root);

        if (r.open) r.open(p);
        const std::size_t seen = p.log().size();
        r.act(p);

        std::vector<std::string> messages;
        for (std::size_t k = seen; k < p.log().size(); ++k)
            if (p.log()[k].kind == "message") messages.push_back(p.log()[k].text);
        // Named by its path from the data root.
        EXPECT_EQ(messages, std::vector<std::string>{"File Status Query: " + std::string(r.unreadable) + ": cannot be read"});
        EXPECT_TRUE(p.printJobs().empty());
        EXPECT_EQ(testsupport::snapshot(root), before);
        EXPECT_EQ(session->currentFolder(), root);
    }
}

} // namespace
