/*
 * Keeps a session's open files in numbered slots, where opening a slot first closes what it held,
 * and turns names and record numbers into paths under one data root. It also guards the one
 * document in progress: a short record on disk names its kind, while a file lock on that same file
 * tells whether the program that began it is still running. Both are changed through a write step,
 * the record before the commit and the lock after it. The remaining methods move the session's
 * current folder, open master and account files there, and copy settings and pending lines into
 * session fields.
 */
#include "core/session.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>

#include "core/errors.h"
#include "core/numbers.h"
#include "core/settings.h"
#include "core/write_step.h"

namespace core {

RecordFile& FileSlots::openRecords(int slot, const fs::path& p, std::size_t length) {
    close(slot);
    SlotFile f;
    // The entry is built in full before it goes into the table, so an open that throws leaves no
    // half-made slot behind. The reference returned is good until the slot is closed or opened
    // again.
    f.path = p;
    f.records.emplace(p, length);
    return *slots_.insert_or_assign(slot, std::move(f)).first->second.records;
}

SeqReader& FileSlots::openForReading(int slot, const fs::path& p) {
    close(slot);
    SlotFile f;
    f.path = p;
    // The whole file is read into memory here. Moving `f` into the table moves the reader too, and
    // its move assignment points its view at the bytes in their new place.
    f.reader.emplace(readFile(p), messageName(p));
    return *slots_.insert_or_assign(slot, std::move(f)).first->second.reader;
}

RecordFile& FileSlots::records(int slot) {
    auto it = slots_.find(slot);
    // A slot opened for reading is refused as well, since each open fills only one of the two
    // kinds.
    if (it == slots_.end() || !it->second.records)
        throw RuntimeError(ErrorKind::FileIo, "", "file slot " + std::to_string(slot) + " holds no record file");
    return *it->second.records;
}

SeqReader& FileSlots::reader(int slot) {
    auto it = slots_.find(slot);
    if (it == slots_.end() || !it->second.reader)
        throw RuntimeError(ErrorKind::FileIo, "", "file slot " + std::to_string(slot) + " is not open for reading");
    return *it->second.reader;
}

fs::path FileSlots::pathOf(int slot) const {
    auto it = slots_.find(slot);
    return it == slots_.end() ? fs::path() : it->second.path;
}

std::string accountFileName(int n, std::string_view ext) { return std::to_string(n) + std::string(ext); }

std::vector<fs::path> accountPaths(const FolderNames& folder, int count, std::string_view ext) {
    std::vector<fs::path> out;
    // A negative count must not reach the cast, where it would become a huge size; it gives an
    // empty list. Otherwise element 0 is account 1.
    out.reserve(static_cast<std::size_t>(std::max(count, 0)));
    for (int n = 1; n <= count; ++n) out.push_back(folder.resolve(accountFileName(n, ext)));
    return out;
}

namespace {
// The data root from the file system's root, taken once: a relative root
// (CORVEX8_DATA=data) names the same folder whatever a later step does.
fs::path absoluteRoot(fs::path root) {
    std::error_code ec;
    fs::path a = fs::absolute(root, ec);
    return ec ? root : a;
}
} // namespace

// The later members copy `root_`, not the parameter, which has been moved from by then; `root_`
// must therefore stay declared before `messageRoot_` and `cwd_`.
Session::Session(fs::path root, Edition edition, std::shared_ptr<Clock> clock)
    : root_(absoluteRoot(std::move(root))), messageRoot_(root_), edition_(edition), clock_(clock ? std::move(clock) : std::make_shared<SystemClock>()),
      cwd_(root_) {}

Session::~Session() { releaseDocument(); }

// --- The document in progress ------------------------------------------------------

namespace {

// Length in bytes of the one record in the document file, used both to read and to write it. The
// longest name, "purchase order", takes 14 of them.
constexpr std::size_t kDocumentRecord = 32;

// These texts are the stored form, and roadNamed compares against them exactly. With a changed
// text, a record already on disk would read as no document.
const char* roadName(DocumentRoad r) {
    switch (r) {
    case DocumentRoad::Invoice: return "invoice";
    case DocumentRoad::PurchaseOrder: return "purchase order";
    case DocumentRoad::CashPurchase: return "cash purchase";
    }
    return "";
}

// The road a record names; nothing for a blank (or unknown) one.
std::optional<DocumentRoad> roadNamed(std::string_view record) {
    while (!record.empty() && (record.back() == ' ' || record.back() == '\0')) record.remove_suffix(1);
    // A new road must be added to this list as well as to roadName, or its record is never
    // recognised.
    for (DocumentRoad r : {DocumentRoad::Invoice, DocumentRoad::PurchaseOrder, DocumentRoad::CashPurchase})
        if (record == roadName(r)) return r;
    return std::nullopt;
}

fs::path documentPath(const fs::path& root) { return resolveName(root, kDocumentFileName); }

} // namespace

std::string documentInProgressText(const DocumentInProgress& d) {
    std::string what = "A document";
    if (d.road) {
        switch (*d.road) {
        case DocumentRoad::Invoice: what = "An invoice"; break;
        case DocumentRoad::PurchaseOrder: what = "A purchase order"; break;
        case DocumentRoad::CashPurchase: what = "A cash purchase"; break;
        }
    }
    if (d.holder == DocumentInProgress::Holder::Ended)
        return what + " was left unfinished when its program ended: finish or exit it first";
    return what + " is in progress in another window: finish or exit it first";
}

DocumentInProgress Session::documentInProgress() const {
    DocumentInProgress d;
    const fs::path p = documentPath(root_);
    const std::optional<Bytes> record = readFileIfPresent(p);
    d.road = record ? roadNamed(std::string_view(*record).substr(0, kDocumentRecord)) : std::nullopt;
    if (!d.road) return d;
    // This test must come before the lock is tried: flock treats a second open of the file as a
    // separate holder, even in one process, so the session's own lock would look like another
    // window's.
    if (heldRoad_ && holdFd_ >= 0) {
        d.holder = DocumentInProgress::Holder::ThisProgram;
        return d;
    }
    // Held by a program while that program keeps its lock on the file.
    const int fd = ::open(p.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) throw cannotRead(p);
    // The try does not wait. Getting the lock proves that no running program holds the document,
    // so the record was left behind.
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0) {
        d.holder = DocumentInProgress::Holder::Ended;
    } else {
        d.holder = errno == EWOULDBLOCK ? DocumentInProgress::Holder::AnotherWindow : DocumentInProgress::Holder::Ended;
    }
    ::close(fd);  // and its lock with it
    return d;
}

void Session::underDataFolderLock(DocumentRoad road, const std::function<void()>& f) const {
    // The lock is taken before the check and stays in scope until `f` returns or throws, so the
    // answer still holds while `f` works.
    DataFolderLock lock(root_);
    requireDocumentOpenTo(road);
    f();
}

void Session::requireDocumentOpenTo(DocumentRoad road) const {
    const DocumentInProgress d = documentInProgress();
    if (!d.openTo(road)) throw RuntimeError(ErrorKind::Refused, "", documentInProgressText(d));
}

void Session::holdDocument(WriteStep& step, DocumentRoad road) {
    const DocumentInProgress d = documentInProgress();
    if (!d.openTo(road)) throw RuntimeError(ErrorKind::Refused, "", documentInProgressText(d));
    // The record is the step's last write.
    if (d.road != road)
        step.beforeCommit([this, &step, road] { step.putRecord(documentPath(root_), kDocumentRecord, 1, roadName(road)); });
    // The lock already held is kept. Dropping and retaking it would leave a moment in which
    // another program could take it.
    if (heldRoad_ == road && holdFd_ >= 0) return;
    step.afterCommit([this, road] {
        // An older hold goes first, because its lock would make the flock below fail.
        releaseDocument();
        const int fd = ::open(documentPath(root_).c_str(), O_RDONLY | O_CLOEXEC);
        // The step is already committed, so failing to open or lock the file is not thrown; the
        // session simply holds no document.
        if (fd < 0) return;
        if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
            ::close(fd);
            return;
        }
        // The descriptor stays open on purpose: the lock lasts until it is closed.
        holdFd_ = fd;
        heldRoad_ = road;
    });
}

void Session::endDocument(WriteStep& step, DocumentRoad road) {
    const DocumentInProgress d = documentInProgress();
    if (!d.openTo(road)) throw RuntimeError(ErrorKind::Refused, "", documentInProgressText(d));
    if (d.road) step.beforeCommit([this, &step] { step.putRecord(documentPath(root_), kDocumentRecord, 1, ""); });
    // The hold is given up only once the step has committed; a step that fails leaves the document
    // held.
    step.afterCommit([this] { releaseDocument(); });
}

void Session::releaseDocument() {
    if (holdFd_ >= 0) ::close(holdFd_);
    // Resetting the descriptor lets this run twice, as when a document ends and the session is
    // then destroyed. A second close could hit a number the system has since reused.
    holdFd_ = -1;
    heldRoad_.reset();
}

fs::path Session::dataPath(std::string_view usaName) const { return resolveName(root_, fileName(usaName)); }

fs::path Session::accountFolder(std::string_view usaFolder) const {
    return resolveName(root_, folderName(usaFolder));
}

fs::path Session::helpFolder() const { return resolveName(root_, helpFolderName_); }

std::size_t Session::customerRecordLength() const {
    return isWorld() ? WorldCustomerRecord::length : CustomerRecord::length;
}

void Session::GoToDataFolder() { cwd_ = root_; }
void Session::GoToHelpFolder() { cwd_ = helpFolder(); }

// The master openers work in the current folder, which callers keep at the
// data folder.
void Session::OpenCustomerFile() {
    // Customers, vendors and GL accounts share slot 1, so opening one closes another. Items use
    // slot 2 and can stay open beside them.
    slots.openRecords(1, inCurrentFolder(fileName("Customer.dat")), customerRecordLength());
}
void Session::OpenVendorFile() {
    slots.openRecords(1, inCurrentFolder(fileName("VENDOR.dat")), VendorRecord::length);
}
void Session::OpenGlAccountFile() {
    slots.openRecords(1, inCurrentFolder(fileName("Gl.dat")), GlAccountRecord::length);
}
void Session::OpenItemFile() {
    slots.openRecords(2, inCurrentFolder(fileName("Item.dat")), ItemRecord::length);
}

// `n` decides only how many digits are taken, so RecordNumberText must already hold that number.
// With `n` 45 and the text "00045", the last two digits give "45.mon"; a text shorter than the
// number is passed over for the digits of `n`.
std::string Session::accountName(int n, std::string_view ext) const {
    // The file is named by the digits of the record number text, as many as
    // the number has.
    std::string digits = std::to_string(n < 0 ? -n : n);
    std::string t = trimBoth(RecordNumberText);
    if (t.size() >= digits.size()) t = t.substr(t.size() - digits.size());
    else t = digits;
    return t + std::string(ext);
}

void Session::openAccountReader(std::string_view folder, int slot, int n, std::string_view ext) {
    // The current folder stays at the account folder afterwards, so go back to the data folder
    // before calling a master opener.
    cwd_ = accountFolder(folder);
    slots.close(slot);
    slots.openForReading(slot, inCurrentFolder(accountName(n, ext)));
}

void Session::OpenCustomerItems() { openAccountReader("actsrec", 10, CurrentRecordNumber, ".mon"); }
void Session::OpenCustomerItemsForScan() { openAccountReader("actsrec", 10, SecondRecordNumber, ".mon"); }
void Session::OpenVendorItems() { openAccountReader("vendors", 10, CurrentRecordNumber, ".ven"); }
void Session::OpenVendorItemsForScan() { openAccountReader("vendors", 10, SecondRecordNumber, ".ven"); }

void Session::OpenCustomerHistory() {
    cwd_ = accountFolder("custhist");
    slots.close(11);
    slots.openRecords(11, inCurrentFolder(accountName(CurrentRecordNumber, ".txt")),
                      CustomerItemHistoryRecord::length);
}

void Session::readHeadingsOf(int company) {
    GoToDataFolder();
    slots.close(4);
    // The fields are set only after the read returns, so a read that throws leaves the former
    // headings in place.
    CompanyHeadings h = readHeadingsFile(*this, company);
    HeadingName = h.CompanyName;
    HeadingAddress = h.CompanyAddress;
    HeadingCityStateZip = h.CompanyCityStateZip;
    HeadingPhone = h.CompanyPhone;
}

void Session::ReadHeadings() { readHeadingsOf(1); }
void Session::ReadHeadings2() { readHeadingsOf(2); }
void Session::ReadHeadings3() { readHeadingsOf(3); }
void Session::ReadHeadings4() { readHeadingsOf(4); }
void Session::ReadHeadings5() { readHeadingsOf(5); }

void Session::ReadRunOptions() {
    GoToDataFolder();
    slots.close(5);
    RunOptions o = readRunOptionsFile(*this);
    CategoriesInUse = o.CategoriesInUse;
    InvoiceNumberingSetting = o.AutoInvoiceNumbers;
    GateStartFlag = o.StartInMainGate;
    PoNumberingSetting = o.AutoPoNumbers;
}

void Session::LoadPendingItems(DocumentRoad road) {
    readDocumentFiles(road, [&] { loadPendingItemsLocked(); });
}

void Session::loadPendingItemsLocked() {
    GoToDataFolder();
    // A missing or empty file reads nothing; one cut short reads its missing
    // values as empty.
    fs::path p = dataPath("importit.dat");
    slots.close(5);
    // Returning here leaves the fields as they were, not emptied.
    if (fileLength(p) == 0) return;
    SeqReader& r = slots.openForReading(5, p);
    r.setMissingValuesEmpty();
    ItemsEnteredFlag = r.readText();
    Page1Subtotal = r.readNumber();
    Page2Subtotal = r.readNumber();
    LineCount = r.readInteger();
    Page1Sum = r.readSingle();
    Page2Sum = r.readSingle();
    // The arrays are used from element 1 to 24. LineIndex is a session field and stands at 25
    // after the loop.
    for (LineIndex = 1; LineIndex <= 24; ++LineIndex) {
        int i = LineIndex;
        LineItemNumber[i] = r.readText();
        LineFoundItem[i] = r.readText();
        LineQuantity[i] = r.readText();
        LinePrice[i] = r.readText();
        LineExtension[i] = r.readText();
        LineDescription[i] = r.readText();
        LineWeight[i] = r.readSingle();
        LineSku[i] = r.readText();
        LineStock[i] = r.readText();
    }
    slots.close(5);
}

void Session::KeyCodeToLetter() {
    // Codes 65 to 90 are the capitals A to Z, so 67 gives "C"; another code leaves the last letter
    // in place.
    if (AlphaKeyCode >= 65 && AlphaKeyCode <= 90) AlphaLetter = std::string(1, static_cast<char>(AlphaKeyCode));
}

} // namespace core
