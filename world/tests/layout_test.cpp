// The World tables: the customer screen's boxes against the 501-byte
// record, and the design values held to the screens they change.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "core/records.h"
#include "world/customer_layout.h"
#include "world/design_values.h"
#include "world/run_options_layout.h"
#include "world_fixture.h"

namespace {

using world_test::WorldTest;

// The width of a member of the World record: its characters, 0 for the
// Single, -1 when the record has no member of that name.
struct Width {
    std::string_view want;
    int width = -1;
    template <std::size_t N> void operator()(const char* n, const core::FixedText<N>&) {
        if (want == n) width = static_cast<int>(N);
    }
    void operator()(const char* n, const float&) {
        if (want == n) width = 0;
    }
};
int memberWidth(std::string_view member) {
    Width w{member};
    core::WorldCustomerRecord r{};
    r.visit(w);
    return w.width;
}

struct Names {
    std::set<std::string> out;
    template <class T> void operator()(const char* n, const T&) { out.insert(n); }
};
std::set<std::string> allMembers() {
    Names names;
    core::WorldCustomerRecord r{};
    r.visit(names);
    return names.out;
}

TEST(WorldCustomerLayout, EveryBoxShowsAMemberOfTheWorldRecordAndEachPageShowsEachOnce) {
    const auto& l = world::worldCustomerLayout();
    const std::set<std::string> members = allMembers();
    ASSERT_EQ(members.size(), 31u);
    for (const auto* page : {&l.addBoxes, &l.changeBoxes, &l.deleteBoxes}) {
        std::map<std::string, int> shown;
        for (const masters::BoxSpec& b : *page) {
            SCOPED_TRACE(b.box);
            EXPECT_NE(memberWidth(b.member), -1) << b.member;
            ++shown[b.member];
        }
        for (const auto& [member, times] : shown) EXPECT_EQ(times, 1) << member;
        if (page != &l.deleteBoxes) {
            EXPECT_EQ(shown.size(), members.size()) << "Add and Change show every member";
        }
    }
    // The required-field marks: none at Address3 and Address4.
    std::set<std::string> marked;
    for (const masters::BoxSpec& b : l.addBoxes)
        if (b.required) marked.insert(b.box);
    EXPECT_EQ(marked, (std::set<std::string>{"Text1", "Text14", "Text2", "Text9", "Text6"}));
    EXPECT_EQ(l.addLeftColumn, 13);
    EXPECT_EQ(l.changeLeftColumn, 13);
    // Enter in an empty ship-to box copies the bill-to box of its line.
    for (const auto& [to, from] : l.shipToDefaults) {
        std::string shipMember, billMember;
        for (const auto& b : l.addBoxes) {
            if (b.box == std::string(to)) shipMember = b.member;
            if (b.box == std::string(from)) billMember = b.member;
        }
        EXPECT_EQ(shipMember == "ShipName" ? std::string("Name") : shipMember.substr(4), billMember) << to;
    }
}

TEST(WorldCustomerLayout, LengthLimitsAgainstTheMemberWidths) {
    const auto& l = world::worldCustomerLayout();
    // Add page: no box takes more than its member holds, and every address
    // and ship-to line takes its whole 25 characters.
    for (const masters::BoxSpec& b : l.addBoxes) {
        SCOPED_TRACE(b.box);
        const int width = memberWidth(b.member);
        if (width > 0) {
            EXPECT_LE(b.maxLength, width);
        }
        const std::string m = b.member;
        if (m.starts_with("Address") || m.starts_with("Ship")) {
            EXPECT_EQ(b.maxLength, 25);
        }
    }
    // Change page: the address lines take 25 too; the boxes that take a
    // character more than their member are those the USA page has so.
    std::set<std::string> over;
    for (const masters::BoxSpec& b : l.changeBoxes) {
        SCOPED_TRACE(b.box);
        const int width = memberWidth(b.member);
        if (width > 0 && b.maxLength > width) over.insert(b.box);
        const std::string m = b.member;
        if (m.starts_with("Address") || m.starts_with("Ship") || m == "Name") {
            EXPECT_EQ(b.maxLength, 25);
        }
    }
    EXPECT_EQ(over, (std::set<std::string>{"Text10", "Text24", "Text29", "Text35", "Text48", "Text64", "Text65",
                                           "Text66", "Text81"}));
    EXPECT_EQ(l.changeNumberMaxLength, 25);
}

TEST(WorldRunOptionsLayout, FiveRateRowsFourHundredEightyTwipsApart) {
    const auto& l = world::worldRunOptionsLayout();
    ASSERT_EQ(l.rateBoxes.size(), 5u);
    std::map<std::string, const launcher::RunOptionsRow*> rows;
    for (const auto& r : l.rows) rows[r.box] = &r;
    for (std::size_t i = 0; i < l.rateBoxes.size(); ++i) {
        const launcher::RunOptionsRow& r = *rows.at(l.rateBoxes[i]);
        EXPECT_EQ(r.top, 4560 + 480 * static_cast<int>(i));
        EXPECT_EQ(r.width, 615);
        EXPECT_EQ(r.labelFontSize, 9.75);
    }
    // Every other row one row higher than on the USA screen.
    for (const auto& u : launcher::usaRunOptionsLayout().rows) {
        if (std::string(u.box) != "Text12") {
            EXPECT_EQ(rows.at(u.box)->top, u.top - 480) << u.box;
        }
    }
}

class WorldDesignValues : public WorldTest {};

TEST_F(WorldDesignValues, EveryRowChangesItsScreenInTheWorldProgramOnly) {
    start();
    std::map<std::string, int> rowsOf;
    for (const auto& v : world::worldDesignValues()) ++rowsOf[v.form];
    for (const auto& [form, rows] : rowsOf) {
        SCOPED_TRACE(form);
        plat::Form& f = show(form);
        EXPECT_EQ(world::applyWorldDesign(f), rows) << "every row names a control or menu item of the screen";
        program->unload(form);
    }
    EXPECT_EQ(show("Form77").get("lblText3").caption, "City:");
    EXPECT_EQ(show("Form77").get("lblText27").caption, "City:");
    EXPECT_EQ(show("Form10").get("Label3").caption, "City:");
    EXPECT_EQ(show("Form62").get("Label17").caption, "  Payment @");
    EXPECT_FALSE(show("Form64").get("Text3").locked);
    EXPECT_EQ(show("Form78").get("Text1").maxLength, 4);
    EXPECT_EQ(show("Form78").get("Text7").maxLength, 2);
    const std::pair<const char*, std::vector<std::string>> help[] = {
        {"Form34", {"&Help"}}, {"Form75", {"&Help on Add"}}, {"Form62", {"&Help"}}};
    for (const auto& [form, menu] : help) program->chooseMenu(show(form), menu);
    EXPECT_EQ(newLog("help"), (std::vector<std::string>{"sysrunoptionsI01-1078.htm in Corvex8Help",
                                                        "addcustomerI01-1004.htm in Corvex8Help",
                                                        "expensetrackerI01-1110.htm in Corvex8Help"}));
    program->chooseMenu(show("Form75"), {"&Help on Change"});
    EXPECT_EQ(newLog("help"), std::vector<std::string>{"changecustinfo-1019.htm in Corvex8Help"});

    // The USA program keeps its own values.
    start(plat::ProgramId::Usa);
    EXPECT_EQ(show("Form77").get("lblText21").caption, "City State Zip:");
    EXPECT_EQ(show("Form10").get("Label3").caption, "City State Zip:");
    EXPECT_TRUE(show("Form64").get("Text3").locked);
    EXPECT_EQ(show("Form78").get("Text1").maxLength, 3);
    program->chooseMenu(show("Form75"), {"&Help on Add"});
    EXPECT_EQ(newLog("help"), std::vector<std::string>{"addcustomer-1004.htm in Corvex8Help"});
}

} // namespace
