/*
 * Turns customer open items and payment entries into sequential-file text and back, and plans the
 * writes that store them. Reading goes from a path through a length test to decodeOpenItems, which
 * pulls values off a SeqReader in a fixed order; writing encodes the values in that same order and
 * hands the text to a WriteStep. Each writer comes in two forms: one adds to the caller's step and
 * leaves the commit to it, the other opens a step, calls the first and commits. The encoders and
 * decoders share the width constants, so both sides change together.
 */
#include "core/open_items.h"

#include <functional>
#include <system_error>

#include "core/errors.h"
#include "core/fixedtext.h"
#include "core/numbers.h"
#include "core/seqfile.h"
#include "core/write_step.h"

namespace core {

namespace {

// These widths are part of the file format: encoding and decoding both cut or pad to them.
constexpr std::size_t kDateWidth = 10;
constexpr std::size_t kNoteWidth = 25;
constexpr std::size_t kNameWidth = 25;
// Applied only when the log is read; encodePaymentEntry writes the invoice number at whatever
// length it has.
constexpr std::size_t kLoggedInvoiceWidth = 5;
// Must equal the number of values encodeItem writes and decodeOpenItems reads, since appends and
// the cut-short message rely on it.
constexpr int kOpenItemValues = 9;
constexpr int kPaymentValues = 5;

// Reads entries of `values` values until the end; an entry cut short is an
// error naming the file and the entry ("entry 3 ends before its 9 values").
template <class T>
std::vector<T> readEntries(SeqReader& r, int values, const std::function<T(SeqReader&)>& one) {
    std::vector<T> out;
    while (!r.atEnd()) {
        try {
            out.push_back(one(r));
        } catch (const RuntimeError& e) {
            // Only running out of input is reworded as a cut-short entry; other errors, such as a
            // number beyond its type, pass through unchanged.
            if (e.kind() != ErrorKind::ReadPastEnd) throw;
            // An entry joins the list only once it is read whole, so with two complete entries
            // held the broken one is number 3.
            throw entryCutShort(r.fileName(), static_cast<int>(out.size() + 1), values);
        }
    }
    return out;
}


} // namespace

// val skips blanks, so "1050" and " 1050 " both give 1050; a text without a leading number gives
// 0.
float CustomerOpenItem::invoiceNumberValue() const { return toSingle(val(InvoiceNumber)); }

CustomerOpenItem invoiceOpenItem(std::string_view invoiceDate, double invoiceNumber, double balanceDue,
                                 std::string_view note) {
    CustomerOpenItem item;
    item.InvoiceDate = padCut(invoiceDate, kDateWidth);
    item.InvoiceNumber = generalText(invoiceNumber);
    item.CheckNumber1 = item.CheckNumber2 = printedNumber(0.0f);
    item.BalanceDue = balanceDue;
    // Throws for a balance beyond a Single, so no item is returned that the file's sixth value
    // could not hold.
    item.OriginalAmount = toSingle(balanceDue);
    item.LastPaymentDate = std::string(kDateWidth, ' ');
    item.StatementNote = padCut(note, kNoteWidth);
    return item;
}

fs::path openItemFolder(const Session& s) { return s.accountFolder("actsrec"); }

fs::path openItemPath(const Session& s, int customer) {
    return resolveName(openItemFolder(s), accountFileName(customer, kOpenItemExtension));
}

fs::path openItemPath(const FolderNames& folder, int customer) {
    return folder.resolve(accountFileName(customer, kOpenItemExtension));
}

namespace {

std::string encodeItem(const CustomerOpenItem& item, OpenItemTexts texts) {
    // AsHeld lifts the cutting and padding from the two dates and the note only; the other values
    // are written alike in both modes.
    auto fixed = [texts](const std::string& t, std::size_t width) {
        return texts == OpenItemTexts::AsHeld ? t : padCut(t, width);
    };
    SeqWriter w;
    // The file carries no field names, so position alone identifies a value: this order has to
    // match the reads in decodeOpenItems.
    w.text(fixed(item.InvoiceDate, kDateWidth)).text(item.InvoiceNumber);
    w.text(item.CheckNumber1).text(item.CheckNumber2).number(item.BalanceDue).number(item.OriginalAmount);
    w.text(fixed(item.LastPaymentDate, kDateWidth)).number(item.PaymentsToDate);
    w.text(fixed(item.StatementNote, kNoteWidth));
    return w.bytes();
}

} // namespace

std::string encodeOpenItem(const CustomerOpenItem& item) { return encodeItem(item, OpenItemTexts::FixedWidths); }

std::string encodeOpenItems(const std::vector<CustomerOpenItem>& items) {
    return encodeOpenItems(items, OpenItemTexts::FixedWidths);
}

std::string encodeOpenItems(const std::vector<CustomerOpenItem>& items, OpenItemTexts texts) {
    std::string out;
    for (const CustomerOpenItem& item : items) out += encodeItem(item, texts);
    return out;
}

std::vector<CustomerOpenItem> decodeOpenItems(std::string_view bytes, const std::string& fileName,
                                              InvoiceNumberAs invoiceNumber) {
    SeqReader r{Bytes(bytes), fileName};
    return readEntries<CustomerOpenItem>(r, kOpenItemValues, [invoiceNumber](SeqReader& in) {
        CustomerOpenItem item;
        item.InvoiceDate = padCut(in.readText(), kDateWidth);
        // Read as a Single, 1050 is held as " 1050 ", so a list read this way and rewritten stores
        // the printed form instead of the original text.
        item.InvoiceNumber =
            invoiceNumber == InvoiceNumberAs::Text ? in.readText() : printedNumber(in.readSingle());
        item.CheckNumber1 = in.readText();
        item.CheckNumber2 = in.readText();
        item.BalanceDue = in.readNumber();
        item.OriginalAmount = in.readSingle();
        item.LastPaymentDate = padCut(in.readText(), kDateWidth);
        item.PaymentsToDate = in.readSingle();
        item.StatementNote = padCut(in.readText(), kNoteWidth);
        return item;
    });
}

bool passesLengthTest(std::uintmax_t length, OpenItemLengthTest test) {
    switch (test) {
    case OpenItemLengthTest::None: return true;
    case OpenItemLengthTest::AtLeastOneByte: return length >= 1;
    case OpenItemLengthTest::MoreThanNineBytes: return length > 9;
    }
    // Reached only by a value outside the enumerators, which is treated like None.
    return true;
}

std::vector<CustomerOpenItem> readOpenItemFile(const fs::path& file, OpenItemReading reading) {
    if (!fileExists(file)) return {};
    const Bytes bytes = readFile(file);
    // The test comes before decoding, so a cut-short file of nine bytes or fewer yields no items
    // under MoreThanNineBytes instead of an error.
    if (!passesLengthTest(bytes.size(), reading.lengthTest)) return {};
    return decodeOpenItems(bytes, messageName(file), reading.invoiceNumber);
}

std::vector<CustomerOpenItem> readOpenItems(const Session& s, int customer, OpenItemReading reading) {
    return readOpenItemFile(openItemPath(s, customer), reading);
}

double balanceOf(const std::vector<CustomerOpenItem>& items) {
    double total = 0;
    // Overpaid items count with their minus sign: balances of 100 and -20 give 80. No rounding to
    // the cent happens here.
    for (const CustomerOpenItem& item : items) total += item.BalanceDue;
    return total;
}

void rewriteOpenItems(WriteStep& step, const Session& s, int customer, const std::vector<CustomerOpenItem>& items,
                      OpenItemTexts texts) {
    // The folder is planned ahead of the file, so a first write for a customer has somewhere to
    // go.
    step.makeFolder(openItemFolder(s));
    step.rewrite(openItemPath(s, customer), encodeOpenItems(items, texts));
}

void rewriteOpenItems(const Session& s, int customer, const std::vector<CustomerOpenItem>& items) {
    rewriteOpenItems(s, customer, items, OpenItemTexts::FixedWidths);
}

void rewriteOpenItems(const Session& s, int customer, const std::vector<CustomerOpenItem>& items,
                      OpenItemTexts texts) {
    WriteStep step(s.root(), "Open items");
    rewriteOpenItems(step, s, customer, items, texts);
    // An exception while encoding or planning leaves the function before this line, so the commit
    // is never reached.
    step.commit();
}

void appendOpenItem(WriteStep& step, const Session& s, int customer, const CustomerOpenItem& item) {
    step.makeFolder(openItemFolder(s));
    // The value count goes along so that appendEntry can tell whether the existing file ends on a
    // whole item. An appended item always has its fixed-width texts cut or padded.
    appendEntry(step, openItemPath(s, customer), kOpenItemValues, encodeOpenItem(item));
}

void appendOpenItem(const Session& s, int customer, const CustomerOpenItem& item) {
    WriteStep step(s.root(), "Open item");
    appendOpenItem(step, s, customer, item);
    step.commit();
}

// --- The payment log ---------------------------------------------------------

fs::path paymentLogPath(const Session& s) { return s.dataPath("PAYDATA.DAT"); }

std::string encodePaymentEntry(const PaymentDataEntry& e) {
    SeqWriter w;
    w.text(padCut(e.CustomerName, kNameWidth)).text(e.InvoiceNumber).text(padCut(e.PaymentDate, kDateWidth));
    // The amounts go out as text, so "150.00" keeps its decimals; forEachLoggedPayment later reads
    // them as Singles.
    w.text(e.PaymentAmount).text(e.DiscountAmount);
    return w.bytes();
}

void appendPaymentEntry(WriteStep& step, const Session& s, const PaymentDataEntry& e) {
    appendEntry(step, paymentLogPath(s), kPaymentValues, encodePaymentEntry(e));
}

void appendPaymentEntry(const Session& s, const PaymentDataEntry& e) {
    WriteStep step(s.root(), "Payment log");
    appendPaymentEntry(step, s, e);
    step.commit();
}

void forEachLoggedPayment(const Session& s, const std::function<void(const LoggedPayment&)>& f,
                          std::string* damage) {
    const fs::path p = paymentLogPath(s);
    if (!fileExists(p)) return;
    // Each entry is read through beginEntry, so a damaged log names the entry.
    SeqReader in(readFile(p), messageName(p));
    // One entry serves the whole walk and is overwritten by each read, so a callback must copy
    // whatever it keeps.
    LoggedPayment e;
    while (!in.atEnd()) {
        try {
            in.beginEntry(kPaymentValues);
            assignPadCut(e.CustomerName, in.readTextView(), kNameWidth);
            // "1234567" becomes "12345", and "12" is padded with three blanks.
            assignPadCut(e.InvoiceNumber, in.readTextView(), kLoggedInvoiceWidth);
            assignPadCut(e.PaymentDate, in.readTextView(), kDateWidth);
            e.PaymentAmount = in.readSingle();
            e.DiscountAmount = in.readSingle();
        } catch (const RuntimeError& err) {
            // Without `damage`, or for an error of another kind, the caller gets the exception.
            // `damage` is written only here, so a caller that reuses the string must clear it
            // first to tell an intact log from a damaged one.
            if (!damage || err.kind() != ErrorKind::BadRecord) throw;
            *damage = err.message();
            // Leaves before the callback, so a half-read entry is never handed out.
            return;
        }
        // Called outside the try, so an error thrown by the callback itself is not taken for
        // damage to the log.
        f(e);
    }
}

std::vector<LoggedPayment> readPaymentLog(const Session& s, std::string* damage) {
    std::vector<LoggedPayment> out;
    forEachLoggedPayment(s, [&out](const LoggedPayment& e) { out.push_back(e); }, damage);
    return out;
}

void emptyPaymentLog(WriteStep& step, const Session& s) { step.empty(paymentLogPath(s)); }

void emptyPaymentLog(const Session& s) {
    WriteStep step(s.root(), "Payment log");
    emptyPaymentLog(step, s);
    step.commit();
}

} // namespace core
