/*
 * Turns a request into a data folder, and a written folder into facts. makeRequest merges the
 * given values over the areas' defaults and bounds them; generate then checks the folder and runs
 * the areas' writers in table order on one session. facts opens a new session on the same folder,
 * so it must come after generate. The random numbers depend on nothing but seed, kind and record
 * number, which keeps records independent of one another.
 */
#include <cstdio>
#include <stdexcept>
#include <system_error>

#include "core/fixedtext.h"
#include "core/session.h"
#include "gendata.h"

namespace gendata {

std::uint64_t Rng::next() {
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

// With n of 1 or less this returns 0 without drawing, so the generator's state stays where it was;
// otherwise it takes one draw.
int Rng::below(int n) { return n <= 1 ? 0 : static_cast<int>(next() % static_cast<std::uint64_t>(n)); }

int Rng::between(int low, int high) { return low + below(high - low + 1); }

std::string Rng::digits(int count) {
    std::string out;
    for (int i = 0; i < count; ++i) out += static_cast<char>('0' + below(10));
    return out;
}

// Multiplying n by an odd number maps distinct record numbers to distinct values, so no two
// records of one seed and kind start from the same state.
Rng recordRng(std::uint64_t seed, std::string_view kind, std::uint64_t n) {
    std::uint64_t h = 0xCBF29CE484222325ull;  // FNV-1a of the kind
    for (char c : kind) h = (h ^ static_cast<unsigned char>(c)) * 0x100000001B3ull;
    Rng mix(seed ^ h);
    mix.next();
    return Rng(mix.next() ^ (n * 0xD1B54A32D192ED03ull));
}

long Request::value(const std::string& option) const {
    auto it = values.find(option);
    if (it == values.end()) throw std::invalid_argument("no option --" + option);
    return it->second;
}

Request makeRequest(const fs::path& dir, std::uint64_t seed, const std::map<std::string, long>& given) {
    Request r;
    r.dir = dir;
    r.seed = seed;
    for (const Area& a : areas())
        for (const Option& o : a.options) r.values[o.name] = o.defaultValue;
    for (const auto& [name, v] : given) {
        auto it = r.values.find(name);
        if (it == r.values.end()) throw std::invalid_argument("unknown option --" + name);
        it->second = v;
    }
    // Checked after the merge, so a default outside its own bounds is refused as well.
    for (const Area& a : areas())
        for (const Option& o : a.options) {
            long v = r.values[o.name];
            if (v < 0 || v > o.max)
                throw std::invalid_argument("--" + o.name + " takes 0 to " + std::to_string(o.max));
        }
    return r;
}

void generate(const Request& r) {
    std::error_code ec;
    // A missing folder passes, while an existing plain file is refused like a folder that holds
    // something.
    if (fs::exists(r.dir, ec) && !(fs::is_directory(r.dir, ec) && fs::is_empty(r.dir, ec)))
        throw std::invalid_argument(r.dir.string() + " is not an empty folder");
    fs::create_directories(r.dir);
    core::Session s(r.dir, core::Edition::Usa);
    for (const Area& a : areas()) a.write(r, s);
}

Facts facts(const Request& r) {
    core::Session s(r.dir, core::Edition::Usa);
    Facts out;
    for (const Area& a : areas())
        if (a.facts) a.facts(r, s, out);
    return out;
}

void writeNewFile(const fs::path& p, std::string_view bytes) {
    std::FILE* f = std::fopen(p.string().c_str(), "wb");
    if (!f) throw std::runtime_error("cannot write " + p.string());
    bool ok = bytes.empty() || std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    // fclose stands first so that the file is closed even after a short write; it also reports
    // bytes that failed only when flushed.
    ok = std::fclose(f) == 0 && ok;
    if (!ok) throw std::runtime_error("cannot write " + p.string());
}

std::string atColumns(const std::vector<std::pair<int, std::string>>& items) {
    std::string line;
    for (const auto& [column, text] : items) {
        // Column 5 after a two-letter text pads the line to four characters. A text already past
        // the column is not cut: the next one follows it directly.
        if (line.size() < static_cast<std::size_t>(column - 1)) line.resize(static_cast<std::size_t>(column - 1), ' ');
        line += text;
    }
    return core::trimRight(line);
}

std::string fourDigits(int n) {
    char b[16];
    std::snprintf(b, sizeof b, "%04d", n);
    return b;
}

void FactList::put(const std::string& name, const std::string& value) {
    // As a string of a script: backslashes and double quotes escaped, line
    // ends and other control bytes written as escapes.
    std::string v;
    for (char c : value) {
        if (c == '\\' || c == '"') v += '\\';
        if (c == '\r') v += "\\r";
        else if (c == '\n') v += "\\n";
        else if (static_cast<unsigned char>(c) < 0x20) {
            char b[8];
            std::snprintf(b, sizeof b, "\\x%02X", static_cast<unsigned char>(c));
            v += b;
        } else v += c;
    }
    f_.emplace_back(name, v);
}

} // namespace gendata
