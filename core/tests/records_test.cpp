// Master record layouts: byte positions of every member, round trips, the
// OPEN slot bytes, damaged input, and the record-file dump.
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "core/errors.h"
#include "core/recordcodec.h"
#include "core/recordlayouts.h"
#include "core/records.h"

namespace {

using core::Bytes;

// One member as it lies on disk: name, offset, width, text or Single.
struct Field {
    // Compared as text with the names describeRecord gives, so a monthly value carries its number
    // in brackets, as in "MonthSales(2)".
    std::string name;
    // Counted from zero at the first byte of the record.
    std::size_t offset;
    std::size_t width;
    bool single;
};

// The width is stated by hand because nothing in a text tells where it ends; expectTiles checks it
// against the next member's offset.
Field text(std::string name, std::size_t offset, std::size_t width) {
    return {std::move(name), offset, width, false};
}
// A Single takes four bytes, so the width is fixed here and a table gives only the offset.
Field single(std::string name, std::size_t offset) { return {std::move(name), offset, 4, true}; }

// Adds twelve Singles lying back to back, named from (1) to (12). Offset 176 puts (1) at 176 and
// (12) at 176 + 4 * 11 = 220, so the next member starts at 224.
void twelve(std::vector<Field>& fields, const std::string& name, std::size_t offset) {
    for (int m = 1; m <= 12; ++m)
        fields.push_back(single(name + "(" + std::to_string(m) + ")", offset + 4 * (m - 1)));
}

// Writes exactly width bytes: a longer text is cut and a shorter one padded with blanks. "UPS
// Ground" in a width of 20 becomes its ten characters and ten blanks. The buffer must already
// reach offset + width; then replace swaps equal lengths and nothing behind the member moves.
void putText(Bytes& b, std::size_t offset, std::size_t width, const std::string& s) {
    std::string v = s.substr(0, width);
    v.resize(width, ' ');
    b.replace(offset, width, v);
}

// Stores the bit pattern lowest byte first whatever the byte order of the machine, so the expected
// bytes don't depend on the codec under test. 12.5 is 0x41480000 and is written as 00 00 48 41.
// The four bytes must already exist in the buffer, as indexing does not extend it.
void putSingle(Bytes& b, std::size_t offset, float f) {
    auto u = std::bit_cast<std::uint32_t>(f);
    for (int i = 0; i < 4; ++i) b[offset + i] = static_cast<char>((u >> (8 * i)) & 0xFF);
}

// Gives the text expected from describeRecord for a Single: up to seven significant digits without
// trailing zeros, so 1.75 stays "1.75" and 10 becomes "10".
std::string floatText(float f) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.7g", static_cast<double>(f));
    return buf;
}

// Fills every member with a value of its own (texts mostly shorter than
// their width, so the padding shows) and returns the bytes and the
// name=value pairs expected back in file order.
struct Sample {
    Bytes bytes;
    // Kept in the order of the field table, because the comparison with describeRecord checks the
    // order as well as the values.
    std::vector<std::pair<std::string, std::string>> expected;
};

// Builds the record from the table alone, without the codec, so that a mistake made alike in
// decoding and encoding can't hide. The number i makes neighbouring members differ, which shows
// two that have changed places.
Sample sampleOf(const std::vector<Field>& fields, std::size_t length) {
    Sample s;
    s.bytes.assign(length, '\xEE');  // any byte left unwritten shows up
    int i = 0;
    for (const Field& f : fields) {
        ++i;
        if (f.single) {
            // Odd members are positive and even ones negative; the 14th gives -(0.25 + 21) =
            // -21.25. These values are multiples of a quarter and small, so a Single holds them
            // exactly and both the text and the bytes can be compared for equality.
            float v = (i % 2 ? 1.0f : -1.0f) * (0.25f + static_cast<float>(i) * 1.5f);
            putSingle(s.bytes, f.offset, v);
            s.expected.emplace_back(f.name, floatText(v));
        } else {
            // A one-byte member gets a letter, since the first digit of i would be "1" for all of
            // 10 to 19; member 7 gets "H". Wider ones start with the number and the name and end
            // in a byte above 127, which must come through unchanged where the width leaves room
            // for it.
            std::string v = f.width == 1 ? std::string(1, static_cast<char>('A' + i % 26))
                                         : (std::to_string(i) + f.name + "\xE9");
            putText(s.bytes, f.offset, f.width, v);
            // The expected text is cut and padded just as putText does it, because describeRecord
            // shows the full width. Item's sixth member, OnHand, is six wide and so keeps only
            // "6OnHan".
            v = v.substr(0, f.width);
            v.resize(f.width, ' ');
            s.expected.emplace_back(f.name, v);
        }
    }
    return s;
}

// The layouts as the byte tables give them.
std::vector<Field> customerFields() {
    // The members stand in file order, which expectTiles and the comparison with describeRecord
    // both need. The last one starts at 415 and is 10 wide, which gives the record length of 425.
    return {text("Name", 0, 25),          text("Address1", 25, 25),
            text("Address2", 50, 25),     text("City", 75, 25),
            text("Phone", 100, 12),       text("Fax", 112, 12),
            text("PriceLevel", 124, 1),   text("CompanyNumber", 125, 1),
            text("Terms", 126, 25),       text("Notes", 151, 25),
            text("StateTaxId", 176, 25),  text("RoundToNine", 201, 1),
            text("AlphaCode", 202, 1),    single("SspPercent", 203),
            text("DeliveryMethod", 207, 20), text("CommissionPercent", 227, 3),
            text("SalesCode", 230, 2),    text("UseSsp", 232, 1),
            text("ContactName", 233, 25), text("State", 258, 2),
            text("Zip", 260, 10),         text("Email", 270, 40),
            text("BuyCode1", 310, 1),     text("BuyCode2", 311, 1),
            text("BuyCode3", 312, 1),     text("ShipName", 313, 25),
            text("ShipAddress1", 338, 25), text("ShipAddress2", 363, 25),
            text("ShipCity", 388, 25),    text("ShipState", 413, 2),
            text("ShipZip", 415, 10)};
}

// Five address lines of 25 take the place of City, State and Zip, in the main address and the
// shipping address alike. Phone therefore starts at 150 instead of 100, later members shift too,
// and the record ends at 476 + 25 = 501.
std::vector<Field> worldCustomerFields() {
    return {text("Name", 0, 25),          text("Address1", 25, 25),
            text("Address2", 50, 25),     text("Address3", 75, 25),
            text("Address4", 100, 25),    text("Address5", 125, 25),
            text("Phone", 150, 12),       text("Fax", 162, 12),
            text("PriceLevel", 174, 1),   text("CompanyNumber", 175, 1),
            text("Terms", 176, 25),       text("Notes", 201, 25),
            text("TaxId", 226, 25),       text("RoundToNine", 251, 1),
            text("AlphaCode", 252, 1),    single("SspPercent", 253),
            text("DeliveryMethod", 257, 20), text("CommissionPercent", 277, 3),
            text("SalesCode", 280, 2),    text("UseSsp", 282, 1),
            text("ContactName", 283, 25), text("Email", 308, 40),
            text("BuyCode1", 348, 1),     text("BuyCode2", 349, 1),
            text("BuyCode3", 350, 1),     text("ShipName", 351, 25),
            text("ShipAddress1", 376, 25), text("ShipAddress2", 401, 25),
            text("ShipAddress3", 426, 25), text("ShipAddress4", 451, 25),
            text("ShipAddress5", 476, 25)};
}

// Ten texts fill the first 176 bytes, and two years of twelve Singles add 2 * 48, for a length of
// 272.
std::vector<Field> vendorFields() {
    std::vector<Field> f = {text("Name", 0, 25),         text("Address", 25, 25),
                            text("Address2", 50, 25),    text("CityStateZip", 75, 25),
                            text("Phone", 100, 12),      text("Fax", 112, 12),
                            text("CompanyNumber", 124, 1), text("Terms", 125, 25),
                            text("Notes", 150, 25),      text("AlphaCode", 175, 1)};
    twelve(f, "PurchasesThisYear", 176);
    // 224 is 176 + 12 * 4, the first byte after this year's twelve values.
    twelve(f, "PurchasesLastYear", 224);
    return f;
}

// Eight texts, nine prices, nine counters, two years of twelve months and one last Single make 51
// members in 260 bytes. The order of the calls is the order in the file, so a new member has to be
// pushed at its own place and not at the end.
std::vector<Field> itemFields() {
    std::vector<Field> f = {text("ItemNumber", 0, 15), text("Description", 15, 30),
                            text("Category", 45, 2),   text("Cost", 47, 8),
                            text("SKU", 55, 15),       text("OnHand", 70, 6),
                            text("Reorder", 76, 6),    text("Weight", 82, 6)};
    // Price1 lies at 88 and Price9 at 88 + 4 * 8 = 120, so the counters can begin at 124.
    for (int p = 1; p <= 9; ++p) f.push_back(single("Price" + std::to_string(p), 88 + 4 * (p - 1)));
    // The position in this list decides the offset: BeginInventory gets 124 and SoldYear, the
    // ninth, gets 156. Swapping two names would swap the offsets expected for them.
    const char* counters[] = {"BeginInventory", "Receipts", "WriteOffs", "TransfersOut", "TransfersIn",
                              "SoldDay",        "SoldWeek", "SoldMonth", "SoldYear"};
    std::size_t off = 124;
    for (const char* c : counters) {
        f.push_back(single(c, off));
        off += 4;
    }
    // The nine counters end at 124 + 36 = 160. Twelve months take 48 bytes, which puts last year's
    // at 208 and Reserved at 256.
    twelve(f, "MonthSales", 160);
    twelve(f, "LastYearMonthSales", 208);
    f.push_back(single("Reserved", 256));
    return f;
}

// The two Singles start at the odd offsets 31 and 35. Records are packed without filler bytes, so
// a plain copy of a C++ structure with aligned floats would not match this table.
std::vector<Field> glFields() {
    return {text("AccountNumber", 0, 5), text("Description", 5, 25), text("AccountType", 30, 1),
            single("MonthBalance", 31),  single("YearBalance", 35),   text("SpecialFlag", 39, 1)};
}

// Three texts take 47 bytes and four groups of twelve Singles take 4 * 48 = 192, together 239.
std::vector<Field> historyFields() {
    std::vector<Field> f = {text("ItemNumber", 0, 15), text("Category", 15, 2),
                            text("Description", 17, 30)};
    twelve(f, "SalesCount", 47);
    twelve(f, "SalesCountSpare", 95);
    twelve(f, "SalesMoney", 143);
    twelve(f, "SalesMoneyLastYear", 191);
    return f;
}

// The table covers every byte of the record exactly once.
void expectTiles(const std::vector<Field>& fields, std::size_t length) {
    // The first byte not yet covered; it has to equal the offset of the next member.
    std::size_t at = 0;
    for (const Field& f : fields) {
        // A larger offset means a gap and a smaller one an overlap. The member's name is printed
        // because the two numbers alone don't tell which row of the table is wrong.
        EXPECT_EQ(f.offset, at) << f.name;
        // Continues from the offset the table states, not from the one expected, so a single wrong
        // row doesn't make all the rows after it fail.
        at = f.offset + f.width;
    }
    // Catches a table that stops early or runs past the record, which the comparisons between
    // neighbours can't see.
    EXPECT_EQ(at, length);
}

// Holds one record type against its table in both directions. The bytes come from sampleOf, so
// decoding is checked against independent data: describeRecord must give the table's names and
// values in order, and encoding must give back the same bytes. A round trip alone would pass even
// if two members of equal width were swapped in both directions.
template <class R> void expectLayout(const std::vector<Field>& fields) {
    SCOPED_TRACE("record length " + std::to_string(R::length));
    EXPECT_EQ(core::packedSize<R>(), R::length);
    expectTiles(fields, R::length);
    Sample s = sampleOf(fields, R::length);
    R r = core::decodeRecord<R>(s.bytes);
    EXPECT_EQ(core::describeRecord(r), s.expected);
    EXPECT_EQ(core::encodeRecord(r), s.bytes);
}

// A new record type needs its own field table and a line here. The tests by name below add what
// this one can't show: that the C++ member of a given name holds the bytes meant for it.
TEST(RecordLayouts, EveryMemberLiesAtItsOffset) {
    expectLayout<core::CustomerRecord>(customerFields());
    expectLayout<core::WorldCustomerRecord>(worldCustomerFields());
    expectLayout<core::VendorRecord>(vendorFields());
    expectLayout<core::ItemRecord>(itemFields());
    expectLayout<core::GlAccountRecord>(glFields());
    expectLayout<core::CustomerItemHistoryRecord>(historyFields());
}

// Reads through the C++ members, while expectLayout goes through the names describeRecord reports.
// Both are needed, since a name reported correctly could still stand for the wrong member.
TEST(RecordLayouts, CustomerMembersByName) {
    Bytes b(425, ' ');
    putText(b, 0, 25, "Acme Hardware");
    putText(b, 75, 25, "Springfield");
    putText(b, 124, 1, "3");
    putText(b, 202, 1, "A");
    // Overwrites four blanks, which read as a Single would be a tiny number and not zero.
    putSingle(b, 203, 12.5f);
    putText(b, 207, 20, "UPS Ground");
    putText(b, 227, 3, "7.5");
    putText(b, 258, 2, "IL");
    putText(b, 260, 10, "62701");
    putText(b, 415, 10, "62702-1234");
    auto c = core::decodeRecord<core::CustomerRecord>(b);
    EXPECT_EQ(c.Name.trimmed(), "Acme Hardware");
    // str() keeps the padding up to the full width of 25, while trimmed() drops it.
    EXPECT_EQ(c.Name.str().size(), 25u);
    EXPECT_EQ(c.City.trimmed(), "Springfield");
    EXPECT_EQ(c.PriceLevel.trimmed(), "3");
    EXPECT_EQ(c.AlphaCode.trimmed(), "A");
    EXPECT_FLOAT_EQ(c.SspPercent, 12.5f);
    EXPECT_EQ(c.DeliveryMethod.trimmed(), "UPS Ground");
    EXPECT_EQ(c.CommissionPercent.trimmed(), "7.5");
    EXPECT_EQ(c.State.trimmed(), "IL");
    EXPECT_EQ(c.Zip.trimmed(), "62701");
    EXPECT_EQ(c.ShipZip.trimmed(), "62702-1234");
    // Also covers the members not named above: they must go back as the blanks they were.
    EXPECT_EQ(core::encodeRecord(c), b);
}

// Spells out a whole record by hand to fix what an OPEN slot looks like on disk. Only three
// members are set; the others show the defaults, blanks for texts and zero for SspPercent.
TEST(RecordLayouts, CustomerOpenSlotBytes) {
    core::CustomerRecord c;
    c.Name = "OPEN";
    c.AlphaCode = "O";
    c.ShipName = "OPEN";
    // Name fills 0 to 24, blanks follow up to 201, and AlphaCode stands at 202. Four zero bytes
    // are SspPercent at 203, blanks run from 207 to 312, ShipName starts at 313, and 108 blanks
    // close the record from 317 on.
    Bytes want = "OPEN" + std::string(21, ' ') + std::string(202 - 25, ' ') + "O" +
                 std::string(4, '\0') + std::string(313 - 207, ' ') + "OPEN" +
                 std::string(425 - 317, ' ');
    // Checks the arithmetic of the string above first, so a miscount there isn't taken for an
    // error of the encoder.
    ASSERT_EQ(want.size(), 425u);
    EXPECT_EQ(core::encodeRecord(c), want);
    EXPECT_EQ(core::decodeRecord<core::CustomerRecord>(want), c);
}

// Picks members that lie elsewhere than in CustomerRecord or don't exist there, such as Address3
// at 75, TaxId at 226 and ShipAddress5 at 476.
TEST(RecordLayouts, WorldCustomerMembersByName) {
    Bytes b(501, ' ');
    putText(b, 75, 25, "Rue de la Paix 4");
    putText(b, 125, 25, "France");
    putText(b, 226, 25, "FR 123");
    putText(b, 252, 1, "D");
    putSingle(b, 253, 20.0f);
    putText(b, 476, 25, "Belgium");
    auto w = core::decodeRecord<core::WorldCustomerRecord>(b);
    EXPECT_EQ(w.Address3.trimmed(), "Rue de la Paix 4");
    EXPECT_EQ(w.Address5.trimmed(), "France");
    EXPECT_EQ(w.TaxId.trimmed(), "FR 123");
    EXPECT_EQ(w.AlphaCode.trimmed(), "D");
    EXPECT_FLOAT_EQ(w.SspPercent, 20.0f);
    EXPECT_EQ(w.ShipAddress5.trimmed(), "Belgium");
    EXPECT_EQ(core::encodeRecord(w), b);
}

TEST(RecordLayouts, VendorMembersByName) {
    Bytes b(272, ' ');
    putText(b, 0, 25, "Parts Supply");
    putText(b, 75, 25, "Dayton OH 45402");
    putText(b, 175, 1, "P");
    // The buffer starts as blanks, so all 24 Singles are set to zero before three of them get
    // values. Otherwise PurchasesLastYear[0] would not read as 0.
    for (int m = 0; m < 24; ++m) putSingle(b, 176 + 4 * m, 0.0f);
    putSingle(b, 176, 100.25f);       // January of this year
    // 44 is 4 * 11, the distance from the first month to the twelfth.
    putSingle(b, 176 + 44, 7.0f);     // December of this year
    putSingle(b, 224 + 4 * 5, 3.5f);  // June of last year
    auto v = core::decodeRecord<core::VendorRecord>(b);
    EXPECT_EQ(v.Name.trimmed(), "Parts Supply");
    EXPECT_EQ(v.CityStateZip.trimmed(), "Dayton OH 45402");
    EXPECT_EQ(v.AlphaCode.trimmed(), "P");
    EXPECT_FLOAT_EQ(v.PurchasesThisYear[0], 100.25f);
    EXPECT_FLOAT_EQ(v.PurchasesThisYear[11], 7.0f);
    EXPECT_FLOAT_EQ(v.PurchasesLastYear[5], 3.5f);
    EXPECT_FLOAT_EQ(v.PurchasesLastYear[0], 0.0f);
    EXPECT_EQ(core::encodeRecord(v), b);
}

TEST(RecordLayouts, ItemMembersByName) {
    // Starts from zeros instead of blanks because most members are Singles; the eight texts are
    // all written below with their own padding.
    Bytes b(260, '\0');
    putText(b, 0, 15, "AB1");
    putText(b, 15, 30, "Hex bolt 1/4");
    putText(b, 45, 2, "12");
    putText(b, 47, 8, "1.25");
    putText(b, 55, 15, "SKU-9");
    // The leading blank belongs to the value: OnHand must come back as " 12   ", with only the end
    // padded.
    putText(b, 70, 6, " 12");
    putText(b, 76, 6, "5");
    putText(b, 82, 6, ".5");
    putSingle(b, 88, 2.99f);
    // Price9, at 88 + 4 * 8.
    putSingle(b, 120, 1.49f);
    putSingle(b, 124, 40.0f);
    // SoldYear, the ninth counter, at 124 + 4 * 8.
    putSingle(b, 156, 310.0f);
    putSingle(b, 204, 11.0f);  // December of this year
    putSingle(b, 208, 9.0f);   // January of last year
    putSingle(b, 256, -1.0f);
    auto it = core::decodeRecord<core::ItemRecord>(b);
    EXPECT_EQ(it.ItemNumber.str(), "AB1" + std::string(12, ' '));
    EXPECT_EQ(it.Description.trimmed(), "Hex bolt 1/4");
    EXPECT_EQ(it.Category.trimmed(), "12");
    EXPECT_EQ(it.Cost.trimmed(), "1.25");
    EXPECT_EQ(it.SKU.trimmed(), "SKU-9");
    EXPECT_EQ(it.OnHand.str(), " 12   ");
    EXPECT_EQ(it.Reorder.trimmed(), "5");
    EXPECT_EQ(it.Weight.trimmed(), ".5");
    EXPECT_FLOAT_EQ(it.Price1, 2.99f);
    EXPECT_FLOAT_EQ(it.Price9, 1.49f);
    // The numbered access and the named member must give the same value, with levels counted from
    // 1.
    EXPECT_FLOAT_EQ(it.price(1), 2.99f);
    EXPECT_FLOAT_EQ(it.price(9), 1.49f);
    EXPECT_FLOAT_EQ(it.BeginInventory, 40.0f);
    EXPECT_FLOAT_EQ(it.SoldYear, 310.0f);
    EXPECT_FLOAT_EQ(it.MonthSales[11], 11.0f);
    EXPECT_FLOAT_EQ(it.LastYearMonthSales[0], 9.0f);
    EXPECT_FLOAT_EQ(it.Reserved, -1.0f);
    EXPECT_EQ(core::encodeRecord(it), b);
}

// price(level) returns something that can be assigned to, so a write through it must show up in
// the named member.
TEST(RecordLayouts, ItemPriceByLevel) {
    core::ItemRecord it;
    for (int level = 1; level <= 9; ++level) it.price(level) = static_cast<float>(level) * 10;
    EXPECT_FLOAT_EQ(it.Price1, 10.0f);
    EXPECT_FLOAT_EQ(it.Price5, 50.0f);
    EXPECT_FLOAT_EQ(it.Price9, 90.0f);
    // A const reference selects the const overload, which needs a range check of its own.
    const core::ItemRecord& c = it;
    // The values just outside 1 to 9, and a negative one.
    for (int bad : {0, 10, -1}) {
        EXPECT_THROW(it.price(bad), std::out_of_range);
        EXPECT_THROW(c.price(bad), std::out_of_range);
    }
}

TEST(RecordLayouts, GlAccountMembersByName) {
    // The five characters of the account number and the 25 of the description bring AccountType to
    // 30; the eight zero bytes hold the place of the two balances, and SpecialFlag stands at 39.
    Bytes b = "101  CASH IN BANK" + std::string(13, ' ') + "A" + std::string(8, '\0') + "C";
    ASSERT_EQ(b.size(), 40u);
    putSingle(b, 31, -1234.5f);
    putSingle(b, 35, 98765.25f);
    auto g = core::decodeRecord<core::GlAccountRecord>(b);
    EXPECT_EQ(g.AccountNumber.str(), "101  ");
    EXPECT_EQ(g.Description.trimmed(), "CASH IN BANK");
    EXPECT_EQ(g.AccountType.trimmed(), "A");
    EXPECT_FLOAT_EQ(g.MonthBalance, -1234.5f);
    EXPECT_FLOAT_EQ(g.YearBalance, 98765.25f);
    EXPECT_EQ(g.SpecialFlag.trimmed(), "C");
    EXPECT_EQ(core::encodeRecord(g), b);
}

TEST(RecordLayouts, HistoryMembersByName) {
    Bytes b(239, '\0');
    putText(b, 0, 15, "AB1");
    putText(b, 15, 2, "3");
    putText(b, 17, 30, "Hex bolt 1/4");
    putSingle(b, 47 + 4 * 2, 2.0f);    // March quantity
    // 95 + 44 = 139, right before SalesMoney starts at 143, so a group one value too long or too
    // short would show here.
    putSingle(b, 95 + 4 * 11, 77.0f);  // last spare value
    putSingle(b, 143 + 4 * 2, 9.0f);   // March money
    // 191 + 44 = 235, the last four bytes of the record.
    putSingle(b, 191 + 4 * 11, 4.5f);  // last year's December money
    auto h = core::decodeRecord<core::CustomerItemHistoryRecord>(b);
    EXPECT_EQ(h.ItemNumber.trimmed(), "AB1");
    EXPECT_EQ(h.Category.str(), "3 ");
    EXPECT_EQ(h.Description.trimmed(), "Hex bolt 1/4");
    EXPECT_FLOAT_EQ(h.SalesCount[2], 2.0f);
    EXPECT_FLOAT_EQ(h.SalesCount[1], 0.0f);
    EXPECT_FLOAT_EQ(h.SalesCountSpare[11], 77.0f);
    EXPECT_FLOAT_EQ(h.SalesMoney[2], 9.0f);
    EXPECT_FLOAT_EQ(h.SalesMoneyLastYear[11], 4.5f);
    EXPECT_EQ(core::encodeRecord(h), b);
}

// Cuts the encoded record up by the field tables, so a failure names the member with the wrong
// default.
TEST(RecordLayouts, NewRecordsAreBlankAndZero) {
    // A default record is what a writer fills in: blanks and zeros.
    auto zeroSingles = [](const Bytes& bytes, const std::vector<Field>& fields) {
        for (const Field& f : fields)
            EXPECT_EQ(bytes.substr(f.offset, f.width),
                      f.single ? std::string(4, '\0') : std::string(f.width, ' '))
                << f.name;
    };
    zeroSingles(core::encodeRecord(core::CustomerRecord{}), customerFields());
    zeroSingles(core::encodeRecord(core::WorldCustomerRecord{}), worldCustomerFields());
    zeroSingles(core::encodeRecord(core::VendorRecord{}), vendorFields());
    zeroSingles(core::encodeRecord(core::ItemRecord{}), itemFields());
    zeroSingles(core::encodeRecord(core::GlAccountRecord{}), glFields());
    zeroSingles(core::encodeRecord(core::CustomerItemHistoryRecord{}), historyFields());
}

// Damaged input: every length below the record length is refused with a
// typed error; anything at least as long decodes from its first bytes, or
// is refused naming the member that holds a value no writer stores.
template <class R> void fuzzDecode(std::mt19937& rng) {
    SCOPED_TRACE("record length " + std::to_string(R::length));
    // Draws int and casts afterwards, because the standard doesn't provide this distribution for
    // character types.
    std::uniform_int_distribution<int> byte(0, 255);
    // Holds the generator by reference, so successive calls continue one sequence and don't repeat
    // the same bytes.
    auto randomBytes = [&](std::size_t n) {
        Bytes b(n, '\0');
        for (char& c : b) c = static_cast<char>(byte(rng));
        return b;
    };
    // Runs from the empty input to one byte less than a record.
    for (std::size_t n = 0; n < R::length; ++n) {
        Bytes b = randomBytes(n);
        try {
            core::decodeRecord<R>(b);
            // Reached only when decoding returned. An exception of another type isn't caught below
            // and fails the test as well.
            ADD_FAILURE() << "no error for " << n << " bytes";
        } catch (const core::RuntimeError& e) {
            EXPECT_EQ(e.kind(), core::ErrorKind::BadRecord);
        }
    }
    for (int round = 0; round < 200; ++round) {
        // Adds none to six bytes behind the record, which decoding must ignore.
        Bytes b = randomBytes(R::length + static_cast<std::size_t>(round % 7));
        // Declared outside the try block so that the record can still be compared after it.
        R r;
        try {
            r = core::decodeRecord<R>(b);
        } catch (const core::RuntimeError& e) {
            EXPECT_EQ(e.kind(), core::ErrorKind::BadRecord);
            const std::string m = e.message();
            // Random bytes do hit such values, for instance a Single that is not a number. The
            // message must then end in one of the three known reasons; nothing was decoded, so the
            // comparison below is skipped.
            EXPECT_TRUE(m.ends_with(" is not a number") || m.ends_with(" is infinite") ||
                        m.ends_with(" does not fit a single-precision number"))
                << m;
            continue;
        }
        // What was accepted must encode to exactly the bytes it came from, without the extra ones.
        EXPECT_EQ(core::encodeRecord(r), b.substr(0, R::length));
        EXPECT_FALSE(core::describeLine(core::describeRecord(r)).empty());
    }
}

TEST(RecordLayouts, DecodeSurvivesRandomAndShortInput) {
    // A fixed seed repeats the same input from run to run, so a failure can be reproduced. All six
    // types draw from this one generator, and adding a type in between changes the input of those
    // after it.
    std::mt19937 rng(20240611);
    fuzzDecode<core::CustomerRecord>(rng);
    fuzzDecode<core::WorldCustomerRecord>(rng);
    fuzzDecode<core::VendorRecord>(rng);
    fuzzDecode<core::ItemRecord>(rng);
    fuzzDecode<core::GlAccountRecord>(rng);
    fuzzDecode<core::CustomerItemHistoryRecord>(rng);
}

// ---- describeRecordFile ----

TEST(RecordFileDump, PicksTheLayoutByName) {
    struct Case {
        const char* name;
        std::size_t length;  // 0: no record file
    };
    // Case and leading folders don't matter, with either kind of slash. The I01 suffix changes the
    // layout only for customers, 501 bytes instead of 425. A history file needs a plain number as
    // its name and custhist or custhistI01 as its direct folder, so "custhist/sub/12.txt" is none.
    const Case cases[] = {
        {"Customer.dat", 425},
        {"CUSTOMER.DAT", 425},
        {"/home/u/Corvex8/customer.dat", 425},
        {"c:\\Corvex8\\Customer.dat", 425},
        {"CustomerI01.dat", 501},
        {"customeri01.DAT", 501},
        {"VENDOR.dat", 272},
        {"VendorI01.dat", 272},
        {"Item.dat", 260},
        {"ITEMI01.DAT", 260},
        {"Gl.dat", 40},
        {"GL.DAT", 40},
        {"GlI01.dat", 40},
        {"custhist/12.txt", 239},
        {"/data/CUSTHIST/1.TXT", 239},
        {"c:\\Corvex8\\custhist\\10001.txt", 239},
        {"custhistI01/7.txt", 239},
        // not record files
        {"", 0},
        {"12.txt", 0},
        {"custwks/12.txt", 0},
        {"custhist/.txt", 0},
        {"custhist/12a.txt", 0},
        {"custhist/-1.txt", 0},
        {"custhist/12.mon", 0},
        {"custhist/sub/12.txt", 0},
        {"Customer.dat.bak", 0},
        {"Customers.dat", 0},
        {"Customer.dat/", 0},
        {"GLTRANS.DAT", 0},
        {"INVOICE.DAT", 0},
        {"custhist", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto layout = core::recordLayoutOf(c.name);
        // A known name gets exactly one record of blanks. An unknown one still gets 40 bytes, so
        // the missing result must come from the name and not from an empty file.
        auto one = core::describeRecordFile(c.name, Bytes(c.length ? c.length : 40, ' '));
        if (c.length == 0) {
            EXPECT_FALSE(layout.has_value());
            EXPECT_FALSE(one.has_value());
            // Neither optional holds a value here, and the checks below would read them.
            continue;
        }
        ASSERT_TRUE(layout.has_value());
        EXPECT_EQ(core::recordLength(*layout), c.length);
        ASSERT_TRUE(one.has_value());
        EXPECT_EQ(one->size(), 1u);
    }
}

TEST(RecordFileDump, OneLineARecordAndTheCutShortLastOne) {
    core::GlAccountRecord cash;
    cash.AccountNumber = "101";
    cash.Description = "CASH";
    cash.AccountType = "A";
    cash.MonthBalance = 12.5f;
    cash.YearBalance = -3;
    cash.SpecialFlag = "C";
    core::GlAccountRecord sales;
    sales.AccountNumber = "401";
    sales.Description = "SALES";
    sales.AccountType = "I";
    // Two whole records of 40 bytes and nine bytes of a third, which reach four characters into
    // the description.
    Bytes file = core::encodeRecord(cash) + core::encodeRecord(sales) + "401  PART";

    auto lines = core::describeRecordFile("Gl.dat", file);
    ASSERT_TRUE(lines.has_value());
    // Three records and one line about the cut. Asserted and not just expected, because the lines
    // are indexed right after.
    ASSERT_EQ(lines->size(), 4u);
    EXPECT_EQ((*lines)[0], "1: AccountNumber=[101  ] | Description=[CASH" + std::string(21, ' ') +
                               "] | AccountType=[A] | MonthBalance=[12.5] | YearBalance=[-3] | "
                               "SpecialFlag=[C]");
    EXPECT_EQ((*lines)[1].substr(0, 25), "2: AccountNumber=[401  ] ");
    // The cut record with its missing bytes as zeros, then what is missing.
    auto zeros = [](int n) {
        // A zero byte is shown as the four characters \x00, so the 21 missing bytes of the
        // description take 84 characters.
        std::string out;
        while (n-- > 0) out += "\\x00";
        return out;
    };
    EXPECT_EQ((*lines)[2], "3: AccountNumber=[401  ] | Description=[PART" + zeros(21) + "] | AccountType=[" + zeros(1) +
                               "] | MonthBalance=[0] | YearBalance=[0] | SpecialFlag=[" + zeros(1) + "]");
    EXPECT_EQ((*lines)[3], "record 3 is cut short: 9 of its 40 bytes");

    // An empty file of a known name gives an empty list, while an unknown name gives no list at
    // all.
    auto empty = core::describeRecordFile("Gl.dat", "");
    ASSERT_TRUE(empty.has_value());
    EXPECT_TRUE(empty->empty());

    // One byte short of a whole record, and no whole record before it: there is still a line for
    // the record as well as the one about the cut.
    auto onlyCut = core::describeRecordFile("custhist/3.txt", Bytes(238, 'x'));
    ASSERT_TRUE(onlyCut.has_value());
    ASSERT_EQ(onlyCut->size(), 2u);
    EXPECT_EQ((*onlyCut)[0].substr(0, 17), "1: ItemNumber=[xx");
    EXPECT_EQ((*onlyCut)[1], "record 1 is cut short: 238 of its 239 bytes");

    // Values no writer stores are shown as they stand.
    core::GlAccountRecord bad = cash;
    Bytes nan = core::encodeRecord(bad);
    // Written lowest byte first, this is 0x7FFFFFFF, which is not a number. decodeRecord refuses
    // such bytes, but the dump has to show them, since it is there to look into damaged files.
    nan.replace(31, 4, "\xff\xff\xff\x7f");
    auto shown = core::describeRecordFile("Gl.dat", nan);
    ASSERT_TRUE(shown.has_value());
    EXPECT_NE((*shown)[0].find("MonthBalance=[nan]"), std::string::npos) << (*shown)[0];
}

TEST(RecordFileDump, HistoryLineNamesEveryMonth) {
    core::CustomerItemHistoryRecord h;
    h.ItemNumber = "AB1";
    h.SalesCount[2] = 2;
    h.SalesMoney[2] = 9;
    auto lines = core::describeRecordFile("custhist/5.txt", core::encodeRecord(h));
    ASSERT_TRUE(lines.has_value());
    ASSERT_EQ(lines->size(), 1u);
    const std::string& l = (*lines)[0];
    // rfind with position 0 matches only at the start of the line.
    EXPECT_EQ(l.rfind("1: ItemNumber=[AB1 ", 0), 0u);
    // The array index 2 appears as month (3), and a month without sales is listed with 0 and not
    // left out.
    EXPECT_NE(l.find(" | SalesCount(3)=[2] | SalesCount(4)=[0] | "), std::string::npos);
    EXPECT_NE(l.find(" | SalesMoney(3)=[9] | "), std::string::npos);
    EXPECT_NE(l.find(" | SalesMoneyLastYear(12)=[0]"), std::string::npos);
}

TEST(RecordFileDump, OneRecordMemberByMemberWithControlBytesShown) {
    core::ItemRecord a, b;
    a.ItemNumber = "AB1";
    b.ItemNumber = "CD2";
    // Zero bytes instead of blanks, to see them written out in the dump.
    b.Weight = std::string(6, '\0');
    b.Price2 = 9.99f;
    // The four bytes at the end count as a third record, cut short.
    Bytes file = core::encodeRecord(a) + core::encodeRecord(b) + "tail";
    // Records are counted from 1, so 2 selects b.
    auto fields = core::describeRecordFields("Item.dat", file, 2);
    ASSERT_TRUE(fields.has_value());
    // One entry for each of the 51 members that itemFields lists; the indexes used below follow
    // that order, with Weight at 7 and Price2 at 9.
    ASSERT_EQ(fields->size(), 51u);
    EXPECT_EQ((*fields)[0], "ItemNumber=[CD2            ]");
    EXPECT_EQ((*fields)[7], "Weight=[\\x00\\x00\\x00\\x00\\x00\\x00]");
    EXPECT_EQ((*fields)[9], "Price2=[9.99]");
    EXPECT_EQ(fields->back(), "Reserved=[0]");
    // The line of the whole file shows the same bytes the same way.
    auto lines = core::describeRecordFile("Item.dat", file);
    EXPECT_NE((*lines)[1].find(" | Weight=[\\x00\\x00\\x00\\x00\\x00\\x00] | "), std::string::npos);
    // Record 4 is past the cut one, and 0 and -1 lie before the first: the answer is no value, not
    // an exception.
    for (int n : {0, 4, -1}) EXPECT_FALSE(core::describeRecordFields("Item.dat", file, n)) << n;
    // The 15 characters of ItemNumber are the four that are there and eleven zeros for the missing
    // ones.
    EXPECT_EQ((*core::describeRecordFields("Item.dat", file, 3))[0], "ItemNumber=[tail\\x00\\x00\\x00\\x00\\x00\\x00\\x00\\x00\\x00\\x00\\x00]");
    EXPECT_FALSE(core::describeRecordFields("notes.txt", file, 1));
}

TEST(RecordFileFields, ARecordIsMadeFromItsMembersByNameTheOthersBlankOrZero) {
    core::ItemRecord want;
    want.ItemNumber = "KB-7";
    want.OnHand = "  45.5";
    want.MonthSales[1] = 20;
    want.LastYearMonthSales[11] = -9.25f;
    // Values are given as text, under the names the dump uses. "MonthSales(2)" therefore sets
    // MonthSales[1], and the leading blanks of OnHand are kept.
    auto item = core::encodeRecordFields(
        "Item.dat", {{"ItemNumber", "KB-7"}, {"OnHand", "  45.5"}, {"MonthSales(2)", "20"}, {"LastYearMonthSales(12)", "-9.25"}});
    ASSERT_TRUE(item.has_value());
    EXPECT_EQ(*item, core::encodeRecord(want));

    core::CustomerItemHistoryRecord h;
    h.SalesMoneyLastYear[9] = 12;
    // The optional is compared directly with the bytes; an empty one would be unequal and fail.
    EXPECT_EQ(core::encodeRecordFields("custhist/12345.txt", {{"SalesMoneyLastYear(10)", "12"}}), core::encodeRecord(h));
    EXPECT_EQ(core::encodeRecordFields("VENDORI01.dat", {}), core::encodeRecord(core::VendorRecord{}));
    // A name without a layout gives no value, whereas a bad member or value in the list below
    // throws.
    EXPECT_FALSE(core::encodeRecordFields("notes.txt", {}));
    // Every member the dump names is a member the record can be made from.
    auto fields = core::describeRecordFields("Gl.dat", *core::encodeRecordFields("Gl.dat", {{"AccountNumber", "101"}}), 1);
    ASSERT_TRUE(fields.has_value());
    EXPECT_EQ((*fields)[0], "AccountNumber=[101  ]");

    struct Refused {
        std::vector<std::pair<std::string, std::string>> values;
        std::string says;
    };
    // The five refusals: an unknown member, a text longer than its width, a number with other
    // characters behind it, a number beyond the range of a Single, which ends near 3.4E38, and a
    // member given twice. None of them is cut or rounded to fit.
    for (const Refused& r : std::vector<Refused>{
             {{{"Colour", "red"}}, "no member named Colour"},
             {{{"Category", "123"}}, "Category holds 2 characters, not 3"},
             {{{"SoldDay", "3x"}}, "SoldDay takes a number, not \"3x\""},
             {{{"SoldDay", "1E40"}}, "SoldDay does not fit a Single: 1E40"},
             {{{"SoldDay", "1"}, {"SoldDay", "2"}}, "member SoldDay is named twice"},
         }) {
        try {
            core::encodeRecordFields("Item.dat", r.values);
            ADD_FAILURE() << r.says;
        } catch (const std::invalid_argument& e) {
            EXPECT_EQ(std::string(e.what()), r.says);
        }
    }
}

TEST(RecordFileDump, RandomFilesOfAnyLength) {
    std::mt19937 rng(77);
    std::uniform_int_distribution<int> byte(0, 255);
    const char* names[] = {"Customer.dat", "CustomerI01.dat", "VENDOR.dat", "Item.dat",
                           "Gl.dat",       "custhist/9.txt"};
    for (const char* name : names) {
        std::size_t length = core::recordLength(*core::recordLayoutOf(name));
        // The lengths lie around the borders of a record: empty, one byte, one less, exact and one
        // more, then several records with and without a rest.
        for (std::size_t size : {std::size_t{0}, std::size_t{1}, length - 1, length, length + 1,
                                 3 * length, 3 * length + 17, 10 * length - 1}) {
            Bytes b(size, '\0');
            for (char& c : b) c = static_cast<char>(byte(rng));
            auto lines = core::describeRecordFile(name, b);
            ASSERT_TRUE(lines.has_value()) << name;
            // With 40-byte records, 3 * 40 + 17 = 137 bytes leave a rest of 17: four records
            // counting the cut one, and five lines with the one about the cut.
            const std::size_t rest = size % length;
            const std::size_t records = size / length + (rest ? 1 : 0);
            ASSERT_EQ(lines->size(), records + (rest ? 1 : 0)) << name << " " << size;
            // The numbers must run from 1 without a gap, whatever the random bytes hold; values
            // that can't be decoded are still shown.
            for (std::size_t n = 0; n < records; ++n)
                EXPECT_EQ((*lines)[n].rfind(std::to_string(n + 1) + ": ", 0), 0u);
            if (rest) {
                EXPECT_EQ(lines->back(), "record " + std::to_string(records) + " is cut short: " +
                                             std::to_string(rest) + " of its " + std::to_string(length) + " bytes");
            }
        }
    }
}

} // namespace
