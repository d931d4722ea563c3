// Walks over a record file, read whole or streamed: the count's rule, damaged tails,
// empty and missing files, and a file that changes between two walks.
#include "core/recordscan.h"

#include <gtest/gtest.h>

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

GlAccountRecord account(const char* number, float month) {
    GlAccountRecord r;
    r.AccountNumber = number;
    r.Description = std::string("ACCOUNT ") + number;
    r.AccountType = "A";
    r.MonthBalance = month;
    return r;
}

std::vector<std::string> numbersOf(const fs::path& p) {
    std::vector<std::string> out;
    forEachRecord<GlAccountRecord>(p, [&](const GlAccountRecord& r, int) { out.push_back(r.AccountNumber.trimmed()); });
    return out;
}

} // namespace

TEST(RecordImage, CountsWholeRecordsOnlyAndNamesTheFileOutOfRange) {
    TempFolder d;
    const fs::path p = d.path() / "R.dat";
    struct Case {
        std::string bytes;
        int count;
    };
    for (const Case& c : std::vector<Case>{{"", 0}, {"AAAAAAAAAA", 1}, {"AAAAAAAAAAB", 1},
                                           {"AAAAAAAAAABBBBBBBBBBccccc", 2}, {"ccccc", 0}}) {
        put(p, c.bytes);
        RecordImage img(p, 10);
        EXPECT_EQ(img.count(), c.count) << c.bytes;
        if (c.count >= 1) {
            EXPECT_EQ(img.bytes(1), "AAAAAAAAAA");
        }
        RuntimeError e = errorOf([&] { img.bytes(c.count + 1); });
        EXPECT_EQ(e.kind(), ErrorKind::BadRecord);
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
    EXPECT_EQ(forEachRecord<GlAccountRecord>(p, [](const GlAccountRecord&, int) { ADD_FAILURE(); }), 0);
    EXPECT_FALSE(fileExists(p));
}

TEST(RecordImage, AgreesWithTheRecordFileAndSeesChangesAtTheNextWalk) {
    TempFolder d;
    const fs::path p = d.path() / "Gl.dat";
    RecordFile f(p, GlAccountRecord::length);
    f.append(account("101", 1.5f));
    f.append(account("110", 2.5f));
    appendFile(p, "partial");  // a damaged tail is no record

    auto all = readAllRecords<GlAccountRecord>(p);
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0], f.get<GlAccountRecord>(1));
    EXPECT_EQ(all[1], f.get<GlAccountRecord>(2));
    EXPECT_EQ(numbersOf(p), (std::vector<std::string>{"101", "110"}));

    // Grown and changed between two walks: the next walk sees both.
    f.append(account("120", 0));  // takes the place of the damaged tail
    f.put(1, account("100", 9));
    EXPECT_EQ(numbersOf(p), (std::vector<std::string>{"100", "110", "120"}));
    // An image already taken keeps what it read.
    RecordImage before(p, GlAccountRecord::length);
    f.append(account("130", 0));
    EXPECT_EQ(before.count(), 3);
    EXPECT_EQ(RecordImage(p, GlAccountRecord::length).count(), 4);
}

TEST(RecordImage, AWalkStopsWhenTheVisitorSaysSo) {
    TempFolder d;
    const fs::path p = d.path() / "Gl.dat";
    RecordFile f(p, GlAccountRecord::length);
    for (const char* n : {"101", "110", "120", "130"}) f.append(account(n, 0));
    int seen = 0;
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
    put(p, std::string(2 * 32768, 'x'));
    EXPECT_EQ(RecordImage(p, 2).count(), 32767);
}

TEST(RecordStream, WalksBlockAfterBlockAsTheImageDoesAndTakesItsCountAtTheStart) {
    TempFolder d;
    const fs::path p = d.path() / "Gl.dat";
    // Four thousand 40-byte records are several blocks of the stream.
    std::string bytes;
    for (int n = 1; n <= 4000; ++n) bytes += encodeRecord(account(std::to_string(n).c_str(), static_cast<float>(n)));
    put(p, bytes + "tail");
    const RecordImage img(p, GlAccountRecord::length);
    RecordStream in(p, GlAccountRecord::length);
    ASSERT_EQ(in.count(), 4000);
    appendFile(p, std::string(400, 'z'));  // grown after the start: not this walk's
    int n = 0;
    for (std::string_view b; in.next(b);) {
        ++n;
        ASSERT_EQ(in.number(), n);
        ASSERT_EQ(b, img.bytes(n));
    }
    EXPECT_EQ(n, 4000);
    EXPECT_EQ(readAllRecords<GlAccountRecord>(p).size(), 4010u);
    EXPECT_EQ(RecordStream(p, 1000000).count(), 0);  // less than one record
    EXPECT_EQ(RecordStream(d.path() / "None.dat", 40).count(), 0);
    put(p, std::string(2 * 32768, 'x'));
    EXPECT_EQ(RecordStream(p, 2).count(), 32767);
}

TEST(RecordStream, AFileCutDuringTheWalkEndsItAtItsLastWholeRecord) {
    TempFolder d;
    const fs::path p = d.path() / "Gl.dat";
    put(p, std::string(40 * 4000, 'a'));
    RecordStream in(p, GlAccountRecord::length);
    std::string_view b;
    ASSERT_TRUE(in.next(b));  // the first block is read
    fs::resize_file(p, 40 * 2000 + 7);
    int last = 0;
    while (in.next(b)) last = in.number();
    EXPECT_EQ(last, 2000);
    EXPECT_FALSE(in.next(b));
}
