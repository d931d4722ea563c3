#pragma once
// The state of one running program: its data root and edition, its current
// folder (kept here, never the process's), its file slots, its clock and the
// shared variables. Every screen gets the one Session of its program. The
// shared procedures keep their legacy names and work on this state.
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "core/clock.h"
#include "core/edition.h"
#include "core/files.h"
#include "core/recordfile.h"
#include "core/seqfile.h"
#include "core/shared.h"

namespace core {

// A file held in a numbered slot: a record file, or a sequential file open
// for reading. Opening a slot closes what it held.
struct SlotFile {
    fs::path path;
    std::optional<RecordFile> records;
    std::optional<SeqReader> reader;
};

class FileSlots {
public:
    RecordFile& openRecords(int slot, const fs::path& p, std::size_t length);
    SeqReader& openForReading(int slot, const fs::path& p);  // throws when missing
    void close(int slot) { slots_.erase(slot); }
    void closeAll() { slots_.clear(); }
    bool isOpen(int slot) const { return slots_.count(slot) != 0; }
    RecordFile& records(int slot);   // throws when the slot holds no record file
    SeqReader& reader(int slot);     // throws when the slot holds no reader
    fs::path pathOf(int slot) const;

private:
    std::map<int, SlotFile> slots_;
};

// The file name of account n with extension ext ("12.mon"): all its digits.
std::string accountFileName(int n, std::string_view ext);

class Session : public SharedVariables {
public:
    Session(fs::path root, Edition edition, std::shared_ptr<Clock> clock = nullptr);

    const fs::path& root() const { return root_; }
    Edition edition() const { return edition_; }
    bool isWorld() const { return edition_ == Edition::World; }

    // Names as this edition spells them.
    std::string fileName(std::string_view usaName) const { return editionFileName(edition_, usaName); }
    std::string folderName(std::string_view usaFolder) const { return editionFolderName(edition_, usaFolder); }

    // A data-folder file by its USA name, resolved without regard to case.
    fs::path dataPath(std::string_view usaName) const;
    // An account folder (by its USA name) of this edition.
    fs::path accountFolder(std::string_view usaFolder) const;
    // The folder of the program's help pages under the root: "Corvex8Help",
    // or the one the program chose ("PayHelp" for the payroll program).
    fs::path helpFolder() const;
    void setHelpFolderName(std::string name) { helpFolderName_ = std::move(name); }

    // The current folder.
    const fs::path& currentFolder() const { return cwd_; }
    void setCurrentFolder(const fs::path& p) { cwd_ = p; }
    void changeFolder(std::string_view legacyPath) { cwd_ = legacyPath_(legacyPath); }
    // A name looked up in the current folder, without regard to case.
    fs::path inCurrentFolder(std::string_view name) const { return resolvePath(cwd_, name); }

    // Today.
    Clock& clock() const { return *clock_; }
    void setClock(std::shared_ptr<Clock> c) { clock_ = std::move(c); }
    std::string todayText() const { return dateText(clock_->today()); }
    std::string todayShort() const { return shortDate(clock_->today()); }

    FileSlots slots;

    // Record length of this edition's customer file.
    std::size_t customerRecordLength() const;

    // Shared procedures.
    void GoToDataFolder();
    void GoToHelpFolder();
    void OpenCustomerFile();
    void OpenVendorFile();
    void OpenGlAccountFile();
    void OpenItemFile();
    void OpenCustomerItems();
    void OpenCustomerItemsForScan();
    void OpenVendorItems();
    void OpenVendorItemsForScan();
    void OpenCustomerHistory();
    void ReadHeadings();
    void ReadHeadings2();
    void ReadHeadings3();
    void ReadHeadings4();
    void ReadHeadings5();
    void ReadRunOptions();
    void LoadPendingItems();
    void KeyCodeToLetter();

private:
    fs::path legacyPath_(std::string_view p) const { return legacyPath(root_, p); }
    std::string accountName(int n, std::string_view ext) const;
    void readHeadingsOf(int company);
    void openAccountReader(std::string_view folder, int slot, int n, std::string_view ext);

    fs::path root_;
    MessageRoot messageRoot_;  // messages name the files under root_ by their path from it
    Edition edition_;
    std::shared_ptr<Clock> clock_;
    fs::path cwd_;
    std::string helpFolderName_ = "Corvex8Help";
};

} // namespace core
