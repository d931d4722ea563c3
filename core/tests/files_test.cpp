// File access: names without regard to case, atomic rewrites that survive a
// failure half-way, appends, and fixed-length record files.
#include "core/files.h"

#include <gtest/gtest.h>

#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include "core/errors.h"
#include "core/recordfile.h"
#include "core/tests/test_support.h"

using namespace core;
using namespace testsupport;

namespace {

struct HookReset {
    ~HookReset() { setRewriteFaultHook(nullptr); }
};

} // namespace

TEST(Files, OpeningResolvesAnyCaseCreatingUsesTheSpellingGiven) {
    TempFolder d;
    put(d.path() / "NewDirs.Dat", "Y\r\n");
    fs::create_directories(d.path() / "vendors");
    put(d.path() / "vendors" / "12.VEN", "x");

    EXPECT_EQ(resolveName(d.path(), "NewDirs.DAT"), d.path() / "NewDirs.Dat");
    EXPECT_EQ(resolveName(d.path(), "NEWDIRS.DAT"), d.path() / "NewDirs.Dat");
    EXPECT_EQ(resolveName(d.path(), "Vendors"), d.path() / "vendors");
    EXPECT_EQ(resolvePath(d.path(), "Vendors\\12.ven"), d.path() / "vendors" / "12.VEN");
    EXPECT_EQ(resolvePath(d.path(), "VENDORS/12.ven"), d.path() / "vendors" / "12.VEN");
    EXPECT_EQ(readFile(resolveName(d.path(), "newdirs.dat")), "Y\r\n");

    // A name that matches nothing keeps its spelling, also below a folder
    // found without regard to case.
    EXPECT_EQ(resolveName(d.path(), "Fresh.Dat"), d.path() / "Fresh.Dat");
    EXPECT_EQ(resolvePath(d.path(), "Vendors\\13.ven"), d.path() / "vendors" / "13.ven");
    writeFileAtomic(resolveName(d.path(), "Fresh.Dat"), "1\r\n");
    EXPECT_EQ(names(d.path()), (std::vector<std::string>{"Fresh.Dat", "NewDirs.Dat", "vendors"}));

    // Rewriting through another spelling replaces the one existing file.
    writeFileAtomic(resolveName(d.path(), "NewDirs.DAT"), "N\r\n");
    EXPECT_EQ(names(d.path()), (std::vector<std::string>{"Fresh.Dat", "NewDirs.Dat", "vendors"}));
    EXPECT_EQ(readFile(d.path() / "NewDirs.Dat"), "N\r\n");

    // Where two entries differ only in case, the exact spelling wins.
    put(d.path() / "NEWDIRS.DAT", "other");
    EXPECT_EQ(resolveName(d.path(), "NEWDIRS.DAT"), d.path() / "NEWDIRS.DAT");
    EXPECT_EQ(resolveName(d.path(), "NewDirs.Dat"), d.path() / "NewDirs.Dat");
}

TEST(Files, LegacyPathsMapUnderTheDataRoot) {
    TempFolder d;
    fs::create_directories(d.path() / "vendors");
    fs::create_directories(d.path() / "Corvex8Help");
    EXPECT_EQ(legacyPath(d.path(), "c:\\Corvex8\\Vendors"), d.path() / "vendors");
    EXPECT_EQ(legacyPath(d.path(), "C:\\CORVEX8"), d.path());
    EXPECT_EQ(legacyPath(d.path(), "c:\\Corvex8\\corvex8help"), d.path() / "Corvex8Help");
    EXPECT_EQ(legacyPath(d.path(), "c:\\Corvex8\\actsrec"), d.path() / "actsrec");
    EXPECT_EQ(legacyPath(d.path(), "Corvex8Help"), d.path() / "Corvex8Help");
}

TEST(Files, ReadingAMissingFileNamesIt) {
    TempFolder d;
    RuntimeError e = errorOf([&] { readFile(d.path() / "SYSRUN.DAT"); });
    EXPECT_EQ(e.kind(), ErrorKind::FileNotFound);
    EXPECT_EQ(e.file(), "SYSRUN.DAT");
    EXPECT_FALSE(fileExists(d.path() / "SYSRUN.DAT"));
    EXPECT_EQ(fileLength(d.path() / "SYSRUN.DAT"), 0u);
}

TEST(Files, ARewriteThatFailsHalfWayLeavesTheOldFileWhole) {
    TempFolder d;
    HookReset reset;
    const fs::path p = d.path() / "SYSRUN.DAT";
    const std::string old = " 1 \r\nY\r\nN\r\nY\r\n";
    put(p, old);

    // The rewrite is stopped after the new bytes are written, before they
    // take the old file's place.
    setRewriteFaultHook([](const fs::path&) { throw RuntimeError(ErrorKind::FileIo, "SYSRUN.DAT", "disk full"); });
    EXPECT_EQ(errorOf([&] { writeFileAtomic(p, "garbage"); }).kind(), ErrorKind::FileIo);
    EXPECT_EQ(readFile(p), old);
    EXPECT_EQ(names(d.path()), std::vector<std::string>{"SYSRUN.DAT"}) << "no temporary file left behind";

    // The rename itself fails: the temporary file is gone when its turn comes.
    setRewriteFaultHook([&](const fs::path& target) {
        for (const auto& e : fs::directory_iterator(target.parent_path()))
            if (e.path() != target) fs::remove(e.path());
    });
    RuntimeError e = errorOf([&] { writeFileAtomic(p, "garbage"); });
    EXPECT_EQ(e.kind(), ErrorKind::FileIo);
    EXPECT_EQ(e.file(), "SYSRUN.DAT");
    EXPECT_EQ(readFile(p), old);
    EXPECT_EQ(names(d.path()), std::vector<std::string>{"SYSRUN.DAT"});

    // Without a fault the rewrite replaces the file whole.
    setRewriteFaultHook(nullptr);
    writeFileAtomic(p, " 1 \r\nY\r\nY\r\nY\r\n");
    EXPECT_EQ(readFile(p), " 1 \r\nY\r\nY\r\nY\r\n");
    EXPECT_EQ(names(d.path()), std::vector<std::string>{"SYSRUN.DAT"});
}

TEST(Files, AProgramKilledInTheMiddleOfARewriteLeavesTheOldFileWhole) {
    TempFolder d;
    const fs::path p = d.path() / "Customer.dat";
    const std::string old(425 * 3, 'C');
    put(p, old);
    pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        setRewriteFaultHook([](const fs::path&) { ::_exit(9); });
        writeFileAtomic(p, std::string(425 * 4, 'X'));
        ::_exit(0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    ASSERT_EQ(WEXITSTATUS(status), 9) << "the child must die inside the rewrite";
    EXPECT_EQ(readFile(p), old);
}

TEST(Files, ARewriteIntoAMissingFolderFailsAndCreatesNothing) {
    TempFolder d;
    RuntimeError e = errorOf([&] { writeFileAtomic(d.path() / "nofolder" / "X.DAT", "1\r\n"); });
    EXPECT_EQ(e.kind(), ErrorKind::FileIo);
    EXPECT_EQ(e.file(), "X.DAT");
    EXPECT_TRUE(names(d.path()).empty());
}

TEST(Files, AppendCreatesThenAdds) {
    TempFolder d;
    const fs::path p = d.path() / "GLTRANS.DAT";
    appendFile(p, "a\r\n");
    appendFile(p, "b\r\n");
    EXPECT_EQ(readFile(p), "a\r\nb\r\n");
    removeFile(p);
    removeFile(p);  // a missing file is no failure
    EXPECT_FALSE(fileExists(p));
}

TEST(RecordFile, AMissingFileIsCreatedEmpty) {
    TempFolder d;
    RecordFile f(d.path() / "Gl.dat", 40);
    EXPECT_TRUE(fileExists(d.path() / "Gl.dat"));
    EXPECT_EQ(f.count(), 0);
    EXPECT_EQ(errorOf([&] { f.readBytes(1); }).kind(), ErrorKind::BadRecord);

    RecordFile notCreated(d.path() / "Item.dat", 260, false);
    EXPECT_FALSE(fileExists(d.path() / "Item.dat"));
    EXPECT_EQ(notCreated.count(), 0);
}

TEST(RecordFile, CountsACutShortLastRecordAndAppendsAfterIt) {
    TempFolder d;
    const fs::path p = d.path() / "R.dat";
    put(p, "AAAAAAAAAABBBBBBBBBBccccc");  // two records of 10 and one cut short
    std::vector<std::string> notices;
    auto old = setRecordNotice([&](const std::string& t) { notices.push_back(t); });
    RecordFile f(p, 10);
    EXPECT_EQ(f.count(), 3);
    EXPECT_EQ(f.readBytes(1), "AAAAAAAAAA");
    EXPECT_EQ(f.readBytes(2), "BBBBBBBBBB");
    EXPECT_TRUE(notices.empty());
    // The cut record reads its missing bytes as zeros, and is named.
    EXPECT_EQ(f.readBytes(3), std::string("ccccc") + std::string(5, '\0'));
    EXPECT_EQ(notices, std::vector<std::string>{"R.dat: record 3 is cut short: 5 of its 10 bytes"});
    EXPECT_EQ(errorOf([&] { f.readBytes(4); }).kind(), ErrorKind::BadRecord);
    EXPECT_EQ(errorOf([&] { f.readBytes(0); }).kind(), ErrorKind::BadRecord);

    // A write at count + 1 goes after the cut record, whose bytes stay: the
    // missing ones become the zeros they were read as.
    f.writeBytes(4, "DDDDDDDDDD");
    EXPECT_EQ(f.count(), 4);
    EXPECT_EQ(readFile(p), "AAAAAAAAAABBBBBBBBBBccccc" + std::string(5, '\0') + "DDDDDDDDDD");
    EXPECT_EQ(f.appendBytes("EE"), 5);  // short: padded with blanks
    EXPECT_EQ(f.readBytes(5), "EE        ");
    // A write inside the file replaces that record only; long input is cut.
    f.writeBytes(2, "bbbbbbbbbbXXX");
    EXPECT_EQ(readFile(p).substr(0, 30), "AAAAAAAAAAbbbbbbbbbbccccc" + std::string(5, '\0'));
    // Beyond count + 1 there is nothing to write to.
    EXPECT_EQ(errorOf([&] { f.writeBytes(7, "E"); }).kind(), ErrorKind::BadRecord);
    EXPECT_EQ(errorOf([&] { f.writeBytes(0, "E"); }).kind(), ErrorKind::BadRecord);
    EXPECT_EQ(fileLength(p), 50u);

    // The cut record written as itself is written whole.
    put(p, "AAAAAAAAAAccc");
    f.writeBytes(2, "CCCCCCCCCC");
    EXPECT_EQ(readFile(p), "AAAAAAAAAACCCCCCCCCC");
    setRecordNotice(std::move(old));
}

// A stamp is settled only a second after the file's last change and with
// no cut-short record; a write in place, of the same length, changes it.
TEST(RecordFile, AStampIsSettledAfterASecondAndEveryWriteChangesIt) {
    TempFolder d;
    const fs::path p = d.path() / "R.dat";
    EXPECT_FALSE(fileStamp(p));
    put(p, "AAAAAAAAAABBBBBBBBBB");
    EXPECT_FALSE(settledStamp(p, 10));  // just written
    settleFile(p);
    const std::optional<FileStamp> before = settledStamp(p, 10);
    ASSERT_TRUE(before);
    EXPECT_FALSE(settledStamp(p, 8));  // 20 bytes hold a cut-short record of 8
    EXPECT_EQ(fileStamp(p), before);
    RecordFile(p, 10).writeBytes(1, "aaaaaaaaaa");
    EXPECT_NE(fileStamp(p), before);
    EXPECT_FALSE(settledStamp(p, 10));
}

TEST(RecordFile, NoRecordPast32767) {
    TempFolder d;
    const fs::path p = d.path() / "Full.dat";
    put(p, std::string(2 * 32767, 'x'));
    RecordFile f(p, 2);
    EXPECT_EQ(f.count(), 32767);
    f.writeBytes(32767, "yy");  // the last record can still change
    EXPECT_EQ(f.readBytes(32767), "yy");
    RuntimeError e = errorOf([&] { f.appendBytes("zz"); });
    EXPECT_EQ(e.kind(), ErrorKind::Refused);
    EXPECT_EQ(e.file(), "Full.dat");
    EXPECT_EQ(fileLength(p), 2u * 32767);
}

TEST(Files, NamesOfFewLettersAndOfManyResolveInAnyMixOfCase) {
    TempFolder d;
    for (const char* n : {"7.MoN", "12.txt", "AbCd.Dat", "Customer.DAT"}) put(d.path() / n, "x");
    struct Case {
        const char* asked;
        const char* found;
    } cases[] = {
        {"7.mon", "7.MoN"},       {"7.MON", "7.MoN"},         {"12.TXT", "12.txt"},
        {"abcd.dat", "AbCd.Dat"}, {"ABCD.DAT", "AbCd.Dat"},   {"customer.dat", "Customer.DAT"},
        {"8.mon", "8.mon"},       {"abcd.da", "abcd.da"},
    };
    // A folder listed once answers as a look-up of the disk does.
    const FolderNames listed(d.path());
    for (const Case& c : cases) {
        EXPECT_EQ(resolveName(d.path(), c.asked), d.path() / c.found) << c.asked;
        EXPECT_EQ(listed.resolve(c.asked), d.path() / c.found) << c.asked;
    }
    EXPECT_EQ(FolderNames(d.path() / "missing").resolve("1.MON"), d.path() / "missing" / "1.MON");
}

TEST(Files, AReadNamesWhatCannotBeReadAsAFileAndNeverWaitsOnAPipe) {
    TempFolder d;
    fs::create_directories(d.path() / "Gl.dat");
    put(d.path() / "plain", "x");
    ASSERT_EQ(::mkfifo((d.path() / "PAYDATA.DAT").c_str(), 0666), 0);
    for (const char* name : {"Gl.dat", "plain/1.mon", "PAYDATA.DAT"}) {
        SCOPED_TRACE(name);
        RuntimeError e = errorOf([&] { readFileIfPresent(d.path() / name); });
        EXPECT_EQ(e.kind(), ErrorKind::FileIo);
        EXPECT_EQ(e.message(), fs::path(name).filename().string() + ": cannot be read");
    }
    EXPECT_EQ(readFileIfPresent(d.path() / "none.dat"), std::nullopt);
    const std::string big(100000, 'b');
    put(d.path() / "big.dat", big);
    EXPECT_EQ(readFile(d.path() / "big.dat"), big);
    EXPECT_EQ(readFile(d.path() / "plain"), "x");
}

// A file that may not be written is refused alike by a whole-file rewrite
// and by a record file, and stays as it was.
class ReadOnlyFiles : public ::testing::TestWithParam<Refusal> {};

TEST_P(ReadOnlyFiles, ARewriteIsRefusedAsARecordFileIsAndChangesNothing) {
    SKIP_WHEN_MODES_DO_NOT_REFUSE(GetParam());
    TempFolder d;
    const fs::path sysrun = d.path() / "SYSRUN.DAT", customers = d.path() / "Customer.dat";
    put(sysrun, " 1 \r\nY\r\nN\r\nY\r\n");
    put(customers, std::string(425, 'C'));
    {
        Unwritable ro(GetParam(), {sysrun, customers});
        RuntimeError rewrite = errorOf([&] { writeFileAtomic(sysrun, "garbage"); });
        RuntimeError record = errorOf([&] { RecordFile(customers, 425).writeBytes(1, std::string(425, 'X')); });
        EXPECT_EQ(rewrite.message(), "SYSRUN.DAT: cannot be written");
        EXPECT_EQ(record.message(), "Customer.dat: cannot be written");
        EXPECT_EQ(rewrite.kind(), record.kind());
        EXPECT_FALSE(canWrite(sysrun));
    }
    EXPECT_EQ(readFile(sysrun), " 1 \r\nY\r\nN\r\nY\r\n");
    EXPECT_EQ(readFile(customers), std::string(425, 'C'));
    EXPECT_EQ(names(d.path()), (std::vector<std::string>{"Customer.dat", "SYSRUN.DAT"})) << "no temporary file";
}

TEST_P(ReadOnlyFiles, AFolderThatCannotBeWrittenIsNamedForAFileToBeMadeInIt) {
    SKIP_WHEN_MODES_DO_NOT_REFUSE(GetParam());
    TempFolder d;
    const fs::path folder = d.path() / "custtxt";
    fs::create_directories(folder);
    put(d.path() / "custwks" / "3.txt", "");
    Unwritable ro(GetParam(), {folder});
    EXPECT_EQ(errorOf([&] { requireWritable(folder / "3.txt"); }).message(), "custtxt: folder cannot be written");
    EXPECT_FALSE(canWriteFolder(folder));
    EXPECT_EQ(errorOf([&] { requireWritable(folder); }).message(), "custtxt: cannot be written") << "a folder where a file must be";
    EXPECT_EQ(errorOf([&] { writeFileAtomic(folder / "3.txt", "x"); }).message(), "3.txt: cannot be written");
    EXPECT_NO_THROW(requireWritable(d.path() / "custwks" / "3.txt"));
    EXPECT_NO_THROW(requireWritable(d.path() / "custwks" / "4.txt"));
    EXPECT_TRUE(names(folder).empty());
}

INSTANTIATE_TEST_SUITE_P(Files, ReadOnlyFiles, ::testing::Values(Refusal::ByMode, Refusal::ByHook), refusalName);

TEST(Files, ARewrittenFileKeepsItsPermissionBits) {
    TempFolder d;
    const fs::path p = d.path() / "HEADINGS.DAT";
    put(p, "ACME\r\n");
    for (auto mode : {fs::perms(0600), fs::perms(0640), fs::perms(0664)}) {
        fs::permissions(p, mode, fs::perm_options::replace);
        writeFileAtomic(p, "ACME SUPPLY\r\n");
        EXPECT_EQ(fs::status(p).permissions(), mode);
    }
    EXPECT_EQ(readFile(p), "ACME SUPPLY\r\n");
}

// A message names a file by its path from the data root that holds it
// (the deepest one, while a Session or a step holds it), "/" between the
// names; a file outside every data root by its name.
TEST(Files, MessagesNameAFileByItsPathFromTheDataRoot) {
    TempFolder folder;
    const fs::path root = folder.path();
    EXPECT_EQ(messageName(root / "custhist" / "2.txt"), "2.txt") << "no data root held";
    {
        MessageRoot held(root);
        MessageRoot copy = held;
        EXPECT_EQ(messageName(root / "custhist" / "2.txt"), "custhist/2.txt");
        EXPECT_EQ(messageName(root / "vendwks" / "2.txt"), "vendwks/2.txt");
        EXPECT_EQ(messageName(root / "Customer.dat"), "Customer.dat");
        EXPECT_EQ(messageName(root / "." / "custhistI01" / "1.txt"), "custhistI01/1.txt");
        EXPECT_EQ(messageName(root.parent_path() / "elsewhere" / "x.dat"), "x.dat");
        {
            MessageRoot inner(root / "world");
            EXPECT_EQ(messageName(root / "world" / "Gl.dat"), "Gl.dat");
        }
        EXPECT_EQ(messageName(root / "world" / "Gl.dat"), "world/Gl.dat");

        // The readers and writers name the file so.
        fs::create_directories(root / "custhist" / "2.txt");
        EXPECT_EQ(errorOf([&] { readFile(root / "custhist" / "2.txt"); }).message(), "custhist/2.txt: cannot be read");
        EXPECT_EQ(errorOf([&] { readFile(root / "custwks" / "2.txt"); }).message(), "custwks/2.txt: file not found");
    }
    EXPECT_EQ(messageName(root / "custhist" / "2.txt"), "2.txt") << "the root is let go with its last holder";
}
