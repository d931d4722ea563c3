#pragma once
// The state of one running program: its data root and edition, its current
// folder (kept here, never the process's), its file slots, its clock and the
// shared variables. Every screen gets the one Session of its program. The
// shared procedures keep their legacy names and work on this state.
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>

#include "core/clock.h"
#include "core/edition.h"
#include "core/files.h"
#include "core/recordfile.h"
#include "core/seqfile.h"
#include "core/shared.h"

namespace core {

class WriteStep;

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

// --- The document in progress ---------------------------------------------------
// Invoices, purchase orders and cash purchases share the line arrays of the
// shared variables and the hand-over files: "importit.dat" (the lines), and
// the road's header file ("inptcust.dat" and "Custpick.DAT" for an
// invoice, "inptvend.dat" for a purchase order, "InputVend.Dat" for a cash
// purchase). One document is in progress per data folder at a time:
//   - its road is recorded in "Corvex8.doc" in the data root (one record
//     naming the road, blank when no document is in progress), written by
//     the write step that starts the document and cleared by the one that
//     processes, saves or exits it, together with its hand-over files;
//   - the program whose road started it holds it with an exclusive advisory
//     lock on that file for as long as the document is in progress, which
//     the system releases when the program ends, however it ends; the
//     document's files then stay for its road to resume or clear;
//   - another road, in this program or another, that would start, take,
//     clear, post or empty a document while one is held is refused with a
//     message naming it ("An invoice is in progress in another window:
//     finish or exit it first"), and so is one that finds another road's
//     document left when its program ended ("... was left unfinished when
//     its program ended: finish or exit it first");
//   - every read of a hand-over file happens under the write step's lock
//     (readDocumentFiles), so it never meets a step half done.
enum class DocumentRoad { Invoice, PurchaseOrder, CashPurchase };
inline constexpr const char* kDocumentFileName = "Corvex8.doc";

struct DocumentInProgress {
    enum class Holder {
        Nobody,         // no document in progress
        ThisProgram,    // held by this program's road
        AnotherWindow,  // held by another program (or another session of this one)
        Ended,          // its program ended: its files wait for its road
    };
    std::optional<DocumentRoad> road;
    Holder holder = Holder::Nobody;
    // Whether `r` may take the document: none is in progress, or it is the
    // road's own, held here or left by a program that ended.
    bool openTo(DocumentRoad r) const { return !road || (*road == r && holder != Holder::AnotherWindow); }
    // Whether it is the road's own document (held here or left).
    bool heldBy(DocumentRoad r) const { return road == r && holder != Holder::AnotherWindow; }
};

// The refusal of a road that meets the document `d` ("An invoice is in
// progress in another window: finish or exit it first").
std::string documentInProgressText(const DocumentInProgress& d);

// The file name of account n with extension ext ("12.mon"): all its digits.
std::string accountFileName(int n, std::string_view ext);
// The files of accounts 1 to count in `folder`, each resolved as
// FolderNames resolves it (a walk over every account's file names them
// first: WriteStep::readAhead).
std::vector<fs::path> accountPaths(const FolderNames& folder, int count, std::string_view ext);

class Session : public SharedVariables {
public:
    Session(fs::path root, Edition edition, std::shared_ptr<Clock> clock = nullptr);
    ~Session();
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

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

    // --- The document in progress (see above) --------------------------------
    // The document as the data folder holds it; read under the lock (in a
    // step, or in readDocumentFiles).
    DocumentInProgress documentInProgress() const;
    // In a step that starts, takes or goes on with a document of `road`
    // (writes its hand-over files): throws RuntimeError(Refused) with
    // documentInProgressText when the document is not open to the road;
    // otherwise records the road, and once the step is committed this
    // program holds the document.
    void holdDocument(WriteStep& step, DocumentRoad road);
    // In a step that processes, saves or exits the road's document (empties
    // its hand-over files): refused as holdDocument when the document is
    // not open to the road; the record cleared, and once the step is
    // committed the hold ends.
    void endDocument(WriteStep& step, DocumentRoad road);
    // Whether this program holds a document of `road` (what it last did;
    // no file is read).
    bool holdsDocument(DocumentRoad road) const { return heldRoad_ == road; }
    // Whether this program holds a document of a road other than `road`:
    // the shared line arrays are then that road's.
    bool holdsAnotherRoad(DocumentRoad road) const { return heldRoad_ && *heldRoad_ != road; }
    // Reads hand-over files of `road` under the data folder's lock, refused
    // as holdDocument when the document in progress is not open to the road.
    template <class Read> auto readDocumentFiles(DocumentRoad road, Read&& read) const -> decltype(read()) {
        using R = decltype(read());
        if constexpr (std::is_void_v<R>) {
            underDataFolderLock(road, read);
        } else {
            std::optional<R> out;
            underDataFolderLock(road, [&] { out.emplace(read()); });
            return std::move(*out);
        }
    }
    // Runs `f` under the data folder's lock once the document is open to `road`.
    void underDataFolderLock(DocumentRoad road, const std::function<void()>& f) const;
    // Throws the refusal of holdDocument unless the document is open to `road`.
    void requireDocumentOpenTo(DocumentRoad road) const;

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
    // The lines of "importit.dat" into the shared line arrays, read for the
    // document of `road` (readDocumentFiles).
    void LoadPendingItems(DocumentRoad road);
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
    // The hold on the document in progress: an open descriptor of
    // "Corvex8.doc" with its advisory lock, and the road that holds it.
    int holdFd_ = -1;
    std::optional<DocumentRoad> heldRoad_;
    void releaseDocument();
    void loadPendingItemsLocked();
};

} // namespace core
