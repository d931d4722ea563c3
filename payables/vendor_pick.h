#pragma once
// How the payables screens that work on one vendor's open items find the
// vendor: by the letter of its alpha code into a list of names, then by the
// name of the row picked. The payment screen and the vendor statements and
// due dates go through here.
//
// Each function reads the edition's vendor file once at most through the
// vendor look-ups (masters/vendor_files.h): the step after a pick reads
// only the record the pick found. None keeps anything between calls.
// The rows a screen shows are its own.
#include <string>
#include <string_view>
#include <vector>

#include "core/session.h"

namespace payables {

// The alpha pick: the key code goes to AlphaKeyCode and KeyCodeToLetter
// turns it into AlphaLetter (a key other than A to Z keeps the letter last
// used on any screen). Returns the 25-character names of the vendors whose
// alpha code is that letter, in record order, OPEN slots included (a
// deleted vendor is "OPEN" under the letter O). The screen appends them
// to its list without clearing it.
std::vector<std::string> vendorsOfAlphaKey(core::Session& s, int keyCode);

// The vendor of a picked row: the first vendor whose stored 25-character
// name equals the row's first 25 characters (case and blanks counting), so
// of two vendors of one name the first is always taken. VendorKey gets the
// name looked up and, when one is found, CurrentRecordNumber its number and
// RecordNumberText its decimal text (" 7").
struct PickedVendor {
    int number = 0;  // 0: no vendor has that name
    std::string name;
    std::string address;
    explicit operator bool() const { return number > 0; }
};
PickedVendor vendorOfRow(core::Session& s, std::string_view row);
// The vendor a pick found (vendorOfRow gave `number`), for the step that
// follows it: record `number` is read alone and taken while its stored
// name still equals the row's first 25 characters; otherwise the vendor is
// looked up by the row's name again (vendorOfRow). The session's slots are
// set as vendorOfRow sets them.
PickedVendor vendorPicked(core::Session& s, std::string_view row, int number);

} // namespace payables
