// Walks over a record file, read whole or streamed: the count's rule, damaged tails,
// empty and missing files, and a file that changes between two walks.
#include "core/recordscan.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "core/errors.h"
#include "core/files.h"
#include "core/recordfile.h"
#include "core/records.h"
#include "core/tests/test_support.h"

using namespace core;
using namespace testsupport;

namespace {

// Leaves YearBalance and SpecialFlag at their defaults, zero and blank. The description is made
// from the number, so two accounts differ in more than one member.
GlAccountRecord account(const char* number, float month) {
    GlAccountRecord r;
    r.AccountNumber = number;
    r.Description = std::string("ACCOUNT ") + number;
    r.AccountType = "A";
    r.MonthBalance = month;
    return r;
}

// The visitor returns nothing, so the walk goes to the end. trimmed() drops blanks but not zero
// bytes, which matters for a record cut short.
std::vector<std::string> numbersOf(const fs::path& p) {
    std::vector<std::string> out;
    forEachRecord<GlAccountRecord>(p, [&](const GlAccountRecord& r, int) { out.push_back(r.AccountNumber.trimmed()); });
    return out;
}

} // namespace

TEST(RecordImage, CountsACutShortLastRecordWithZerosAndNamesTheFileOutOfRange) {
    TempFolder d;
    const fs::path p = d.path() / "R.dat";
    struct Case {
        std::string bytes;
        int count;
        // Given with the zeros that stand for the missing bytes; unused when the file is empty.
        std::string last;  // the last record as read
    };
    const std::string zeros(10, '\0');
    // Records are ten bytes long. Eleven bytes are two records, the second being "B" and nine
    // zeros, and five bytes alone are one record.
    for (const Case& c : std::vector<Case>{{"", 0, ""},
                                           {"AAAAAAAAAA", 1, "AAAAAAAAAA"},
                                           {"AAAAAAAAAAB", 2, "B" + zeros.substr(1)},
                                           {"AAAAAAAAAABBBBBBBBBBccccc", 3, "ccccc" + zeros.substr(5)},
                                           {"ccccc", 1, "ccccc" + zeros.substr(5)}}) {
        put(p, c.bytes);
        std::vector<std::string> notices;
        // Installs a collector and keeps the previous handler. The new one refers to this round's
        // notices, so it is replaced again before they go out of scope.
        auto old = setRecordNotice([&](const std::string& t) { notices.push_back(t); });
        RecordImage img(p, 10);
        RecordStream in(p, 10);
        EXPECT_EQ(img.count(), c.count) << c.bytes;
        EXPECT_EQ(in.count(), c.count) << c.bytes;
        // The image built from bytes already in memory must follow the same counting rule as the
        // one that reads the file.
        EXPECT_EQ(img.count(), RecordImage(p, Bytes(c.bytes), 10).count());
        if (c.count >= 1) {
            EXPECT_EQ(img.bytes(1).substr(0, 1), c.bytes.substr(0, 1));
            EXPECT_EQ(img.bytes(c.count), c.last);
            std::string_view b, last;
            while (in.next(b)) last = b;
            EXPECT_EQ(last, c.last);
        }
        // Named by each walk that opens it (the image and the stream).
        if (c.bytes.size() % 10 != 0) {
            const std::string named = "R.dat: record " + std::to_string(c.count) + " is cut short: " +
                                      std::to_string(c.bytes.size() % 10) + " of its 10 bytes";
            // Three notices: from img, from the stream, and from the image built from bytes for
            // the comparison of the counts.
            EXPECT_EQ(notices, (std::vector<std::string>{named, named, named}));
        } else {
            EXPECT_TRUE(notices.empty());
        }
        setRecordNotice(std::move(old));
        // The valid numbers run from 1 to count(), so for the empty file even record 1 is refused.
        RuntimeError e = errorOf([&] { img.bytes(c.count + 1); });
        EXPECT_EQ(e.kind(), ErrorKind::BadRecord);
        // Only the file name, without the temporary folder in front of it.
        EXPECT_EQ(e.file(), "R.dat");
        EXPECT_EQ(errorOf([&] { img.bytes(0); }).kind(), ErrorKind::BadRecord);
    }
}

TEST(RecordImage, AMissingFileIsAnEmptyWalkAndIsNotCreated) {
    TempFolder d;
    const fs::path p = d.path() / "Gl.dat";
    RecordImage img(p, GlAccountRecord::length);
    EXPECT_TRUE(img.empty());
    EXPECT_TRUE(readAllRecords<GlAccountRecord>(p).empty());
    // The visitor fails the test if it is called at all; a walk without records returns 0.
    EXPECT_EQ(forEachRecord<GlAccountRecord>(p, [](const GlAccountRecord&, int) { ADD_FAILURE(); }), 0);
    EXPECT_FALSE(fileExists(p));
}

TEST(RecordImage, AgreesWithTheRecordFileAndSeesChangesAtTheNextWalk) {
    TempFolder d;
    const fs::path p = d.path() / "Gl.dat";
    // Writes the file the walks read, so both ways of reading are held against each other.
    RecordFile f(p, GlAccountRecord::length);
    f.append(account("101", 1.5f));
    f.append(account("110", 2.5f));
    // Three of the 40 bytes, fewer than the account number's width of five.
    appendFile(p, "115");  // a record cut short after its account number

    auto all = readAllRecords<GlAccountRecord>(p);
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all[0], f.get<GlAccountRecord>(1));
    EXPECT_EQ(all[1], f.get<GlAccountRecord>(2));
    EXPECT_EQ(all[2], f.get<GlAccountRecord>(3));
    // The two missing characters are zero bytes and not blanks, and the balance made of zeros
    // reads as 0.
    EXPECT_EQ(all[2].AccountNumber.str(), std::string("115") + std::string(2, '\0'));
    EXPECT_EQ(all[2].MonthBalance, 0.0f);
    EXPECT_EQ(numbersOf(p).size(), 3u);

    // Grown and changed between two walks: the next walk sees both.
    f.append(account("120", 0));  // after the cut record, whose bytes stay
    // Rewrites record 1 in place, so the count doesn't change.
    f.put(1, account("100", 9));
    // The cut record stays number 3 and the new one becomes number 4. Appending starts at the next
    // record border and not in the middle of the damaged one.
    EXPECT_EQ(numbersOf(p), (std::vector<std::string>{"100", "110", std::string("115") + std::string(2, '\0'), "120"}));
    // An image already taken keeps what it read.
    RecordImage before(p, GlAccountRecord::length);
    f.append(account("130", 0));
    EXPECT_EQ(before.count(), 4);
    EXPECT_EQ(RecordImage(p, GlAccountRecord::length).count(), 5);
}

TEST(RecordImage, AWalkStopsWhenTheVisitorSaysSo) {
    TempFolder d;
    const fs::path p = d.path() / "Gl.dat";
    RecordFile f(p, GlAccountRecord::length);
    for (const char* n : {"101", "110", "120", "130"}) f.append(account(n, 0));
    int seen = 0;
    // A visitor that returns a bool ends the walk with false. The record that ended it counts as
    // visited, so the result is 3 and "130" is never seen.
    int at = forEachRecord<GlAccountRecord>(p, [&](const GlAccountRecord& r, int) {
        ++seen;
        return r.AccountNumber.trimmed() != "120";
    });
    EXPECT_EQ(at, 3);
    EXPECT_EQ(seen, 3);
}

TEST(RecordImage, NoRecordPast32767) {
    TempFolder d;
    const fs::path p = d.path() / "Full.dat";
    // 32768 records of two bytes, one more than can be numbered.
    put(p, std::string(2 * 32768, 'x'));
    EXPECT_EQ(RecordImage(p, 2).count(), 32767);
}

TEST(RecordStream, WalksBlockAfterBlockAsTheImageDoesAndTakesItsCountAtTheStart) {
    TempFolder d;
    const fs::path p = d.path() / "Gl.dat";
    // Four thousand 40-byte records are several blocks of the stream.
    std::string bytes;
    // 4000 * 40 = 160000 bytes, with a different number and balance in each record, so one skipped
    // or repeated at a block border would be noticed.
    for (int n = 1; n <= 4000; ++n) bytes += encodeRecord(account(std::to_string(n).c_str(), static_cast<float>(n)));
    put(p, bytes + "tail");
    // Taken before the file grows, so it holds the bytes the stream must deliver, including the
    // zeros after "tail".
    const RecordImage img(p, GlAccountRecord::length);
    RecordStream in(p, GlAccountRecord::length);
    ASSERT_EQ(in.count(), 4001);
    // On disk the first 36 of these bytes complete record 4001, but this walk must still give it
    // with zeros.
    appendFile(p, std::string(400, 'z'));  // grown after the start: not this walk's
    int n = 0;
    for (std::string_view b; in.next(b);) {
        ++n;
        ASSERT_EQ(in.number(), n);
        ASSERT_EQ(b, img.bytes(n));
    }
    EXPECT_EQ(n, 4001);
    // A new walk sees 160404 bytes: 4010 whole records and a rest of four bytes.
    EXPECT_EQ(readAllRecords<GlAccountRecord>(p).size(), 4011u);
    EXPECT_EQ(RecordStream(p, 1000000).count(), 1);  // one record cut short
    EXPECT_EQ(RecordStream(d.path() / "None.dat", 40).count(), 0);
    put(p, std::string(2 * 32768, 'x'));
    EXPECT_EQ(RecordStream(p, 2).count(), 32767);
}

TEST(RecordStream, AFileCutDuringTheWalkEndsItAtItsLastRecord) {
    TempFolder d;
    const fs::path p = d.path() / "Gl.dat";
    put(p, std::string(40 * 4000, 'a'));
    RecordStream in(p, GlAccountRecord::length);
    std::string_view b;
    ASSERT_TRUE(in.next(b));  // the first block is read
    // Leaves 80007 bytes: 2000 whole records and seven bytes, while the stream's count still
    // stands at 4000.
    fs::resize_file(p, 40 * 2000 + 7);
    int last = 0;
    std::string lastBytes;
    while (in.next(b)) {
        last = in.number();
        // Copied into a string, because the view itself is handed to the next call and overwritten
        // there.
        lastBytes = b;
    }
    EXPECT_EQ(last, 2001);  // the record cut short, read with zeros
    EXPECT_EQ(lastBytes, std::string(7, 'a') + std::string(33, '\0'));
    // Once the end is reached, asking again gives the same answer.
    EXPECT_FALSE(in.next(b));
}

// Values no writer stores, met by every reader of records: named with the
// file, the record and the member, and never handed on.
TEST(RecordReaders, AValueNoWriterStoresIsNamedWithFileRecordAndMember) {
    TempFolder d;
    // Takes the record by value, so the good one stays as it is. The bytes come as a view with a
    // length, which lets them contain zeros.
    auto withBytes = [](Bytes record, std::size_t at, std::string_view bytes) {
        record.replace(at, bytes.size(), bytes);
        return record;
    };
    const Bytes gl = encodeRecord(account("101", 5));
    CustomerItemHistoryRecord h;
    h.ItemNumber = "KB-7";
    const Bytes history = encodeRecord(h);
    ItemRecord item;
    item.ItemNumber = "KB-7";
    item.OnHand = "  45.5";
    item.Cost = "1E38";
    const Bytes goodItem = encodeRecord(item);
    // The three texts take 47 bytes, two groups of twelve Singles take 96, and three months take
    // 12: SalesMoney(4) is at 155.
    const std::size_t salesMoney4 = 15 + 2 + 30 + 4 * 24 + 3 * 4;
    struct Case {
        const char* file;
        std::size_t length;
        Bytes second;  // record 2; record 1 is good
        const char* says;  // "" when it reads
    };
    // Numbers kept as text are checked too. An exponent written with D counts like one with E, and
    // only the number at the front matters: "9E99x" is refused, while "E99" has no digits before
    // the exponent and reads. Each kind of limit has a value that just passes beside those that
    // don't.
    const Case cases[] = {
        {"Gl.dat", 40, withBytes(gl, 31, "\xff\xff\xff\x7f"), "Gl.dat: record 2, MonthBalance is not a number"},
        {"Gl.dat", 40, withBytes(gl, 35, std::string("\x00\x00\xc0\xff", 4)), "Gl.dat: record 2, YearBalance is not a number"},
        {"custhist/2.txt", 239, withBytes(history, salesMoney4, std::string("\x00\x00\x80\x7f", 4)),
         "custhist/2.txt: record 2, SalesMoney(4) is infinite"},
        {"custhist/2.txt", 239, withBytes(history, salesMoney4, std::string("\x00\x00\x80\xff", 4)),
         "custhist/2.txt: record 2, SalesMoney(4) is infinite"},
        {"Item.dat", 260, withBytes(goodItem, 70, "  9E99"),
         "Item.dat: record 2, OnHand \"9E99\" does not fit a single-precision number"},
        {"Item.dat", 260, withBytes(goodItem, 47, "-1D39   "),
         "Item.dat: record 2, Cost \"-1D39\" does not fit a single-precision number"},
        {"Item.dat", 260, withBytes(goodItem, 70, "1E400 "),
         "Item.dat: record 2, OnHand \"1E400\" does not fit a single-precision number"},
        // Within their types: read as they stand.
        {"Item.dat", 260, withBytes(goodItem, 70, "3.4E38"), ""},
        {"Item.dat", 260, withBytes(goodItem, 70, "9E99x "), "Item.dat: record 2, OnHand \"9E99x\" does not fit a single-precision number"},
        {"Item.dat", 260, withBytes(goodItem, 70, "E99   "), ""},
        {"Gl.dat", 40, withBytes(gl, 31, std::string("\xff\xff\x7f\x7f", 4)), ""},  // the largest Single
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.file) + " " + c.says);
        const fs::path p = d.path() / c.file;
        // The history file lies in a subfolder, which put does not get to see before it exists.
        fs::create_directories(p.parent_path());
        Bytes first = std::string(c.file) == "Gl.dat" ? gl : std::string(c.file) == "Item.dat" ? goodItem : history;
        put(p, first + c.second);
        // The argument serves only to pick the record type R; its value isn't used.
        auto walks = [&]<class R>(R) {
            // The different ways to reach record 2: reading all, visiting, an image from the file
            // or from bytes, direct access, and the stream. A new reader belongs in this list,
            // since they must all give the same message.
            std::vector<std::function<void()>> all = {
                [&] { readAllRecords<R>(p); },
                [&] { forEachRecord<R>(p, [](const R&, int) {}); },
                [&] { RecordImage(p, R::length).get<R>(2); },
                [&] { R r; RecordImage(p, readFile(p), R::length).getInto(r, 2); },
                [&] { RecordFile(p, R::length, false).get<R>(2); },
                [&] {
                    RecordStream in(p, R::length);
                    for (std::string_view b; in.next(b);) in.decode<R>(b);
                },
            };
            for (const auto& walk : all) {
                // An empty text means the record must read, so an exception here fails the test.
                if (*c.says == 0) {
                    walk();
                    continue;
                }
                RuntimeError e = errorOf(walk);
                EXPECT_EQ(e.kind(), ErrorKind::BadRecord);
                EXPECT_EQ(e.message(), c.says);
            }
            // Record 1 alone reads.
            EXPECT_NO_THROW(RecordFile(p, R::length, false).get<R>(1));
        };
        // The length is known only at run time but the type is needed when compiling, so one of
        // three calls is chosen.
        if (c.length == 40) walks(GlAccountRecord{});
        if (c.length == 239) walks(CustomerItemHistoryRecord{});
        if (c.length == 260) walks(ItemRecord{});
    }
}

TEST(RecordReaders, NothingWritesAValueNoReaderTakes) {
    // Encoding refuses the same values, but with the kind Overflow, and it names only the member,
    // as it knows no file or record number.
    struct Case {
        std::function<void()> encode;
        const char* says;
    };
    GlAccountRecord nan = account("101", std::numeric_limits<float>::quiet_NaN());
    GlAccountRecord inf = account("101", 0);
    inf.YearBalance = -std::numeric_limits<float>::infinity();
    ItemRecord item;
    item.OnHand = "9E99";
    const Case cases[] = {
        {[&] { encodeRecord(nan); }, "Overflow: MonthBalance is not a number"},
        {[&] { encodeRecord(inf); }, "Overflow: YearBalance is infinite"},
        {[&] { encodeRecord(item); }, "Overflow: OnHand \"9E99\" does not fit a single-precision number"},
    };
    for (const Case& c : cases) {
        RuntimeError e = errorOf(c.encode);
        EXPECT_EQ(e.kind(), ErrorKind::Overflow);
        EXPECT_EQ(e.message(), c.says);
    }
}

// A read that fails is a read error naming the file, never a cut record.
TEST(RecordReaders, AReadErrorIsNamedAsOneNotAsDamage) {
    TempFolder d;
    const fs::path p = d.path() / "VENDOR.dat";
    // Two whole records, so an error can't come from a cut file.
    put(p, encodeRecord(VendorRecord{}) + encodeRecord(VendorRecord{}));
    // Makes reading fail for this one file name. The hook stays in force until it is cleared
    // below.
    setRecordReadFaultHook([](const fs::path& f) { return f.filename() == "VENDOR.dat"; });
    const std::function<void()> reads[] = {
        [&] { RecordFile(p, VendorRecord::length, false).get<VendorRecord>(2); },
        [&] { readAllRecords<VendorRecord>(p); },
    };
    for (const auto& read : reads) {
        RuntimeError e = errorOf(read);
        EXPECT_EQ(e.kind(), ErrorKind::FileIo);
        EXPECT_EQ(e.message(), "VENDOR.dat: cannot be read");
    }
    // Reading works again once the hook is gone, which shows that the file itself was never at
    // fault.
    setRecordReadFaultHook(nullptr);
    EXPECT_EQ(readAllRecords<VendorRecord>(p).size(), 2u);
}
