#include "core/edition.h"

#include <algorithm>
#include <cctype>

namespace core {

namespace {
std::string upper(std::string_view s) {
    std::string u(s);
    for (char& c : u) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return u;
}

// Files that both editions open under the same name.
constexpr std::string_view kShared[] = {
    "NEWDIRS.DAT", "WHICHVERSION.DAT", "SORTALPHADAT.DAT", "HEAD2.DAT", "HEAD3.DAT", "HEAD4.DAT",
    "HEAD5.DAT", "STATETAX.DAT", "ITEM.TXT", "IMPORTIT.DAT", "INPTCUST.DAT", "INPTVEND.DAT",
    "INPUTVEND.DAT", "CUSTPICK.DAT", "FIXFAX.COM", "CLEARFMF.COM",
};

// World names spelt otherwise than the rule would spell them (the letter
// case of a new file follows the spelling the World program uses).
struct Spelling {
    std::string_view usaUpper, world;
};
constexpr Spelling kWorldSpellings[] = {
    {"HEADINGS.DAT", "HEADINGSI01.dat"}, {"GL.DAT", "GlI01.dat"},
    {"GLTRANS.DAT", "GLTRANSI01.dat"},   {"EXPENSES.DAT", "ExpensesI01.dat"},
    {"INVOICE.DAT", "INVOICEI01.DAT"},
};
} // namespace

std::string editionFileName(Edition e, std::string_view usaName) {
    if (e == Edition::Usa) return std::string(usaName);
    std::string u = upper(usaName);
    if (std::find(std::begin(kShared), std::end(kShared), u) != std::end(kShared)) return std::string(usaName);
    if (u.ends_with(".WAV") || u.ends_with(".HTM")) return std::string(usaName);
    for (const Spelling& w : kWorldSpellings)
        if (u == w.usaUpper) return std::string(w.world);
    std::size_t dot = usaName.rfind('.');
    if (dot == std::string_view::npos) return std::string(usaName) + "I01";
    return std::string(usaName.substr(0, dot)) + "I01" + std::string(usaName.substr(dot));
}

std::string editionFolderName(Edition e, std::string_view usaFolder) {
    if (e == Edition::Usa) return std::string(usaFolder);
    return std::string(usaFolder) + "I01";
}

} // namespace core
