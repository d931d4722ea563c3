/*
 * Finds the record layout that belongs to a file name, then shows the file's bytes as readable
 * text or builds a record's bytes from named texts. The public functions share one path:
 * recordLayoutOf picks the enum value, withLayout turns it into a record type, and a template
 * written for that type does the work through the record's visit. A file name without a known
 * layout gives nullopt. Showing tolerates damaged values, while encoding refuses them with
 * std::invalid_argument.
 */
#include "core/recordlayouts.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <limits>
#include <map>
#include <stdexcept>

#include "core/numbers.h"
#include "core/recordcodec.h"
#include "core/recordfile.h"
#include "core/records.h"

namespace core {

namespace {

// Ignores case for A to Z only, whatever the locale. The sizes are compared first because
// std::equal takes the length from a alone and would run past a shorter b.
bool sameLetters(std::string_view a, std::string_view b) {
    auto lower = [](char c) {
        return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
    };
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(),
                      [&](char x, char y) { return lower(x) == lower(y); });
}

// Splits off the last path part; `rest` keeps what stands before it.
std::string_view lastPart(std::string_view path, std::string_view& rest) {
    // Either slash separates parts, whatever the platform. "custhist/2.txt" returns "2.txt" and
    // leaves "custhist" in rest; both are views into the caller's text and live no longer than it
    // does.
    std::size_t cut = path.find_last_of("/\\");
    if (cut == std::string_view::npos) {
        rest = {};
        return path;
    }
    rest = path.substr(0, cut);
    return path.substr(cut + 1);
}

bool isHistoryFileName(std::string_view name) {
    constexpr std::string_view ext = ".txt";
    // A bare ".txt" is turned away here. Without this the digits part would be empty, and all_of
    // is true for an empty range.
    if (name.size() <= ext.size() || !sameLetters(name.substr(name.size() - ext.size()), ext))
        return false;
    std::string_view digits = name.substr(0, name.size() - ext.size());
    return std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// The members of a record with control bytes shown as \xHH.
template <class R>
std::vector<std::pair<std::string, std::string>> readableFields(std::string_view record) {
    // Every value as it stands, a damaged one too ("nan", "inf", "9E99").
    R r{};
    // The last argument turns off the check for NaN and infinity, and going through Unpacker
    // directly also skips the number text check of decodeRecordInto. The bytes must still cover
    // the whole layout, which recordBytes sees to by padding.
    detail::Unpacker u{record, nullptr, false};
    r.visit(u);
    auto fields = describeRecord(r);
    for (auto& f : fields) {
        std::string shown;
        // Taken as unsigned char so that bytes from 128 up, letters in Windows-1252, stay above
        // 32. As signed chars they would be negative and come out as escapes. A line feed, 10,
        // becomes \x0a.
        for (unsigned char c : f.second) {
            if (c < 32) {
                static constexpr char hex[] = "0123456789abcdef";
                shown += {'\\', 'x', hex[c >> 4], hex[c & 15]};
            } else {
                shown += static_cast<char>(c);
            }
        }
        f.second = std::move(shown);
    }
    return fields;
}

// Record n (from 1) of the file's bytes, a cut-short last one with its
// missing bytes as zeros.
std::string recordBytes(std::string_view bytes, std::size_t length, int n) {
    // n must lie in 1..recordCount, or substr could start beyond the end and throw. At the last
    // record substr stops where the bytes do, and the resize fills up the rest.
    std::string out(bytes.substr(static_cast<std::size_t>(n - 1) * length, length));
    out.resize(length, '\0');
    return out;
}

template <class R>
std::vector<std::string> describeAll(std::string_view bytes) {
    std::vector<std::string> lines;
    const int count = recordCount(bytes.size(), R::length);
    // One more than the records, for the line about a cut-short one.
    lines.reserve(static_cast<std::size_t>(count) + 1);
    for (int n = 1; n <= count; ++n)
        lines.push_back(std::to_string(n) + ": " + describeLine(readableFields<R>(recordBytes(bytes, R::length, n))));
    // The cut-short record is the last one counted, so count is its number. It has already been
    // listed above with zeros for its missing bytes.
    if (std::size_t cut = cutRecordBytes(bytes.size(), R::length); cut != 0)
        lines.push_back("record " + std::to_string(count) + " is cut short: " + std::to_string(cut) + " of its " +
                        std::to_string(R::length) + " bytes");
    return lines;
}

// Gives one line a member, where describeAll puts a whole record on one line. A number outside the
// file gives nullopt, not an exception.
template <class R>
std::optional<std::vector<std::string>> describeOne(std::string_view bytes, int n) {
    if (n < 1 || n > recordCount(bytes.size(), R::length)) return std::nullopt;
    std::vector<std::string> lines;
    for (const auto& [name, value] : readableFields<R>(recordBytes(bytes, R::length, n)))
        lines.push_back(name + "=[" + value + "]");
    return lines;
}

// Sets the members named in `values` from their texts; the others keep
// the blank or 0 of a new record.
class FieldSetter {
public:
    explicit FieldSetter(const std::vector<std::pair<std::string, std::string>>& values) {
        // emplace leaves an existing name alone and reports it, so a repeated name is refused
        // instead of one value silently winning.
        for (const auto& [name, value] : values)
            if (!values_.emplace(name, value).second) throw std::invalid_argument("member " + name + " is named twice");
    }
    template <std::size_t N> void operator()(const char* name, FixedText<N>& t) {
        const std::string* v = take(name);
        if (!v) return;
        // Checked before assigning, so a text too long for the member is an error and is not
        // stored in part. The size is counted in bytes.
        if (v->size() > N)
            throw std::invalid_argument(std::string(name) + " holds " + std::to_string(N) + " characters, not " +
                                        std::to_string(v->size()));
        t = *v;
    }
    void operator()(const char* name, int16_t& v) {
        if (const std::string* t = take(name)) {
            const double d = number(name, *t);
            // The range has to be settled before the cast, since converting a double that int16_t
            // cannot hold is undefined. "2.5" fails the first test, "32768" the last; NaN fails
            // the first because it equals nothing, itself included.
            if (d != std::nearbyint(d) || d < -32768 || d > 32767)
                throw std::invalid_argument(std::string(name) + " takes a whole number from -32768 to 32767: " + *t);
            v = static_cast<int16_t>(d);
        }
    }
    void operator()(const char* name, float& v) {
        if (const std::string* t = take(name)) {
            const double d = number(name, *t);
            // Tested as a double, before narrowing: 1E39 is a fine double but has no float value.
            if (std::fabs(d) > std::numeric_limits<float>::max())
                throw std::invalid_argument(std::string(name) + " does not fit a Single: " + *t);
            v = static_cast<float>(d);
        }
    }
    void operator()(const char* name, double& v) {
        // No range test here: a NaN or infinite double is refused later, by encodeRecord.
        if (const std::string* t = take(name)) v = number(name, *t);
    }
    // Throws for a name the layout does not have.
    void checkAllUsed() const {
        // Call this after the record's visit. By then take has removed each name the layout asked
        // for, so what is left matches no member. Only the first leftover, in sorted order, is
        // named.
        if (!values_.empty()) throw std::invalid_argument("no member named " + values_.begin()->first);
    }

private:
    // Moves the text out of values_ into taken_ and returns a pointer to it there, or nullptr when
    // the caller gave no value for the member. The pointer stays good while later members are
    // taken, because push_back on a deque does not move its elements; a vector could.
    const std::string* take(const char* name) {
        auto it = values_.find(name);
        if (it == values_.end()) return nullptr;
        taken_.push_back(std::move(it->second));
        values_.erase(it);
        return &taken_.back();
    }
    static double number(const char* name, const std::string& text) {
        std::optional<double> d = wholeNumber(text);
        if (!d) throw std::invalid_argument(std::string(name) + " takes a number, not \"" + text + "\"");
        return *d;
    }
    std::map<std::string, std::string> values_;
    std::deque<std::string> taken_;
};

template <class R>
std::string encodeFields(const std::vector<std::pair<std::string, std::string>>& values) {
    R r{};
    FieldSetter set(values);
    r.visit(set);
    // Comes before encoding, so a misspelt member name is reported instead of its member going out
    // blank or 0.
    set.checkAllUsed();
    try {
        // Encoding makes the final checks on floats and number texts. Its RuntimeError is turned
        // into std::invalid_argument, so a bad value reaches the caller as the same type as the
        // errors of FieldSetter.
        return encodeRecord(r);
    } catch (const RuntimeError& e) {
        throw std::invalid_argument(e.message());  // a value no writer stores ("OnHand \"9E99\" ...")
    }
}

// The record type of a layout, handed to f as Layout<R>{}.
template <class R> struct Layout {};
// Bridges from a layout known at run time to a record type known at compile time. The empty tag
// carries the type without building a record. As the return type is deduced, f must return the
// same type for every layout. A new layout needs its own case here, or it falls through to the
// item history record.
template <class F> auto withLayout(RecordLayout layout, F&& f) {
    switch (layout) {
    case RecordLayout::Customer: return f(Layout<CustomerRecord>{});
    case RecordLayout::WorldCustomer: return f(Layout<WorldCustomerRecord>{});
    case RecordLayout::Vendor: return f(Layout<VendorRecord>{});
    case RecordLayout::Item: return f(Layout<ItemRecord>{});
    case RecordLayout::GlAccount: return f(Layout<GlAccountRecord>{});
    case RecordLayout::Employee: return f(Layout<EmployeeRecord>{});
    // Leaves the switch for the return below it, so there is no path without a value.
    case RecordLayout::CustomerItemHistory: break;
    }
    return f(Layout<CustomerItemHistoryRecord>{});
}

} // namespace

std::optional<RecordLayout> recordLayoutOf(std::string_view fileName) {
    std::string_view folderPath;
    std::string_view name = lastPart(fileName, folderPath);

    struct Named {
        const char* name;
        RecordLayout layout;
    };
    // Two names may share a layout: vendors, items and ledger accounts each have a second file
    // name with the same record type.
    static constexpr Named masters[] = {
        {CustomerRecord::fileName, RecordLayout::Customer},
        {WorldCustomerRecord::fileName, RecordLayout::WorldCustomer},
        {VendorRecord::fileName, RecordLayout::Vendor},
        {VendorRecord::worldFileName, RecordLayout::Vendor},
        {ItemRecord::fileName, RecordLayout::Item},
        {ItemRecord::worldFileName, RecordLayout::Item},
        {GlAccountRecord::fileName, RecordLayout::GlAccount},
        {GlAccountRecord::worldFileName, RecordLayout::GlAccount},
        {EmployeeRecord::fileName, RecordLayout::Employee},
    };
    // Masters are matched by the last path part alone, so the folder they lie in does not matter.
    for (const Named& m : masters)
        if (sameLetters(name, m.name)) return m.layout;

    if (isHistoryFileName(name)) {
        std::string_view above;
        // A second split gives the folder directly above the file. Digits with .txt are too common
        // a name to go by alone, so that folder must carry one of the two history names; one
        // further up does not count.
        std::string_view folder = lastPart(folderPath, above);
        if (sameLetters(folder, CustomerItemHistoryRecord::folderName) ||
            sameLetters(folder, CustomerItemHistoryRecord::worldFolderName))
            return RecordLayout::CustomerItemHistory;
    }
    return std::nullopt;
}

std::size_t recordLength(RecordLayout layout) {
    return withLayout(layout, []<class R>(Layout<R>) { return R::length; });
}

std::optional<std::vector<std::string>> describeRecordFile(std::string_view fileName,
                                                           std::string_view bytes) {
    std::optional<RecordLayout> layout = recordLayoutOf(fileName);
    if (!layout) return std::nullopt;
    return withLayout(*layout, [&]<class R>(Layout<R>) { return describeAll<R>(bytes); });
}

// nullopt has two causes here: a file name without a layout, or an n outside the records that
// bytes holds.
std::optional<std::vector<std::string>> describeRecordFields(std::string_view fileName, std::string_view bytes,
                                                             int n) {
    std::optional<RecordLayout> layout = recordLayoutOf(fileName);
    if (!layout) return std::nullopt;
    return withLayout(*layout, [&]<class R>(Layout<R>) { return describeOne<R>(bytes, n); });
}

// Only an unknown file name gives nullopt. An unknown or repeated member name, or a value that
// does not fit, throws std::invalid_argument.
std::optional<std::string> encodeRecordFields(std::string_view fileName,
                                              const std::vector<std::pair<std::string, std::string>>& values) {
    std::optional<RecordLayout> layout = recordLayoutOf(fileName);
    if (!layout) return std::nullopt;
    return withLayout(*layout, [&]<class R>(Layout<R>) { return encodeFields<R>(values); });
}

} // namespace core
