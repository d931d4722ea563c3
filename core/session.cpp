#include "core/session.h"

#include "core/errors.h"
#include "core/numbers.h"
#include "core/settings.h"

namespace core {

RecordFile& FileSlots::openRecords(int slot, const fs::path& p, std::size_t length) {
    close(slot);
    SlotFile f;
    f.path = p;
    f.records.emplace(p, length);
    return *slots_.insert_or_assign(slot, std::move(f)).first->second.records;
}

SeqReader& FileSlots::openForReading(int slot, const fs::path& p) {
    close(slot);
    SlotFile f;
    f.path = p;
    f.reader.emplace(readFile(p), messageName(p));
    return *slots_.insert_or_assign(slot, std::move(f)).first->second.reader;
}

RecordFile& FileSlots::records(int slot) {
    auto it = slots_.find(slot);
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

Session::Session(fs::path root, Edition edition, std::shared_ptr<Clock> clock)
    : root_(std::move(root)), messageRoot_(root_), edition_(edition), clock_(clock ? std::move(clock) : std::make_shared<SystemClock>()),
      cwd_(root_) {}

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

void Session::LoadPendingItems() {
    GoToDataFolder();
    // A missing or empty file reads nothing; one cut short reads its missing
    // values as empty.
    fs::path p = dataPath("importit.dat");
    slots.close(5);
    if (fileLength(p) == 0) return;
    SeqReader& r = slots.openForReading(5, p);
    r.setMissingValuesEmpty();
    ItemsEnteredFlag = r.readText();
    Page1Subtotal = r.readNumber();
    Page2Subtotal = r.readNumber();
    LineCount = r.readInteger();
    Page1Sum = r.readSingle();
    Page2Sum = r.readSingle();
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
    if (AlphaKeyCode >= 65 && AlphaKeyCode <= 90) AlphaLetter = std::string(1, static_cast<char>(AlphaKeyCode));
}

} // namespace core
