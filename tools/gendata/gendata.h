#pragma once
// gendata: writes a data folder of made-up records that the programs open
// as it is, for the benchmark and for trying the screens at scale.
//
// The folder is written area by area (areas.cpp holds the table). An area
// is one source file gen_<area>.cpp that declares its options, writes its
// files through the core's record codecs, sequential writer and the area's
// own file functions (so no layout is written twice), and may state facts
// about what it wrote for the benchmark's scripts to check.
//
// Every record comes from a generator seeded by the run's seed, the kind of
// record and its number only: the same seed gives the same bytes, and
// record n is the same whatever the count.
#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace core {
class Session;
struct CustomerRecord;
struct WorldCustomerRecord;
struct ItemRecord;
struct CustomerOpenItem;
struct VendorRecord;
struct VendorOpenItem;
} // namespace core

namespace gendata {

namespace fs = std::filesystem;

// Pseudo-random numbers that are the same on every machine (splitmix64).
class Rng {
public:
    explicit Rng(std::uint64_t seed) : state_(seed) {}
    std::uint64_t next();
    int below(int n);                           // 0 to n - 1
    int between(int low, int high);             // low to high
    bool oneIn(int n) { return below(n) == 0; }
    template <class T, std::size_t N> const T& pick(const T (&a)[N]) { return a[below(static_cast<int>(N))]; }
    std::string digits(int count);              // `count` decimal digits

private:
    std::uint64_t state_;
};

// The generator of record n of one kind ("customer", "vendor", ...).
Rng recordRng(std::uint64_t seed, std::string_view kind, std::uint64_t n);

// An option of an area: "--customers N" sets the value "customers".
struct Option {
    std::string name;
    std::string help;
    long defaultValue = 0;
    long max = 32767;
};

// What a run was asked for; every option of every area has its value.
struct Request {
    fs::path dir;
    std::uint64_t seed = 1;
    std::map<std::string, long> values;
    long value(const std::string& option) const;
};

// What the benchmark's scripts check, as NAME=value lines: counts and whole
// expected rows, each worked out from the files as written.
using Facts = std::vector<std::pair<std::string, std::string>>;

struct Area {
    const char* name;
    std::vector<Option> options;
    // Writes the area's files into the folder, whose session is given.
    void (*write)(const Request&, core::Session&);
    // Adds the facts about the area's files (may be null).
    void (*facts)(const Request&, const core::Session&, Facts&) = nullptr;
};

// The areas in the order they write, the folders and settings first.
const std::vector<Area>& areas();

// One area per source file.
Area baseArea();     // gen_base.cpp: folders and settings files
Area mastersArea();  // gen_masters.cpp: customers and vendors with their files
Area itemsArea();    // gen_items.cpp: the item file and the category codes
Area pricesArea();   // gen_prices.cpp: the customers' price exceptions
Area ledgerArea();   // gen_ledger.cpp: accounts, a year of transactions, the expense log
Area invoicingArea();    // gen_invoicing.cpp: processed and saved invoices, images, item history
Area receivablesArea();  // gen_receivables.cpp: the payment log
Area payablesArea();     // gen_payables.cpp: the facts of the payables screens
Area purchasingArea();   // gen_purchasing.cpp: saved purchase orders, the pending list, cost exceptions
Area payrollArea();      // gen_payroll.cpp: employees, tax tables, payroll settings
Area reportsArea();      // gen_reports.cpp: no files; the facts of the closes and histories
// gen_sales_reports.cpp: the facts of the salesman and the item stock reports.
void salesReportFacts(const core::Session& s, Facts& facts);
Area worldArea();        // gen_world.cpp: the World edition's customers, vendors and settings files
Area rankingsArea();     // gen_rankings.cpp: no files; the facts of the rankings and the no-buy report
Area worldInvoicingArea();  // gen_world_invoicing.cpp: the World edition's processed invoices
Area worldSavedInvoicesArea();  // gen_world_saved_invoices.cpp: the World edition's saved invoices

// What other areas need of the masters: customer n as written, and its open
// items (none for a free slot), the same whatever the count.
core::CustomerRecord makeCustomer(const Request& r, int n);
std::vector<core::CustomerOpenItem> customerOpenItems(const Request& r, int n);
// The customers as stored, and the last one in use that a look-up by name
// finds (no customer before it has its name) and that `keep` accepts; 0 for none.
std::vector<core::CustomerRecord> storedCustomers(const core::Session& s);
int lastCustomerFoundByName(const std::vector<core::CustomerRecord>& customers, bool (*keep)(const core::Session&, int),
                            const core::Session& s);
// Vendor n as written, and its open items (none for a free slot): K of
// them, or for vendor 1 --big-vendor-items when that is above 0; the same
// whatever the count.
core::VendorRecord makeVendor(const Request& r, int n);
std::vector<core::VendorOpenItem> vendorOpenItems(const Request& r, int n);
// The number of customer n's k-th open item (k from 1), that is, of the
// invoice that posted it.
long invoiceNumberOf(const Request& r, int n, long k);
// World customer n as written (world area), the same whatever the count.
core::WorldCustomerRecord makeWorldCustomer(const Request& r, int n);
// Item n as written (items area).
core::ItemRecord generatedItem(const Request& r, int n);
// An amount of money in cents as plain decimal text ("12.5", "3").
std::string moneyText(long cents);
// A date of 2026 ("MM-DD-YYYY").
std::string dateIn2026(Rng& g);

// Fills in the defaults and checks the values against their bounds; throws
// std::invalid_argument naming the option.
Request makeRequest(const fs::path& dir, std::uint64_t seed, const std::map<std::string, long>& given);
// Writes the whole folder. The folder must be missing or empty (throws
// std::invalid_argument otherwise); nothing in it is ever removed.
void generate(const Request& r);
// The facts of every area about the folder written by `generate`.
Facts facts(const Request& r);

// A new file of the folder written in one go.
void writeNewFile(const fs::path& p, std::string_view bytes);

// Texts at print columns (from 1) as a print job's text shows them.
std::string atColumns(const std::vector<std::pair<int, std::string>>& items);
// n through "0000".
std::string fourDigits(int n);

// What the benchmark's scripts check, put as strings of a script.
class FactList {
public:
    explicit FactList(Facts& f) : f_(f) {}
    // As a string of a script: backslashes and double quotes escaped.
    void put(const std::string& name, const std::string& value);
    void put(const std::string& name, long value) { put(name, std::to_string(value)); }
    // NAME_FIRST and NAME_LAST: the first and last of the rows (empty when none).
    template <class F> void ends(const std::string& name, const std::vector<int>& numbers, F&& row) {
        put(name + "_FIRST", numbers.empty() ? std::string() : row(numbers.front()));
        put(name + "_LAST", numbers.empty() ? std::string() : row(numbers.back()));
    }

private:
    Facts& f_;
};

} // namespace gendata
