/*
 * Turns a vendor's cost exception file into entries and back. Reading finds the path from the
 * vendor number, loads the bytes and decodes them five values at a time; writing takes bytes the
 * caller has joined from encoded entries and plans them as the file's whole new content. Values
 * stay as text and are converted at each use, so the text can go back as it was held.
 */
#include "purchasing/cost_exceptions.h"

#include "core/errors.h"
#include "core/fixedtext.h"
#include "core/numbers.h"
#include "core/seqfile.h"
#include "masters/vendor_files.h"
#include "purchasing/po_files.h"

namespace purchasing {

namespace {

// Used in the cut-short message; it must agree with the five members listed in the decoding loop.
constexpr int kValues = 5;

int wholeOf(const std::string& text) { return core::toInteger(core::val(text)); }
float singleOf(const std::string& text) { return core::toSingle(core::val(text)); }

} // namespace

int VendorCostException::itemRecord() const { return wholeOf(ItemRecordNumber); }
float VendorCostException::cost() const { return singleOf(Cost); }
float VendorCostException::newCost() const { return singleOf(NewCost); }

core::fs::path costExceptionFolder(const core::Session& s) { return masters::vendorFolder(s, "vendwks"); }

core::fs::path costExceptionPath(const core::Session& s, int vendor) {
    return core::resolveName(costExceptionFolder(s), numberedFileName(vendor, ".txt"));
}

std::vector<VendorCostException> decodeCostExceptions(std::string_view bytes, const std::string& fileName) {
    core::SeqReader r{std::string(bytes), fileName};
    std::vector<VendorCostException> out;
    while (!r.atEnd()) {
        const std::string entry = "entry " + std::to_string(out.size() + 1);
        VendorCostException e;
        // The order of this list is the order of the values in the file. The end is tested before
        // each value, so a file of 7 values fails at the third value of entry 2.
        for (std::string* v : {&e.ItemRecordNumber, &e.Description, &e.ItemNumber, &e.Cost, &e.NewCost}) {
            if (r.atEnd()) throw core::entryCutShort(fileName, static_cast<int>(out.size() + 1), kValues);
            *v = r.readText();
        }
        // The results are discarded: converting here finds a bad number while the file and entry
        // can still be named, and later conversions of the unchanged entry do not throw.
        try {
            e.itemRecord();
            e.cost();
            e.newCost();
        } catch (const core::RuntimeError&) {
            throw core::RuntimeError(core::ErrorKind::Overflow, fileName, entry + ": number out of range");
        }
        out.push_back(std::move(e));
    }
    return out;
}

CostExceptionFile readCostExceptions(const core::Session& s, int vendor) {
    CostExceptionFile f;
    const core::fs::path p = costExceptionPath(s, vendor);
    std::optional<core::Bytes> bytes = core::readFileIfPresent(p);
    // A missing file gives length 0 and no entries, the same as an empty one.
    if (!bytes) return f;
    f.length = bytes->size();
    f.entries = decodeCostExceptions(*bytes, core::messageName(p));
    return f;
}

std::optional<VendorCostException> firstCostException(const std::vector<VendorCostException>& entries,
                                                      std::string_view itemKey) {
    // Both sides are brought to 15 characters, so trailing blanks do not matter. With duplicates
    // the earliest entry wins.
    const std::string key = core::padCut(itemKey, 15);
    for (const VendorCostException& e : entries)
        if (core::padCut(e.ItemNumber, 15) == key) return e;
    return std::nullopt;
}

std::string encodeCostException(const VendorCostException& e, CostExceptionForm form) {
    core::SeqWriter w;
    if (form == CostExceptionForm::AsTyped) {
        w.text(e.ItemRecordNumber).text(e.Description).text(e.ItemNumber).text(e.Cost).text(e.NewCost);
        return w.bytes();
    }
    // The record number goes through its conversion here, so a text "007" is written as the number
    // 7, where the typed form keeps "007". A number out of range throws instead of being written.
    w.number(e.itemRecord()).text(e.Description).text(e.ItemNumber).text(e.Cost).text(e.NewCost);
    return w.bytes();
}

void writeCostExceptions(core::WriteStep& step, const core::Session& s, int vendor, std::string_view bytes) {
    // The folder is planned ahead of the file that goes into it.
    step.makeFolder(costExceptionFolder(s));
    step.rewrite(costExceptionPath(s, vendor), core::Bytes(bytes));
}

} // namespace purchasing
