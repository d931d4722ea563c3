#include "invoicing/invoice_transactions.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <map>
#include <mutex>
#include <optional>
#include <system_error>

#include "core/errors.h"
#include "core/files.h"
#include "core/fixedtext.h"
#include "core/numbers.h"
#include "core/seqfile.h"
#include "ledger/log_append.h"
#include "receivables/payment_posting.h"

namespace invoicing {

core::fs::path invoiceTransactionsPath(const core::Session& s) { return s.dataPath("INVOICE.DAT"); }

std::string encodeInvoiceTransaction(const InvoiceTransactionTexts& t) {
    core::SeqWriter w;
    w.text(t.InvoiceNumber).text(t.InvoiceDate).text(t.CustomerName).text(t.BalanceDue).text(t.Salesperson);
    return w.bytes();
}

namespace {

constexpr int kValues = 5;

// A date as the date box holds it: "MM-DD-YYYY".
bool isBoxDate(std::string_view v) {
    static constexpr std::string_view kShape = "99-99-9999";
    if (v.size() != kShape.size()) return false;
    for (std::size_t i = 0; i < v.size(); ++i)
        if (kShape[i] == '9' ? v[i] < '0' || v[i] > '9' : v[i] != kShape[i]) return false;
    return true;
}

// A whole entry as processing writes it: an invoice number of 1 to 7
// digits, the date "MM-DD-YYYY", a name of up to 25 characters, the
// balance a plain decimal number and a salesperson of up to 2 characters.
// A list that ends inside an entry puts a name, a balance, a salesperson
// or an invoice number where the date stands.
bool wholeListEntry(const ledger::LastEntryLines& lines) {
    return core::documentNumber(lines[0]).has_value() && isBoxDate(ledger::valueOf(lines[1])) &&
           lines[2].size() <= 25 && receivables::isPlainDecimal(lines[3]) && lines[4].size() <= 2;
}

// The one decoding of the file: each entry into `t`, then f(t). A damaged
// file throws the entry's error; with `damage`, the entries before it are
// handed on and the message kept there.
std::size_t decodeEach(core::SeqReader& r, const std::function<void(InvoiceTransaction&)>& f, std::string* damage) {
    std::size_t count = 0;
    InvoiceTransaction t;
    try {
        while (!r.atEnd()) {
            r.beginEntry(kValues);
            // Each value copied into the entry's own storage, kept from entry to entry.
            t.InvoiceNumber = r.readTextView();
            core::assignPadCut(t.InvoiceDate, r.readTextView(), 10);
            core::assignPadCut(t.CustomerName, r.readTextView(), 25);
            t.BalanceDue = r.readNumber();
            core::assignPadCut(t.Salesperson, r.readTextView(), 2);
            f(t);
            ++count;
        }
    } catch (const core::RuntimeError& err) {
        if (!damage || err.kind() != core::ErrorKind::BadRecord) throw;
        *damage = err.message();
    }
    return count;
}

} // namespace

std::vector<InvoiceTransaction> decodeInvoiceTransactions(std::string_view bytes, const std::string& fileName,
                                                          std::string* damage) {
    core::SeqReader r = core::SeqReader::viewing(bytes, fileName);
    std::vector<InvoiceTransaction> out;
    decodeEach(r, [&out](InvoiceTransaction& t) { out.push_back(std::move(t)); }, damage);
    return out;
}

std::vector<InvoiceTransaction> readInvoiceTransactions(const core::Session& s, std::string* damage) {
    std::vector<InvoiceTransaction> out;
    forEachInvoiceTransaction(s, [&out](InvoiceTransaction& t) { out.push_back(std::move(t)); }, damage);
    return out;
}

std::size_t forEachInvoiceTransaction(const core::Session& s, const std::function<void(InvoiceTransaction&)>& f,
                                      std::string* damage) {
    const core::fs::path p = invoiceTransactionsPath(s);
    if (!core::fileExists(p)) return 0;
    core::SeqReader r{core::readFile(p), core::messageName(p)};
    return decodeEach(r, f, damage);
}

// --- The used-number check ---------------------------------------------------

namespace {

constexpr std::size_t kBlock = 256 * 1024;
constexpr std::size_t kEdge = 4096;

// The invoice numbers (value 1 as a number) of the entries of `block`,
// decoded as the list's reader decodes them, every value of every entry.
// Throws when the block does not end at the end of an entry.
void readerNumbers(std::string_view block, const std::string& fileName, std::vector<double>& numbers) {
    core::SeqReader r = core::SeqReader::viewing(block, fileName);
    while (!r.atEnd()) {
        r.beginEntry(kValues);
        numbers.push_back(core::val(r.readTextView()));
        r.readTextView();
        r.readTextView();
        r.readNumber();
        r.readTextView();
    }
}

// The end of the last line of `bytes` after which the values counted (as
// the reader counts them) make whole entries; npos when no line end of the
// last few does.
std::size_t wholeEntriesEnd(std::string_view bytes) {
    std::size_t end = bytes.size();
    for (int tries = 0; tries < 2 * kValues; ++tries) {
        const std::size_t lineEnd = bytes.rfind('\n', end == 0 ? 0 : end - 1);
        if (lineEnd == std::string_view::npos || end == 0) return std::string_view::npos;
        end = lineEnd + 1;
        const core::ValueCount c = core::countValues(bytes.substr(0, end));
        if (!c.open && c.values % kValues == 0) return end;
        end = lineEnd;
    }
    return std::string_view::npos;
}

bool isBlank(char c) { return c == ' ' || c == '\t'; }

std::string_view withoutBlanks(std::string_view v) {
    while (!v.empty() && isBlank(v.front())) v.remove_prefix(1);
    while (!v.empty() && isBlank(v.back())) v.remove_suffix(1);
    return v;
}

// A balance the reader reads as one number of range: a short run of
// digits, signs and points, blanks only around it (a blank inside ends the
// number, and what follows it is the next value).
bool plainBalance(std::string_view v) {
    v = withoutBlanks(v);
    if (v.size() > 40) return false;
    for (const char c : v)
        if ((c < '0' || c > '9') && c != '.' && c != '+' && c != '-') return false;
    return true;
}

// An invoice number's value as the reader's val gives it: a short run of
// digits read here, anything else by core::val.
double numberValue(std::string_view v) {
    v = withoutBlanks(v);
    if (v.empty() || v.size() > 15) return core::val(v);
    std::uint64_t n = 0;
    for (const char c : v) {
        if (c < '0' || c > '9') return core::val(v);
        n = n * 10 + static_cast<std::uint64_t>(c - '0');
    }
    return static_cast<double>(n);
}

// The invoice numbers of the whole entries at the start of `bytes` when its
// lines are plain (each one value: no comma, no double quote, no CR but
// the one before its LF, a plain balance), and the end of those entries;
// nullopt for anything else, which the reader then decides.
std::optional<std::size_t> plainNumbers(std::string_view bytes, std::vector<double>& numbers) {
    if (bytes.find(',') != std::string_view::npos || bytes.find('"') != std::string_view::npos) return std::nullopt;
    const std::size_t kept = numbers.size();
    const char* const d = bytes.data();
    const std::size_t n = bytes.size();
    std::size_t start = 0, taken = 0;
    int value = 0;
    for (std::size_t i = 0; i < n; ++i) {
        if (d[i] == '\r' && (i + 1 == n || d[i + 1] != '\n')) {
            if (i + 1 == n) break;  // its LF not read yet
            numbers.resize(kept);
            return std::nullopt;
        }
        if (d[i] != '\n') continue;
        std::string_view line(d + start, i - start);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (value == 0) {
            numbers.push_back(numberValue(line));
        } else if (value == 3 && !plainBalance(line)) {
            numbers.resize(kept);
            return std::nullopt;
        }
        start = i + 1;
        if (++value == kValues) {
            value = 0;
            taken = start;
        }
    }
    if (value != 0) numbers.pop_back();  // the entry not yet whole
    return taken;
}

using core::bytesAt;

// The invoice numbers of the entries in bytes [from, to) of the open list,
// which start at the start of an entry, read through a buffer a block of
// whole entries at a time; nullopt when anything is out of the ordinary (a
// block that does not end at whole entries, a damaged entry, a number out
// of range, a read that fails), for the list's own reader to name.
std::optional<std::vector<double>> numbersBetween(int fd, std::uint64_t from, std::uint64_t to,
                                                  const std::string& fileName) {
    std::vector<double> numbers;
    numbers.reserve(static_cast<std::size_t>((to - from) / 48));  // an entry is some 50 to 60 bytes
    std::string pending;
    std::vector<char> block(kBlock);
    std::uint64_t at = from;
    try {
        for (;;) {
            const std::size_t want = static_cast<std::size_t>(std::min<std::uint64_t>(kBlock, to - at));
            ssize_t got = 0;
            if (want > 0) {
                got = ::pread(fd, block.data(), want, static_cast<off_t>(at));
                if (got < 0 && errno == EINTR) continue;
                if (got <= 0) return std::nullopt;  // a failed read, or the list cut meanwhile
            }
            at += static_cast<std::uint64_t>(got);
            pending.append(block.data(), static_cast<std::size_t>(got));
            const bool end = at == to;
            std::size_t cut = 0;
            if (const std::optional<std::size_t> plain = plainNumbers(pending, numbers)) {
                cut = *plain;
            } else {
                cut = end ? pending.size() : wholeEntriesEnd(pending);
                if (cut == std::string::npos) {
                    if (pending.size() > 16 * kBlock) return std::nullopt;  // no entry ends in sight
                    continue;
                }
                readerNumbers(std::string_view(pending).substr(0, cut), fileName, numbers);
            }
            pending.erase(0, cut);
            if (end) {
                if (!pending.empty()) readerNumbers(pending, fileName, numbers);
                return numbers;
            }
        }
    } catch (const core::RuntimeError&) {
        return std::nullopt;
    }
}

// What the last walk of a list found: its numbers, and the file they were
// read from (its device and inode, its length then, its first and last
// bytes). A list is only appended to after whole entries, emptied, or
// written whole through a new file, so while it is the same file, no
// shorter, with the same first bytes and the same bytes where it ended
// then, it holds those entries and whatever was appended since.
struct KeptList {
    std::uint64_t device = 0, inode = 0, size = 0;
    std::string head, tail;
    std::vector<double> numbers;
};
std::mutex keptListsLock;
std::map<std::string, KeptList>& keptLists() {
    static std::map<std::string, KeptList> kept;
    return kept;
}

// The kept walk of the list at `p` brought up to the open file of `size`
// bytes: the appended entries read alone; nullopt when no walk is kept
// for this file or the file is not the one walked.
std::optional<KeptList> keptFor(const core::fs::path& p, int fd, const struct stat& st, const std::string& fileName) {
    std::optional<KeptList> kept;
    {
        std::lock_guard<std::mutex> lock(keptListsLock);
        auto at = keptLists().find(p.string());
        if (at != keptLists().end()) kept = at->second;
    }
    const auto size = static_cast<std::uint64_t>(st.st_size);
    if (!kept || kept->device != static_cast<std::uint64_t>(st.st_dev) ||
        kept->inode != static_cast<std::uint64_t>(st.st_ino) || size < kept->size ||
        bytesAt(fd, 0, kept->head.size()) != kept->head ||
        bytesAt(fd, kept->size - kept->tail.size(), kept->tail.size()) != kept->tail)
        return std::nullopt;
    if (size == kept->size) return kept;
    std::optional<std::vector<double>> added = numbersBetween(fd, kept->size, size, fileName);
    if (!added) return std::nullopt;
    kept->numbers.insert(kept->numbers.end(), added->begin(), added->end());
    return kept;
}

// Keeps the walk of the open list of `size` bytes when it ends after a
// whole line (so that what is appended starts an entry of its own).
void keep(const core::fs::path& p, int fd, const struct stat& st, std::vector<double> numbers) {
    const auto size = static_cast<std::uint64_t>(st.st_size);
    KeptList k;
    std::optional<std::string> head = bytesAt(fd, 0, static_cast<std::size_t>(std::min<std::uint64_t>(size, kEdge)));
    std::optional<std::string> tail =
        bytesAt(fd, size - std::min<std::uint64_t>(size, kEdge), static_cast<std::size_t>(std::min<std::uint64_t>(size, kEdge)));
    std::lock_guard<std::mutex> lock(keptListsLock);
    if (!head || !tail || tail->empty() || tail->back() != '\n') {
        keptLists().erase(p.string());
        return;
    }
    k.device = static_cast<std::uint64_t>(st.st_dev);
    k.inode = static_cast<std::uint64_t>(st.st_ino);
    k.size = size;
    k.head = std::move(*head);
    k.tail = std::move(*tail);
    k.numbers = std::move(numbers);
    keptLists()[p.string()] = std::move(k);
}

} // namespace

bool invoiceNumberListed(const core::Session& s, double number) {
    auto carries = [&](const std::vector<double>& numbers) {
        return std::find(numbers.begin(), numbers.end(), number) != numbers.end();
    };
    auto whole = [&] {
        bool listed = false;
        forEachInvoiceTransaction(s, [&](InvoiceTransaction& t) {
            if (!listed && core::val(t.InvoiceNumber) == number) listed = true;
        });
        return listed;
    };
    const core::fs::path p = invoiceTransactionsPath(s);
    const core::FileForReading file(p);
    const int fd = file.fd();
    struct stat st {};
    if (fd < 0 || ::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) return whole();
    const std::string fileName = core::messageName(p);
    if (std::optional<KeptList> kept = keptFor(p, fd, st, fileName)) {
        const bool listed = carries(kept->numbers);
        keep(p, fd, st, std::move(kept->numbers));
        return listed;
    }
    std::optional<std::vector<double>> numbers =
        numbersBetween(fd, 0, static_cast<std::uint64_t>(st.st_size), fileName);
    if (!numbers) return whole();
    const bool listed = carries(*numbers);
    keep(p, fd, st, std::move(*numbers));
    return listed;
}

void appendInvoiceTransaction(core::WriteStep& step, const core::Session& s, const InvoiceTransactionTexts& t) {
    ledger::appendToLongLog(step, invoiceTransactionsPath(s), kValues, encodeInvoiceTransaction(t), wholeListEntry);
}

void appendInvoiceTransaction(const core::Session& s, const InvoiceTransactionTexts& t) {
    core::WriteStep step(s.root(), "Save");
    appendInvoiceTransaction(step, s, t);
    step.commit();
}

void emptyInvoiceTransactions(const core::Session& s) {
    core::WriteStep step(s.root(), "Zeroing of the transaction list");
    step.empty(s.dataPath("Invoice.dat"));
    step.commit();
}

} // namespace invoicing
