// The base of every data folder: the eighteen folders of the first run, the
// settings files at their installation defaults, the alpha order "A" to
// "Z" and "NewDirs.Dat" at "N" (the first run is over).
#include "core/session.h"
#include "core/settings.h"
#include "gendata.h"
#include "launcher/startup.h"

namespace gendata {

namespace {

void writeBase(const Request&, core::Session& s) {
    core::installDefaults(s);
    for (const char* folder : launcher::kFirstRunFolders) fs::create_directories(s.root() / folder);
    core::writeAlphaOrder(s);
    core::writeFirstRunFlag(s, "N");
}

} // namespace

Area baseArea() { return {"base", {}, &writeBase, nullptr}; }

} // namespace gendata
