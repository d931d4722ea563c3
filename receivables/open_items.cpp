/*
 * Converts open items to and from their nine-value file form, and reads or appends them for one
 * customer. encodeOpenItem and decodeOpenItems mirror each other: values carry no labels, so their
 * order alone gives them meaning, and a change to one needs the same change in the other.
 * readOpenItems decodes the whole file at once, while appendOpenItem adds encoded bytes without
 * reading what is already there.
 */
#include "receivables/open_items.h"

#include "core/errors.h"
#include "core/fixedtext.h"
#include "core/numbers.h"
#include "core/seqfile.h"
#include "masters/master_files.h"

namespace receivables {

namespace {

constexpr std::size_t kDateWidth = 10;
constexpr std::size_t kNoteWidth = 25;
// Used only in the error text; the reads in decodeOpenItems are what set the real count, so the
// two must be changed together.
constexpr int kValues = 9;

} // namespace

// A Single holds whole numbers exactly only up to 16777216; beyond that, neighbouring invoice
// numbers can come out equal.
float CustomerOpenItem::invoiceNumberValue() const { return core::toSingle(core::val(InvoiceNumber)); }

CustomerOpenItem invoiceOpenItem(std::string_view invoiceDate, double invoiceNumber, double balanceDue,
                                 std::string_view note) {
    CustomerOpenItem item;
    item.InvoiceDate = core::padCut(invoiceDate, kDateWidth);
    item.InvoiceNumber = core::generalText(invoiceNumber);
    item.BalanceDue = balanceDue;
    // Narrowing can round: a balance of 0.1 is kept as a Double above but as the nearest Single
    // here, so the two fields need not compare equal.
    item.OriginalAmount = core::toSingle(balanceDue);
    item.LastPaymentDate = std::string(kDateWidth, ' ');
    item.StatementNote = core::padCut(note, kNoteWidth);
    return item;
}

core::fs::path openItemFolder(const core::Session& s) { return s.accountFolder("actsrec"); }

core::fs::path openItemPath(const core::Session& s, int customer) {
    return core::resolveName(openItemFolder(s), core::accountFileName(customer, ".mon"));
}

std::string encodeOpenItem(const CustomerOpenItem& item) {
    core::SeqWriter w;
    w.text(core::padCut(item.InvoiceDate, kDateWidth)).text(item.InvoiceNumber);
    // The check numbers stand before the balance, and the balance before the original amount, just
    // as decodeOpenItems reads them.
    w.number(item.CheckNumber1).number(item.CheckNumber2).number(item.BalanceDue).number(item.OriginalAmount);
    w.text(core::padCut(item.LastPaymentDate, kDateWidth)).number(item.PaymentsToDate);
    w.text(core::padCut(item.StatementNote, kNoteWidth));
    return w.bytes();
}

std::vector<CustomerOpenItem> decodeOpenItems(std::string_view bytes, const std::string& fileName) {
    core::SeqReader r{core::Bytes(bytes), fileName};
    std::vector<CustomerOpenItem> out;
    // The end is tested only between items, so a file of 18 values gives two items, while one of
    // 20 starts a third and fails inside it.
    while (!r.atEnd()) {
        CustomerOpenItem item;
        try {
            item.InvoiceDate = core::padCut(r.readText(), kDateWidth);
            item.InvoiceNumber = r.readText();
            item.CheckNumber1 = r.readSingle();
            item.CheckNumber2 = r.readSingle();
            item.BalanceDue = r.readNumber();
            item.OriginalAmount = r.readSingle();
            item.LastPaymentDate = core::padCut(r.readText(), kDateWidth);
            item.PaymentsToDate = r.readSingle();
            item.StatementNote = core::padCut(r.readText(), kNoteWidth);
        } catch (const core::RuntimeError& e) {
            // Only running out of values is reworded as a bad record; other errors, such as a
            // number beyond its type, pass on unchanged.
            if (e.kind() != core::ErrorKind::ReadPastEnd) throw;
            throw core::RuntimeError(core::ErrorKind::BadRecord, fileName,
                                     "ends inside an open item (" + std::to_string(kValues) + " values an item)");
        }
        // Reached only after all nine reads succeed, so a partly filled item is never added.
        out.push_back(std::move(item));
    }
    return out;
}

std::vector<CustomerOpenItem> readOpenItems(const core::Session& s, int customer) {
    core::fs::path p = openItemPath(s, customer);
    // A missing file counts as no items, but one that exists and cannot be decoded throws, so
    // damage is not mistaken for an empty account.
    if (!core::fileExists(p)) return {};
    return decodeOpenItems(core::readFile(p), p.filename().string());
}

void appendOpenItem(const core::Session& s, int customer, const CustomerOpenItem& item) {
    // The folder must exist before the append can create a file in it.
    masters::ensureFolder(openItemFolder(s));
    core::appendFile(openItemPath(s, customer), encodeOpenItem(item));
}

} // namespace receivables
