/*
 * Turns the records of a purchase order into sequential files and back. A read takes the whole
 * file into memory and a decoder walks it through Values; the three decoders differ on a short
 * file, as the vendor header fills the gaps with empty texts, the saved order reads on and then
 * throws, and the pending list throws at the first missing value. A write encodes the record and
 * plans it into a WriteStep, which the caller commits unless the function opens its own. The files
 * hold values without names, so an encoder and its decoder must keep the same order of values.
 */
#include "purchasing/po_files.h"

#include <algorithm>
#include <functional>
#include <type_traits>

#include "core/errors.h"
#include "core/fixedtext.h"
#include "core/numbers.h"
#include "core/seqfile.h"
#include "invoicing/invoice_files.h"

namespace purchasing {

namespace {

constexpr std::size_t kNameWidth = 25;
constexpr std::size_t kItemWidth = 15, kQuantityWidth = 6, kCostWidth = 10, kExtensionWidth = 10;
constexpr int kPendingValues = 5;

// A reader of one file, value by value: each value is a text, and a number
// is the leading number of its text, so a value never spills into the
// next. With `missingEmpty` a file cut short reads its missing values as
// empty texts and zeros.
class Values {
public:
    // The reader works on a view of the bytes, so the caller has to keep them alive as long as
    // this object and the views it hands out.
    Values(std::string_view bytes, const std::string& fileName, bool missingEmpty)
        : r_(core::SeqReader::viewing(bytes, fileName)), file_(fileName) {
        r_.setMissingValuesEmpty(missingEmpty);
    }
    bool atEnd() const { return r_.atEnd(); }
    std::string text() { return std::string(textView()); }
    // The same as a view of the bytes read.
    std::string_view textView() {
        // Tested before the read, because a missing value comes back as an empty text and could
        // not be told afterwards from an empty value that was stored.
        if (r_.atEnd()) cutShort_ = true;
        return r_.readTextView();
    }
    // Whether a value was read past the end of the file (as empty).
    bool cutShort() const { return cutShort_; }
    // The type asked for picks the conversion and with it the range: a row count of 40000 does not
    // fit an int16_t. The error is thrown again with the file's name, which the conversion does
    // not know.
    template <class T> T number(std::string_view t) {
        try {
            if constexpr (std::is_same_v<T, double>) return core::val(t);
            if constexpr (std::is_same_v<T, float>) return core::toSingle(core::val(t));
            if constexpr (std::is_same_v<T, int16_t>) return core::toInteger(core::val(t));
        } catch (const core::RuntimeError& e) {
            throw core::RuntimeError(e.kind(), file_, e.what());
        }
    }

private:
    core::SeqReader r_;
    std::string file_;
    bool cutShort_ = false;
};

// The file's bytes; empty for a missing file. A path that cannot be read
// as a file throws, naming it.
core::Bytes bytesOrEmpty(const core::fs::path& p) { return core::readFileIfPresent(p).value_or(core::Bytes()); }

std::string fileNameOf(const core::fs::path& p) { return core::messageName(p); }

} // namespace

// --- Names -------------------------------------------------------------------

std::string numberedFileName(double number, std::string_view extension) {
    return core::generalText(number) + std::string(extension);
}

core::fs::path savedOrderFolder(const core::Session& s) { return s.accountFolder("porders"); }

core::fs::path savedOrderPath(const core::Session& s, double number) {
    return core::resolveName(savedOrderFolder(s), numberedFileName(number, ".po"));
}

// --- "inptvend.dat" ------------------------------------------------------------

core::fs::path vendorHeaderPath(const core::Session& s) { return s.dataPath("inptvend.dat"); }

std::string encodeVendorHeader(const PurchaseOrderVendorHeader& h) {
    core::SeqWriter w;
    for (const std::string* t : {&h.VendorName, &h.Address, &h.CityStateZip, &h.Alpha, &h.VendorInvoiceNumber,
                                 &h.ReservedFlag, &h.Notes, &h.CompanyNumber, &h.DeliveryMethod, &h.PoNumber,
                                 &h.Salesperson})
        w.text(*t);
    return w.bytes();
}

PurchaseOrderVendorHeader decodeVendorHeader(std::string_view bytes, const std::string& fileName) {
    // With true, a missing or emptied file decodes to a header of eleven empty texts and raises no
    // error; holdsVendorHeader tells that case from a real header.
    Values r(bytes, fileName, true);
    PurchaseOrderVendorHeader h;
    for (std::string* t : {&h.VendorName, &h.Address, &h.CityStateZip, &h.Alpha, &h.VendorInvoiceNumber,
                           &h.ReservedFlag, &h.Notes, &h.CompanyNumber, &h.DeliveryMethod, &h.PoNumber,
                           &h.Salesperson})
        *t = r.text();
    return h;
}

// The length alone decides: emptyWorkFiles leaves zero bytes, while even a header of eleven empty
// texts is written with its line ends.
bool holdsVendorHeader(const core::Session& s) {
    return s.readDocumentFiles(core::DocumentRoad::PurchaseOrder,
                               [&] { return core::fileLength(vendorHeaderPath(s)) > 0; });
}

PurchaseOrderVendorHeader readVendorHeader(const core::Session& s) {
    return s.readDocumentFiles(core::DocumentRoad::PurchaseOrder, [&] {
        const core::fs::path p = vendorHeaderPath(s);
        return decodeVendorHeader(bytesOrEmpty(p), fileNameOf(p));
    });
}

void writeVendorHeader(core::WriteStep& step, const core::Session& s, const PurchaseOrderVendorHeader& h) {
    step.rewrite(vendorHeaderPath(s), encodeVendorHeader(h));
}

// The hold on the document and the header are planned in one step, so a single commit carries out
// both.
void writeVendorHeader(core::Session& s, const PurchaseOrderVendorHeader& h) {
    core::WriteStep step(s.root(), "Items");
    s.holdDocument(step, core::DocumentRoad::PurchaseOrder);
    writeVendorHeader(step, s, h);
    step.commit();
}

// --- "importit.dat" ------------------------------------------------------------

void writePendingItems(core::WriteStep& step, core::Session& s) {
    step.rewrite(invoicing::itemLinesPath(s), invoicing::encodeItemLines(s));
    // Set when the write is planned, not when the step commits, and after the lines have been
    // encoded.
    s.LineCount = 24;
}

void writePendingItems(core::Session& s, core::DocumentRoad road) {
    core::WriteStep step(s.root(), "Items");
    s.holdDocument(step, road);
    writePendingItems(step, s);
    step.commit();
}

// Header and lines are emptied in the same step, so that neither is left behind to be taken for
// part of the next order.
void emptyWorkFiles(core::WriteStep& step, core::Session& s) {
    s.endDocument(step, core::DocumentRoad::PurchaseOrder);
    step.empty(invoicing::itemLinesPath(s));
    step.empty(vendorHeaderPath(s));
}

// --- Saved orders --------------------------------------------------------------

std::string encodeSavedOrder(const SavedPurchaseOrder& po, FoundItemWidth width) {
    // Eight header values come first, the row count being the eighth, then six for each row and
    // eight trailer values: 24 rows give 8 + 144 + 8 = 160.
    core::SeqWriter w;
    w.text(core::padCut(po.VendorName, kNameWidth)).text(po.Address).text(po.CityStateZip);
    w.text(po.VendorInvoiceNumber).text(po.DeliveryMethod).text(po.PoDate);
    // The number is written as a number, so a typed "0312" is stored as 312 and reads back as
    // "312", matching the file name 312.po.
    w.number(core::val(po.PoNumber)).number(static_cast<int>(po.lines.size()));
    for (const SavedOrderLine& l : po.lines) {
        w.text(core::padCut(l.ItemNumber, kItemWidth)).text(l.Description);
        // The enumerators of FoundItemWidth are the widths themselves, 46 or 30, so the cast gives
        // the padding directly.
        w.text(core::padCut(l.FoundItemNumber, static_cast<std::size_t>(width)));
        w.text(width == FoundItemWidth::PrintAndSave ? core::padCut(l.Quantity, kQuantityWidth) : l.Quantity);
        w.text(core::padCut(l.UnitCost, kCostWidth));
        w.text(core::padCut(l.Extension, kExtensionWidth));
    }
    for (const std::string* t : {&po.Notes, &po.DueDate, &po.SubTotal, &po.Shipping, &po.DiscountDollars,
                                 &po.DiscountPercent, &po.Deposit, &po.BalanceDue})
        w.text(*t);
    return w.bytes();
}

SavedPurchaseOrder decodeSavedOrder(std::string_view bytes, const std::string& fileName) {
    // Missing values read as empty here only to let the walk reach its end; the cutShort test
    // below then refuses the order once the row count for the message is known.
    Values r(bytes, fileName, true);
    SavedPurchaseOrder po;
    for (std::string* t : {&po.VendorName, &po.Address, &po.CityStateZip, &po.VendorInvoiceNumber,
                           &po.DeliveryMethod, &po.PoDate, &po.PoNumber})
        *t = r.text();
    const int rows = r.number<int16_t>(r.text());
    // Stopping at cutShort keeps a large count in a short file from adding thousands of empty
    // rows. With a count of 24 and ten rows stored, the eleventh pass meets the end, the loop
    // stops and the error names 160 values. A negative count makes no pass.
    for (int i = 0; i < rows && !r.cutShort(); ++i) {
        SavedOrderLine l;
        for (std::string* t : {&l.ItemNumber, &l.Description, &l.FoundItemNumber, &l.Quantity, &l.UnitCost,
                               &l.Extension})
            *t = r.text();
        po.lines.push_back(std::move(l));
    }
    for (std::string* t : {&po.Notes, &po.DueDate, &po.SubTotal, &po.Shipping, &po.DiscountDollars,
                           &po.DiscountPercent, &po.Deposit, &po.BalanceDue})
        *t = r.text();
    // An order cut short would be received, and written again, without
    // what it lost.
    if (r.cutShort())
        throw core::RuntimeError(core::ErrorKind::BadRecord, fileName,
                                 "the order ends before its " + std::to_string(16 + 6 * std::max(rows, 0)) +
                                     " values");
    return po;
}

std::optional<SavedPurchaseOrder> readSavedOrder(const core::Session& s, double number) {
    const core::fs::path p = savedOrderPath(s, number);
    std::optional<core::Bytes> bytes = core::readFileIfPresent(p);
    // Only a missing file gives nullopt. An empty one goes on to the decoder and throws, since its
    // first value already lies past the end.
    if (!bytes) return std::nullopt;
    return decodeSavedOrder(*bytes, fileNameOf(p));
}

void writeSavedOrder(core::WriteStep& step, const core::Session& s, double number, const SavedPurchaseOrder& po,
                     FoundItemWidth width) {
    step.makeFolder(savedOrderFolder(s));
    step.rewrite(savedOrderPath(s, number), encodeSavedOrder(po, width));
}

// --- "POPRINT.DAT" -------------------------------------------------------------

core::fs::path pendingOrdersPath(const core::Session& s) { return s.dataPath("POPRINT.DAT"); }

std::string encodePendingOrder(const PendingOrderTexts& e) {
    core::SeqWriter w;
    // The number goes out as the text typed, unlike in removePendingOrders, which writes it back
    // as a number.
    w.text(e.PoNumber).text(e.PoDate).text(core::padCut(e.VendorName, kNameWidth)).number(e.Deposit);
    w.number(e.BalanceDue);
    return w.bytes();
}

void forEachPendingOrder(std::string_view bytes, const std::string& fileName,
                         const std::function<void(const PendingOrderView&)>& f) {
    // With false, gaps are not filled in, so the end is tested before each value: a list that
    // stops after the third value of its second entry throws naming entry 2.
    Values r(bytes, fileName, false);
    int entry = 0;
    while (!r.atEnd()) {
        ++entry;
        std::string_view values[kPendingValues];
        for (std::string_view& v : values) {
            if (r.atEnd()) throw core::entryCutShort(fileName, entry, kPendingValues);
            v = r.textView();
        }
        // A number that begins with no number ("A301") would read as 0, and
        // every rewrite drops the entries numbered 0: the entry is named
        // instead. ("57abc" reads as 57, as the list always read it.)
        for (int v : {0, 3, 4}) {
            const std::string_view t = values[v];
            // Blank text passes and counts as 0. wholeNumber is asked before val because val gives
            // 0 both for a real 0 and for text that begins with no number.
            if (t.find_first_not_of(' ') != std::string_view::npos && !core::wholeNumber(t) && core::val(t) == 0)
                throw core::RuntimeError(core::ErrorKind::BadRecord, fileName,
                                         "entry " + std::to_string(entry) + ": \"" + std::string(t) +
                                             "\" is not a number");
        }
        PendingOrderView e;
        e.PoNumberText = values[0];
        e.PoNumber = r.number<float>(values[0]);
        e.PoDate = values[1];
        e.VendorName = values[2];
        e.Deposit = r.number<float>(values[3]);
        e.BalanceDue = r.number<double>(values[4]);
        f(e);
    }
}

PendingListBytes readPendingList(const core::Session& s, PendingListTest test) {
    const core::fs::path p = pendingOrdersPath(s);
    PendingListBytes list{bytesOrEmpty(p), fileNameOf(p)};
    // The enumerator's value is the smallest size still read: with Receiving, 12 bytes count as an
    // empty list and 13 are decoded.
    if (list.bytes.size() < static_cast<std::uintmax_t>(test)) list.bytes.clear();
    return list;
}

std::vector<PendingPurchaseOrder> decodePendingOrders(std::string_view bytes, const std::string& fileName) {
    std::vector<PendingPurchaseOrder> out;
    forEachPendingOrder(bytes, fileName, [&](const PendingOrderView& v) {
        // The views end with the call, so the texts are copied. The name is brought to 25 here,
        // and a rewrite from these entries therefore stores it at that width.
        out.push_back({std::string(v.PoNumberText), v.PoNumber, std::string(v.PoDate),
                       core::padCut(v.VendorName, kNameWidth), v.Deposit, v.BalanceDue});
    });
    return out;
}

std::vector<PendingPurchaseOrder> readPendingOrders(const core::Session& s, PendingListTest test) {
    const PendingListBytes list = readPendingList(s, test);
    return decodePendingOrders(list.bytes, list.fileName);
}

void appendPendingOrder(core::WriteStep& step, const core::Session& s, const PendingOrderTexts& e) {
    core::appendEntry(step, pendingOrdersPath(s), kPendingValues, encodePendingOrder(e));
}

int removePendingOrders(core::WriteStep& step, const core::Session& s, float number, PendingListTest test) {
    const core::fs::path p = pendingOrdersPath(s);
    // Reads the list as this step has planned it, so an entry appended or removed earlier in the
    // same step is taken into account.
    const core::Bytes bytes = step.planned(p).value_or(core::Bytes());
    // The separate test for empty is needed for ToTheEnd, whose 0 stops nothing. Returning here
    // plans no write, so a missing list is not created.
    if (bytes.size() < static_cast<std::uintmax_t>(test) || bytes.empty()) return 0;
    core::SeqWriter w;
    int dropped = 0;
    // The whole list is decoded before any rewrite is planned, so a damaged one throws with the
    // file untouched.
    for (const PendingPurchaseOrder& e : decodePendingOrders(bytes, fileNameOf(p))) {
        // Duplicates of the number all go, and so do entries with a blank number, which reads as
        // 0. They count in the result too, so a return above 0 does not prove that the order asked
        // for was in the list.
        if (e.PoNumber == number || e.PoNumber == 0) {
            ++dropped;
            continue;
        }
        // Kept entries are written from their parsed values: "0312" becomes 312, which still names
        // the same saved order.
        w.number(e.PoNumber).text(e.PoDate).text(e.VendorName).number(e.Deposit).number(e.BalanceDue);
    }
    // Planned even when nothing was dropped; when every entry was dropped the list is left with
    // zero bytes.
    step.rewrite(p, w.bytes());
    return dropped;
}

} // namespace purchasing
