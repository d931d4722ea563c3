#include "payables/vendor_pick.h"

#include "core/numbers.h"
#include "core/records.h"
#include "masters/vendor_files.h"

namespace payables {

std::vector<std::string> vendorsOfAlphaKey(core::Session& s, int keyCode) {
    s.AlphaKeyCode = static_cast<int16_t>(keyCode);
    s.KeyCodeToLetter();
    std::vector<masters::FoundRecord> found = masters::vendorsByAlpha(s, s.AlphaLetter.str()[0]);
    std::vector<std::string> names;
    names.reserve(found.size());
    for (masters::FoundRecord& f : found) names.push_back(std::move(f.name));
    return names;
}

PickedVendor vendorOfRow(core::Session& s, std::string_view row) {
    s.VendorKey = row.substr(0, 25);
    PickedVendor v;
    v.number = masters::findVendorByName(s, s.VendorKey.str());
    if (v.number == 0) return v;
    const core::VendorRecord r = masters::readVendor(s, v.number);
    v.name = r.Name.str();
    v.address = r.Address.str();
    s.CurrentRecordNumber = static_cast<int16_t>(v.number);
    s.RecordNumberText = core::signText(v.number);
    return v;
}

} // namespace payables
