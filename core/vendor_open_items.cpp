/*
 * Turns a vendor's open items into the lines of a sequential file and back, and plans the writes
 * of those files. Reading goes from a path to bytes, through the length test in itemsOf, then item
 * by item through readItem; writing runs the other way through writeItem and hands the bytes to a
 * WriteStep. The forms that take a step only plan their writes, and the caller must commit it; the
 * forms without one open a step of their own and commit it.
 */
#include "core/vendor_open_items.h"

#include "core/errors.h"
#include "core/files.h"
#include "core/fixedtext.h"
#include "core/numbers.h"
#include "core/records.h"
#include "core/seqfile.h"

namespace core {

namespace {

constexpr std::size_t kDateWidth = 10;
// Has to equal the number of reads in readItem and of values written in writeItem; the cut-short
// error and the append both rely on it.
constexpr int kValues = 16;

VendorOpenItem newItem(std::string_view orderDate, float poNumber) {
    VendorOpenItem item;
    item.InvoiceDate = padCut(orderDate, kDateWidth);
    item.PoNumber = printedNumber(poNumber);
    item.CheckNumber1 = item.CheckNumber2 = printedNumber(0.0f);
    item.LastPaymentDate = std::string(kDateWidth, ' ');
    return item;
}

// Each read takes the next value of the file, so the order of these lines is the format. A change
// here needs the same change in writeItem, or later values land in the wrong fields.
VendorOpenItem readItem(SeqReader& in) {
    VendorOpenItem item;
    item.InvoiceDate = padCut(in.readText(), kDateWidth);
    item.PoNumber = in.readText();
    item.CheckNumber1 = in.readText();
    item.CheckNumber2 = in.readText();
    item.BalanceDue = in.readNumber();
    item.OriginalAmount = in.readSingle();
    item.LastPaymentDate = padCut(in.readText(), kDateWidth);
    item.PaymentsToDate = in.readSingle();
    item.ReservedText1 = in.readText();
    item.EntryKind = in.readText();
    item.ReservedText2 = in.readText();
    item.ReservedText3 = in.readText();
    item.ReservedText4 = in.readText();
    item.ReservedText5 = in.readText();
    item.InvoiceNumber = in.readText();
    item.DueDate = in.readText();
    return item;
}

void writeItem(SeqWriter& w, const VendorOpenItem& item) {
    w.text(padCut(item.InvoiceDate, kDateWidth)).text(item.PoNumber).text(item.CheckNumber1).text(item.CheckNumber2);
    w.number(item.BalanceDue).number(item.OriginalAmount);
    w.text(padCut(item.LastPaymentDate, kDateWidth)).number(item.PaymentsToDate);
    w.text(item.ReservedText1).text(item.EntryKind);
    w.text(item.ReservedText2).text(item.ReservedText3).text(item.ReservedText4).text(item.ReservedText5);
    w.text(item.InvoiceNumber).text(item.DueDate);
}

std::optional<std::vector<VendorOpenItem>> itemsOf(const std::optional<Bytes>& bytes, const fs::path& file,
                                                   OpenItemLengthTest test) {
    if (!bytes) return std::nullopt;
    // The test looks at the byte count before any decoding, so a file it turns down yields an
    // empty list even if its bytes would not decode. An empty list therefore differs from nullopt,
    // which means a missing file.
    if (!passesLengthTest(bytes->size(), test)) return std::vector<VendorOpenItem>{};
    return decodeVendorOpenItems(*bytes, messageName(file));
}

} // namespace

double VendorOpenItem::poNumberValue() const { return val(PoNumber); }

VendorOpenItem purchaseOrderItem(std::string_view orderDate, float poNumber, double orderTotal, double deposit) {
    VendorOpenItem item = newItem(orderDate, poNumber);
    // An order of 500 with a deposit of 100 gives a balance of -100, an original amount of 500 and
    // payments of 100. InvoiceNumber stays empty, which is what makes vendorInvoiceItems drop the
    // item later.
    item.BalanceDue = -deposit;
    item.OriginalAmount = toSingle(orderTotal);
    item.PaymentsToDate = toSingle(deposit);
    if (deposit > 0) item.EntryKind = "DEPOSIT";
    return item;
}

VendorOpenItem vendorInvoiceItem(std::string_view orderDate, float poNumber, double balanceDue, double deposit,
                                 std::string_view invoiceNumber, std::string_view dueDate) {
    VendorOpenItem item = newItem(orderDate, poNumber);
    // The deposit is recorded below but not taken off the balance here. The balance stays a double
    // while the original amount is narrowed: 1234567.89 becomes 1234567.875 as a float.
    item.BalanceDue = balanceDue;
    item.OriginalAmount = toSingle(balanceDue);
    item.PaymentsToDate = toSingle(deposit);
    item.InvoiceNumber = invoiceNumber;
    item.DueDate = dueDate;
    return item;
}

fs::path vendorOpenItemFolder(const Session& s) { return s.accountFolder("vendors"); }

fs::path vendorOpenItemPath(const Session& s, int vendor) {
    return resolveName(vendorOpenItemFolder(s), accountFileName(vendor, kVendorOpenItemExtension));
}

fs::path vendorOpenItemPath(const FolderNames& folder, int vendor) {
    return folder.resolve(accountFileName(vendor, kVendorOpenItemExtension));
}

std::string encodeVendorOpenItem(const VendorOpenItem& item) {
    SeqWriter w;
    writeItem(w, item);
    return w.bytes();
}

std::string encodeVendorOpenItems(const std::vector<VendorOpenItem>& items) {
    SeqWriter w;
    for (const VendorOpenItem& item : items) writeItem(w, item);
    return w.bytes();
}

std::vector<VendorOpenItem> decodeVendorOpenItems(std::string_view bytes, const std::string& fileName) {
    SeqReader r{Bytes(bytes), fileName};
    std::vector<VendorOpenItem> out;
    while (!r.atEnd()) {
        try {
            out.push_back(readItem(r));
        } catch (const RuntimeError& e) {
            // Only running out of values means a cut-short item; other errors, such as an
            // overflow, pass on unchanged. With 37 values in the file, two items use 32 and the
            // third finds five, so out.size() + 1 names entry 3.
            if (e.kind() != ErrorKind::ReadPastEnd) throw;
            throw entryCutShort(fileName, static_cast<int>(out.size() + 1), kValues);
        }
    }
    return out;
}

std::optional<std::vector<VendorOpenItem>> readVendorOpenItemFileIfPresent(const fs::path& file,
                                                                           OpenItemLengthTest test) {
    return itemsOf(readFileIfPresent(file), file, test);
}

std::vector<VendorOpenItem> readVendorOpenItems(const Session& s, int vendor, OpenItemLengthTest test) {
    return readVendorOpenItemsIfPresent(s, vendor, test).value_or(std::vector<VendorOpenItem>{});
}

std::optional<std::vector<VendorOpenItem>> readVendorOpenItemsIfPresent(const Session& s, int vendor,
                                                                        OpenItemLengthTest test) {
    return readVendorOpenItemFileIfPresent(vendorOpenItemPath(s, vendor), test);
}

// Replays the step's planned writes over the file's bytes, so an append planned earlier in the
// step shows up here, while readVendorOpenItems would miss it until the commit.
std::optional<std::vector<VendorOpenItem>> plannedVendorOpenItems(const WriteStep& step, const Session& s, int vendor,
                                                                  OpenItemLengthTest test) {
    const fs::path file = vendorOpenItemPath(s, vendor);
    return itemsOf(step.planned(file), file, test);
}

double vendorBalanceOf(const std::vector<VendorOpenItem>& items) {
    double total = 0;
    // Negative balances count against the rest: an invoice of 250 and a deposit item of -100 give
    // 150.
    for (const VendorOpenItem& item : items) total += item.BalanceDue;
    return total;
}

std::vector<VendorOpenItem> vendorInvoiceItems(std::vector<VendorOpenItem> items) {
    std::erase_if(items, [](const VendorOpenItem& item) { return !item.isVendorInvoice(); });
    return items;
}

// --- Writers -------------------------------------------------------------------

void rewriteVendorOpenItems(WriteStep& step, const Session& s, int vendor, const std::vector<VendorOpenItem>& items) {
    // Must be planned before the file: the step's check goes through the writes in order and
    // refuses a file whose folder is missing and not yet planned.
    step.makeFolder(vendorOpenItemFolder(s));
    step.rewrite(vendorOpenItemPath(s, vendor), encodeVendorOpenItems(items));
}

void rewriteVendorOpenItems(const Session& s, int vendor, const std::vector<VendorOpenItem>& items) {
    WriteStep step(s.root(), "Vendor open items");
    rewriteVendorOpenItems(step, s, vendor, items);
    // If the folder already exists, the rewrite is the only write and is done by a rename without
    // a journal; making the folder too adds a second write and so a journal.
    step.commit();
}

void appendVendorOpenItem(WriteStep& step, const Session& s, int vendor, const VendorOpenItem& item) {
    step.makeFolder(vendorOpenItemFolder(s));
    appendEntry(step, vendorOpenItemPath(s, vendor), kValues, encodeVendorOpenItem(item));
}

void appendVendorOpenItem(const Session& s, int vendor, const VendorOpenItem& item) {
    WriteStep step(s.root(), "Vendor open item");
    appendVendorOpenItem(step, s, vendor, item);
    step.commit();
}

void emptyVendorOpenItems(WriteStep& step, const Session& s, int vendor) {
    step.makeFolder(vendorOpenItemFolder(s));
    step.empty(vendorOpenItemPath(s, vendor));
}

void emptyVendorOpenItems(const Session& s, int vendor) {
    WriteStep step(s.root(), "Vendor open items");
    emptyVendorOpenItems(step, s, vendor);
    step.commit();
}

void keepVendorInvoicesOnly(WriteStep& step, const Session& s) {
    const int count = step.plannedRecordCount(s.dataPath("VENDOR.dat"), VendorRecord::length);
    const FolderNames folder(vendorOpenItemFolder(s));
    // A step can read ahead only once, so a second call of this function on the same step throws
    // std::logic_error.
    for (const fs::path& file : step.readAhead(accountPaths(folder, count, kVendorOpenItemExtension))) {  // read while the walk works
        const std::optional<std::string_view> now = step.plannedView(file);
        if (!now) continue;
        // A file without vendor invoice items encodes to no bytes and is emptied, not removed.
        std::string kept = encodeVendorOpenItems(vendorInvoiceItems(decodeVendorOpenItems(*now, messageName(file))));
        // A file that already holds just these bytes is left as it stands.
        if (kept != *now) step.rewrite(file, std::move(kept));
    }
}

} // namespace core
