// Customers and vendors: "Customer.dat" and "VENDOR.dat", each customer's
// four files (open items in actsrec, empty custhist and custwks files, the
// address block in custtxt) and each vendor's two (open items in vendors,
// an empty vendwks file). About one record in two hundred is an OPEN slot,
// whose files are empty as a delete leaves them. A vendor's open items
// (core/vendor_open_items.h) are of the three kinds: vendor invoices, some
// paid in part, orders not processed yet with a deposit, and invoices paid
// in full in November 2026.
#include <algorithm>
#include <array>
#include <cstdio>
#include <set>

#include "core/clock.h"
#include "core/open_items.h"
#include "core/recordscan.h"
#include "core/records.h"
#include "core/seqfile.h"
#include "core/session.h"
#include "core/vendor_open_items.h"
#include "gendata.h"
#include "masters/customer_files.h"
#include "masters/vendor_files.h"

namespace gendata {

namespace {

// --- Words ------------------------------------------------------------------
// First words of names, from A to Z; none begins with "OPEN", which would
// make the record a free slot.
constexpr const char* kFirstWords[] = {
    "ACME",       "ALPINE",     "AMBER",       "APEX",       "ATLAS",      "AURORA",     "BAYSIDE",
    "BEACON",     "BENTON",     "BIRCH",       "BLUE RIDGE", "BRIGHTON",   "CANYON",     "CAPITAL",
    "CEDAR",      "CENTRAL",    "CHESTNUT",    "CLEARWATER", "COASTAL",    "CROWN",      "DELTA",
    "DIAMOND",    "DOMINION",   "DUNMORE",     "EAGLE",      "EASTGATE",   "ELM STREET", "EMPIRE",
    "EVERGREEN",  "FAIRVIEW",   "FALCON",      "FIRST RATE", "FOXHALL",    "FRONTIER",   "GALAXY",
    "GARFIELD",   "GATEWAY",    "GOLDEN",      "GRANITE",    "HARBOR",     "HAWTHORN",   "HERITAGE",
    "HIGHLAND",   "HUDSON",     "IDEAL",       "IMPERIAL",   "INDIGO",     "IRONWOOD",   "IVORY",
    "JACKSON",    "JADE",       "JEFFERSON",   "JUNIPER",    "KENSINGTON", "KEYSTONE",   "KINGSLEY",
    "KNOX",       "LAKESIDE",   "LANDMARK",    "LIBERTY",    "LINCOLN",    "LONGVIEW",   "MAGNOLIA",
    "MAPLE",      "MERIDIAN",   "MIDLAND",     "MONARCH",    "NATIONAL",   "NEWPORT",    "NORTHSTAR",
    "NOVA",       "OAKRIDGE",   "OCEANIC",     "OLYMPIC",    "ORCHARD",    "OXFORD",     "PACIFIC",
    "PARAMOUNT",  "PINNACLE",   "PIONEER",     "PRAIRIE",    "QUAIL RUN",  "QUALITY",    "QUANTUM",
    "QUEENSBURY", "RADIANT",    "REDWOOD",     "REGAL",      "RIVERSIDE",  "ROYAL",      "SADDLEBACK",
    "SILVER",     "SOUTHERN",   "SPRINGFIELD", "SUMMIT",     "TAHOE",      "TIMBERLINE", "TRI-STATE",
    "TRINITY",    "TWIN OAKS",  "UNION",       "UNITED",     "UPTOWN",     "UTOPIA",     "VALLEY",
    "VANGUARD",   "VICTORY",    "VISTA",       "WALNUT",     "WESTERN",    "WILLOW",     "WINDSOR",
    "XAVIER",     "XCEL",       "XENIA",       "YANKEE",     "YELLOWSTONE", "YORKTOWN",  "YUKON",
    "ZENITH",     "ZEPHYR",     "ZION",        "ZODIAC",
};
// The middle word of a customer's name; vendors draw theirs from kVendorTrades, and the two lists
// share a few words.
constexpr const char* kTrades[] = {
    "SUPPLY",  "HARDWARE", "FOODS",    "TOOLS",     "PLUMBING", "ELECTRIC", "LUMBER",     "FARMS",
    "MARKET",  "DEPOT",    "TRADING",  "BUILDERS",  "MOTORS",   "PAPER",    "OFFICE",     "PAINT",
    "GARDEN",  "FLOORING", "MILLS",    "SALES",     "TEXTILES", "ROOFING",  "MARINE",     "AUTO PARTS",
    "FEED",    "GROCERY",  "PHARMACY", "BAKERY",    "SPORTS",   "FURNITURE", "GLASS",     "CERAMICS",
};
constexpr const char* kVendorTrades[] = {"WHOLESALE", "MFG",      "DISTRIBUTORS", "IMPORTS",
                                         "INDUSTRIES", "PRODUCTS", "SUPPLY",       "MILLS"};
// The first entry is empty, so some names end with the trade.
constexpr const char* kSuffixes[] = {"", " INC", " CO", " LLC", " CORP", " LTD"};

// The zip holds the first three digits and the area the phone prefix, so address and phone agree
// with the city. Both are text, which keeps the leading zero of a zip such as "061".
struct Place {
    const char *city, *state, *zip, *area;
};
constexpr Place kPlaces[] = {
    {"SPRINGFIELD", "IL", "627", "217"}, {"CHICAGO", "IL", "606", "312"},     {"PEORIA", "IL", "616", "309"},
    {"HOUSTON", "TX", "770", "713"},     {"DALLAS", "TX", "752", "214"},      {"AUSTIN", "TX", "787", "512"},
    {"TULSA", "OK", "741", "918"},       {"DENVER", "CO", "802", "303"},      {"PHOENIX", "AZ", "850", "602"},
    {"SACRAMENTO", "CA", "958", "916"},  {"FRESNO", "CA", "937", "559"},      {"PORTLAND", "OR", "972", "503"},
    {"SEATTLE", "WA", "981", "206"},     {"BOISE", "ID", "837", "208"},       {"OMAHA", "NE", "681", "402"},
    {"WICHITA", "KS", "672", "316"},     {"DES MOINES", "IA", "503", "515"},  {"MADISON", "WI", "537", "608"},
    {"DETROIT", "MI", "482", "313"},     {"COLUMBUS", "OH", "432", "614"},    {"PITTSBURGH", "PA", "152", "412"},
    {"ALBANY", "NY", "122", "518"},      {"BUFFALO", "NY", "142", "716"},     {"HARTFORD", "CT", "061", "860"},
    {"BOSTON", "MA", "021", "617"},      {"PORTLAND", "ME", "041", "207"},    {"RICHMOND", "VA", "232", "804"},
    {"RALEIGH", "NC", "276", "919"},     {"ATLANTA", "GA", "303", "404"},     {"ORLANDO", "FL", "328", "407"},
    {"TAMPA", "FL", "336", "813"},       {"NASHVILLE", "TN", "372", "615"},   {"MEMPHIS", "TN", "381", "901"},
    {"BIRMINGHAM", "AL", "352", "205"},  {"JACKSON", "MS", "392", "601"},     {"LITTLE ROCK", "AR", "722", "501"},
    {"ST LOUIS", "MO", "631", "314"},    {"LOUISVILLE", "KY", "402", "502"},  {"INDIANAPOLIS", "IN", "462", "317"},
    {"SALT LAKE CITY", "UT", "841", "801"},
};
constexpr const char* kStreets[] = {"MAIN ST",     "INDUSTRIAL PARKWAY W", "OAK AVE",      "COMMERCE DR",
                                    "MARKET ST",   "RIVER RD",             "LAKE SHORE DR", "HIGHWAY 9",
                                    "ELM ST",      "PARK AVE",             "CENTRAL BLVD", "BROADWAY",
                                    "HARBOR WAY",  "MILL RD",              "DEPOT ST",     "FRONTAGE RD"};
constexpr const char* kFirstNames[] = {"JO ANN", "MARK",  "LINDA", "CARLOS", "PRIYA", "DAVE",
                                       "SUSAN",  "KEVIN", "ROSA",  "TOM",    "MEI",   "FRANK"};
constexpr const char* kLastNames[] = {"SMITH", "NGUYEN", "GARCIA", "MILLER", "JOHNSON", "PATEL",
                                      "BROWN", "KOWALSKI", "LEE",  "OKAFOR", "RIVERA",  "STONE"};
constexpr const char* kTerms[] = {"NET 30", "NET 10", "NET 60", "COD", "DUE ON RECEIPT", "2% 10 NET 30"};
constexpr const char* kDelivery[] = {"UPS GROUND", "FEDEX", "OUR TRUCK", "WILL CALL", "FREIGHT", "USPS PRIORITY"};

// --- Values ---------------------------------------------------------------
std::string phoneIn(Rng& g, const Place& p) { return std::string(p.area) + "-" + g.digits(3) + "-" + g.digits(4); }
std::string streetLine(Rng& g) { return std::to_string(g.between(1, 9999)) + " " + g.pick(kStreets); }
// Two random digits complete the zip, so "627" may become "62704"; about one in ten gets four
// more, as in "62704-1234".
std::string zipIn(Rng& g, const Place& p) {
    std::string z = std::string(p.zip) + g.digits(2);
    return g.oneIn(10) ? z + "-" + g.digits(4) : z;
}
// Names are drawn independently and can repeat, which is why lastCustomerFoundByName has to deal
// with duplicates.
std::string nameOf(Rng& g, const char* trade) {
    return std::string(g.pick(kFirstWords)) + " " + trade + g.pick(kSuffixes);
}

} // namespace

// Days stop at 28 so that the date is valid in any month, February included, without a table of
// month lengths.
std::string dateIn2026(Rng& g) { return core::dateText({2026, g.between(1, 12), g.between(1, 28)}); }

// The record depends on the seed and n alone, so a second call gives the same one.
// customerOpenItems relies on this to learn whether the slot is free without being handed the
// record.
core::CustomerRecord makeCustomer(const Request& req, int n) {
    Rng g = recordRng(req.seed, "customer", static_cast<std::uint64_t>(n));
    // This must stay the first draw: a free slot returns at once, and moving the draw would change
    // which numbers are free for a given seed.
    if (g.oneIn(200)) return masters::openCustomerSlot<core::CustomerRecord>();
    const Place& p = g.pick(kPlaces);
    core::CustomerRecord r{};
    r.Name = nameOf(g, g.pick(kTrades));
    // The alpha lists and the look-up go by this code, so it is taken from the finished name.
    r.AlphaCode = r.Name.str().substr(0, 1);
    r.Address1 = streetLine(g);
    if (g.oneIn(5)) r.Address2 = "SUITE " + std::to_string(g.between(1, 9) * 100);
    r.City = p.city;
    r.State = p.state;
    r.Zip = zipIn(g, p);
    r.Phone = phoneIn(g, p);
    if (!g.oneIn(3)) r.Fax = phoneIn(g, p);
    r.PriceLevel = std::to_string(g.between(1, 9));
    // About three customers in four belong to company 1, the others to companies 2 to 5.
    r.CompanyNumber = g.oneIn(4) ? std::to_string(g.between(2, 5)) : "1";
    r.Terms = g.pick(kTerms);
    if (g.oneIn(8)) r.Notes = "CALL BEFORE DELIVERY";
    if (!g.oneIn(4)) r.StateTaxId = std::string(p.state) + "-" + g.digits(6);
    r.RoundToNine = g.oneIn(3) ? "Y" : "N";
    // One customer in four gets 5, 10, 15 or 20 percent, the rest zero. UseSsp is derived from
    // this value further down, so the flag and the percentage agree.
    r.SspPercent = g.oneIn(4) ? static_cast<float>(g.between(1, 4) * 5) : 0.0f;
    r.DeliveryMethod = g.pick(kDelivery);
    r.CommissionPercent = std::to_string(g.between(0, 12));
    r.SalesCode = std::string(1, static_cast<char>('A' + g.below(26))) + static_cast<char>('A' + g.below(26));
    r.UseSsp = r.SspPercent > 0 ? "Y" : "N";
    r.ContactName = std::string(g.pick(kFirstNames)) + " " + g.pick(kLastNames);
    r.Email = "orders" + std::to_string(n) + "@example.com";
    // Each code is drawn separately and stays blank about one time in three, so a later code may
    // be set while an earlier one is not.
    for (core::FixedText<1>* code : {&r.BuyCode1, &r.BuyCode2, &r.BuyCode3})
        if (!g.oneIn(3)) *code = std::to_string(g.between(1, 9));
    r.ShipName = r.Name;
    // One customer in six ships to a place drawn anew, which may happen to be the same city. The
    // second address line then stays blank, so a suite of the main address is not carried over.
    if (g.oneIn(6)) {
        const Place& q = g.pick(kPlaces);
        r.ShipAddress1 = streetLine(g);
        r.ShipCity = q.city;
        r.ShipState = q.state;
        r.ShipZip = zipIn(g, q);
    } else {
        // The ship-to fields are copied, not left blank, when goods go to the main address.
        r.ShipAddress1 = r.Address1;
        r.ShipAddress2 = r.Address2;
        r.ShipCity = r.City;
        r.ShipState = r.State;
        r.ShipZip = r.Zip;
    }
    return r;
}

// Like makeCustomer, gives the same record for the same seed and number, and vendorOpenItems
// depends on that. The stream has its own name, so vendor 5 does not mirror customer 5.
core::VendorRecord makeVendor(const Request& req, int n) {
    Rng g = recordRng(req.seed, "vendor", static_cast<std::uint64_t>(n));
    if (g.oneIn(200)) return masters::openVendorSlot();
    const Place& p = g.pick(kPlaces);
    core::VendorRecord r{};
    r.Name = nameOf(g, g.pick(kVendorTrades));
    r.AlphaCode = r.Name.str().substr(0, 1);
    r.Address = streetLine(g);
    if (g.oneIn(6)) r.Address2 = "PO BOX " + g.digits(4);
    // City, state and zip share one field here, as in "CHICAGO IL 60612", whereas a customer has
    // three.
    r.CityStateZip = std::string(p.city) + " " + p.state + " " + zipIn(g, p);
    r.Phone = phoneIn(g, p);
    if (!g.oneIn(3)) r.Fax = phoneIn(g, p);
    r.CompanyNumber = "1";
    r.Terms = g.pick(kTerms);
    if (g.oneIn(8)) r.Notes = "ORDER BY FAX ONLY";
    // Each figure is drawn in whole cents, from 0 to 20000.00.
    for (float& m : r.PurchasesThisYear) m = static_cast<float>(g.between(0, 2000000)) / 100.0f;
    for (float& m : r.PurchasesLastYear) m = static_cast<float>(g.between(0, 2000000)) / 100.0f;
    return r;
}

namespace {

// One open item's amounts in cents: the invoice, what was paid on it.
struct Amounts {
    int original = 0, paid = 0;
    std::string lastPayment;  // 10 blanks when nothing was paid
    int check = 0;
};

Amounts amountsOf(Rng& g) {
    Amounts a;
    a.original = g.between(1000, 500000);
    int kind = g.below(20);
    // Of twenty values, 0 to 11 leave the item unpaid, 12 to 16 pay a part and 17 to 19 pay it in
    // full. The invoice is at least 1000 cents, so a part payment from 1 to original - 1 always
    // has a valid range.
    if (kind >= 12) a.paid = kind >= 17 ? a.original : g.between(1, a.original - 1);
    // Date and check number follow from the payment: an unpaid item gets ten blanks and check 0,
    // so the three values cannot contradict each other.
    a.lastPayment = a.paid > 0 ? dateIn2026(g) : std::string(10, ' ');
    a.check = a.paid > 0 ? g.between(1000, 99999) : 0;
    return a;
}

} // namespace

// Records come back in file order, so index i holds customer i + 1.
std::vector<core::CustomerRecord> storedCustomers(const core::Session& s) {
    return core::readAllRecords<core::CustomerRecord>(masters::customerFilePath<core::CustomerRecord>(s));
}

// Gives the highest number among customers that are the first to bear their name, are in use and
// pass keep, or 0 when there is none. A search by name stops at the first bearer, so later ones
// are passed over.
int lastCustomerFoundByName(const std::vector<core::CustomerRecord>& customers, bool (*keep)(const core::Session&, int),
                            const core::Session& s) {
    std::set<std::string> seen;
    int found = 0;
    for (std::size_t i = 0; i < customers.size(); ++i) {
        const int n = static_cast<int>(i + 1);
        // The name is noted before the other tests, so a first bearer that fails them still hides
        // later ones. If customers 3 and 9 share a name and keep refuses 3, customer 9 is not
        // considered either.
        const bool first = seen.insert(customers[i].Name.str()).second;
        if (first && !masters::isOpenSlot(customers[i]) && keep(s, n)) found = n;
    }
    return found;
}

// Gives each customer a block of its own, so numbers do not repeat while k runs from 1 to the
// number of open items. With 5 items, customer 1 has 10001 to 10005 and customer 2 starts at
// 10006.
long invoiceNumberOf(const Request& req, int n, long k) { return 10000 + (n - 1) * req.value("open-items") + k; }

// The customer's open items (core/open_items.h), each the invoice that
// posted it with what was paid on it.
std::vector<core::CustomerOpenItem> customerOpenItems(const Request& req, int n) {
    std::vector<core::CustomerOpenItem> out;
    // A free slot has no items; the record is made again just to find that out.
    if (masters::isOpenSlot(makeCustomer(req, n))) return out;
    const long count = req.value("open-items");
    // The items have a stream of their own, so asking for more of them leaves the customer record
    // as it was, and the first items keep their drawn amounts and dates. Their invoice numbers do
    // shift, since these depend on the count.
    Rng g = recordRng(req.seed, "customer items", static_cast<std::uint64_t>(n));
    for (long k = 1; k <= count; ++k) {
        core::CustomerOpenItem item;
        item.InvoiceDate = dateIn2026(g);
        Amounts a = amountsOf(g);
        item.InvoiceNumber = std::to_string(invoiceNumberOf(req, n, k));
        item.CheckNumber1 = std::to_string(a.check);
        item.CheckNumber2 = "0";
        // The balance is the invoice less the payment, subtracted in cents first: 12345 less 2345
        // gives exactly 100.00. It is held in double, while the other two amounts are singles.
        item.BalanceDue = static_cast<double>(a.original - a.paid) / 100.0;
        item.OriginalAmount = static_cast<float>(a.original) / 100.0f;
        item.LastPaymentDate = a.lastPayment;
        item.PaymentsToDate = static_cast<float>(a.paid) / 100.0f;
        item.StatementNote = g.oneIn(4) ? "THANK YOU" : "";
        out.push_back(std::move(item));
    }
    return out;
}

// Vendor n's open items (core/vendor_open_items.h), none for a free slot.
std::vector<core::VendorOpenItem> vendorOpenItems(const Request& req, int n) {
    if (masters::isOpenSlot(makeVendor(req, n))) return {};
    const long big = req.value("big-vendor-items");
    // Vendor 1 alone can be given a long list of its own; a value of 0 leaves it with the common
    // count. If vendor 1 happens to be a free slot, it has already returned without items.
    const long count = n == 1 && big > 0 ? big : req.value("open-items");
    Rng g = recordRng(req.seed, "vendor items", static_cast<std::uint64_t>(n));
    std::vector<core::VendorOpenItem> out;
    out.reserve(static_cast<std::size_t>(count));
    for (long k = 1; k <= count; ++k) {
        // Values 0 and 1 give an invoice paid in full, 2 an order with a deposit, and the other
        // seven a vendor invoice with or without a payment.
        const int kind = g.below(10);
        const float po = static_cast<float>(g.between(100, 9999));
        // The invoice number and due date are drawn for each kind, although the order does not use
        // them. Moving these draws into the branches would change the later values of the stream.
        const std::string invoice = std::to_string(g.between(1000, 999999));
        const std::string due = dateIn2026(g);
        core::VendorOpenItem item;
        if (kind < 2) {
            // Paid in full last month (the benchmark's today is in December).
            const int cents = g.between(1000, 500000);
            item = core::vendorInvoiceItem(core::dateText({2026, 11, g.between(1, 28)}), po, cents / 100.0, 0, invoice,
                                           due);
            // The item is first built as if unpaid, then settled: the balance goes to zero and the
            // payments take over the original amount, so the two amounts match exactly.
            item.BalanceDue = 0;
            item.PaymentsToDate = item.OriginalAmount;
            item.CheckNumber1 = std::to_string(g.between(1000, 99999));
            item.LastPaymentDate = core::dateText({2026, 12, g.between(1, 16)});
        } else if (kind == 2) {
            // An order printed and saved, not processed yet, with a deposit.
            const int total = g.between(1000, 500000);
            // The deposit runs from 1.00 to half the order. The order is at least 10.00, so half
            // of it is at least 5.00 and the range is valid.
            item = core::purchaseOrderItem(core::dateText({2026, 12, g.between(1, 16)}), po, total / 100.0,
                                           g.between(100, total / 2) / 100.0);
        } else {
            // A vendor invoice, some of it paid or not.
            const Amounts a = amountsOf(g);
            // The item is built from what is still owed, and the original amount is set
            // afterwards. An invoice of 1000.00 with 250.00 paid is built with 750.00, then gets
            // 1000.00 as original and 250.00 as payments.
            item = core::vendorInvoiceItem(dateIn2026(g), po, (a.original - a.paid) / 100.0, 0, invoice, due);
            item.OriginalAmount = static_cast<float>(a.original) / 100.0f;
            item.PaymentsToDate = static_cast<float>(a.paid) / 100.0f;
            item.LastPaymentDate = a.lastPayment;
            // A check number of 0 means nothing was paid; the field then keeps what
            // vendorInvoiceItem put there.
            if (a.check) item.CheckNumber1 = std::to_string(a.check);
        }
        out.push_back(std::move(item));
    }
    return out;
}

namespace {

void writeMasters(const Request& req, core::Session& s) {
    using C = core::CustomerRecord;
    const int customers = static_cast<int>(req.value("customers"));
    const int vendors = static_cast<int>(req.value("vendors"));

    core::Bytes file;
    // Reserving the final size up front avoids repeated copying while up to 32,767 records are
    // appended.
    file.reserve(static_cast<std::size_t>(customers) * C::length);
    const fs::path history = masters::customerFolder<C>(s, "custhist");
    const fs::path prices = masters::customerFolder<C>(s, "custwks");
    const fs::path blocks = masters::customerFolder<C>(s, "custtxt");
    // Numbers start at 1 and records are appended in that order, so a record's place in the file
    // is its number. The files of a customer are named by the same number, and skipping one would
    // part the two.
    for (int n = 1; n <= customers; ++n) {
        C r = makeCustomer(req, n);
        file += core::encodeRecord(r);
        const bool open = masters::isOpenSlot(r);
        const std::string txt = core::accountFileName(n, ".txt");
        writeNewFile(core::openItemPath(s, n), core::encodeOpenItems(customerOpenItems(req, n)));
        // These two files are created empty for customers in use as well as for free slots.
        writeNewFile(history / txt, {});
        writeNewFile(prices / txt, {});
        // A free slot still gets its file, but without an address block.
        writeNewFile(blocks / txt, open ? std::string() : masters::customerAddressBlock(r));
    }
    writeNewFile(masters::customerFilePath<C>(s), file);

    // The same buffer serves both master files, so it must be emptied after the customers are
    // written.
    file.clear();
    file.reserve(static_cast<std::size_t>(vendors) * core::VendorRecord::length);
    const fs::path vendorItemFolder = masters::vendorFolder(s, "vendors"), costs = masters::vendorFolder(s, "vendwks");
    for (int n = 1; n <= vendors; ++n) {
        core::VendorRecord r = makeVendor(req, n);
        file += core::encodeRecord(r);
        // The open items of a vendor end in ".ven", while its other file ends in ".txt" like those
        // of a customer.
        writeNewFile(vendorItemFolder / core::accountFileName(n, ".ven"),
                     core::encodeVendorOpenItems(vendorOpenItems(req, n)));
        writeNewFile(costs / core::accountFileName(n, ".txt"), {});
    }
    writeNewFile(masters::vendorFilePath(s), file);
}

// --- Facts ------------------------------------------------------------------
// What the benchmark's scripts expect of the lists, sorts and look-ups over
// these files, worked out from the records as stored (read back whole), by
// the rules the screens follow, without their code.

std::string listRow(std::string row) {
    // Pads a short row with blanks and cuts a long one, so the result is 130 characters either
    // way.
    row.resize(130, ' ');
    return row;
}

// The numbers of the records in the alpha order "A" to "Z".
template <class R> std::vector<int> alphaOrder(const std::vector<R>& rs) {
    std::vector<int> out;
    // Goes through the records once per letter, which keeps those with the same letter in number
    // order. A record whose code is not a single capital letter is left out, so the list may be
    // shorter than the file. Numbers in the result start at 1.
    for (char letter = 'A'; letter <= 'Z'; ++letter)
        for (std::size_t i = 0; i < rs.size(); ++i)
            if (rs[i].AlphaCode.str() == std::string(1, letter)) out.push_back(static_cast<int>(i + 1));
    return out;
}

void mastersFacts(const Request&, const core::Session& s, Facts& facts) {
    using C = core::CustomerRecord;
    const std::vector<C> cs = core::readAllRecords<C>(masters::customerFilePath<C>(s));
    const std::vector<core::VendorRecord> vs = core::readAllRecords<core::VendorRecord>(masters::vendorFilePath(s));
    // Turns a record number, which starts at 1, into an index. There is no check, so the lists
    // below must hold valid numbers.
    auto customer = [&cs](int n) -> const C& { return cs[static_cast<std::size_t>(n - 1)]; };
    auto vendor = [&vs](int n) -> const core::VendorRecord& { return vs[static_cast<std::size_t>(n - 1)]; };
    const long count = static_cast<long>(cs.size());
    FactList f(facts);

    // The customer list: every record, on the screen and printed.
    f.put("CUSTOMERS", count);
    f.put("CUSTOMER_RULES", count + 1);  // the rule under the headings and one under each row
    std::vector<int> all(cs.size());
    // Free slots are included here, unlike in the sorts and the look-up further down.
    for (std::size_t i = 0; i < all.size(); ++i) all[i] = static_cast<int>(i + 1);
    auto screenRow = [&](int n) {
        const C& c = customer(n);
        return listRow(c.Name.str() + "  " + c.Phone.str() + "  " + c.Address1.str().substr(0, 20) + " " +
                       c.City.str() + "    " + c.AlphaCode.str() + "      " + std::to_string(n));
    };
    f.ends("CUSTOMER_RECORD", all, screenRow);
    const std::vector<int> alpha = alphaOrder(cs);
    f.ends("CUSTOMER_ALPHA", alpha, screenRow);
    f.ends("CUSTOMER_PRINT", alpha, [&](int n) {
        const C& c = customer(n);
        // The printed row sets fields at fixed columns, while the screen row joins them with
        // blanks. The address is cut to 20 characters in both.
        return atColumns({{1, c.Name.str()},
                          {28, c.Phone.str()},
                          {42, c.Address1.str().substr(0, 20)},
                          {64, c.City.str()},
                          {92, c.AlphaCode.str()},
                          {99, std::to_string(n)}});
    });

    // The vendor list in alpha order.
    f.put("VENDORS", static_cast<long>(vs.size()));
    f.ends("VENDOR_ALPHA", alphaOrder(vs), [&](int n) {
        const core::VendorRecord& v = vendor(n);
        return listRow(v.Name.str() + "  " + v.Phone.str() + "  " + v.Address.str().substr(0, 20) + " " +
                       v.CityStateZip.str() + "     " + v.AlphaCode.str() + "      " + std::to_string(n));
    });

    // The sort by state: the state of the first customer in use; free slots
    // are never listed.
    std::vector<int> inUse;
    for (int n : all)
        if (!masters::isOpenSlot(customer(n))) inUse.push_back(n);
    // With no customer in use there is no state to take, so "IL" is used and the list stays empty.
    // Otherwise at least one customer matches, the one that gave the state.
    const std::string state = inUse.empty() ? std::string("IL") : customer(inUse.front()).State.str();
    std::vector<int> inState;
    for (int n : inUse)
        if (customer(n).State.str() == state) inState.push_back(n);
    f.put("SORT_STATE", state);
    f.put("SORT_STATE_COUNT", static_cast<long>(inState.size()));
    // One rule more than there are rows, as in the full customer list, so an empty result still
    // counts one.
    f.put("SORT_STATE_RULES", static_cast<long>(inState.size()) + 1);
    f.ends("SORT_STATE_SCREEN", inState, [&](int n) {
        const C& c = customer(n);
        return listRow(c.Name.str() + "  " + fourDigits(n) + "      " + c.PriceLevel.str() + "       " + c.Phone.str() +
                       "    " + c.Fax.str());
    });
    f.ends("SORT_STATE_PRINT", inState, [&](int n) {
        const C& c = customer(n);
        return atColumns({{1, " " + std::to_string(n) + " "},
                          {8, "|"},
                          {9, c.Name.str()},
                          {45, "|"},
                          {46, c.PriceLevel.str()},
                          {50, "|"},
                          {51, c.Phone.str()},
                          {65, "|"},
                          {66, c.Fax.str()}});
    });

    // The Change page's alpha look-up: the letter most customers in use have.
    std::array<int, 26> perLetter{};
    for (int n : inUse) {
        // Codes outside A to Z are not counted, which also keeps the index within the 26 places.
        char a = customer(n).AlphaCode.str()[0];
        if (a >= 'A' && a <= 'Z') ++perLetter[static_cast<std::size_t>(a - 'A')];
    }
    // On a tie the earliest letter wins, since max_element returns the first maximum. With no
    // customer in use the counts are all zero, and the letter is "A" with an empty list.
    const auto most = std::max_element(perLetter.begin(), perLetter.end());
    const char letter = static_cast<char>('A' + (most - perLetter.begin()));
    std::vector<int> withLetter;
    for (int n : inUse)
        if (customer(n).AlphaCode.str()[0] == letter) withLetter.push_back(n);
    f.put("LOOKUP_LETTER", std::string(1, letter));
    f.put("LOOKUP_COUNT", static_cast<long>(withLetter.size()));
    f.ends("LOOKUP", withLetter, [&](int n) { return fourDigits(n) + " " + customer(n).Name.str(); });

    // The Add page: a name no customer has, the last customer's name, and
    // the numbers the page shows before and after one Save.
    f.put("NAME_ABSENT", "ZZZ NO SUCH CUSTOMER");
    // Takes the last customer in use, not the last record, which may be a free slot.
    f.put("NAME_PRESENT", inUse.empty() ? std::string("OPEN") : customer(inUse.back()).Name.trimmed());
    // A full file (32,767 records) refuses the Add with one message and
    // makes no files.
    const bool full = count >= core::kMaxRecordNumber;
    f.put("NEXT_CUSTOMER", full ? std::string("File full") : std::to_string(count + 1));
    // After one Save the count is one higher, so the next number is count + 2. With 32,766 records
    // the page first shows 32767 and then "File full"; with 32,765 it shows 32766 and then 32767.
    f.put("CUSTOMER_AFTER_ADD", count + 2 > core::kMaxRecordNumber ? std::string("File full") : std::to_string(count + 2));
    // This is the number the added customer's files would carry. It is put out even when the file
    // is full, and ADD_MADE then says that no such files appear.
    f.put("ADD_FILE", count + 1);
    f.put("ADD_MADE", full ? "no" : "yes");
    f.put("ADD_MESSAGES", full ? 1 : 0);
}

} // namespace

Area mastersArea() {
    // The names must match the keys passed to req.value. Both master files stop at 32,767 records,
    // and the larger limit for vendor 1 allows one very long list without giving it to the others.
    return {"masters",
            {{"customers", "customers in Customer.dat", 0, 32767},
             {"vendors", "vendors in VENDOR.dat", 0, 32767},
             {"open-items", "open items of each customer and vendor", 0, 1000},
             {"big-vendor-items", "open items of vendor 1 instead (0: --open-items)", 0, 100000}},
            &writeMasters,
            &mastersFacts};
}

} // namespace gendata
