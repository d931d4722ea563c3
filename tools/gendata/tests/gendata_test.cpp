// The data generator: the same seed gives the same bytes, record n does not
// depend on the count, the folder opens through the system's own readers,
// and bad requests are refused before anything is written.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <set>
#include <stdexcept>

#include "core/files.h"
#include "core/numbers.h"
#include "core/open_items.h"
#include "core/seqfile.h"
#include "core/session.h"
#include "core/settings.h"
#include "core/vendor_open_items.h"
#include "core/tests/test_support.h"
#include "gendata.h"
#include "launcher/startup.h"
#include "invoicing/invoice_files.h"
#include "invoicing/invoice_image.h"
#include "invoicing/invoice_transactions.h"
#include "ledger/expense_log.h"
#include "ledger/gl_accounts.h"
#include "ledger/gl_transactions.h"
#include "masters/customer_files.h"
#include "masters/inventory_centre.h"
#include "masters/item_files.h"
#include "masters/price_exceptions.h"
#include "masters/vendor_files.h"
#include "payroll/employee_file.h"
#include "payroll/payroll_options.h"
#include "payroll/tax_tables.h"

namespace fs = std::filesystem;
using testsupport::bytesOf;
using testsupport::TempFolder;

namespace {

// Options not named here keep their defaults. makeRequest throws on a bad value, so the refusal
// test can use this helper without generating anything.
gendata::Request request(const fs::path& dir, long customers, long vendors, long items, std::uint64_t seed = 7) {
    return gendata::makeRequest(dir, seed, {{"customers", customers}, {"vendors", vendors}, {"open-items", items}});
}

// A folder of every area.
gendata::Request everyArea(const fs::path& dir, long customers, std::uint64_t seed = 7) {
    // The count of customers and the seed are the only things that vary, so a difference between
    // two such folders comes from one of them.
    return gendata::makeRequest(dir, seed,
                                {{"customers", customers}, {"vendors", 40}, {"open-items", 2}, {"items", 50},
                                 {"exceptions", 3}, {"accounts", 20}, {"transactions", 60}, {"expenses", 5},
                                 {"invoice-files", 5}, {"saved-invoices", 2}, {"employees", 40}});
}

// Every file under the folder with its bytes, by relative path.
std::map<std::string, std::string> contents(const fs::path& dir) {
    // Folders are listed too, so a missing empty folder shows up in a comparison. The keys use
    // forward slashes on every platform, which lookups such as "actsrec/30.mon" need.
    std::map<std::string, std::string> out;
    for (const auto& e : fs::recursive_directory_iterator(dir))
        out[fs::relative(e.path(), dir).generic_string()] = e.is_regular_file() ? bytesOf(e.path()) : "<folder>";
    return out;
}

} // namespace

// Folders a and b are twins, c differs from a in the seed alone and d in the number of customers
// alone.
TEST(Gendata, TheSameSeedGivesTheSameBytesAndRecordsDoNotDependOnTheCount) {
    TempFolder t("gendata");
    gendata::generate(everyArea(t.path() / "a", 60));
    gendata::generate(everyArea(t.path() / "b", 60));
    gendata::generate(everyArea(t.path() / "c", 60, 8));
    gendata::generate(everyArea(t.path() / "d", 30));
    auto a = contents(t.path() / "a");
    EXPECT_EQ(a, contents(t.path() / "b"));
    auto c = contents(t.path() / "c");
    // A name missing from both folders reads as two empty strings and fails the check, so a
    // misspelt or unwritten file cannot pass unnoticed.
    for (const char* f : {"Customer.dat", "Item.dat", "Gl.dat", "GLTRANS.DAT", "INVOICE.DAT", "PAYDATA.DAT", "Payroll.dat"})
        EXPECT_NE(a[f], c[f]) << f;
    // Thirty customers are the first thirty of sixty.
    auto d = contents(t.path() / "d");
    // Records have a fixed length and the file has no header, so the first thirty customers are
    // exactly the first 30 * length bytes.
    EXPECT_EQ(d["Customer.dat"], a["Customer.dat"].substr(0, 30 * core::CustomerRecord::length));
    EXPECT_EQ(d["actsrec/30.mon"], a["actsrec/30.mon"]);
    // count is used because operator[] would add the missing key to the map.
    EXPECT_EQ(d.count("actsrec/31.mon"), 0u);
    EXPECT_EQ(d["Payroll.dat"], a["Payroll.dat"]);  // the employees do not depend on the customers
}

// The payroll area through the payroll program's own readers: employees
// with their numbers, a few OPEN slots and inactive ones, names shared by
// some, the computed allowances from the tables written beside them, pay
// for most; the whole tax tables and the settings.
TEST(Gendata, ThePayrollAreaOpensThroughItsOwnReaders) {
    TempFolder t("gendata");
    const fs::path root = t.path() / "data";
    // The counts further down depend on this seed and on 2000 employees; with both fixed, each run
    // sees the same records.
    gendata::generate(gendata::makeRequest(root, 5, {{"employees", 2000}}));
    core::Session s(root, core::Edition::Usa);
    const auto employees = payroll::readEmployees(s);
    ASSERT_EQ(employees.size(), 2000u);
    // Kept for the loop below, which works out each employee's allowance from this table.
    const payroll::FederalTaxTable federal = payroll::readFederalTable(s);
    EXPECT_EQ(federal.WeeklyAllowancePerExemption, 75.0f);
    EXPECT_EQ(payroll::readFlatStateTable(s).AnnualAllowance, 4160.0f);
    EXPECT_EQ(payroll::readGraduatedTable(s).Married[8].Over, 300000.0f);
    EXPECT_EQ(payroll::readPayrollRunOptions(s).FlatStateTax, "Y");
    EXPECT_TRUE(payroll::readPayrollOptionBoxes(s).problems.empty());
    int open = 0, inactive = 0, paid = 0, withHistory = 0;
    std::set<std::string> names, marital, kinds;
    std::size_t shared = 0;
    for (std::size_t i = 0; i < employees.size(); ++i) {
        const core::EmployeeRecord& r = employees[i];
        if (payroll::isOpenSlot(r)) {
            // A free slot has number 0 and is left out of the names, statuses and totals collected
            // below.
            ++open;
            EXPECT_EQ(r.EmployeeNumber, 0);
            continue;
        }
        // The number is the record's place counted from 1. A free slot keeps its place, so it does
        // not shift the employees after it.
        EXPECT_EQ(r.EmployeeNumber, static_cast<int>(i + 1));
        EXPECT_FALSE(payroll::hasEmptyName(r));
        // The string is built with its length, so all eleven zero bytes are compared; a plain ""
        // would stand for no bytes at all.
        EXPECT_EQ(r.Reserved.str(), std::string(11, '\0'));
        // Exact equality is meant: the stored amount must be this very product. With the table's
        // 75, two exemptions give 150.
        EXPECT_EQ(r.FedAllowanceAmount, static_cast<float>(r.FedExemptions) * federal.WeeklyAllowancePerExemption);
        // insert reports false for a name seen before, so three employees of one name add two to
        // the count.
        if (!names.insert(r.Name.str()).second) ++shared;
        marital.insert(r.MaritalStatus.str());
        kinds.insert(r.DeductionKind.str());
        inactive += payroll::isInactive(r) ? 1 : 0;
        paid += r.CurrentWages > 0 ? 1 : 0;
        withHistory += r.history(core::EmployeeRecord::WagesRow, core::EmployeeRecord::YearToDate) > 0 ? 1 : 0;
    }
    EXPECT_GE(open, 3);
    EXPECT_LE(open, 25);
    EXPECT_GE(inactive, 20);
    EXPECT_GE(shared, 10u);
    // Unlike the counts, these sets are exact: every value must occur at least once and no other
    // may.
    EXPECT_EQ(marital, (std::set<std::string>{"S", "M", "E"}));
    EXPECT_EQ(kinds, (std::set<std::string>{"%", "$", " "}));
    EXPECT_GE(paid, 1500);
    EXPECT_GE(withHistory, 1500);
}

TEST(Gendata, TheFolderOpensThroughTheSystemsOwnReaders) {
    TempFolder t("gendata");
    const fs::path root = t.path() / "data";
    gendata::generate(request(root, 2000, 300, 3));
    core::Session s(root, core::Edition::Usa);

    // The list is the launcher's own, so a folder added there is asked for here without a change
    // to this test.
    for (const char* f : launcher::kFirstRunFolders) EXPECT_TRUE(fs::is_directory(root / f)) << f;
    EXPECT_FALSE(core::isFirstRun(s));
    auto letters = core::readAlphaOrder(s);
    EXPECT_EQ(std::string(letters.begin(), letters.end()), "ABCDEFGHIJKLMNOPQRSTUVWXYZ");
    EXPECT_EQ(core::readRunOptionsFile(s).CategoriesInUse, 1);
    EXPECT_EQ(core::readHeadingsFile(s, 5).CompanyName, "YOUR COMPANY NAME");

    auto customers = masters::readAllCustomers(s);
    ASSERT_EQ(customers.size(), 2000u);
    int open = 0;
    std::set<std::string> alphas, states, names;
    for (std::size_t i = 0; i < customers.size(); ++i) {
        const auto& c = customers[i];
        const int n = static_cast<int>(i + 1);
        // Worked out before the slot is looked at, because both branches use it: a free slot's
        // block has length 0, a customer's holds the address.
        const fs::path block = masters::customerFolder(s, "custtxt") / core::accountFileName(n, ".txt");
        if (masters::isOpenSlot(c)) {
            ++open;
            // The whole record is compared with the module's own free slot, so a leftover value in
            // any field fails.
            EXPECT_EQ(c, masters::openCustomerSlot());
            EXPECT_EQ(core::fileLength(block), 0u);
            EXPECT_EQ(masters::customerBalance(s, n), 0.0);
            continue;
        }
        alphas.insert(c.AlphaCode.str());
        states.insert(c.State.str());
        names.insert(c.Name.str());
        // The code is the first letter of the name, so a name starting with "B" must have code
        // "B". The set of codes is counted after the loop.
        EXPECT_EQ(c.AlphaCode.str(), c.Name.str().substr(0, 1));
        // The expected bytes come from the customer module's own formatting of the record just
        // read, which ties the text file to the customer file.
        EXPECT_EQ(bytesOf(block), masters::customerAddressBlock(c)) << n;
        EXPECT_TRUE(fs::exists(masters::customerFolder(s, "custhist") / core::accountFileName(n, ".txt")));
        EXPECT_TRUE(fs::exists(masters::customerFolder(s, "custwks") / core::accountFileName(n, ".txt")));
        // Three items of nine values, read value by value to the end.
        const fs::path items = masters::customerFolder(s, "actsrec") / core::accountFileName(n, ".mon");
        core::SeqReader r(core::readFile(items), "items");
        int values = 0;
        for (; !r.atEnd(); ++values) r.readText();
        // The 27 follows from the three open items in the request above; a change to one needs a
        // change to the other.
        EXPECT_EQ(values, 27) << n;
        EXPECT_GE(masters::customerBalance(s, n), 0.0);
    }
    // One in two hundred of 2000 is about 10, so the bounds leave room on both sides.
    EXPECT_GE(open, 3);  // about one in two hundred
    EXPECT_LE(open, 25);
    // Every letter of the alphabet has to occur as an initial among the customers.
    EXPECT_EQ(alphas.size(), 26u);
    EXPECT_GE(states.size(), 20u);
    EXPECT_GE(names.size(), 1500u);

    auto vendors = masters::readAllVendors(s);
    ASSERT_EQ(vendors.size(), 300u);
    double owed = 0;
    for (int n = 1; n <= 300; ++n) {
        // Balances are summed over all vendors because a deposit is recorded with a negative
        // balance; no single vendor is held to a sign, only the total.
        owed += masters::vendorBalance(s, n);
        EXPECT_TRUE(fs::exists(masters::vendorFolder(s, "vendwks") / core::accountFileName(n, ".txt")));
    }
    EXPECT_GT(owed, 0.0);
    const fs::path firstItems = masters::vendorFolder(s, "vendors") / "1.ven";
    core::SeqReader r(core::readFile(firstItems), "1.ven");
    int values = 0;
    for (; !r.atEnd(); ++values) r.readText();
    // Three items of sixteen values make 48. Vendor 1 may itself be a free slot, and then its file
    // holds no values.
    EXPECT_EQ(values, masters::isOpenSlot(vendors[0]) ? 0 : 48);
}

// The vendors' open items read through their module, of the three kinds;
// vendor 1 alone made large.
TEST(Gendata, VendorOpenItemsOfTheThreeKinds) {
    TempFolder t("gendata");
    const fs::path root = t.path() / "data";
    // The request is kept because the loop below passes it to vendorOpenItems again to work out
    // the bytes expected in each file.
    const gendata::Request r =
        gendata::makeRequest(root, 1, {{"vendors", 200}, {"open-items", 3}, {"big-vendor-items", 500}});
    gendata::generate(r);
    core::Session s(root, core::Edition::Usa);
    int invoices = 0, orders = 0, paidInNovember = 0;
    for (int n = 1; n <= 200; ++n) {
        const std::vector<core::VendorOpenItem> items = core::readVendorOpenItems(s, n);
        const bool open = masters::isOpenSlot(masters::readVendor(s, n));
        // A free slot has no items, even when it is vendor 1. Otherwise vendor 1 has the 500 of
        // big-vendor-items and the others the three of open-items.
        EXPECT_EQ(items.size(), open ? 0u : n == 1 ? 500u : 3u) << n;
        for (const core::VendorOpenItem& item : items) {
            // Sorts each item into one kind: a purchase order with a deposit, an invoice paid in
            // full and dated November, or any other invoice.
            if (!item.isVendorInvoice()) {
                ++orders;
                EXPECT_EQ(item.EntryKind, "DEPOSIT");
                EXPECT_LT(item.BalanceDue, 0);
                // A deposit of 100 stands as payments of 100 and a balance of -100. The balance is
                // brought to single precision first, since otherwise a fraction such as 0.1 could
                // differ from the payments in its last digits.
                EXPECT_EQ(core::toSingle(item.BalanceDue), -item.PaymentsToDate);
            } else if (item.BalanceDue == 0 && item.InvoiceDate.substr(0, 2) == "11") {
                ++paidInNovember;
            } else {
                ++invoices;
            }
            EXPECT_GT(item.poNumberValue(), 0);
        }
        // The file holds the items written through the module.
        EXPECT_EQ(bytesOf(core::vendorOpenItemPath(s, n)), core::encodeVendorOpenItems(gendata::vendorOpenItems(r, n)));
    }
    // At most 500 + 199 * 3 = 1097 items are shared among the three kinds, less three for each
    // free slot among the other vendors.
    EXPECT_GT(orders, 50);
    EXPECT_GT(paidInNovember, 100);
    EXPECT_GT(invoices, 500);
}

// Every area of a small folder, through the readers the screens use: the
// item file and its codes, the price exceptions, the ledger's accounts,
// transactions and expense log, the invoices with their files, the item
// histories and the payment log, each consistent with the others.
TEST(Gendata, EveryAreaOpensThroughItsOwnReaders) {
    TempFolder t("gendata");
    const fs::path root = t.path() / "data";
    const gendata::Request r = gendata::makeRequest(
        root, 3, {{"customers", 300}, {"vendors", 10}, {"open-items", 3}, {"items", 400}, {"categories", 6},
                  {"exceptions", 5}, {"accounts", 120}, {"transactions", 500}, {"expenses", 40},
                  {"invoice-files", 10}, {"saved-invoices", 7}});
    gendata::generate(r);
    core::Session s(root, core::Edition::Usa);

    // Items: numbers unique, categories 1 to 6 in "Item.Txt" and in use, a few free slots.
    const auto items = masters::readAllItems(s);
    ASSERT_EQ(items.size(), 400u);
    // Used twice: here to show that no number is repeated, and near the end to check that the item
    // histories name items of this file.
    std::set<std::string> numbers;
    int open = 0;
    for (const auto& i : items) {
        if (masters::isOpenItemSlot(i)) {
            ++open;
            continue;
        }
        EXPECT_TRUE(numbers.insert(i.ItemNumber.str()).second) << i.ItemNumber.str();
        // Compared as a number because the stored code is padded text, such as "1 ".
        const double c = masters::itemNumberValue(i.Category.str());
        EXPECT_GE(c, 1);
        EXPECT_LE(c, 6);
        EXPECT_GT(i.Price1, 0.0f);
    }
    EXPECT_LE(open, 10);
    EXPECT_EQ(masters::readCategoryCodes(s), (std::vector<std::string>{"1 ", "2 ", "3 ", "4 ", "5 ", "6 "}));
    // The number of categories reaches the settings file as well as the item file and its codes,
    // and the three must agree.
    EXPECT_EQ(core::readRunOptionsFile(s).CategoriesInUse, 6);

    // Price exceptions: every tenth customer in use, each entry naming an item of the file.
    int withExceptions = 0;
    for (int n = 1; n <= 300; ++n) {
        const auto entries = masters::readPriceExceptions(s, n).entries;
        if (entries.empty()) continue;
        ++withExceptions;
        EXPECT_EQ(n % 10, 0);
        // itemRecord counts from 1 and the vector from 0. The item file pads its numbers, hence
        // the trimming before the comparison.
        for (const auto& e : entries)
            EXPECT_EQ(items[static_cast<std::size_t>(e.itemRecord() - 1)].ItemNumber.trimmed(), e.ItemNumber);
    }
    // Of 300 customers, 30 have a number divisible by ten; the bound of 25 leaves room for free
    // slots among them.
    EXPECT_GE(withExceptions, 25);

    // The ledger: 17 + 120 accounts, 500 balanced transactions of 2026 in date order, the expense log.
    const auto accounts = ledger::readAllAccounts(s);
    EXPECT_EQ(accounts.size(), 137u);
    EXPECT_TRUE(ledger::findAccountByValue(s, 302));
    const auto journal = ledger::readTransactions(s);
    ASSERT_EQ(journal.size(), 500u);
    std::string lastDate;
    for (const auto& tr : journal) {
        double debits = 0, credits = 0;
        // Slots are numbered from 1 to kSlots. Each posting is added to one of the two sums, and
        // unused slots are passed over.
        for (int slot = 1; slot <= ledger::kSlots; ++slot)
            if (ledger::isPosting(tr, slot)) (ledger::isDebit(tr, slot) ? debits : credits) += tr.Amount[slot];
        // A cent of slack, because amounts with cents have no exact binary form and their sums can
        // differ slightly.
        EXPECT_NEAR(debits, credits, 0.01);
        // Comparing the dates as text is enough because they all lie in one year. The empty
        // starting value lets the first one pass.
        EXPECT_GE(tr.TransactionDate.str(), lastDate);
        lastDate = tr.TransactionDate.str();
    }
    EXPECT_EQ(ledger::readLog(ledger::expenseLogPath(s)).size(), 40u);

    // Invoices: one entry for each open item, one in ten kept as files,
    // seven saved ones pending, the next number after them all.
    std::size_t openItems = 0;
    // Counted from the files rather than taken as 300 * 3, because a free customer slot has no
    // open items.
    for (int n = 1; n <= 300; ++n) openItems += core::readOpenItems(s, n).size();
    const auto invoices = invoicing::readInvoiceTransactions(s);
    EXPECT_EQ(invoices.size(), openItems);
    int kept = 0;
    for (const auto& inv : invoices) {
        const std::string file = invoicing::savedInvoiceFileName(inv.InvoiceNumber);
        // Most invoices have no file of their own and are passed over here; the number kept is
        // checked after the loop.
        if (!invoicing::readSavedInvoice(s, file)) continue;
        ++kept;
        // The image's first item line holds the product at column 40 and the
        // extension at column 86, on one line.
        std::ifstream image(invoicing::invoiceImageFolder(s) / file, std::ios::binary);
        std::string line;
        // The empty body is intended: the loop leaves the 23rd line, the first item line, in
        // `line`. A missing or short image leaves a text that the length check below is there to
        // catch.
        for (int i = 0; i < 23 && std::getline(image, line); ++i) {
        }
        const auto saved = invoicing::readSavedInvoice(s, file);
        // Stops the test here when there are no lines, because front() on an empty vector is
        // undefined.
        ASSERT_FALSE(saved->lines.empty());
        // Stops the test before substr(85), which throws when the line is shorter than that. Print
        // column 86 is index 85, and column 40 is index 39.
        ASSERT_GT(line.size(), 86u) << file << ": [" << line << "]";
        // The image is opened in binary, so getline leaves a carriage return at the end of the
        // line; it goes along with the padding.
        const auto trimmed = [](std::string v) {
            while (!v.empty() && (v.back() == ' ' || v.back() == '\r')) v.pop_back();
            return v;
        };
        EXPECT_EQ(trimmed(line.substr(39, 15)), trimmed(saved->lines.front().Product.substr(0, 15))) << file;
        EXPECT_EQ(trimmed(line.substr(85)), trimmed(saved->lines.front().Extension)) << file;
    }
    // The invoices with files must be as many as those whose number ends in 0.
    EXPECT_EQ(kept, static_cast<int>(std::count_if(invoices.begin(), invoices.end(), [](const auto& inv) {
                  return std::stol(inv.InvoiceNumber) % 10 == 0;
              })));
    // Credits among them (one in ten).
    for (const auto& inv : invoices)
        if (inv.BalanceDue < 0) EXPECT_EQ(std::stol(inv.InvoiceNumber) % 10, 7) << inv.InvoiceNumber;
    // Without this the loop above would also pass when there was no credit at all.
    EXPECT_GT(std::count_if(invoices.begin(), invoices.end(), [](const auto& inv) { return inv.BalanceDue < 0; }), 0);
    EXPECT_EQ(invoicing::readPendingInvoices(s).size(), 7u);
    // Each customer's three numbers are counted, free slot or not, so this uses 900 and not
    // openItems: 10000 + 900 + 7 + 1 = 10908.
    EXPECT_EQ(core::readNextInvoiceNumber(s), std::to_string(10000 + 300 * 3 + 7 + 1));
    // The item histories: records of items in the file.
    int histories = 0;
    for (int n = 1; n <= 300; ++n) {
        const auto h = core::readAllRecords<core::CustomerItemHistoryRecord>(
            masters::customerFolder(s, "custhist") / core::accountFileName(n, ".txt"));
        histories += h.empty() ? 0 : 1;
        // Both sides are the untrimmed fields, so the padding must match as well.
        for (const auto& rec : h) EXPECT_TRUE(numbers.count(rec.ItemNumber.str())) << rec.ItemNumber.str();
    }
    EXPECT_GE(histories, 250);

    // The payment log: one entry for each item paid on.
    std::size_t paid = 0;
    // Counts items with a payment, not money: an item paid on has one log entry whatever the
    // amount.
    for (int n = 1; n <= 300; ++n)
        for (const auto& item : core::readOpenItems(s, n)) paid += item.PaymentsToDate > 0 ? 1 : 0;
    EXPECT_EQ(core::readPaymentLog(s).size(), paid);
    EXPECT_GT(paid, 0u);
}

TEST(Gendata, TheWorldDataSetOpensThroughTheWorldScreensFunctions) {
    TempFolder t("gendata");
    const fs::path root = t.path() / "data";
    gendata::generate(gendata::makeRequest(root, 5,
                                           {{"customers", 20},
                                            {"vendors", 5},
                                            {"open-items", 2},
                                            {"world-customers", 600},
                                            {"world-vendors", 30}}));
    using W = core::WorldCustomerRecord;
    // The same folder is opened as the other edition; the edition of the session decides which set
    // of files the readers use.
    const core::Session world(root, core::Edition::World);
    const auto customers = masters::readAllCustomers<W>(world);
    ASSERT_EQ(customers.size(), 600u);
    // The two counts, 20 and 600, are far apart, so reading the wrong edition's file would show at
    // once.
    EXPECT_EQ(masters::customerCount(core::Session(root, core::Edition::Usa)), 20) << "the USA file is its own";
    int open = 0;
    std::set<std::string> alphas;
    for (std::size_t i = 0; i < customers.size(); ++i) {
        const W& c = customers[i];
        const int n = static_cast<int>(i + 1);
        const fs::path block = masters::customerFolder<W>(world, "custtxt") / core::accountFileName(n, ".txt");
        if (masters::isOpenSlot(c)) {
            ++open;
            EXPECT_EQ(c, masters::openCustomerSlot<W>());
            continue;
        }
        alphas.insert(c.AlphaCode.str());
        EXPECT_EQ(c.AlphaCode.str(), c.Name.str().substr(0, 1));
        EXPECT_FALSE(c.Address5.trimmed().empty());
        EXPECT_EQ(bytesOf(block), masters::customerAddressBlock(c)) << n;
        // The list of files comes from the customer module, so a kind of file added there is asked
        // for here too.
        for (const fs::path& f : masters::customerFiles<W>(world, n)) EXPECT_TRUE(fs::exists(f)) << f;
        EXPECT_GE(masters::customerBalance<W>(world, n), 0.0);
    }
    EXPECT_LE(open, 12);
    EXPECT_EQ(alphas.size(), 26u);
    EXPECT_EQ(masters::readAllVendors(world).size(), 30u);
    EXPECT_TRUE(fs::exists(masters::vendorFolder(world, "vendors") / "30.ven"));
    // The World settings files, the rates set, the headings a company's.
    EXPECT_EQ(core::readItemTaxRates(world), (core::ItemTaxRates{0, 5, 10, 15, 20}));
    EXPECT_EQ(core::readHeadingsFile(world, 1).CompanyName, "LIFFEY IMPORTS LTD");
    EXPECT_EQ(core::readRunOptionsFile(world).CategoriesInUse, 1);
    EXPECT_EQ(core::readNextPoNumber(world), 1.0f);
    EXPECT_EQ(ledger::readAllAccounts(world).size(), 17u);
    // Every World open item a processed invoice: listed, posted once, the
    // next number after the last.
    std::size_t openItems = 0;
    long last = 0;
    for (int n = 1; n <= 600; ++n)
        for (const core::CustomerOpenItem& item : core::readOpenItems(world, n)) {
            ++openItems;
            // The highest number found among the items themselves, so customers without items play
            // no part. The next invoice number must be one above it.
            last = std::max(last, static_cast<long>(core::val(item.InvoiceNumber)));
        }
    // With no open items the equal counts below could pass as 0 and 0, so the test stops here
    // instead.
    ASSERT_GT(openItems, 0u);
    // Together with the next line this asks for one listed invoice and one ledger transaction for
    // each open item, neither missing nor doubled.
    EXPECT_EQ(invoicing::readInvoiceTransactions(world).size(), openItems);
    EXPECT_EQ(ledger::readTransactions(world).size(), openItems);
    EXPECT_EQ(core::readNextInvoiceNumber(world), std::to_string(last + 1));
    // Without World customers or vendors, no World file.
    gendata::generate(request(t.path() / "usa", 5, 5, 1));
    EXPECT_FALSE(fs::exists(t.path() / "usa" / "CustomerI01.dat"));
    EXPECT_FALSE(fs::exists(t.path() / "usa" / "STATETAX2I01.DAT"));
}

TEST(Gendata, BadRequestsAreRefusedBeforeAnythingIsWritten) {
    TempFolder t("gendata");
    // One above the bound of 32767. makeRequest throws while it builds the request, before
    // generate could touch the folder.
    EXPECT_THROW(request(t.path() / "x", 32768, 0, 0), std::invalid_argument);
    EXPECT_THROW(request(t.path() / "x", 0, -1, 0), std::invalid_argument);
    EXPECT_THROW(gendata::makeRequest(t.path() / "x", 1, {{"no-such-option", 5}}), std::invalid_argument);
    // The bounds themselves are allowed: 32767 at the top and 0 at the bottom. Nothing is
    // generated here, so the large counts cost no time.
    EXPECT_NO_THROW(request(t.path() / "x", 32767, 32767, 0));
    // A folder that holds anything is left as it is.
    testsupport::put(t.path() / "used" / "Customer.dat", "keep");
    // The request itself is valid, so here it is generate that throws, on finding a file in the
    // folder.
    EXPECT_THROW(gendata::generate(request(t.path() / "used", 5, 5, 1)), std::invalid_argument);
    // The one entry is the file put there before: generate added nothing beside it and did not
    // remove it.
    EXPECT_EQ(contents(t.path() / "used").size(), 1u);
}
