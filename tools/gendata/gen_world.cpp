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
#include "masters/item_files.h"
#include "masters/price_exceptions.h"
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

// Every tenth World customer in use has E price exceptions, each an item of
// "ItemI01.dat" (the USA item set) at the customer's level, in the masked
// form of the exception screen's rewrites.
std::string worldPriceExceptions(const Request& req, int n, const W& c) {
    const int items = static_cast<int>(req.value("items"));
    const long count = req.value("exceptions");
    if (items == 0 || count == 0 || n % 10 != 0 || masters::isOpenSlot(c)) return {};
    Rng g = recordRng(req.seed, "world price exceptions", static_cast<std::uint64_t>(n));
    const char l = c.PriceLevel.str()[0];
    const int level = l >= '1' && l <= '9' ? l - '0' : 1;
    std::string bytes;
    for (long k = 0; k < count; ++k) {
        const int m = g.between(1, items);
        const core::ItemRecord item = generatedItem(req, m);
        if (masters::isOpenItemSlot(item)) continue;
        masters::CustomerPriceException e;
        e.ItemRecordNumber = std::to_string(m);
        e.ItemNumber = item.ItemNumber.trimmed();
        e.Description = item.Description.trimmed();
        const long price = static_cast<long>(item.price(level) * 100.0f + 0.5f);
        e.Price = moneyText(price);
        e.NewPrice = moneyText(price * g.between(80, 98) / 100);
        e.SSP = g.oneIn(3) ? moneyText(price * g.between(110, 140) / 100) : "0";
        if (g.oneIn(4)) e.SKU = "W" + std::to_string(n) + "-" + g.digits(4);
        bytes += masters::encodePriceException(e, masters::ExceptionForm::Masked);
    }
    return bytes;
}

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
        writeNewFile(prices / txt, worldPriceExceptions(req, n, r));
        writeNewFile(blocks / txt, open ? std::string() : masters::customerAddressBlock(r));
    }
    writeNewFile(masters::customerFilePath<W>(s), file);

    // The World item file: the same items as the USA one.
    const int itemCount = static_cast<int>(req.value("items"));
    file.clear();
    file.reserve(static_cast<std::size_t>(itemCount) * core::ItemRecord::length);
    for (int m = 1; m <= itemCount; ++m) file += core::encodeRecord(generatedItem(req, m));
    if (itemCount > 0) writeNewFile(masters::itemFilePath(s), file);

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

    // The lists, sorts, balances and pick of the World customers.
    const std::string unit3 = core::padCut("UNIT 3", 25);
    int address2 = 0, letterH = 0, balances = 0;
    for (int n = 1; n <= customers; ++n) {
        const W r = makeWorldCustomer(req, n);
        if (masters::isOpenSlot(r)) continue;
        if (r.Address2.str() == unit3) ++address2;
        if (r.AlphaCode.str() == "H") ++letterH;
        if (core::balanceOf(customerOpenItems(req, n)) != 0) ++balances;
    }
    f.put("WORLD_SORT_ADDRESS2", "UNIT 3");
    f.put("WORLD_SORT_ADDRESS2_COUNT", address2);
    f.put("WORLD_PICK_ALPHA", "h");
    f.put("WORLD_PICK_COUNT", letterH);
    f.put("WORLD_CUSTOMER_RULES", customers + 1);

    // The exception screen's pick of the last World customer with
    // exceptions: the customers in use of its letter, its row among them.
    int picked = 0;
    for (int n = customers; n >= 1 && picked == 0; --n)
        if (!worldPriceExceptions(req, n, makeWorldCustomer(req, n)).empty()) picked = n;
    const std::string letter = picked ? makeWorldCustomer(req, picked).AlphaCode.str() : "A";
    int row = 0, ofLetter = 0;
    for (int n = 1; n <= customers; ++n) {
        const W r = makeWorldCustomer(req, n);
        if (masters::isOpenSlot(r) || r.AlphaCode.str() != letter) continue;
        if (n == picked) row = ofLetter;
        ++ofLetter;
    }
    f.put("WORLD_PICK6_LETTER", letter);
    f.put("WORLD_PICK6_COUNT", ofLetter);
    f.put("WORLD_PICK6_ROW", row);
    f.put("WORLD_PICK6_NAME", picked ? makeWorldCustomer(req, picked).Name.str() : std::string());
    f.put("WORLD_ITEMS", req.value("items"));
    f.put("WORLD_BALANCES", balances);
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
