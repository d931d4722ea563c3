// gendata DIR [--customers N] [--vendors M] [--open-items K] [--seed S]
//             [--facts FILE]
// Writes a data folder of made-up records (see gendata.h and README.md).
#include <cerrno>
#include <cstdlib>
#include <exception>
#include <fstream>
#include <iostream>
#include <map>
#include <string>

#include "gendata.h"

namespace {

// The options come from the areas' table, so a new one shows up here by itself. Names are padded
// to 12: "customers" gets three blanks, and a name of 12 or more gets one.
void usage(std::ostream& out) {
    out << "usage: gendata DIR [options]\n"
           "  --seed S        the generator's seed (default 1): the same seed gives the same bytes\n"
           "  --facts FILE    also writes what the benchmark's scripts check, NAME=value a line\n";
    for (const gendata::Area& a : gendata::areas())
        for (const gendata::Option& o : a.options)
            out << "  --" << o.name << " N" << std::string(o.name.size() < 12 ? 12 - o.name.size() : 1, ' ') << o.help
                << " (0 to " << o.max << ", default " << o.defaultValue << ")\n";
}

// The whole text as a whole number; false when it is none or too large.
bool wholeNumber(const std::string& s, unsigned long long& out) {
    // strtoull alone would take leading blanks, a sign or trailing letters, so anything but digits
    // is turned away first.
    if (s.empty() || s.find_first_not_of("0123456789") != std::string::npos) return false;
    // strtoull sets errno on overflow but does not clear it on success, so an older error would
    // look like a failure here.
    errno = 0;
    out = std::strtoull(s.c_str(), nullptr, 10);
    return errno == 0;
}

} // namespace

// Returns 0 when done or after help, 2 for a bad request (including a folder that is not empty)
// and 1 for other failures.
int main(int argc, char** argv) {
    std::string dir, factsFile;
    unsigned long long seed = 1;
    std::map<std::string, long> given;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        if (a == "-h" || a == "--help") {
            usage(std::cout);
            return 0;
        }
        if (a.rfind("--", 0) == 0) {
            if (i + 1 >= argc) {
                std::cerr << "gendata: " << a << " needs a value\n";
                return 2;
            }
            std::string v = argv[++i];
            if (a == "--facts") {
                factsFile = v;
                continue;
            }
            unsigned long long n = 0;
            // The cap keeps the later cast within a 32-bit long; the option's own bound is checked
            // in makeRequest. The seed may use all 64 bits.
            if (!wholeNumber(v, n) || (a != "--seed" && n > 1000000000ull)) {
                std::cerr << "gendata: " << a << " takes a whole number, not \"" << v << "\"\n";
                return 2;
            }
            // The key is the name without its dashes, and an option given twice keeps the last
            // value.
            if (a == "--seed") seed = n;
            else given[a.substr(2)] = static_cast<long>(n);
        } else if (dir.empty()) {
            dir = a;
        } else {
            usage(std::cerr);
            return 2;
        }
    }
    if (dir.empty()) {
        usage(std::cerr);
        return 2;
    }
    try {
        gendata::Request r = gendata::makeRequest(dir, seed, given);
        gendata::generate(r);
        if (!factsFile.empty()) {
            // Opened after generate, which wants an empty folder, so the facts file may lie inside
            // the data folder.
            std::ofstream out(factsFile, std::ios::binary | std::ios::trunc);
            for (const auto& [name, value] : gendata::facts(r)) out << name << '=' << value << '\n';
            if (!out) throw std::runtime_error("cannot write " + factsFile);
        }
    } catch (const std::invalid_argument& e) {
        std::cerr << "gendata: " << e.what() << "\n";
        return 2;
    } catch (const std::exception& e) {
        std::cerr << "gendata: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
