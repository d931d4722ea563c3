/*
 * Turns a letter key into a list of vendor names and a picked row into a vendor, leaving the key,
 * number and number text in the session as well as returning the vendor. The number that
 * vendorOfRow gives is what the next step hands to vendorPicked.
 */
#include "payables/vendor_pick.h"

#include "core/numbers.h"
#include "core/records.h"
#include "masters/vendor_files.h"

namespace payables {

std::vector<std::string> vendorsOfAlphaKey(core::Session& s, int keyCode) {
    s.AlphaKeyCode = static_cast<int16_t>(keyCode);
    // Takes its input from AlphaKeyCode, so the key code must be stored first.
    s.KeyCodeToLetter();
    std::vector<masters::FoundRecord> found = masters::vendorsByAlpha(s, s.AlphaLetter.str()[0]);
    std::vector<std::string> names;
    names.reserve(found.size());
    for (masters::FoundRecord& f : found) names.push_back(std::move(f.name));
    return names;
}

namespace {

PickedVendor picked(core::Session& s, const core::VendorRecord& r, int number) {
    PickedVendor v;
    v.number = number;
    v.name = r.Name.str();
    v.address = r.Address.str();
    s.CurrentRecordNumber = static_cast<int16_t>(number);
    s.RecordNumberText = core::signText(number);
    return v;
}

} // namespace

PickedVendor vendorOfRow(core::Session& s, std::string_view row) {
    s.VendorKey = row.substr(0, 25);
    const int number = masters::findVendorByName(s, s.VendorKey.str());
    // A failed look-up returns before picked runs: VendorKey has changed, but CurrentRecordNumber
    // and RecordNumberText still describe the vendor found before.
    if (number == 0) return {};
    return picked(s, masters::readVendor(s, number), number);
}

PickedVendor vendorPicked(core::Session& s, std::string_view row, int number) {
    s.VendorKey = row.substr(0, 25);
    number = masters::pickedVendor(s, s.VendorKey.str(), number);
    if (number == 0) return {};
    return picked(s, masters::readVendor(s, number), number);
}

} // namespace payables
