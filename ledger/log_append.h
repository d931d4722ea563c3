#pragma once
// Appends to the long logs of entries without reading them whole.
//
// core::appendEntry is the check every append to a sequential file passes:
// it counts every value of the file to tell whether the file ends inside an
// entry, which for a journal of a year's transactions is a read of
// megabytes to add one entry. The logs written one value a line (the
// journal "GLTRANS.DAT", the payment log "PAYDATA.DAT") are appended to
// through appendToLongLog instead: the file's last few kilobytes are read,
// and when they show it ending after a whole entry of the log's own shape
// the entry is appended as appendEntry would append it (after the last
// line end, the bytes unchanged). In every other case appendEntry itself
// decides, reading the whole file, so every refusal and its message are
// its own: a file of a few kilobytes, a last line without its line end, a
// comma, double quote or lone CR among the last entry's lines, a last
// entry not of the log's shape, or a file the step has already planned a
// write to.
//
// The shape test is what tells a whole last entry from one cut short: a
// log's values differ by their place in an entry (a slot's flag, a date,
// a name padded to its width), so the last lines of a file that ends
// inside an entry stand at the wrong places and fail it, after whatever
// line the entry was cut. Only the file's end is read: the logs are only
// ever appended to after whole entries, or written whole.
//
// Whether the step has planned a write to the file is told by its length:
// the length the step leaves it must be its length on disk. The posters
// append to a log first thing for it in their step (a step that emptied
// the file has planned a length of 0).
//
// The logs a screen reads whole and keeps (the cash purchase log) are
// known by a FileStamp instead: the file as the screen read it, so that a
// step that finds the file unchanged takes what the screen holds rather
// than reading it again.
#include <cstdint>
#include <string_view>
#include <vector>

#include "core/files.h"
#include "core/recordcodec.h"
#include "core/write_step.h"

namespace ledger {

// The last `values` lines of a file, each without its line end, at most one
// value each (see above).
using LastEntryLines = std::vector<std::string_view>;
// Whether the lines are a whole entry of the log.
using EntryShape = bool (*)(const LastEntryLines& lines);

// Plans, in `step`, the append of `entry` (whole entries of `values`
// values each) to the file `p`: when its last bytes show a whole entry of
// `shape`, as a plain append; otherwise through core::appendEntry.
void appendToLongLog(core::WriteStep& step, const core::fs::path& p, int values, core::Bytes entry, EntryShape shape);

// A value of a line without the blanks around it.
std::string_view valueOf(std::string_view line);

// --- Files as a screen read them -------------------------------------------

// What identifies a log's contents without reading them: the file's stamp
// (core::FileStamp: device and inode, so a rewrite through a temporary file
// makes a new one; length; times of its last change) and its last bytes
// (up to 4 KB).
struct FileStamp {
    bool valid = false;   // false: nothing is known; the file must be read
    bool exists = false;  // the file was missing when read
    core::FileStamp file;
    core::Bytes tail;
};
// The stamp of the file as `bytes` were read from it: stamps taken before
// (`before`) and after the read must agree with each other and with the
// bytes, or the stamp is not valid.
FileStamp stampNow(const core::fs::path& p);
FileStamp stampOfRead(const FileStamp& before, const core::fs::path& p, std::string_view bytes);
// Whether the file, as `step` leaves it so far, still holds the bytes the
// stamp was taken of: the step has planned no write to it, and it is the
// same file, of the same length, last changed at the same time, with the
// same last bytes.
bool unchangedSince(const core::WriteStep& step, const core::fs::path& p, const FileStamp& stamp);

} // namespace ledger
