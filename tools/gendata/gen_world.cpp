// The World edition's data set, beside the USA one in the same folder:
// "CustomerI01.dat" of 501-byte records with five address and five ship-to
// lines, each customer's four files in the I01 folders (its open items in
// actsrecI01, empty custhistI01 and custwksI01 files, the address block in
// custtxtI01), "VENDORI01.dat" with each vendor's files in vendorsI01 and
// vendwksI01, and the World settings files: run options, company 1
// headings, the next invoice and purchase-order numbers, the five item tax
// rates (0, 5, 10, 15 and 20) and the ledger's built-in accounts. Written
// only when World customers or vendors are asked for, through the same
// customer file functions the World screens use.
#include <array>

#include "core/open_items.h"
#include "core/records.h"
#include "core/session.h"
#include "core/settings.h"
#include "core/vendor_open_items.h"
#include "gendata.h"
#include "ledger/gl_accounts.h"
#include "masters/customer_files.h"
#include "masters/vendor_files.h"

namespace gendata {

namespace {

using W = core::WorldCustomerRecord;

// First words of names, A to Z; none begins with "OPEN" or "BENCH".
constexpr const char* kFirstWords[] = {
    "ADRIATIC", "ALPENHOF",  "ANDES",    "BALTIC",    "BOSPHORUS", "CALEDONIA", "CANTABRIA", "DANUBE",
    "DELFT",    "EBRO",      "EIFEL",    "FJORD",     "FLANDERS",  "GALWAY",    "GENEVA",    "HANSA",
    "HARBOUR",  "IBERIA",    "ISTRIA",   "JUTLAND",   "JURA",      "KARELIA",   "KYOTO",     "LIFFEY",
    "LOIRE",    "MERSEY",    "MOSEL",    "NORDKAP",   "NAVARRA",   "ORKNEY",    "OSTERIA",   "PORTO",
    "PROVENCE", "QUAYSIDE",  "QUEBEC",   "RHINE",     "RIVIERA",   "SAXONY",    "SEVILLA",   "TAGUS",
    "TIROL",    "UMBRIA",    "UPSALA",   "VALENCIA",  "VISTULA",   "WESER",     "WICKLOW",   "XANTEN",
    "XATIVA",   "YORKSHIRE", "YPRES",    "ZEELAND",   "ZURICH",
};
constexpr const char* kTrades[] = {"TRADING", "IMPORTS", "FOODS", "HANDEL", "MARINE", "TEXTILES", "SUPPLIES",
                                   "FISK",    "VINI",    "TOOLS", "PAPER",  "LOGISTICS"};
constexpr const char* kSuffixes[] = {"", " LTD", " GMBH", " AS", " SRL", " BV", " SA", " PLC"};

struct Place {
    const char *street, *city, *region, *postcode, *country, *dial;
};
constexpr Place kPlaces[] = {
    {"QUAY STREET", "CORK", "CO CORK", "T12 X8YZ", "IRELAND", "021"},
    {"DOCK ROAD", "DUBLIN 1", "CO DUBLIN", "D01 K0Y2", "IRELAND", "01"},
    {"BRYGGEN", "BERGEN", "VESTLAND", "5003", "NORWAY", "55"},
    {"HAFENSTRASSE", "HAMBURG", "HAMBURG", "20457", "GERMANY", "040"},
    {"VIA ROMA", "TORINO", "PIEMONTE", "10121", "ITALY", "011"},
    {"RUA DAS FLORES", "PORTO", "NORTE", "4050-262", "PORTUGAL", "22"},
    {"KEIZERSGRACHT", "AMSTERDAM", "NOORD-HOLLAND", "1015 CJ", "NETHERLANDS", "020"},
    {"CALLE MAYOR", "MADRID", "MADRID", "28013", "SPAIN", "91"},
    {"BAHNHOFSTRASSE", "ZURICH", "ZH", "8001", "SWITZERLAND", "044"},
    {"RUE DE RIVOLI", "PARIS", "ILE-DE-FRANCE", "75001", "FRANCE", "01"},
    {"NYHAVN", "KOBENHAVN", "HOVEDSTADEN", "1051", "DENMARK", "33"},
    {"CHUO-DORI", "OSAKA", "KANSAI", "530-0001", "JAPAN", "06"},
};
constexpr const char* kTerms[] = {"NET 30", "NET 14", "30 DAYS EOM", "PREPAID", "NET 60"};
constexpr const char* kDelivery[] = {"COURIER", "SEA FREIGHT", "AIR FREIGHT", "ROAD HAULAGE", "COLLECTION"};
constexpr const char* kContacts[] = {"MAEVE DOYLE", "LARS HAUGEN", "GIULIA ROSSI", "JAN DE VRIES", "ANA SOUSA",
                                     "KLAUS BERG",  "ELENA RUIZ",  "YUKI SATO",    "PIERRE DURAND"};

int worldCount(const Request& r, const char* option) { return static_cast<int>(r.value(option)); }

} // namespace

// World customer n as written, the same whatever the count.
W makeWorldCustomer(const Request& req, int n) {
    Rng g = recordRng(req.seed, "world customer", static_cast<std::uint64_t>(n));
    if (g.oneIn(200)) return masters::openCustomerSlot<W>();
    const Place& p = g.pick(kPlaces);
    W r{};
    r.Name = std::string(g.pick(kFirstWords)) + " " + g.pick(kTrades) + g.pick(kSuffixes);
    r.AlphaCode = r.Name.str().substr(0, 1);
    r.Address1 = std::to_string(g.between(1, 250)) + " " + p.street;
    if (g.oneIn(5)) r.Address2 = "UNIT " + std::to_string(g.between(1, 40));
    r.Address3 = p.city;
    r.Address4 = p.region;
    r.Address5 = std::string(p.postcode) + " " + p.country;
    r.Phone = std::string(p.dial) + "-" + g.digits(3) + "-" + g.digits(4);
    if (!g.oneIn(3)) r.Fax = std::string(p.dial) + "-" + g.digits(3) + "-" + g.digits(4);
    r.PriceLevel = std::to_string(g.between(1, 9));
    r.CompanyNumber = g.oneIn(4) ? std::to_string(g.between(2, 5)) : "1";
    r.Terms = g.pick(kTerms);
    if (g.oneIn(8)) r.Notes = "DOCK " + std::to_string(g.between(1, 9));
    if (!g.oneIn(4)) r.TaxId = std::string(p.country).substr(0, 2) + g.digits(8);
    r.RoundToNine = g.oneIn(3) ? "Y" : "N";
    r.SspPercent = g.oneIn(4) ? static_cast<float>(g.between(1, 4) * 5) : 0.0f;
    r.DeliveryMethod = g.pick(kDelivery);
    r.CommissionPercent = std::to_string(g.between(0, 12));
    r.SalesCode = std::string(1, static_cast<char>('A' + g.below(26))) + static_cast<char>('A' + g.below(26));
    r.UseSsp = r.SspPercent > 0 ? "Y" : "N";
    r.ContactName = g.pick(kContacts);
    r.Email = "orders" + std::to_string(n) + "@example.com";
    for (core::FixedText<1>* code : {&r.BuyCode1, &r.BuyCode2, &r.BuyCode3})
        if (!g.oneIn(3)) *code = std::to_string(g.between(1, 9));
    r.ShipName = r.Name;
    r.ShipAddress1 = r.Address1;
    r.ShipAddress2 = r.Address2;
    r.ShipAddress3 = r.Address3;
    r.ShipAddress4 = r.Address4;
    r.ShipAddress5 = r.Address5;
    return r;
}

namespace {

void writeWorld(const Request& req, core::Session&) {
    const int customers = worldCount(req, "world-customers");
    const int vendors = worldCount(req, "world-vendors");
    if (customers == 0 && vendors == 0) return;
    core::Session s(req.dir, core::Edition::World);

    // The settings files of a World company, its rates set.
    core::installDefaults(s);
    ledger::installDefaultAccounts(s);
    core::writeHeadings(s, 1, {"LIFFEY IMPORTS LTD", "4 DOCK ROAD", "DUBLIN 1", "+353 1 555 0100"});
    core::writeItemTaxRates(s, {0, 5, 10, 15, 20});

    core::Bytes file;
    file.reserve(static_cast<std::size_t>(customers) * W::length);
    const fs::path items = masters::customerFolder<W>(s, "actsrec");
    const fs::path history = masters::customerFolder<W>(s, "custhist");
    const fs::path prices = masters::customerFolder<W>(s, "custwks");
    const fs::path blocks = masters::customerFolder<W>(s, "custtxt");
    for (int n = 1; n <= customers; ++n) {
        const W r = makeWorldCustomer(req, n);
        file += core::encodeRecord(r);
        const bool open = masters::isOpenSlot(r);
        const std::string txt = core::accountFileName(n, ".txt");
        writeNewFile(items / core::accountFileName(n, ".mon"),
                     open ? std::string() : core::encodeOpenItems(customerOpenItems(req, n)));
        writeNewFile(history / txt, {});
        writeNewFile(prices / txt, {});
        writeNewFile(blocks / txt, open ? std::string() : masters::customerAddressBlock(r));
    }
    writeNewFile(masters::customerFilePath<W>(s), file);

    file.clear();
    file.reserve(static_cast<std::size_t>(vendors) * core::VendorRecord::length);
    const fs::path vendorItems = masters::vendorFolder(s, "vendors"), costs = masters::vendorFolder(s, "vendwks");
    for (int n = 1; n <= vendors; ++n) {
        file += core::encodeRecord(makeVendor(req, n));
        writeNewFile(vendorItems / core::accountFileName(n, ".ven"),
                     core::encodeVendorOpenItems(vendorOpenItems(req, n)));
        writeNewFile(costs / core::accountFileName(n, ".txt"), {});
    }
    writeNewFile(masters::vendorFilePath(s), file);
}

// What the World customer screen's scripts expect: the Add page's name
// query and one Add, as for the USA screen.
void worldFacts(const Request& req, const core::Session&, Facts& facts) {
    const int customers = worldCount(req, "world-customers");
    FactList f(facts);
    std::string present = "OPEN";
    for (int n = customers; n >= 1; --n) {
        const W r = makeWorldCustomer(req, n);
        if (masters::isOpenSlot(r)) continue;
        present = r.Name.trimmed();
        break;
    }
    f.put("WORLD_CUSTOMERS", customers);
    f.put("WORLD_NAME_ABSENT", "ZZZ NO SUCH CUSTOMER");
    f.put("WORLD_NAME_PRESENT", present);
    const bool full = customers >= core::kMaxRecordNumber;
    f.put("WORLD_NEXT_CUSTOMER", full ? std::string("File full") : std::to_string(customers + 1));
    f.put("WORLD_CUSTOMER_AFTER_ADD",
          customers + 2 > core::kMaxRecordNumber ? std::string("File full") : std::to_string(customers + 2));
    f.put("WORLD_ADD_FILE", customers + 1);
    f.put("WORLD_ADD_MADE", full ? "no" : "yes");
    f.put("WORLD_ADD_MESSAGES", full ? 1 : 0);
}

} // namespace

Area worldArea() {
    return {"world",
            {{"world-customers", "World customers in CustomerI01.dat", 0, 32767},
             {"world-vendors", "World vendors in VENDORI01.dat", 0, 32767}},
            &writeWorld,
            &worldFacts};
}

} // namespace gendata
