#pragma once
// The customer price exception file: a customer's own price, suggested
// selling price (SSP) and SKU for items, read by the exception entry
// screen, the exception report, the per-customer price lists and order
// entry, and written by the exception entry screen alone.
//
// File. "custwks/<n>.txt" in the data folder ("custwksI01" for the World
// edition), n the customer's record number in all its digits. The customer
// screen creates it empty when it adds the customer and empties it when it
// deletes one; a customer without the file has no exceptions.
//
// Format. A sequential file (core/seqfile.h): one value a line, CR LF, no
// header, no count, no end marker. An entry is seven values:
//   1 ItemRecordNumber  the item's record number in the item file
//   2 ItemNumber        the item's number (up to 15 characters)
//   3 Description       the item's description (up to 30)
//   4 Price             the item's price at the customer's level when the entry was made
//   5 NewPrice          the customer's price; 0 is none
//   6 SSP               the customer's suggested selling price; 0 is none
//   7 SKU               the customer's SKU for the item (15)
// Values 1 and 4 to 6 are read as numbers by their leading number. Two
// written forms exist (ExceptionForm): the masked form every rewrite uses
// (value 1 as " 7 ", amounts through "0000.00", the SKU padded to 15) and
// the form of the first entry written into an empty file, each value as the
// entry boxes held it ("7", "12.50", ".00", "X-3"). A text value holding a
// comma is written in double quotes and so reads back whole.
//
// Reading keeps every value's text as the file holds it (without the blanks
// around it and without quotes), so a rewrite in the masked form keeps a
// value that is no number (an empty line stays an empty line). A file whose
// last entry is cut short by its end, or with a number beyond its type, is
// damaged: it is named with the entry ("custwks/4.txt: entry 3 ends before
// its 7 values", "custwks/4.txt: entry 3, value 5 is out of range") and
// never rewritten until it is mended.
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/session.h"

namespace core { class WriteStep; }

namespace masters {

// One entry: the seven values as text.
struct CustomerPriceException {
    std::string ItemRecordNumber;  // value 1
    std::string ItemNumber;        // value 2
    std::string Description;       // value 3
    std::string Price;             // value 4
    std::string NewPrice;          // value 5
    std::string SSP;               // value 6
    std::string SKU;               // value 7

    // Value 1 as a whole number (its leading number, a half to the even
    // neighbour); values 4 to 6 as Singles. The readers below have checked
    // them: these throw core::RuntimeError(Overflow) only for an entry that
    // was not read from a file.
    int itemRecord() const;
    float price() const;
    float newPrice() const;
    float ssp() const;
};

// The folder of the exception files and customer n's file in it.
core::fs::path priceExceptionFolder(const core::Session& s);
core::fs::path priceExceptionPath(const core::Session& s, int customer);

struct PriceExceptionFile {
    std::uintmax_t length = 0;  // bytes; 0 for a missing file
    std::vector<CustomerPriceException> entries;  // in file order
    std::string damage;  // the damage found (keepDamage), "" for a whole file
};

// Customer n's file as messages name it ("custwks/4.txt").
std::string priceExceptionFileName(const core::Session& s, int customer);

// Customer n's file: its length and its entries. A missing file is empty.
// Throws core::RuntimeError naming the file when it cannot be read or is
// damaged (an entry cut short, a number beyond its type: value 1 a 16-bit
// whole number, values 4 to 6 Singles); with keepDamage, a damaged file
// gives the entries before the damage and the message in `damage`.
PriceExceptionFile readPriceExceptions(const core::Session& s, int customer, bool keepDamage = false);
std::vector<CustomerPriceException> decodePriceExceptions(std::string_view bytes, const std::string& fileName,
                                                          std::string* damage = nullptr);

// The first entry (in file order) of each item record number, and of each
// item number compared over its first 15 characters (padded with blanks,
// letter case counting): the index of the entry in `entries`.
std::unordered_map<int, std::size_t> firstExceptionByRecord(const std::vector<CustomerPriceException>& entries);
std::unordered_map<std::string, std::size_t> firstExceptionByItemNumber(
    const std::vector<CustomerPriceException>& entries);
// The key of an item number in firstExceptionByItemNumber.
std::string exceptionItemKey(std::string_view itemNumber);

enum class ExceptionForm {
    Masked,  // value 1 " 7 ", values 2 and 3 as held, 4 to 6 through "0000.00", SKU padded to 15
    AsHeld,  // every value as it stands (the first entry of an empty file)
};

// The bytes of one entry in the given form. Throws core::RuntimeError
// (Overflow, core::checkNumberValue) when a masked value would not read
// back: value 1 no 16-bit whole number, values 4 to 6 beyond a Single.
std::string encodePriceException(const CustomerPriceException& e, ExceptionForm form);

// Replaces customer n's file with `bytes` (through a temporary file renamed
// over it), creating the folder and the file when they are missing: as a
// step of its own ("Save price exceptions"), or planned into a larger one.
void writePriceExceptions(const core::Session& s, int customer, std::string_view bytes);
void writePriceExceptions(core::WriteStep& step, const core::Session& s, int customer, std::string_view bytes);

} // namespace masters
