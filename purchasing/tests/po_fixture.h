/*
 * Puts a small data folder on disk, opens a session over it and drives the purchase-order screens
 * against that folder. A test fixture derives from PoTest, lets its SetUp open the session and
 * then calls layDownFolder before any look-up or screen reads the folder. The program is built on
 * first use and shares the session with the test, so a flag set through s() is the one the screens
 * see. Results are read back from two sides: the files as bytes or lines, and the program's log
 * and open forms.
 */
#pragma once
// A data folder holding the vendors and items the purchase-order tests
// share (the F-PO folder of the scenarios), a program with the
// purchase-order screens, and helpers to read the folder back.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/files.h"
#include "core/records.h"
#include "core/recordfile.h"
#include "core/session.h"
#include "core/settings.h"
#include "core/tests/test_support.h"
#include "masters/item_files.h"
#include "masters/vendor_files.h"
#include "platform/program.h"
#include "purchasing/register.h"

namespace po_test {

namespace fs = std::filesystem;

// A screen the purchase-order screens open, standing in as an empty form.
class BlankForm : public plat::Form {
public:
    using plat::Form::Form;
    void build() override {}
};

inline core::VendorRecord vendor(const std::string& name, const std::string& alpha, const std::string& address,
                                 const std::string& city, const std::string& notes) {
    // Value-initialised, so a field not set below starts out empty or zero instead of holding
    // garbage that would be encoded into the file.
    core::VendorRecord v{};
    v.Name = name;
    v.AlphaCode = alpha;
    v.Address = address;
    v.CityStateZip = city;
    v.Phone = "302-555-0190";
    v.Fax = "302-555-0191";
    v.Terms = "NET 30";
    v.Notes = notes;
    return v;
}

// Cost and quantity are passed as the text the file stores, such as ".35" or " 40" with its sign
// blank, so tests can also store text that is no number.
inline core::ItemRecord item(const std::string& number, const std::string& description, const std::string& cost,
                             const std::string& onHand) {
    core::ItemRecord r{};
    r.ItemNumber = number;
    r.Description = description;
    r.Cost = cost;
    r.SKU = "SKU-" + number;
    r.OnHand = onHand;
    return r;
}

class PoTest : public ::testing::Test {
protected:
    // Runs before s() may be used, as the session pointer is null until then; a derived SetUp has
    // to call this one first. The edition is asked for here and not in a constructor, where an
    // override would not yet be in effect.
    void SetUp() override { session = std::make_shared<core::Session>(root, edition()); }
    virtual core::Edition edition() const { return core::Edition::Usa; }
    core::Session& s() { return *session; }

    void put(const std::string& rel, const std::string& bytes) { testsupport::put(root / rel, bytes); }
    std::string bytes(const std::string& rel) const { return testsupport::bytesOf(root / rel); }
    std::vector<std::string> lines(const std::string& rel) const {
        std::vector<std::string> out;
        const std::string b = bytes(rel);
        // The CR LF ends a line and does not open a new one: "a\r\nb\r\n" gives two lines, an
        // empty file none. A last line without its CR LF is kept; the position then passes the end
        // and stops the loop.
        for (std::size_t at = 0; at < b.size();) {
            std::size_t end = b.find("\r\n", at);
            if (end == std::string::npos) end = b.size();
            out.push_back(b.substr(at, end - at));
            at = end + 2;
        }
        return out;
    }
    template <class R> void putRecords(const std::string& name, const std::vector<R>& records) {
        std::string b;
        for (const R& r : records) b += core::encodeRecord(r);
        put(name, b);
    }

    // F-PO: automatic numbers, next 310; vendors 1 NORTHWIND PARTS (N),
    // 2 KESTREL MILLS (K, GS15 at 6.4), 3 a deleted slot, 4 KITE SUPPLY
    // (K); items 1 BR200 3.2, 2 GS15 7, 3 PL9 11.75, 4 4410 .35.
    void layDownFolder() {
        put(s().fileName("SYSRUN.DAT"), " 1 \r\nY\r\nN\r\nY\r\n");
        put(s().fileName("POSEQ.DAT"), " 310 \r\n");
        putRecords<core::VendorRecord>(
            s().fileName("VENDOR.dat"),
            {vendor("NORTHWIND PARTS", "N", "40 HARBOR RD", "SALEM OR 97301", "CALL AHEAD"),
             vendor("KESTREL MILLS", "K", "9 RIVER ST", "DOVER DE 19901", "RUSH ORDERS OK"),
             masters::openVendorSlot(), vendor("KITE SUPPLY", "K", "77 ELM AVE", "TROY NY 12180", "")});
        putRecords<core::ItemRecord>(s().fileName("Item.dat"),
                                     {item("BR200", "BRASS HINGE", "3.2", " 40"), item("GS15", "GASKET SET", "7", " 5"),
                                      item("PL9", "PULLEY", "11.75", " 0"), item("4410", "WING NUT", ".35", " 200")});
        // Slot 3 gets its two files as well, although its vendor is deleted, because files go by
        // record number.
        for (int n = 1; n <= 4; ++n) {
            put(s().folderName("vendors") + "/" + std::to_string(n) + ".ven", "");
            put(s().folderName("vendwks") + "/" + std::to_string(n) + ".txt", "");
        }
        // Comes after the loop, which would otherwise empty it again. One entry is five lines:
        // item record, description, item number, cost and new cost.
        put(s().folderName("vendwks") + "/2.txt", " 2 \r\nGASKET SET\r\nGS15\r\n7.00\r\n6.4\r\n");
        put("importit.dat", "");
        put("inptvend.dat", "");
    }

    // A program with the purchase-order screens, the others they open as
    // empty forms.
    plat::Program& program() {
        if (!program_) {
            auto id = edition() == core::Edition::World ? plat::ProgramId::World : plat::ProgramId::Usa;
            program_ = std::make_unique<plat::Program>(id, session);
            for (const char* f : {"Form1", "Form11", "Form13", "Form25", "Form49", "Form76", "Form77"})
                program_->registerForm(f, [f](plat::Program& p) { return std::make_unique<BlankForm>(p, f); });
            // Registered after the blanks. Form25 is among those, yet tests use its boxes and
            // buttons, so the registration made here has to be the one that stands.
            purchasing::registerForms(*program_);
        }
        return *program_;
    }
    plat::Control& ctl(const std::string& form, const std::string& name) { return program().form(form).get(name); }
    // The log is never cleared here, so a test looks at the last message or notes the count before
    // a press.
    std::vector<std::string> messages() {
        std::vector<std::string> out;
        for (const plat::LogEntry& e : program().log())
            if (e.kind == "message") out.push_back(e.text);
        return out;
    }
    std::vector<std::string> openForms() {
        std::vector<std::string> out;
        for (plat::Form* f : program().openForms()) out.push_back(f->name());
        return out;
    }
    // The entry screen of a new order for KESTREL MILLS (Fed Ex), Enter
    // Items pressed: page 1 open.
    void openPageOneForKestrel() {
        plat::Program& p = program();
        // Set before Form10 is shown. Typing K then lists KESTREL MILLS in row 0 and KITE SUPPLY
        // in row 1.
        s().NewPoFlag = "Y";
        p.show("Form10");
        p.typeText(ctl("Form10", "Text14"), "K");
        p.selectRow(ctl("Form10", "List3"), 0);
        p.selectRow(ctl("Form10", "List2"), 3);
        p.mouseDown(ctl("Form10", "EnterItems2"));
    }

    // Declaration order matters: root is initialised from dir, and destruction runs backwards, so
    // the program and the session go before the folder they work on.
    testsupport::TempFolder dir;
    fs::path root = dir.path();
    std::shared_ptr<core::Session> session;
    std::unique_ptr<plat::Program> program_;
};

} // namespace po_test
