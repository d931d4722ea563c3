#pragma once
// The edition a program runs as, and the names its data files take. Screens
// name files by their USA names; the World edition puts "I01" before the
// extension of its own data files and after its per-account folder names,
// while the files both editions share keep their names.
#include <string>
#include <string_view>

namespace core {

enum class Edition { Usa, World };

std::string editionFileName(Edition e, std::string_view usaName);
std::string editionFolderName(Edition e, std::string_view usaFolder);

// The nine per-account folders of the USA edition.
inline constexpr const char* kAccountFolders[] = {"actsrec", "custhist", "custtxt", "custwks", "vendors",
                                                   "vendwks", "porders", "invoices", "invimgs"};

} // namespace core
