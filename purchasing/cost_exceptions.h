#pragma once
// The vendor cost exception file: the cost at which one vendor sells an
// item when it differs from the item's own cost. Read by the look-up of the
// purchase-order item pages (and of the cash purchases' pages), and by the
// display and printout of every vendor's exceptions; written by the vendor
// cost exceptions screen alone.
//
// File. "vendwks/<n>.txt" in the data folder ("vendwksI01" for the World
// edition), n the vendor's record number in all its digits
// (numberedFileName, purchasing/po_files.h). The vendor screen creates it
// empty when it adds the vendor and empties it when it deletes one; a
// vendor without the file (or without the folder) has no exceptions.
//
// Format. A sequential file: one value a line, CR LF, no header, no count.
// An entry is five values:
//   1 ItemRecordNumber  the item's record number in the item file (16 bits)
//   2 Description       the item's description (up to 30)
//   3 ItemNumber        the item's number (up to 15); the key of the look-up
//   4 Cost              the item's cost when the entry was made (a Single)
//   5 NewCost           the vendor's cost for the item (a Single); 0 is none
// The description comes before the item number (the customer price
// exceptions have them the other way round). Two written forms exist: the
// listed form every rewrite uses (value 1 a printed number " 7 ", the
// others as held: the screen keeps value 4 of an entry it read as the
// number it reads as, "12.5" for "12.50") and the form of the single
// entry written into an empty file, every value as its box held it. A text
// value holding a comma is written in double quotes and reads back whole.
//
// Reading keeps every value's text (without the blanks around it). A file
// that ends inside an entry, or holds a number beyond its type, is named
// when read (file and entry), so that no reader takes part of it for the
// whole.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/session.h"
#include "core/write_step.h"

namespace purchasing {

struct VendorCostException {
    std::string ItemRecordNumber;  // value 1
    std::string Description;       // value 2
    std::string ItemNumber;        // value 3
    std::string Cost;              // value 4
    std::string NewCost;           // value 5

    // Value 1 as a whole number (a half to the even neighbour), values 4
    // and 5 as Singles. Entries read from a file were checked: these throw
    // core::RuntimeError(Overflow) only for an entry made otherwise.
    int itemRecord() const;
    float cost() const;
    float newCost() const;
    bool operator==(const VendorCostException&) const = default;
};

core::fs::path costExceptionFolder(const core::Session& s);
core::fs::path costExceptionPath(const core::Session& s, int vendor);

struct CostExceptionFile {
    std::uintmax_t length = 0;                 // bytes; 0 for a missing file
    std::vector<VendorCostException> entries;  // in file order
};
// Throws core::RuntimeError(BadRecord) naming the file and the entry when
// the file ends inside an entry, RuntimeError(Overflow) when a number is
// beyond its type.
std::vector<VendorCostException> decodeCostExceptions(std::string_view bytes, const std::string& fileName);
// Vendor n's file; a missing file or folder holds no exceptions. Throws as
// decodeCostExceptions, and core::RuntimeError naming the file when it
// cannot be read.
CostExceptionFile readCostExceptions(const core::Session& s, int vendor);

// The first entry whose item number, cut or padded to 15, equals `itemKey`
// cut or padded to 15 (letter case counting); nullopt when none.
std::optional<VendorCostException> firstCostException(const std::vector<VendorCostException>& entries,
                                                      std::string_view itemKey);

enum class CostExceptionForm {
    Listed,   // value 1 " 7 ", values 2 to 5 as held
    AsTyped,  // every value as it stands (the one entry written into an empty file)
};
// Throws core::RuntimeError(Overflow) when a listed value 1 is no 16-bit
// whole number.
std::string encodeCostException(const VendorCostException& e, CostExceptionForm form);
// Replaces vendor n's file with `bytes`, making the folder when it is missing.
void writeCostExceptions(core::WriteStep& step, const core::Session& s, int vendor, std::string_view bytes);

} // namespace purchasing
