// The data generator: the same seed gives the same bytes, record n does not
// depend on the count, the folder opens through the system's own readers,
// and bad requests are refused before anything is written.
#include <gtest/gtest.h>

#include <set>
#include <stdexcept>

#include "core/files.h"
#include "core/seqfile.h"
#include "core/session.h"
#include "core/settings.h"
#include "core/tests/test_support.h"
#include "gendata.h"
#include "launcher/startup.h"
#include "masters/customer_files.h"
#include "masters/vendor_files.h"

namespace fs = std::filesystem;
using testsupport::bytesOf;
using testsupport::TempFolder;

namespace {

gendata::Request request(const fs::path& dir, long customers, long vendors, long items, std::uint64_t seed = 7) {
    return gendata::makeRequest(dir, seed, {{"customers", customers}, {"vendors", vendors}, {"open-items", items}});
}

// Every file under the folder with its bytes, by relative path.
std::map<std::string, std::string> contents(const fs::path& dir) {
    std::map<std::string, std::string> out;
    for (const auto& e : fs::recursive_directory_iterator(dir))
        out[fs::relative(e.path(), dir).generic_string()] = e.is_regular_file() ? bytesOf(e.path()) : "<folder>";
    return out;
}

} // namespace

TEST(Gendata, TheSameSeedGivesTheSameBytesAndRecordsDoNotDependOnTheCount) {
    TempFolder t("gendata");
    gendata::generate(request(t.path() / "a", 60, 40, 2));
    gendata::generate(request(t.path() / "b", 60, 40, 2));
    gendata::generate(request(t.path() / "c", 60, 40, 2, 8));
    gendata::generate(request(t.path() / "d", 30, 40, 2));
    auto a = contents(t.path() / "a");
    EXPECT_EQ(a, contents(t.path() / "b"));
    EXPECT_NE(a["Customer.dat"], contents(t.path() / "c")["Customer.dat"]);
    // Thirty customers are the first thirty of sixty.
    auto d = contents(t.path() / "d");
    EXPECT_EQ(d["Customer.dat"], a["Customer.dat"].substr(0, 30 * core::CustomerRecord::length));
    EXPECT_EQ(d["actsrec/30.mon"], a["actsrec/30.mon"]);
    EXPECT_EQ(d.count("actsrec/31.mon"), 0u);
}

TEST(Gendata, TheFolderOpensThroughTheSystemsOwnReaders) {
    TempFolder t("gendata");
    const fs::path root = t.path() / "data";
    gendata::generate(request(root, 2000, 300, 3));
    core::Session s(root, core::Edition::Usa);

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
        const fs::path block = masters::customerFolder(s, "custtxt") / core::accountFileName(n, ".txt");
        if (masters::isOpenSlot(c)) {
            ++open;
            EXPECT_EQ(c, masters::openCustomerSlot());
            EXPECT_EQ(core::fileLength(block), 0u);
            EXPECT_EQ(masters::customerBalance(s, n), 0.0);
            continue;
        }
        alphas.insert(c.AlphaCode.str());
        states.insert(c.State.str());
        names.insert(c.Name.str());
        EXPECT_EQ(c.AlphaCode.str(), c.Name.str().substr(0, 1));
        EXPECT_EQ(bytesOf(block), masters::customerAddressBlock(c)) << n;
        EXPECT_TRUE(fs::exists(masters::customerFolder(s, "custhist") / core::accountFileName(n, ".txt")));
        EXPECT_TRUE(fs::exists(masters::customerFolder(s, "custwks") / core::accountFileName(n, ".txt")));
        // Three items of nine values, read value by value to the end.
        const fs::path items = masters::customerFolder(s, "actsrec") / core::accountFileName(n, ".mon");
        core::SeqReader r(core::readFile(items), "items");
        int values = 0;
        for (; !r.atEnd(); ++values) r.readText();
        EXPECT_EQ(values, 27) << n;
        EXPECT_GE(masters::customerBalance(s, n), 0.0);
    }
    EXPECT_GE(open, 3);  // about one in two hundred
    EXPECT_LE(open, 25);
    EXPECT_EQ(alphas.size(), 26u);
    EXPECT_GE(states.size(), 20u);
    EXPECT_GE(names.size(), 1500u);

    auto vendors = masters::readAllVendors(s);
    ASSERT_EQ(vendors.size(), 300u);
    double owed = 0;
    for (int n = 1; n <= 300; ++n) {
        owed += masters::vendorBalance(s, n);
        EXPECT_TRUE(fs::exists(masters::vendorFolder(s, "vendwks") / core::accountFileName(n, ".txt")));
    }
    EXPECT_GT(owed, 0.0);
    const fs::path firstItems = masters::vendorFolder(s, "vendors") / "1.ven";
    core::SeqReader r(core::readFile(firstItems), "1.ven");
    int values = 0;
    for (; !r.atEnd(); ++values) r.readText();
    EXPECT_EQ(values, masters::isOpenSlot(vendors[0]) ? 0 : 48);
}

TEST(Gendata, BadRequestsAreRefusedBeforeAnythingIsWritten) {
    TempFolder t("gendata");
    EXPECT_THROW(request(t.path() / "x", 32768, 0, 0), std::invalid_argument);
    EXPECT_THROW(request(t.path() / "x", 0, -1, 0), std::invalid_argument);
    EXPECT_THROW(gendata::makeRequest(t.path() / "x", 1, {{"no-such-option", 5}}), std::invalid_argument);
    EXPECT_NO_THROW(request(t.path() / "x", 32767, 32767, 0));
    // A folder that holds anything is left as it is.
    testsupport::put(t.path() / "used" / "Customer.dat", "keep");
    EXPECT_THROW(gendata::generate(request(t.path() / "used", 5, 5, 1)), std::invalid_argument);
    EXPECT_EQ(contents(t.path() / "used").size(), 1u);
}
