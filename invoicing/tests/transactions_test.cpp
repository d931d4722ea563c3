// The invoice transaction list's zeroing: every press empties the one file
// whatever the spelling it has, a missing one is made empty, and the lamp
// follows the box as the press finds it; no message.
#include <fstream>

#include <gtest/gtest.h>

#include "core/write_step.h"

#include "core/tests/test_support.h"
#include "invoicing/invoice_transactions.h"
#include "invoicing/tests/invoicing_fixture.h"
#include "platform/program.h"

namespace {

using invoicing_test::InvoicingTest;
namespace fs = std::filesystem;

class Transactions : public InvoicingTest {
protected:
    void SetUp() override {
        InvoicingTest::SetUp();
        program = invoicing_test::invoicingProgram(session, {});
    }
    plat::Control& ctl(const std::string& form, const std::string& name) { return program->form(form).get(name); }
    std::vector<std::string> messages() const {
        std::vector<std::string> out;
        for (const auto& e : program->log())
            if (e.kind == "message") out.push_back(e.text);
        return out;
    }
    std::vector<std::string> dataFiles() const {
        std::vector<std::string> out;
        for (const auto& e : fs::directory_iterator(root))
            if (e.is_regular_file() && e.path().filename() != core::kLockFileName)
                out.push_back(e.path().filename().string());
        return out;
    }

    std::unique_ptr<plat::Program> program;
};

TEST_F(Transactions, ZeroingEmptiesTheOneFileAndTheLampFollowsTheBoxAtThePress) {
    put("INVOICE.DAT", " 1050\r\n03-15-2024\r\nACME SUPPLY\r\n50.00\r\nJD\r\n");
    program->show("Form37");
    plat::Control& box = ctl("Form37", "ZeroTrans");
    plat::Control& lamp = ctl("Form37", "vaBtn2");
    EXPECT_FALSE(lamp.lampOn);
    // The first click finds the box unchecked: the file is emptied, the lamp
    // stays dark, the box turns checked.
    program->click(box);
    EXPECT_EQ(dataFiles(), std::vector<std::string>{"INVOICE.DAT"});
    EXPECT_EQ(bytes("INVOICE.DAT"), "");
    EXPECT_FALSE(lamp.lampOn);
    EXPECT_NE(box.value, 0);
    // The second finds it checked: the lamp lights green.
    put("INVOICE.DAT", " 1051\r\n");
    program->click(box);
    EXPECT_EQ(bytes("INVOICE.DAT"), "");
    EXPECT_TRUE(lamp.lampOn);
    EXPECT_EQ(lamp.lampColour, 0x8000);
    // A press alone empties again and the lamp stays lit until the screen closes.
    put("INVOICE.DAT", " 1052\r\n");
    program->mouseDown(box);
    EXPECT_EQ(bytes("INVOICE.DAT"), "");
    EXPECT_TRUE(lamp.lampOn);
    program->click(ctl("Form37", "Command4"));
    EXPECT_FALSE(program->isLoaded("Form37"));
    program->show("Form37");
    EXPECT_FALSE(ctl("Form37", "vaBtn2").lampOn);
    EXPECT_TRUE(messages().empty());
}

TEST_F(Transactions, ZeroingWithoutAFileMakesItEmpty) {
    program->show("Form37");
    program->mouseDown(ctl("Form37", "ZeroTrans"));
    EXPECT_EQ(dataFiles(), std::vector<std::string>{"Invoice.dat"});
    EXPECT_EQ(bytes("Invoice.dat"), "");
    EXPECT_TRUE(invoicing::readInvoiceTransactions(s()).empty());
}

} // namespace

// --- The list as a long log ----------------------------------------------------

namespace list_log {

std::string entry(int number, const std::string& name = "ACME SUPPLY") {
    return invoicing::encodeInvoiceTransaction({" " + std::to_string(number), "03-15-2024", name, "53.00", "JD"});
}

// Entries numbered from `from`, a few kilobytes past the part read at the end.
std::string list(int from, int count) {
    std::string out;
    for (int n = from; n < from + count; ++n) out += entry(n);
    return out;
}

} // namespace list_log

// Processing appends to a long list reading its end only: a list ending
// after a whole entry takes the new one after it, and a list cut after any
// value of its last entry (the lines there then look like a whole entry
// but for the one standing where the date does) is refused as a read of
// the whole list refuses it, naming the entry, with nothing written; a
// last line without its line end gets one first.
TEST_F(Transactions, AnAppendToALongListReadsItsEndAndNamesAnEntryCutShort) {
    const std::string whole = list_log::list(5001, 500);
    ASSERT_GT(whole.size(), 3u * 4096);
    const std::string added = list_log::entry(6000);
    auto append = [&] {
        invoicing::appendInvoiceTransaction(s(), {" 6000", "03-15-2024", "ACME SUPPLY", "53.00", "JD"});
    };

    put("INVOICE.DAT", whole);
    append();
    EXPECT_EQ(bytes("INVOICE.DAT"), whole + added);

    put("INVOICE.DAT", whole.substr(0, whole.size() - 2));  // the last line end missing
    append();
    EXPECT_EQ(bytes("INVOICE.DAT"), whole + added);

    // Cut after 1 to 4 values of entry 501, and a cut name among them.
    const std::string last = list_log::entry(5501, "SMITH TOOLS AND SUPPLY CO");
    std::size_t at = 0;
    for (int values = 1; values <= 4; ++values) {
        at = last.find('\n', at) + 1;
        const std::string cut = whole + last.substr(0, at);
        SCOPED_TRACE(cut.substr(cut.size() - 60));
        put("INVOICE.DAT", cut);
        const core::RuntimeError e = testsupport::errorOf(append);
        EXPECT_EQ(e.message(), "INVOICE.DAT: entry 501 ends before its 5 values");
        EXPECT_EQ(bytes("INVOICE.DAT"), cut);
    }
}

// The used-number check walks the list once and then reads only what is
// appended to it: a number near the end is found, a list written anew (in
// place, or through a new file) is walked again, an entry another program
// appended since is seen, and damage appended since is named (never taken
// for a list without the number).
TEST_F(Transactions, TheUsedNumberCheckReadsOnlyWhatWasAppendedSinceItsWalk) {
    const std::string whole = list_log::list(5001, 8000);
    put("INVOICE.DAT", whole);
    auto listed = [&](double n) { return invoicing::invoiceNumberListed(s(), n); };
    EXPECT_TRUE(listed(13000));
    EXPECT_TRUE(listed(5001));
    EXPECT_FALSE(listed(13001));

    // Written anew in place, the same length: 5001 becomes 9001.
    std::string renumbered = whole;
    renumbered.replace(renumbered.find("5001"), 4, "9001");
    put("INVOICE.DAT", renumbered);
    EXPECT_FALSE(listed(5001));
    // Through a new file, each entry in its place but the last.
    const std::string lastEntry = list_log::entry(13000);
    const fs::path fresh = root / "INVOICE.new";
    testsupport::put(fresh, renumbered.substr(0, renumbered.size() - lastEntry.size()) + list_log::entry(14000));
    fs::rename(fresh, root / "INVOICE.DAT");
    EXPECT_FALSE(listed(13000));
    EXPECT_TRUE(listed(14000));

    auto appendRaw = [&](const std::string& b) {
        std::ofstream out(root / "INVOICE.DAT", std::ios::binary | std::ios::app);
        out << b;
    };
    appendRaw(list_log::entry(13001) + list_log::entry(20000, "SMITH, JONES AND SONS"));
    EXPECT_TRUE(listed(13001));
    EXPECT_TRUE(listed(20000));
    EXPECT_FALSE(listed(13002));

    appendRaw("13002\r\n03-15-2024\r\n");
    for (double n : {9001.0, 13002.0, 99999.0})
        EXPECT_EQ(testsupport::errorOf([&] { listed(n); }).message(), "INVOICE.DAT: entry 8003 ends before its 5 values");

    // A blank inside a balance ends the number, and what follows it is the
    // next value: every entry after it stands one value off.
    const std::string split = list_log::list(5001, 4000) +
                              invoicing::encodeInvoiceTransaction({"9001", "03-15-2024", "X", "53.00 7", "JD"}) +
                              list_log::list(9002, 4000);
    std::string damage;
    invoicing::decodeInvoiceTransactions(split, "INVOICE.DAT", &damage);
    ASSERT_FALSE(damage.empty());
    put("INVOICE.DAT", split);
    EXPECT_EQ(testsupport::errorOf([&] { listed(13001); }).message(), damage);
}
