#pragma once
// gendata: writes a data folder of made-up records that the programs open
// as it is, for the benchmark and for trying the screens at scale.
//
// The folder is written area by area (areas.cpp holds the table). An area
// is one source file gen_<area>.cpp that declares its options, writes its
// files through the core's record codecs, sequential writer and the area's
// own file functions (so no layout is written twice), and may state facts
// about what it wrote for the benchmark's scripts to check.
//
// Every record comes from a generator seeded by the run's seed, the kind of
// record and its number only: the same seed gives the same bytes, and
// record n is the same whatever the count.
#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace core { class Session; }

namespace gendata {

namespace fs = std::filesystem;

// Pseudo-random numbers that are the same on every machine (splitmix64).
class Rng {
public:
    explicit Rng(std::uint64_t seed) : state_(seed) {}
    std::uint64_t next();
    int below(int n);                           // 0 to n - 1
    int between(int low, int high);             // low to high
    bool oneIn(int n) { return below(n) == 0; }
    template <class T, std::size_t N> const T& pick(const T (&a)[N]) { return a[below(static_cast<int>(N))]; }
    std::string digits(int count);              // `count` decimal digits

private:
    std::uint64_t state_;
};

// The generator of record n of one kind ("customer", "vendor", ...).
Rng recordRng(std::uint64_t seed, std::string_view kind, std::uint64_t n);

// An option of an area: "--customers N" sets the value "customers".
struct Option {
    std::string name;
    std::string help;
    long defaultValue = 0;
    long max = 32767;
};

// What a run was asked for; every option of every area has its value.
struct Request {
    fs::path dir;
    std::uint64_t seed = 1;
    std::map<std::string, long> values;
    long value(const std::string& option) const;
};

// What the benchmark's scripts check, as NAME=value lines: counts and whole
// expected rows, each worked out from the files as written.
using Facts = std::vector<std::pair<std::string, std::string>>;

struct Area {
    const char* name;
    std::vector<Option> options;
    // Writes the area's files into the folder, whose session is given.
    void (*write)(const Request&, core::Session&);
    // Adds the facts about the area's files (may be null).
    void (*facts)(const Request&, const core::Session&, Facts&) = nullptr;
};

// The areas in the order they write, the folders and settings first.
const std::vector<Area>& areas();

// One area per source file.
Area baseArea();     // gen_base.cpp: folders and settings files
Area mastersArea();  // gen_masters.cpp: customers and vendors with their files

// Fills in the defaults and checks the values against their bounds; throws
// std::invalid_argument naming the option.
Request makeRequest(const fs::path& dir, std::uint64_t seed, const std::map<std::string, long>& given);
// Writes the whole folder. The folder must be missing or empty (throws
// std::invalid_argument otherwise); nothing in it is ever removed.
void generate(const Request& r);
// The facts of every area about the folder written by `generate`.
Facts facts(const Request& r);

// A new file of the folder written in one go.
void writeNewFile(const fs::path& p, std::string_view bytes);

} // namespace gendata
