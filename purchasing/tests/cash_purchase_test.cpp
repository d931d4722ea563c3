// Vendor cash purchases: the hand-over file, the posting amounts, Add Entry
// over the log, the items, the vendor and the ledger (the lines posted only
// while the purchase owns them), its refusals leaving the folder as it was,
// the purchase ended by Refresh and Exit, the log maintenance, and the two
// item pages on the cash road of the shared grid.
#include <gtest/gtest.h>

#include "core/clock.h"
#include "core/errors.h"
#include "core/numbers.h"
#include "ledger/gl_accounts.h"
#include "platform/keys.h"
#include "platform/printer.h"
#include "purchasing/cash_purchase_files.h"
#include "purchasing/form55_cash_purchases.h"
#include "purchasing/tests/po_fixture.h"

namespace {

using namespace purchasing;
using po_test::item;
using po_test::vendor;
using testsupport::snapshot;

std::string seq(std::initializer_list<std::string> values) {
    std::string out;
    for (const std::string& v : values) out += v + "\r\n";
    return out;
}

std::string entryBytes(int n, const std::string& payee, const std::string& invoice, const std::string& date,
                       const std::string& due, const std::string& original, const std::string& current) {
    return seq({" " + std::to_string(n) + " ", " 0 ", core::padCut(payee, 20), core::padCut(invoice, 15), date, due,
                original, current});
}

core::GlAccountRecord account(const std::string& number, const std::string& name, const std::string& type,
                              float month, float year) {
    core::GlAccountRecord r{};
    r.AccountNumber = number;
    r.Description = name;
    r.AccountType = type;
    r.MonthBalance = month;
    r.YearBalance = year;
    return r;
}

// One line of "importit.dat".
std::string line(const std::string& number, const std::string& qty, const std::string& price,
                 const std::string& ext, const std::string& description, const std::string& stock) {
    return seq({core::padCut(number, 15), core::padCut(number, 15), qty, price, ext, core::padCut(description, 30),
                stock, core::padCut("SKU-" + number, 15), stock});
}
std::string emptyLine() { return seq({std::string(15, ' '), "", "", "", "", "", " 0 ", std::string(15, ' '), ""}); }

class CashPurchases : public po_test::PoTest {
protected:
    void SetUp() override {
        session = std::make_shared<core::Session>(root, edition(),
                                                  std::make_shared<core::FixedClock>(core::Date{2025, 7, 8}));
        layDown();
    }

    // Fixture K: today 07-08-2025; vendors 1 LAKESHORE GRAIN, 2 an OPEN
    // slot, 3 MERIDIAN OILS AND FATS CO; items WB25 (on hand 40), RF50 (12),
    // CN10 (-3); accounts 101, 410, 512; a log of two entries.
    void layDown() {
        putRecords<core::VendorRecord>(s().fileName("VENDOR.dat"),
                                       {vendor("LAKESHORE GRAIN", "L", "", "", ""), masters::openVendorSlot(),
                                        vendor("MERIDIAN OILS AND FATS CO", "M", "", "", "")});
        putRecords<core::ItemRecord>(s().fileName("Item.dat"), {item("WB25", "WHEAT BRAN 25LB", "9.5", " 40"),
                                                                item("RF50", "RYE FLOUR 50LB", "18.5", " 12"),
                                                                item("CN10", "CORN MEAL 10LB", "4.25", "-3")});
        putRecords<core::GlAccountRecord>(s().fileName("Gl.dat"),
                                          {account("101", "CASH IN BANK", "A", 5000, 20000),
                                           account("410", "INVENTORY PURCHASES", "I", 0, 0),
                                           account("512", "OTHER PURCHASES", "X", 0, 0)});
        put(s().folderName("vendwks") + "/1.txt", " 2 \r\nRYE FLOUR 50LB\r\nRF50\r\n 18.5 \r\n 17.25 \r\n");
        put(s().folderName("vendwks") + "/3.txt", "");
        put(s().fileName("GLTRANS.DAT"), "");
        put("InputVend.Dat", "");
        put("importit.dat", "");
        put(s().fileName("VendorCashPurch.Dat"),
            entryBytes(1, "LAKESHORE GRAIN", "LG-301", "06-02-2025", "06-02-2025", "420", "0") +
                entryBytes(2, "MERIDIAN OILS AND FATS CO", "MO-77", "06-20-2025", "07-20-2025", "150", "50"));
    }

    plat::Program& program() {
        if (!program_) {
            auto id = edition() == core::Edition::World ? plat::ProgramId::World : plat::ProgramId::Usa;
            program_ = std::make_unique<plat::Program>(id, session);
            purchasing::registerForms(*program_);
        }
        return *program_;
    }
    Form55CashPurchases& form55() { return program().formAs<Form55CashPurchases>("Form55"); }
    plat::Control& box(const std::string& name) { return ctl("Form55", name); }
    void enter(const std::string& name, const std::string& text) {
        box(name).text.clear();
        program().typeText(box(name), text);
        program().pressKey(box(name), plat::key::Enter);
    }
    // The purchase of a vendor (its row in the list), an invoice and the
    // original and payment, each with Enter.
    void purchase(int row, const std::string& invoice, const std::string& original) {
        program().selectRow(box("List1"), row);
        enter("Text8", invoice);
        enter("Text62", original);
        program().pressKey(box("Text2"), plat::key::Enter);
    }
    std::vector<float> balances(int account) {
        for (const core::GlAccountRecord& r : ledger::readAllAccounts(s()))
            if (core::val(r.AccountNumber.str()) == account) return {r.MonthBalance, r.YearBalance};
        return {};
    }
    std::vector<int> marquees() {
        std::vector<int> out;
        for (int k = 1; k <= 5; ++k) out.push_back(box("ribTravelVia" + std::to_string(k)).marqueeStyle);
        return out;
    }
    // What the item pages leave for a purchase of LAKESHORE GRAIN: 6 WB25
    // and 4 RF50 on page 1, 8 CN10 on page 2.
    void itemisedPurchaseOnFile(const std::string& payment) {
        put("InputVend.Dat", seq({core::padCut("LAKESHORE GRAIN", 25), "LG-322", "07-08-2025", "07-08-2025", "250",
                                  core::generalText(250 - core::val(payment)), payment}));
        std::string lines = seq({"YES", " 126 ", " 34 ", " 24 ", " 52 ", "-3 "});
        lines += line("WB25", "6", "9.50", "57.00", "WHEAT BRAN 25LB", " 40 ");
        lines += line("RF50", "4", "17.25", "69.00", "RYE FLOUR 50LB", " 12 ");
        for (int i = 3; i <= 12; ++i) lines += emptyLine();
        lines += line("CN10", "8", "4.25", "34.00", "CORN MEAL 10LB", "-3 ");
        for (int i = 14; i <= 24; ++i) lines += emptyLine();
        put("importit.dat", lines);
    }
};

TEST(CashPurchaseFiles, PostingBoxesSplitThePurchase) {
    struct Case {
        double items;
        const char *held, *original, *payment;
        PostingBoxes want;
    };
    const Case cases[] = {
        {0, "", "", "", {"0", "0", ""}},                  // a fresh screen
        {0, "", "100", "100", {"0", "100", "100"}},       // no items: all to 512
        {160, "250", "250", "250", {"160", "90", "250"}}, // items and the rest
        {160, "200", "250", "200", {"160", "90", "200"}}, // the original less the items, kept
        {60, "50", "100", "50", {"60", "0", "50"}},       // the payment below the items
        // Items totalled from Singles are shown to the cent.
        {static_cast<double>(19.99f), "100", "100", "100", {"19.99", "80.01", "100"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.payment);
        EXPECT_EQ(postingBoxes(c.items, c.held, c.original, c.payment), c.want);
    }
}

// The current amount is the original less the payment accepted (a Single),
// to the cent: a purchase paid in full owes "0", never a residue.
TEST(CashPurchaseFiles, TheCurrentAmountIsToTheCent) {
    const struct {
        const char* original;
        float payment;
        const char* current;
    } cases[] = {
        {"19.99", 19.99f, "0"},  // 2.28881834374306E-07 unrounded
        {"100", 80, "20"},
        {"100", 33.33f, "66.67"},
        {"0.3", 0.1f, "0.2"},
        {"250", 300, "-50"},
        {"10.005", 0, "10.01"},  // a half away from zero
        {"", 12.5f, "-12.5"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.original);
        EXPECT_EQ(currentAmountText(c.original, c.payment), c.current);
    }
}

TEST_F(CashPurchases, TheHandOverFileKeepsTheHeaderWhole) {
    const CashPurchaseHeader h{"MERIDIAN OILS AND FATS CO", "MO,81", "07-08-2025", "07-08-2025", "96.5", "0", "96.5"};
    EXPECT_EQ(encodeCashHeader(h), seq({"MERIDIAN OILS AND FATS CO", "\"MO,81\"", "07-08-2025", "07-08-2025", "96.5",
                                        "0", "96.5"}));
    core::WriteStep step(root, "Test");
    writeCashHeader(step, s(), h);
    step.commit();
    EXPECT_EQ(readCashHeader(s()), h);
    // One byte holds no purchase.
    put("InputVend.Dat", "\n");
    EXPECT_FALSE(holdsCashHeader(s()));
    EXPECT_FALSE(readCashHeader(s()));
}

TEST_F(CashPurchases, APurchaseWithoutItemsPostsTheBoxes) {
    plat::Program& p = program();
    p.show("Form55");
    EXPECT_EQ(box("List2").rows,
              (std::vector<std::string>{
                  "00001   LAKESHORE GRAIN           LG-301           06-02-2025 06-02-2025  0420.00    0000.00",
                  "00002   MERIDIAN OILS AND FA      MO-77            06-20-2025 07-20-2025  0150.00    0050.00"}));
    EXPECT_EQ(box("List1").rows.size(), 3u);
    EXPECT_EQ(box("Text13").text, "07-08-2025");
    EXPECT_EQ(marquees(), (std::vector<int>{3, 0, 0, 0, 0}));

    // No vendor: refused, nothing written.
    auto before = snapshot(root);
    p.click(box("AddEntry"));
    p.click(box("ItemizeInventory"));
    EXPECT_EQ(messages(), (std::vector<std::string>{"Vendor Selection Query: No Vendor Selected",
                                                    "Vendor Selection Query: No Vendor Selected"}));
    EXPECT_EQ(snapshot(root), before);

    purchase(2, "MO-81", "96.5");
    EXPECT_EQ(box("Text20").text, "MERIDIAN OILS AND FATS CO");
    EXPECT_EQ(box("Text74").text, "0");
    EXPECT_EQ(box("Text15").text, "96.5");
    EXPECT_EQ(marquees(), (std::vector<int>{0, 0, 0, 3, 0}));
    const std::string items = bytes(s().fileName("Item.dat")), vendors = bytes(s().fileName("VENDOR.dat"));
    p.click(box("AddEntry"));
    EXPECT_EQ(lines(s().fileName("VendorCashPurch.Dat")).at(16), " 3 ");
    EXPECT_EQ(bytes(s().fileName("GLTRANS.DAT")),
              seq({"DISBURS", "07-08-2025 ", core::padCut("VENDOR CASH PURCHASE", 25), "C", " 101 ", " 96.5 ", "D",
                   " 410 ", " 0 ", "D", " 512 ", " 96.5 ", "X", " 0 ", " 0 ", "X", " 0 ", " 0 ", "X", " 0 ", " 0 "}));
    EXPECT_EQ(balances(101), (std::vector<float>{4903.5f, 19903.5f}));
    EXPECT_EQ(balances(512), (std::vector<float>{96.5f, 96.5f}));
    EXPECT_EQ(balances(410), (std::vector<float>{0, 0}));
    EXPECT_EQ(bytes(s().fileName("Item.dat")), items);
    EXPECT_EQ(bytes(s().fileName("VENDOR.dat")), vendors);
    EXPECT_EQ(box("List2").rows.back(),
              "00003   MERIDIAN OILS AND FA      MO-81            07-08-2025 07-08-2025  0096.50    0000.00");
    EXPECT_EQ(box("Text20").text, "");
    EXPECT_EQ(box("Text13").text, "07-08-2025");
    EXPECT_EQ(marquees(), (std::vector<int>{3, 0, 0, 0, 0}));

    // Account 101 falls by the amount the journal credits.
    purchase(0, "LG-318", "80");
    box("Text14").text = "75";
    box("Text15").text = "75";
    p.click(box("AddEntry"));
    EXPECT_EQ(balances(101), (std::vector<float>{4828.5f, 19828.5f}));
    EXPECT_EQ(balances(512), (std::vector<float>{171.5f, 171.5f}));
}

TEST_F(CashPurchases, AnItemisedPurchaseRaisesStockVendorAndLedger) {
    itemisedPurchaseOnFile("250");
    plat::Program& p = program();
    form55().VendorRecordNumber = 1;
    s().VendorKey = "LAKESHORE GRAIN";
    p.show("Form55");
    EXPECT_EQ(box("Text20").text, core::padCut("LAKESHORE GRAIN", 25));
    EXPECT_EQ(box("Text9").text, "160");
    EXPECT_EQ(box("Text15").text, "90");
    EXPECT_EQ(box("Text14").text, "250");
    EXPECT_EQ(marquees(), (std::vector<int>{0, 0, 0, 0, 3}));
    p.click(box("AddEntry"));
    const std::vector<core::ItemRecord> items = masters::readAllItems(s());
    EXPECT_EQ(items[0].OnHand.str(), " 46   ");
    EXPECT_EQ(items[0].Receipts, 6);
    EXPECT_EQ(items[1].OnHand.str(), " 16   ");
    EXPECT_EQ(items[2].OnHand.str(), " 5    ");
    EXPECT_EQ(items[2].Receipts, 8);
    EXPECT_EQ(masters::readVendor(s(), 1).PurchasesThisYear[6], 250);
    EXPECT_EQ(balances(410), (std::vector<float>{160, 160}));
    EXPECT_EQ(balances(101), (std::vector<float>{4750, 19750}));
    EXPECT_EQ(balances(512), (std::vector<float>{90, 90}));
    EXPECT_EQ(bytes("importit.dat"), "");
    EXPECT_EQ(bytes("InputVend.Dat"), "");
    // The document in memory is the next purchase's, empty.
    EXPECT_EQ(s().ItemsEnteredFlag.str(), "   ");
    EXPECT_EQ(s().Page1Subtotal, 0);
    EXPECT_EQ(s().LineItemNumber[1].str(), std::string(15, ' '));
}

// What a cash purchase leaves unpaid (its debits less the payment) becomes
// a payable in the same step: credited to 210 in the next free slot and
// owed to the vendor on a vendor invoice item that the A/P payment screen
// pays later. Refused, with nothing written: a payable with no invoice
// number to owe it on, a vendor file that ends inside an item, a payment
// above the debits.
TEST_F(CashPurchases, WhatThePaymentLeavesUnpaidBecomesAPayable) {
    putRecords<core::GlAccountRecord>(s().fileName("Gl.dat"),
                                      {account("101", "CASH IN BANK", "A", 5000, 20000),
                                       account("410", "INVENTORY PURCHASES", "I", 0, 0),
                                       account("512", "OTHER PURCHASES", "X", 0, 0),
                                       account("210", "ACCOUNTS PAYABLE", "L", 100, 100)});
    const std::string vendorFile = s().folderName("vendors") + "/1.ven";
    put(vendorFile, "");
    // Original 250, items 160, payment 80: D 410 160, D 512 0, C 101 80.
    itemisedPurchaseOnFile("80");
    plat::Program& p = program();
    form55().VendorRecordNumber = 1;
    s().VendorKey = "LAKESHORE GRAIN";
    p.show("Form55");
    EXPECT_EQ(box("Text9").text, "160");
    EXPECT_EQ(box("Text15").text, "0");
    EXPECT_EQ(box("Text14").text, "80");

    // The vendor's file cut inside an item: refused, nothing written.
    const std::string cutItem = seq({"06-02-2025", " 7 ", " 0 "});
    put(vendorFile, cutItem);
    auto before = snapshot(root);
    p.click(box("AddEntry"));
    EXPECT_EQ(messages().back(), "File Status Query: " + s().folderName("vendors") +
                                     "/1.ven: entry 1 ends before its 16 values");
    EXPECT_EQ(snapshot(root), before);

    put(vendorFile, "");
    p.click(box("AddEntry"));
    EXPECT_EQ(bytes(s().fileName("GLTRANS.DAT")),
              seq({"DISBURS", "07-08-2025 ", core::padCut("VENDOR CASH PURCHASE", 25), "C", " 101 ", " 80 ", "D",
                   " 410 ", " 160 ", "D", " 512 ", " 0 ", "C", " 210 ", " 80 ", "X", " 0 ", " 0 ", "X", " 0 ", " 0 "}));
    EXPECT_EQ(balances(210), (std::vector<float>{180, 180}));
    EXPECT_EQ(balances(101), (std::vector<float>{4920, 19920}));
    EXPECT_EQ(balances(410), (std::vector<float>{160, 160}));
    EXPECT_EQ(bytes(vendorFile), seq({"07-08-2025", " 0 ", " 0 ", " 0 ", " 80 ", " 80 ", std::string(10, ' '), " 80 ",
                                      "", "", "", "", "", "", "LG-322", "07-08-2025"}));
    const std::vector<core::VendorOpenItem> owed = core::vendorInvoiceItems(core::readVendorOpenItems(s(), 1));
    ASSERT_EQ(owed.size(), 1u);
    EXPECT_EQ(owed[0].BalanceDue, 80);

    // No invoice number to owe the rest on (original 100, 80 paid, the
    // posting boxes typed over): refused, nothing written. With one, the
    // 20 left is owed.
    purchase(2, "", "100");
    box("Text15").text = "100";
    box("Text14").text = "80";
    before = snapshot(root);
    p.click(box("AddEntry"));
    EXPECT_EQ(messages().back(), "Cash Purchase Query: No Invoice Number For The Amount Left Unpaid");
    EXPECT_EQ(snapshot(root), before);
    EXPECT_EQ(box("Text14").text, "80") << "the purchase stays on the screen";
    box("Text8").text = "MO-90";
    p.click(box("AddEntry"));
    EXPECT_EQ(balances(210), (std::vector<float>{200, 200}));
    const std::vector<core::VendorOpenItem> meridian = core::readVendorOpenItems(s(), 3);
    ASSERT_EQ(meridian.size(), 1u);
    EXPECT_EQ(meridian[0].InvoiceNumber, "MO-90");
    EXPECT_EQ(meridian[0].BalanceDue, 20);

    // A payment above the debits: the posting does not balance.
    purchase(2, "MO-91", "100");
    box("Text14").text = "120";
    before = snapshot(root);
    p.click(box("AddEntry"));
    EXPECT_EQ(messages().back(),
              "Number Query: VENDOR CASH PURCHASE does not balance: debits 100.00, credits 120.00; nothing was posted");
    EXPECT_EQ(snapshot(root), before);
}

TEST_F(CashPurchases, AnotherDocumentsLinesAreLeftAlone) {
    std::string invoice = seq({"YES", " 500 ", " 0 ", " 24 ", " 40 ", " 0 "});
    invoice += line("WB25", "6", "9.50", "57.00", "WHEAT BRAN 25LB", " 40 ");
    for (int i = 2; i <= 24; ++i) invoice += emptyLine();
    put("importit.dat", invoice);
    plat::Program& p = program();
    p.show("Form55");
    EXPECT_EQ(box("Text9").text, "0");
    const std::string items = bytes(s().fileName("Item.dat")), vendors = bytes(s().fileName("VENDOR.dat"));
    purchase(2, "MO-81", "96.5");
    p.click(box("AddEntry"));
    EXPECT_EQ(bytes("importit.dat"), invoice);
    EXPECT_EQ(bytes(s().fileName("Item.dat")), items);
    EXPECT_EQ(bytes(s().fileName("VENDOR.dat")), vendors);
    EXPECT_EQ(balances(512), (std::vector<float>{96.5f, 96.5f}));
}

TEST_F(CashPurchases, AnOnHandThatWillNotFitRefusesTheWholePurchase) {
    std::vector<core::ItemRecord> items = {item("WB25", "WHEAT BRAN 25LB", "9.5", " 40"),
                                           item("RF50", "RYE FLOUR 50LB", "18.5", "999998"),
                                           item("CN10", "CORN MEAL 10LB", "4.25", "-3")};
    putRecords<core::ItemRecord>(s().fileName("Item.dat"), items);
    itemisedPurchaseOnFile("250");
    plat::Program& p = program();
    form55().VendorRecordNumber = 1;
    p.show("Form55");
    auto before = snapshot(root);
    p.click(box("AddEntry"));
    EXPECT_EQ(messages(), (std::vector<std::string>{
                              "Quantity Query: The new quantity on hand of item RF50 will not fit in 6 characters"}));
    EXPECT_EQ(snapshot(root), before);
    EXPECT_EQ(box("Text8").text, "LG-322");
    // A failed write anywhere in the step leaves the folder as it was too.
    for (int k = 1; k <= 8; ++k) {
        SCOPED_TRACE(k);
        items[1].OnHand = " 99998";
        putRecords<core::ItemRecord>(s().fileName("Item.dat"), items);
        auto start = snapshot(root);
        core::setBeforeWriteHook([k, n = 0](const core::fs::path&) mutable {
            if (++n == k) throw core::RuntimeError(core::ErrorKind::FileIo, "test", "injected");
        });
        p.click(box("AddEntry"));
        core::setBeforeWriteHook(nullptr);
        EXPECT_EQ(snapshot(root), start);
    }
    // With room the new on hand is stored without its sign blank.
    p.click(box("AddEntry"));
    EXPECT_EQ(masters::readAllItems(s())[1].OnHand.str(), "100002");  // 99998 + 4
}

TEST_F(CashPurchases, ANewOnHandIsStoredWholeOrRefused) {
    struct Case {
        const char* onHand;
        const char* quantity;
        const char* stored;  // nullptr: refused
    } cases[] = {
        {" 40", "6", " 46   "},      {"-3", "8", " 5    "},     {" 1.5", "1", " 2.5  "},
        {"", "3", " 3    "},         {" 99998", "5", "100003"}, {"-12345", "-1", "-12346"},
        {"999998", "5", nullptr},    {"-99999", "-1", nullptr},
        // The sum is a Single, as the quantity is: .25 + .001 is .251. A
        // sum whose digits run past the field is refused, never cut.
        {" 0.25", "0.001", " .251 "}, {" 10.25", "0.0001", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.onHand) + " + " + c.quantity);
        putRecords<core::ItemRecord>(s().fileName("Item.dat"), {item("RF50", "RYE FLOUR 50LB", "18.5", c.onHand)});
        put("InputVend.Dat", seq({core::padCut("LAKESHORE GRAIN", 25), "LG-9", "07-08-2025", "07-08-2025", "10", "0", "10"}));
        std::string lines = seq({"YES", " 10 ", " 0 ", " 24 ", " 0 ", " 0 "});
        lines += line("RF50", c.quantity, "1", "10.00", "RYE FLOUR 50LB", c.onHand);
        for (int i = 2; i <= 24; ++i) lines += emptyLine();
        put("importit.dat", lines);
        s().VendorKey = "LAKESHORE GRAIN";
        CashPurchase p;
        p.vendor = 1;
        p.payment = p.credit101 = "10";
        p.debit410 = "10";
        p.debit512 = "0";
        const auto before = snapshot(root);
        CashPosting posted;
        {
            core::WriteStep step(root, "Add Entry");
            posted = planCashPurchase(step, s(), p);
            if (!posted.refusal) step.commit();
        }
        if (!c.stored) {
            ASSERT_TRUE(posted.refusal);
            EXPECT_EQ(posted.refusal->message, "The new quantity on hand of item RF50 will not fit in 6 characters");
            EXPECT_EQ(posted.refusal->title, "Quantity Query");
            EXPECT_EQ(snapshot(root), before);
            continue;
        }
        ASSERT_FALSE(posted.refusal);
        EXPECT_EQ(masters::readAllItems(s())[0].OnHand.str(), c.stored);
    }
}

TEST_F(CashPurchases, RefreshAndExitEndTheCashPurchaseOnly) {
    itemisedPurchaseOnFile("250");
    plat::Program& p = program();
    p.show("Form55");
    s().SecondPageFlag = "YES";
    s().ReloadItemsFlag = "YES";
    p.mouseDown(box("RefreshRibbon"));
    EXPECT_EQ(bytes("importit.dat"), "");
    EXPECT_EQ(bytes("InputVend.Dat"), "");
    EXPECT_EQ(s().SecondPageFlag.str(), "   ");
    EXPECT_EQ(s().ReloadItemsFlag.str(), "   ");
    EXPECT_EQ(s().Page1Subtotal, 0);
    EXPECT_EQ(box("Text9").text, "");
    EXPECT_EQ(box("List2").rows.size(), 2u);

    // An invoice's lines with no cash purchase in progress stay.
    put("importit.dat", "YES\r\n");
    s().SecondPageFlag = "YES";
    p.click(box("ExitButton"));
    EXPECT_EQ(bytes("importit.dat"), "YES\r\n");
    EXPECT_EQ(s().SecondPageFlag.str(), "YES");
    EXPECT_FALSE(p.isLoaded("Form55"));
}

TEST_F(CashPurchases, TheLogIsCorrectedDeletedClearedAndPrinted) {
    plat::Program& p = program();
    p.show("Form55");
    const std::string log = s().fileName("VendorCashPurch.Dat");
    // No pick.
    p.click(box("CorrectEntry"));
    p.click(box("DeleteEntry"));
    EXPECT_EQ(messages(), (std::vector<std::string>{"Entry Choice Query: No Entry Selected",
                                                    "Entry Choice Query: No Entry Selected"}));
    EXPECT_EQ(p.form("Form55").focus(), &box("List2"));
    p.selectRow(box("List2"), 0);
    EXPECT_EQ(box("Text3").text, "1");
    EXPECT_EQ(box("Text11").text, core::padCut("LG-301", 15));
    box("Text6").text = "437.5";
    p.click(box("CorrectEntry"));
    EXPECT_EQ(lines(log).at(6), "437.5");
    EXPECT_EQ(box("List2").rows[0],
              "00001   LAKESHORE GRAIN           LG-301           06-02-2025 06-02-2025  0437.50    0000.00");

    // Entry numbers out of range, or not whole numbers, are refused.
    auto before = snapshot(root);
    for (const char* typed : {"0", "", "40000", "abc", "7.5", "7abc", "-7", "1E3"}) {
        p.selectRow(box("List2"), 1);
        box("Text3").text = typed;
        p.click(box("CorrectEntry"));
        EXPECT_EQ(messages().back(), "Entry Choice Query: Entry Number Must Be 1 to 32767");
        EXPECT_EQ(snapshot(root), before);
    }
    box("Text3").text = "7";
    p.click(box("CorrectEntry"));
    EXPECT_EQ(box("List2").rows[1].substr(0, 5), "00007");

    // A mismatched number removes nothing but renumbers.
    p.selectRow(box("List2"), 0);
    box("Text3").text = "5";
    p.click(box("DeleteEntry"));
    EXPECT_EQ(box("List2").rows[1].substr(0, 5), "00002");
    p.selectRow(box("List2"), 0);
    p.click(box("DeleteEntry"));
    EXPECT_EQ(box("List2").rows,
              (std::vector<std::string>{
                  "00001   MERIDIAN OILS AND FA      MO-77            06-20-2025 07-20-2025  0150.00    0050.00"}));

    std::string printed;
    p.printer().onJob = [&printed](plat::PrintJob&& j) { printed = j.text(); };
    p.click(box("PrintEntries"));
    EXPECT_EQ(printed, "\n\n          Cash purchases entry log for  07-08-2025\n\n"
                       "Rec. #  Vendor               Inv. #               Inv. date  Due date    Orig. amt. Curr. amt.\n\n"
                       "00001   MERIDIAN OILS AND FA      MO-77           06-20-2025 07-20-2025  0150.00    0050.00\n");

    p.click(box("ClearEntries"));
    EXPECT_EQ(bytes(log), "");
    EXPECT_TRUE(box("List2").rows.empty());
    // The next purchase is entry 1.
    purchase(0, "LG-400", "10");
    p.click(box("AddEntry"));
    EXPECT_EQ(lines(log).at(0), " 1 ");
}

// 19.99 paid in full: the screen, the log and its row show nothing owed.
TEST_F(CashPurchases, APurchasePaidInFullOwesNothing) {
    plat::Program& p = program();
    p.show("Form55");
    purchase(2, "MO-90", "19.99");
    EXPECT_EQ(box("Text74").text, "0");
    p.click(box("AddEntry"));
    const std::vector<std::string> log = lines(s().fileName("VendorCashPurch.Dat"));
    EXPECT_EQ(log.at(22), "19.99");
    EXPECT_EQ(log.at(23), "0");
    EXPECT_EQ(box("List2").rows.back(),
              "00003   MERIDIAN OILS AND FA      MO-90            07-08-2025 07-08-2025  0019.99    0000.00");
    // Nothing is owed, so nothing goes to the vendor's open items.
    EXPECT_FALSE(std::filesystem::exists(root / s().folderName("vendors") / "3.ven"));
}

// Correct and Delete rewrite the log as it stands when they write: an
// entry another program appended after the screen listed the log is kept.
// A picked entry that changed meanwhile is refused, nothing written, and
// the list shows the file.
TEST_F(CashPurchases, CorrectAndDeleteKeepWhatAnotherProgramWrote) {
    plat::Program& p = program();
    p.show("Form55");
    const std::string log = s().fileName("VendorCashPurch.Dat");
    const std::string first = entryBytes(1, "LAKESHORE GRAIN", "LG-301", "06-02-2025", "06-02-2025", "420", "0");
    const std::string second = entryBytes(2, "MERIDIAN OILS AND FATS CO", "MO-77", "06-20-2025", "07-20-2025", "150", "50");
    auto other = [](int n, const char* invoice) {
        return entryBytes(n, "OTHER DESK", invoice, "07-08-2025", "07-08-2025", "12", "0");
    };
    const std::string corrected = entryBytes(1, "LAKESHORE GRAIN", "LG-301", "06-02-2025", "06-02-2025", "437.5", "0");

    put(log, bytes(log) + other(3, "OD-1"));
    p.selectRow(box("List2"), 0);
    box("Text6").text = "437.5";
    p.click(box("CorrectEntry"));
    EXPECT_EQ(bytes(log), corrected + second + other(3, "OD-1"));
    EXPECT_EQ(box("List2").rows.size(), 3u);

    put(log, bytes(log) + other(4, "OD-2"));
    p.selectRow(box("List2"), 1);
    p.click(box("DeleteEntry"));
    EXPECT_EQ(bytes(log), corrected + other(2, "OD-1") + other(3, "OD-2"));
    EXPECT_EQ(box("List2").rows.size(), 3u);
    EXPECT_EQ(messages().size(), 0u);

    // The picked entry changed by another program: refused, nothing written.
    for (const auto& [button, amount] : {std::pair{"CorrectEntry", "440"}, {"DeleteEntry", "445"}}) {
        SCOPED_TRACE(button);
        p.selectRow(box("List2"), 0);
        box("Text11").text = "LG-999";
        put(log, entryBytes(1, "LAKESHORE GRAIN", "LG-301", "06-02-2025", "06-02-2025", amount, "0") +
                     other(2, "OD-1") + other(3, "OD-2"));
        const auto before = snapshot(root);
        p.click(box(button));
        EXPECT_EQ(messages().back(), "Entry Choice Query: VendorCashPurch.Dat: entry 1 has changed since the log was "
                                     "listed - pick it again");
        EXPECT_EQ(snapshot(root), before);
        EXPECT_EQ(p.form("Form55").focus(), &box("List2"));
        EXPECT_EQ(box("List2").rows[0].substr(74, 7), "0" + std::string(amount) + ".00");
        EXPECT_EQ(box("Text11").text, "LG-999");  // what was typed stays
    }
}

// A log cut short or holding a value out of range, or lines of the
// purchase in progress that cannot be read: the file is named, and the
// screen still lists the vendors, the entries before the damage and the
// dates, with the focus where the step to do next is. Add Entry then
// refuses, naming the file, and writes nothing.
TEST_F(CashPurchases, ADamagedLogOrLinesAreNamedAndTheScreenStillLoads) {
    const std::string first = entryBytes(1, "LAKESHORE GRAIN", "LG-301", "06-02-2025", "06-02-2025", "420", "0");
    const std::string second = entryBytes(2, "MERIDIAN OILS AND FATS CO", "MO-77", "06-20-2025", "07-20-2025", "150", "50");
    const struct Case {
        const char* what;
        std::string log;
        bool damagedLines;
        const char* message;
        std::size_t entries;
    } cases[] = {
        {"log cut short", first + seq({" 2 ", " 0 ", "MERIDIAN"}), false,
         "VendorCashPurch.Dat: entry 2 ends before its 8 values", 1},
        {"entry number out of range", first + entryBytes(40000, "X", "X-1", "", "", "1", "1") + second, false,
         "VendorCashPurch.Dat: entry 2, value 1 is out of range", 1},
        {"lines out of range", first + second, true, "importit.dat: number out of range", 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        layDown();
        program_.reset();
        put(s().fileName("VendorCashPurch.Dat"), c.log);
        if (c.damagedLines) {
            itemisedPurchaseOnFile("250");
            std::string lines = bytes("importit.dat");
            lines.replace(lines.find(" 24 "), 4, " 99999 ");
            put("importit.dat", lines);
        }
        plat::Program& p = program();
        p.show("Form55");
        ASSERT_TRUE(p.isLoaded("Form55"));
        EXPECT_EQ(messages(), std::vector<std::string>{std::string("File Status Query: ") + c.message});
        EXPECT_EQ(box("List1").rows.size(), 3u);
        EXPECT_EQ(box("List2").rows.size(), c.entries);
        EXPECT_EQ(box("Text13").text, c.damagedLines ? "07-08-2025" : s().todayText());
        EXPECT_EQ(box("Text10").text, "07-08-2025");
        EXPECT_EQ(p.form("Form55").focus(), &box(c.damagedLines ? "AddEntry" : "List1"));
        if (c.damagedLines) {
            EXPECT_EQ(box("Text20").text, core::padCut("LAKESHORE GRAIN", 25));
            EXPECT_EQ(box("Text9").text, "0");  // no items taken up
        } else {
            purchase(0, "LG-500", "10");
        }
        const auto before = snapshot(root);
        p.selectRow(box("List1"), 0);
        p.click(box("AddEntry"));
        EXPECT_EQ(snapshot(root), before);
        EXPECT_NE(messages().back().find(c.damagedLines ? "importit.dat" : "VendorCashPurch.Dat"), std::string::npos)
            << messages().back();
    }
}

// Correct and Delete of an old entry leave the purchase being entered
// whole: Add Entry then logs and posts it as typed, never a blank entry.
// "No Entry Selected" sends the focus to the entry list.
TEST_F(CashPurchases, TheLogMaintenanceLeavesThePurchaseBeingEnteredWhole) {
    plat::Program& p = program();
    p.show("Form55");
    const std::string log = s().fileName("VendorCashPurch.Dat");
    for (const char* button : {"CorrectEntry", "DeleteEntry"}) {
        SCOPED_TRACE(button);
        p.click(box(button));
        EXPECT_EQ(messages().back(), "Entry Choice Query: No Entry Selected");
        EXPECT_EQ(p.form("Form55").focus(), &box("List2"));

        purchase(2, std::string("MO-") + button, "100");
        p.selectRow(box("List2"), 0);
        p.click(box(button));
        for (const char* b : {"Text3", "Text12", "Text11", "Text5", "Text7", "Text6", "Text4"})
            EXPECT_EQ(box(b).text, "") << b;
        EXPECT_EQ(box("Text20").text, "MERIDIAN OILS AND FATS CO");
        EXPECT_EQ(box("Text8").text, std::string("MO-") + button);
        EXPECT_EQ(box("Text62").text, "100");
        EXPECT_EQ(box("Text74").text, "0");
        EXPECT_EQ(box("Text2").text, "100");
        p.click(box("AddEntry"));
        const std::vector<std::string> now = lines(log);
        ASSERT_GE(now.size(), 8u);
        EXPECT_EQ(std::vector<std::string>(now.end() - 6, now.end()),
                  (std::vector<std::string>{"MERIDIAN OILS AND FA", core::padCut(std::string("MO-") + button, 15),
                                            "07-08-2025", "07-08-2025", "100", "0"}));
    }
}

class WorldCashPurchases : public CashPurchases {
protected:
    core::Edition edition() const override { return core::Edition::World; }
};

// --- The item pages ---------------------------------------------------------------

class CashItemPages : public CashPurchases {
protected:
    // LAKESHORE GRAIN, 250 paid, sent to page 1.
    void itemise() {
        program().show("Form55");
        purchase(0, "LG-322", "250");
        program().click(box("ItemizeInventory"));
    }
    plat::Control& page(const std::string& form, const std::string& name) { return ctl(form, name); }
    void type(const std::string& form, const std::string& name, const std::string& text) {
        program().typeText(page(form, name), text);
    }
    int beeps() {
        int n = 0;
        for (const plat::LogEntry& e : program().log()) n += e.kind == "beep";
        return n;
    }
};

TEST_F(CashItemPages, TheCashRoadOnTheGrid) {
    itemise();
    plat::Program& p = program();
    ASSERT_TRUE(p.isLoaded("Form56"));
    EXPECT_FALSE(p.isLoaded("Form55"));
    plat::Form& f = p.form("Form56");
    EXPECT_EQ(f.get("Text14").text, core::padCut("LAKESHORE GRAIN", 25));
    EXPECT_TRUE(f.menus.empty());
    EXPECT_EQ(f.find("Text74"), nullptr);
    EXPECT_EQ(f.get("Label7").caption, " Stock");

    // A find: the vendor's cost, the item's stock, SKU and unit weight.
    type("Form56", "Text1", "rf50\r");
    EXPECT_EQ(page("Form56", "Text3").text, "17.25");
    EXPECT_EQ(page("Form56", "Text63").text, " 12   ");
    EXPECT_EQ(s().LineSku[2].str(), core::padCut("SKU-RF50", 15));
    EXPECT_EQ(s().CurrentItem.OnHand.str(), " 12   ");
    EXPECT_EQ(s().RowCounter, 2);

    // Extensions of strict numbers; the quantity kept with its leading blanks.
    struct Case {
        const char* qty;
        const char* cost;
        const char* extension;
        const char* stored;
    } cases[] = {{"4", "2.50", "10.00", "4"},      {"2", ".25", ".50", "2"},      {"-3", "4.00", "-12.00", "-3"},
                 {"1", ".125", ".13", "1"},        {"3", ".333", "1.00", "3"},   {"  7  ", "1", "7.00", "  7"},
                 {"200000", "1.00", "200000.00", "200000"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.qty + std::string(" x ") + c.cost);
        page("Form56", "Text3").text = c.cost;
        page("Form56", "Text5").text = c.qty;
        p.pressKey(page("Form56", "Text5"), plat::key::Enter);
        EXPECT_EQ(page("Form56", "Text4").text, c.extension);
        EXPECT_EQ(s().LineExtension[2], c.extension);
        EXPECT_EQ(s().LineQuantity[2], c.stored);
        EXPECT_EQ(s().LineFoundItem[2], core::padCut("RF50", 15));
        EXPECT_EQ(s().LineStock[2], " 12   ");
    }

    // Refused quantities: nothing stored, the Enter never in the box; a
    // quantity or cost that is not wholly a number beeps.
    struct Refused {
        const char* qty;
        const char* cost;
        int beeps;
    } refused[] = {{"0", "2", 0}, {"", "2", 0}, {"abc", "2", 0}, {"3x", "2", 1}, {"3", "", 1}, {"3", "2x", 1}};
    for (const Refused& r : refused) {
        SCOPED_TRACE(r.qty + std::string(" x ") + r.cost);
        const int before = beeps();
        page("Form56", "Text3").text = r.cost;
        page("Form56", "Text5").text = r.qty;
        p.pressKey(page("Form56", "Text5"), plat::key::Enter);
        EXPECT_EQ(page("Form56", "Text5").text, r.qty);
        EXPECT_EQ(page("Form56", "Text4").text, "200000.00");
        EXPECT_EQ(s().LineQuantity[2], "200000");
        EXPECT_EQ(beeps() - before, r.beeps);
        EXPECT_EQ(p.form("Form56").focus(), &page("Form56", "Text5"));
    }

    // A row typed by hand, never found: stored with no found item.
    type("Form56", "Text6", "XX1");
    page("Form56", "Text8").text = "2.5";
    type("Form56", "Text15", "4\r");
    EXPECT_EQ(s().LineItemNumber[3].str(), core::padCut("XX1", 15));
    EXPECT_EQ(s().LineExtension[3], "10.00");
    EXPECT_EQ(s().LineFoundItem[3], "");
    EXPECT_EQ(s().LineDescription[3], "");

    // Enter in an emptied item box on any row: the row and line emptied but
    // the line's stock and weight; the Enter consumed.
    s().LineWeight[3] = 7;
    s().LineStock[3] = " 5";
    page("Form56", "Text6").text.clear();
    p.pressKey(page("Form56", "Text6"), plat::key::Enter);
    EXPECT_EQ(page("Form56", "Text6").text, "");
    EXPECT_EQ(page("Form56", "Text9").text, "");
    EXPECT_EQ(s().LineItemNumber[3].str(), std::string(15, ' '));
    EXPECT_EQ(s().LineQuantity[3], "");
    EXPECT_EQ(s().LineStock[3], " 5");
    EXPECT_EQ(s().LineWeight[3], 7);

    // The check box: row and line emptied, its mark kept, no totals.
    p.click(page("Form56", "Check2"));
    EXPECT_NE(page("Form56", "Check2").value, 0);
    EXPECT_EQ(page("Form56", "Text1").text, "");
    EXPECT_EQ(page("Form56", "Text63").text, "");
    EXPECT_EQ(s().LineStock[2], "");
    EXPECT_EQ(s().LineSku[2].str(), std::string(15, ' '));
    EXPECT_EQ(p.form("Form56").focus(), &page("Form56", "Text1"));
    EXPECT_EQ(bytes("importit.dat"), "");
}

TEST_F(CashItemPages, ANameBoxNamingNoVendorChangesNothing) {
    itemise();
    const auto key = s().VendorKey;
    page("Form56", "Text14").text = "NOBODY";
    type("Form56", "Text20", "wb25\r");
    EXPECT_EQ(beeps(), 1);
    EXPECT_EQ(page("Form56", "Text10").text, "");
    EXPECT_EQ(s().VendorKey, key);
    EXPECT_EQ(s().LineSku[1].str(), std::string(15, ' '));
    // Another vendor that exists is the one posted to.
    page("Form56", "Text14").text = "MERIDIAN OILS AND FATS CO";
    program().pressKey(page("Form56", "Text20"), plat::key::Enter);
    EXPECT_EQ(page("Form56", "Text12").text, "9.50");
    EXPECT_EQ(s().VendorKey.str(), "MERIDIAN OILS AND FATS CO");
}

TEST_F(CashItemPages, ThePageButtonsAndTheFlags) {
    itemise();
    plat::Program& p = program();
    type("Form56", "Text20", "wb25\r6\r");
    // More writes page 1 and opens page 2 empty: the flag is the row-12 Enter's.
    p.click(page("Form56", "vaBtn1"));
    EXPECT_EQ(s().SecondPageFlag.str(), "   ");
    EXPECT_EQ(page("Form57", "Text20").text, "");
    type("Form57", "Text20", "cn10\r8\r");
    // Page 2 left without Back: Done takes its rows and subtotal all the same.
    p.show("Form56");
    p.click(page("Form56", "vaBtn2"));
    EXPECT_EQ(lines("importit.dat").size(), 222u);
    EXPECT_EQ(lines("importit.dat")[2], " 34 ");
    EXPECT_EQ(s().LineQuantity[13], "8");
    EXPECT_TRUE(p.isLoaded("Form55"));
    EXPECT_TRUE(p.isLoaded("Form56"));
    EXPECT_TRUE(p.isLoaded("Form57"));
    EXPECT_EQ(box("Text9").text, "91");

    // Itemize again: page 1 as it was left.
    p.click(box("ItemizeInventory"));
    EXPECT_EQ(page("Form56", "Text11").text, "6");
    // Back sets page 1's reload flag; the row-12 Enter sets page 2's.
    p.show("Form57");
    p.click(page("Form57", "vaBtn2"));
    EXPECT_EQ(s().ReloadItemsFlag.str(), "YES");
    type("Form56", "Text57", "rf50\r1\r");
    EXPECT_EQ(s().SecondPageFlag.str(), "YES");
    p.show("Form56");
    p.click(page("Form56", "vaBtn2"));
    // Add Entry ends the purchase: its flags go with the rest of it.
    p.click(box("AddEntry"));
    EXPECT_EQ(messages(), std::vector<std::string>{});
    EXPECT_EQ(s().SecondPageFlag.str(), "   ");
    EXPECT_EQ(s().ReloadItemsFlag.str(), "   ");
    EXPECT_EQ(s().ItemsEnteredFlag.str(), "   ");
    EXPECT_FALSE(p.isLoaded("Form56"));
    EXPECT_FALSE(p.isLoaded("Form57"));
    EXPECT_EQ(masters::readAllItems(s())[1].Receipts, 1);
    EXPECT_EQ(balances(410), (std::vector<float>{108.25f, 108.25f}));  // 57 + 17.25 on page 1, 34 on page 2
}

TEST_F(CashItemPages, APageWhoseLinesCannotBeWrittenStays) {
    itemise();
    plat::Program& p = program();
    type("Form56", "Text20", "wb25\r6\r");
    for (const char* button : {"vaBtn1", "vaBtn2"}) {
        SCOPED_TRACE(button);
        auto before = snapshot(root);
        core::setBeforeWriteHook([](const core::fs::path& f) {
            throw core::RuntimeError(core::ErrorKind::FileIo, f.filename().string(), "cannot be written");
        });
        p.click(page("Form56", button));
        core::setBeforeWriteHook(nullptr);
        EXPECT_EQ(snapshot(root), before);
        EXPECT_EQ(openForms().back(), "Form56");
        EXPECT_EQ(s().ItemsEnteredFlag.str(), "   ");
    }
    EXPECT_EQ(messages(), (std::vector<std::string>(2, "File Status Query: importit.dat: cannot be written")));
}

TEST_F(WorldCashPurchases, TheWorldScreenKeepsItsOwnLog) {
    plat::Program& p = program();
    p.show("Form55");
    EXPECT_EQ(box("List2").rows.size(), 2u);
    purchase(0, "LG-1", "10");
    p.click(box("AddEntry"));
    EXPECT_EQ(lines("VendorCashPurchI01.Dat").size(), 24u);
    EXPECT_FALSE(core::fileExists(root / "VendorCashPurch.Dat"));
}

TEST_F(WorldCashPurchases, TheWorldPagesPriceAndPostOnItsOwnFiles) {
    plat::Program& p = program();
    p.show("Form55");
    purchase(0, "LG-2", "100");
    p.click(box("ItemizeInventory"));
    p.typeText(ctl("Form56", "Text1"), "rf50\r2\r");
    EXPECT_EQ(ctl("Form56", "Text3").text, "17.25");  // vendwksI01/1.txt
    p.click(ctl("Form56", "vaBtn2"));
    EXPECT_EQ(box("Text9").text, "34.5");
    p.click(box("AddEntry"));
    EXPECT_EQ(messages(), std::vector<std::string>{});
    EXPECT_EQ(masters::readAllItems(s())[1].Receipts, 2);
    EXPECT_EQ(masters::readVendor(s(), 1).PurchasesThisYear[6], 100);
    EXPECT_FALSE(core::fileExists(root / "Item.dat"));
    EXPECT_EQ(bytes("importit.dat"), "");
}

TEST_F(CashItemPages, AQuantityOfMoreThanSixCharactersIsRefusedWithAMessage) {
    itemise();
    plat::Program& p = program();
    type("Form56", "Text20", "rf50\r");
    const struct {
        const char* typed;
        const char* stored;  // empty: refused
    } cases[] = {{"1500.75", ""}, {"2000000", ""}, {"1500.7", "1500.7"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        s().LineQuantity[1].clear();
        page("Form56", "Text11").text = c.typed;
        p.pressKey(page("Form56", "Text11"), plat::key::Enter);
        EXPECT_EQ(s().LineQuantity[1], c.stored);
        if (*c.stored) continue;
        EXPECT_EQ(messages().back(),
                  "Quantity Query: The quantity " + std::string(c.typed) + " will not fit in 6 characters");
    }
    // Typed without Enter, the page buttons refuse it too: nothing goes out.
    page("Form56", "Text11").text = "1500.75";
    for (const char* button : {"vaBtn1", "vaBtn2"}) {
        SCOPED_TRACE(button);
        const std::size_t said = messages().size();
        s().LineQuantity[1].clear();
        p.click(page("Form56", button));
        EXPECT_EQ(s().LineQuantity[1], "");
        EXPECT_EQ(messages().size(), said + 1);
        EXPECT_FALSE(p.isLoaded("Form57"));
    }
}

} // namespace
