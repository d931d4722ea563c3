/*
 * Turns the invoice hand-over files, the saved invoices and the pending list into bytes and back.
 * Values carry no names in these files, so an encoder and its decoder must keep the same order.
 * Writers come in pairs: one adds its change to a WriteStep that the caller commits, the other
 * opens and commits a step of its own. Hand-over and saved files are read leniently, with missing
 * values empty, while the pending list is read entry by entry and reports damage, since removing
 * an invoice rewrites the whole list.
 */
#include "invoicing/invoice_files.h"

#include <algorithm>
#include <system_error>

#include "core/errors.h"
#include "core/fixedtext.h"
#include "core/numbers.h"
#include "core/seqfile.h"
#include "masters/customer_files.h"

namespace invoicing {

namespace {

// Line slots run from 1 to 24. The number is also written into "importit.dat" ahead of the rows,
// so changing it changes that file's layout.
constexpr int kRows = 24;

// A reader of one file whose missing values read as empty; numbers are the
// leading number of their value, so a value never spills into the next.
class Values {
public:
    Values(std::string_view bytes, const std::string& fileName)
        : r_(core::Bytes(bytes), fileName), file_(fileName) {
        // Lets a file of no bytes decode into a record of empty texts instead of failing on its
        // first value.
        r_.setMissingValuesEmpty();
    }
    // Reads the file; a missing file reads as empty.
    explicit Values(const core::fs::path& p)
        : Values(core::fileExists(p) ? core::readFile(p) : core::Bytes(), core::messageName(p)) {}

    bool atEnd() const { return r_.atEnd(); }
    std::string text() { return r_.readText(); }
    double number() { return guarded<double>([&] { return core::val(text()); }); }
    float single() { return guarded<float>([&] { return core::toSingle(number()); }); }
    int16_t integer() { return guarded<int16_t>([&] { return core::toInteger(number()); }); }

private:
    // A number beyond the range of its type is an overflow in this file.
    template <class T, class F> T guarded(F f) {
        try {
            return f();
        } catch (const core::RuntimeError& e) {
            // The error keeps its kind, so callers can still tell an overflow from other failures,
            // but now names the file the value came from.
            throw core::RuntimeError(e.kind(), file_, e.what());
        }
    }
    core::SeqReader r_;
    std::string file_;
};

// A write that is a step of its own.
template <class F> void ownStep(const core::Session& s, const char* name, F&& write) {
    // If the write throws, commit is not reached.
    core::WriteStep step(s.root(), name);
    write(step);
    step.commit();
}

// A plain file name: no folder part, not "." or "..".
bool isPlainFileName(std::string_view name) {
    // Both slash kinds are refused, so "old/1050.inv" fails. A zero byte is refused too, because
    // system calls that take C strings would end the name there.
    return !name.empty() && name != "." && name != ".." && name.find_first_of("/\\") == std::string_view::npos &&
           name.find('\0') == std::string_view::npos;
}

} // namespace

// --- "importit.dat" ----------------------------------------------------------

int findInvoiceCustomer(const core::Session& s, std::string_view name) {
    // The generic lambda lets one search serve each customer record layout; withCustomerRecord
    // supplies the type R. Callers here take a result above 0 as found.
    return masters::withCustomerRecord(
        s, [&]<class R>(std::type_identity<R>) { return masters::findCustomerByName<R>(s, name); });
}

// Collects the numbers of the filled slots first, so that the item file is asked once for all of
// them rather than once for each line. A line count above 24 is cut to the slots there are.
masters::ItemsByNumber invoiceItems(const core::Session& s, int lineCount) {
    std::vector<std::string> numbers;
    for (int i = 1; i <= std::min(lineCount, kRows); ++i) {
        const std::string& number = s.LineItemNumber[i].str();
        // Five leading blanks mark a slot as empty, whatever follows them in the field.
        if (number.compare(0, 5, "     ") != 0) numbers.push_back(number);
    }
    if (numbers.empty()) return {};
    return masters::itemsByNumber(s, numbers);
}

// The pointer leads into the map passed in, so that map must outlive its use. Null covers both a
// number that is not in the map and one whose list is empty.
const std::pair<int, core::ItemRecord>* firstItemOf(const masters::ItemsByNumber& items, const std::string& number) {
    auto at = items.find(number);
    return at == items.end() || at->second.empty() ? nullptr : &at->second.front();
}

core::fs::path itemLinesPath(const core::Session& s) { return s.dataPath("importit.dat"); }

// Writes six leading values, then nine for each of the 24 slots, 222 in all. Empty slots are
// written too, so a row's place in the file is its slot number.
std::string encodeItemLines(const core::SharedVariables& v) {
    core::SeqWriter w;
    w.text(v.ItemsEnteredFlag.str()).number(v.Page1Subtotal).number(v.Page2Subtotal).number(kRows);
    w.number(v.Page1Sum).number(v.Page2Sum);
    for (int i = 1; i <= kRows; ++i) {
        w.text(v.LineItemNumber[i].str()).text(v.LineFoundItem[i]).text(v.LineQuantity[i]).text(v.LinePrice[i]);
        w.text(v.LineExtension[i]).text(v.LineDescription[i]).number(v.LineWeight[i]).text(v.LineSku[i].str());
        w.text(v.LineStock[i]);
    }
    return w.bytes();
}

void writeItemLines(core::WriteStep& step, core::Session& s) {
    step.rewrite(itemLinesPath(s), encodeItemLines(s));
    // The count becomes 24 however many lines are filled, matching the rows in the file. It
    // changes as soon as the rewrite is added, before the caller commits the step.
    s.LineCount = kRows;
}

void writeItemLines(core::Session& s) {
    ownStep(s, "Save", [&](core::WriteStep& step) {
        // The hold goes into the same step, ahead of the lines, so one commit covers both. The
        // overload that takes a step makes no such call.
        s.holdDocument(step, core::DocumentRoad::Invoice);
        writeItemLines(step, s);
    });
}

void emptyItemLines(core::WriteStep& step, const core::Session& s) { step.empty(itemLinesPath(s)); }

void emptyItemLines(const core::Session& s) {
    ownStep(s, "Save", [&](core::WriteStep& step) { emptyItemLines(step, s); });
}

// Clears only the slots in memory: the line count, the page subtotals and "importit.dat" stay as
// they are. With keepSku the SKU column survives while the rest of its row is emptied.
void clearLineSlots(core::SharedVariables& v, bool keepSku) {
    for (int i = 1; i <= kRows; ++i) {
        v.LineItemNumber[i] = "";
        v.LineFoundItem[i].clear();
        v.LineQuantity[i].clear();
        v.LinePrice[i].clear();
        v.LineExtension[i].clear();
        v.LineDescription[i].clear();
        v.LineWeight[i] = 0;
        if (!keepSku) v.LineSku[i] = "";
        v.LineStock[i].clear();
    }
}

// --- "inptcust.dat" ----------------------------------------------------------

core::fs::path customerHeaderPath(const core::Session& s) { return s.dataPath("inptcust.dat"); }

std::string encodeCustomerHeader(const InvoiceCustomerHeader& h) {
    core::SeqWriter w;
    // The order of this list is the file's order. A field added here must go to the same place in
    // decodeCustomerHeader, or the values after it land in the wrong fields.
    for (const std::string* t : {&h.CustomerName, &h.Address1, &h.Address2, &h.City, &h.Alpha, &h.InvoiceNumber,
                                 &h.PriceLevel, &h.CustomerNotes, &h.Terms, &h.CompanyNumber, &h.DeliveryMethod,
                                 &h.PoNumber, &h.Salesperson})
        w.text(*t);
    return w.bytes();
}

InvoiceCustomerHeader decodeCustomerHeader(std::string_view bytes, const std::string& fileName) {
    Values r(bytes, fileName);
    InvoiceCustomerHeader h;
    for (std::string* t : {&h.CustomerName, &h.Address1, &h.Address2, &h.City, &h.Alpha, &h.InvoiceNumber,
                           &h.PriceLevel, &h.CustomerNotes, &h.Terms, &h.CompanyNumber, &h.DeliveryMethod, &h.PoNumber,
                           &h.Salesperson})
        *t = r.text();
    return h;
}

void writeCustomerHeader(core::WriteStep& step, const core::Session& s, const InvoiceCustomerHeader& h) {
    step.rewrite(customerHeaderPath(s), encodeCustomerHeader(h));
}

void writeCustomerHeader(core::Session& s, const InvoiceCustomerHeader& h) {
    ownStep(s, "Save", [&](core::WriteStep& step) {
        s.holdDocument(step, core::DocumentRoad::Invoice);
        writeCustomerHeader(step, s, h);
    });
}

// A missing file and an emptied one give the same result, a header whose 13 values are all empty,
// so the caller cannot tell them apart.
InvoiceCustomerHeader readCustomerHeader(const core::Session& s) {
    return s.readDocumentFiles(core::DocumentRoad::Invoice, [&] {
        core::fs::path p = customerHeaderPath(s);
        return decodeCustomerHeader(core::fileExists(p) ? core::readFile(p) : core::Bytes(), core::messageName(p));
    });
}

void emptyCustomerHeader(core::WriteStep& step, const core::Session& s) { step.empty(customerHeaderPath(s)); }

void emptyCustomerHeader(const core::Session& s) {
    ownStep(s, "Save", [&](core::WriteStep& step) { emptyCustomerHeader(step, s); });
}

// --- "Custpick.DAT" ----------------------------------------------------------

void writeLastCustomerPick(core::WriteStep& step, const core::Session& s, int recordNumber) {
    step.rewrite(s.dataPath("Custpick.DAT"), core::SeqWriter().number(recordNumber).bytes());
}

void writeLastCustomerPick(const core::Session& s, int recordNumber) {
    ownStep(s, "Save", [&](core::WriteStep& step) { writeLastCustomerPick(step, s, recordNumber); });
}

// --- Saved-invoice files -----------------------------------------------------

std::string savedInvoiceFileName(std::string_view invoiceNumberText) {
    // Only the leading number counts: "01050" and "1050 A" both give "1050.inv".
    return core::generalText(core::val(invoiceNumberText)) + ".inv";
}

core::fs::path savedInvoiceFolder(const core::Session& s) { return s.accountFolder("invoices"); }

std::string encodeSavedInvoice(const SavedInvoice& inv) {
    core::SeqWriter w;
    w.text(inv.CustomerName).text(inv.Address).text(inv.Address2).text(inv.PoNumber).text(inv.InvoiceDate);
    w.text(inv.InvoiceNumber).text(inv.Salesperson).text(inv.DeliveryMethod);
    // The row count is the ninth value and tells the decoder where the trailer starts. An invoice
    // of two lines holds 9 + 2 * 7 + 10 = 33 values.
    w.number(static_cast<int>(inv.lines.size()));
    for (const SavedInvoiceLine& l : inv.lines) {
        w.text(l.ItemNumber).text(l.Description).text(l.Product).text(l.Quantity).text(l.UnitPrice).text(l.Extension);
        w.number(l.SSP);
    }
    w.text(inv.CustomerNotes).text(inv.SubTotal).text(inv.Shipping).text(inv.Discount).text(inv.SalesTax);
    w.text(inv.AmountTendered).text(inv.BalanceDue).text(inv.TaxExempt).text(inv.Weight).text(inv.Terms);
    return w.bytes();
}

SavedInvoice decodeSavedInvoice(std::string_view bytes, const std::string& fileName) {
    Values r(bytes, fileName);
    SavedInvoice inv;
    for (std::string* t : {&inv.CustomerName, &inv.Address, &inv.Address2, &inv.PoNumber, &inv.InvoiceDate,
                           &inv.InvoiceNumber, &inv.Salesperson, &inv.DeliveryMethod})
        *t = r.text();
    int n = r.integer();
    // A negative count reads no rows, and the end test stops a count larger than the file. With a
    // count of 5 and a file that ends after row 2, two rows come back and the trailer is empty.
    for (int i = 0; i < n && !r.atEnd(); ++i) {
        SavedInvoiceLine l;
        for (std::string* t : {&l.ItemNumber, &l.Description, &l.Product, &l.Quantity, &l.UnitPrice, &l.Extension})
            *t = r.text();
        l.SSP = r.single();
        inv.lines.push_back(std::move(l));
    }
    for (std::string* t : {&inv.CustomerNotes, &inv.SubTotal, &inv.Shipping, &inv.Discount, &inv.SalesTax,
                           &inv.AmountTendered, &inv.BalanceDue, &inv.TaxExempt, &inv.Weight, &inv.Terms})
        *t = r.text();
    return inv;
}

void writeSavedInvoice(core::WriteStep& step, const core::Session& s, std::string_view fileName,
                       const SavedInvoice& inv) {
    core::fs::path folder = savedInvoiceFolder(s);
    // The name is checked before anything is added to the step, so a refused name leaves the step
    // as it was.
    if (!isPlainFileName(fileName))
        throw core::RuntimeError(core::ErrorKind::FileIo, std::string(fileName), "is not a plain file name");
    step.makeFolder(folder);
    step.rewrite(core::resolveName(folder, fileName), encodeSavedInvoice(inv));
}

void writeSavedInvoice(const core::Session& s, std::string_view fileName, const SavedInvoice& inv) {
    ownStep(s, "Save", [&](core::WriteStep& step) { writeSavedInvoice(step, s, fileName, inv); });
}

// Lenient decoding would turn a file cut short into an invoice with blank totals. This check
// counts the values first and throws, naming the part where they run out.
void checkSavedInvoiceWhole(std::string_view bytes, const std::string& fileName) {
    constexpr std::size_t kHeader = 9, kRow = 7, kTrailer = 10;
    const core::ValueCount held = core::countValues(bytes);
    std::size_t rows = 0;
    if (held.values >= kHeader) {
        Values r(bytes, fileName);
        // Skips the eight header texts to reach the row count. With fewer than nine values there
        // is no count to read, and the header is reported instead.
        for (std::size_t n = 1; n < kHeader; ++n) r.text();
        rows = static_cast<std::size_t>(std::max<int16_t>(r.integer(), 0));
    }
    // An open last value is not counted as whole. With a row count of 2 and 20 whole values, 33
    // are needed, and (20 - 9) / 7 + 1 names row 2 as the one cut short.
    const std::size_t whole = held.open ? held.values - 1 : held.values;
    std::string lacking;
    if (whole < kHeader)
        lacking = "the header ends before its 9 values";
    else if (whole < kHeader + rows * kRow)
        lacking = "row " + std::to_string((whole - kHeader) / kRow + 1) + " ends before its 7 values";
    else if (whole < kHeader + rows * kRow + kTrailer)
        lacking = "the trailer ends before its 10 values";
    if (!lacking.empty()) throw core::RuntimeError(core::ErrorKind::BadRecord, fileName, lacking);
}

namespace {

std::optional<SavedInvoice> readSavedInvoiceFile(const core::Session& s, std::string_view fileName, bool whole) {
    // A name with a folder part reads as no invoice here, whereas writeSavedInvoice throws for it.
    if (!isPlainFileName(fileName)) return std::nullopt;
    core::fs::path p = core::resolveName(savedInvoiceFolder(s), fileName);
    if (!core::fileExists(p)) return std::nullopt;
    const core::Bytes bytes = core::readFile(p);
    // The check and the decoding use the same bytes, read once, so what was checked is what is
    // returned.
    if (whole) checkSavedInvoiceWhole(bytes, core::messageName(p));
    return decodeSavedInvoice(bytes, core::messageName(p));
}

} // namespace

std::optional<SavedInvoice> readSavedInvoice(const core::Session& s, std::string_view fileName) {
    return readSavedInvoiceFile(s, fileName, false);
}

std::optional<SavedInvoice> readWholeSavedInvoice(const core::Session& s, std::string_view fileName) {
    return readSavedInvoiceFile(s, fileName, true);
}

// --- "INVPRINT.DAT" ----------------------------------------------------------

core::fs::path pendingInvoicesPath(const core::Session& s) { return s.dataPath("INVPRINT.DAT"); }

namespace {

// The entries of the file's bytes: the number and the amount tendered the
// leading numbers of their values as Singles, the balance as a double. A
// file that ends inside an entry, or a number beyond its type, throws
// core::RuntimeError(BadRecord) naming the file and the entry; with
// `damage`, the entries before it come back and its message is put there.
std::vector<PendingInvoice> decodePendingInvoices(core::Bytes bytes, const std::string& fileName,
                                                  std::string* damage) {
    std::vector<PendingInvoice> out;
    core::SeqReader r(std::move(bytes), fileName);
    auto number = [&](auto narrow) {
        // The text is read outside the try, so a file that ends here keeps the reader's own error.
        // Only a failed conversion is reported as out of range.
        const std::string text = r.readText();
        try {
            return narrow(core::val(text));
        } catch (const core::RuntimeError&) {
            throw core::entryValueOutOfRange(fileName, r.entry(), r.valueInEntry());
        }
    };
    auto single = [](double v) { return core::toSingle(v); };
    auto whole = [](double v) { return v; };
    try {
        while (!r.atEnd()) {
            r.beginEntry(kPendingInvoiceValues);
            PendingInvoice e;
            e.InvoiceNumber = number(single);
            e.InvoiceDate = r.readText();
            e.CustomerName = core::padCut(r.readText(), 25);
            e.AmountTendered = number(single);
            e.BalanceDue = number(whole);
            // An entry joins the list only after its five values are read, so damage never leaves
            // a half-filled one behind.
            out.push_back(std::move(e));
        }
    } catch (const core::RuntimeError& err) {
        // Only a bad record can be handed back through damage. Other errors, and a bad record when
        // the caller passed no damage, go on to the caller.
        if (!damage || err.kind() != core::ErrorKind::BadRecord) throw;
        *damage = err.message();
    }
    return out;
}

} // namespace

// The texts are stored as given, with no check that the amounts are numbers; entriesToRewrite
// makes that check before a removal.
void appendPendingInvoice(core::WriteStep& step, const core::Session& s, const PendingInvoiceTexts& e) {
    core::SeqWriter w;
    w.text(e.InvoiceNumber).text(e.InvoiceDate).text(e.CustomerName).text(e.AmountTendered).text(e.BalanceDue);
    core::appendEntry(step, pendingInvoicesPath(s), kPendingInvoiceValues, w.bytes());
}

void appendPendingInvoice(const core::Session& s, const PendingInvoiceTexts& e) {
    ownStep(s, "Save", [&](core::WriteStep& step) { appendPendingInvoice(step, s, e); });
}

std::vector<PendingInvoice> readPendingInvoices(const core::Session& s, std::string* damage) {
    const core::fs::path p = pendingInvoicesPath(s);
    // A missing file means no pending invoices; damage is then left untouched.
    if (!core::fileExists(p)) return {};
    return decodePendingInvoices(core::readFile(p), core::messageName(p), damage);
}

namespace {

// A decimal number, blanks around it aside: an optional sign, digits with
// an optional point and decimals (or a point and decimals), and an
// optional exponent as the file's writer writes large numbers (" 1E+07 ").
bool isDecimalNumber(std::string_view text) {
    std::size_t i = 0;
    const std::size_t n = text.size();
    auto digits = [&] {
        const std::size_t from = i;
        while (i < n && text[i] >= '0' && text[i] <= '9') ++i;
        return i - from;
    };
    while (i < n && text[i] == ' ') ++i;
    if (i < n && (text[i] == '+' || text[i] == '-')) ++i;
    // Digits on both sides of the point are added up, so "5." and ".5" pass while a lone "."
    // fails.
    std::size_t mantissa = digits();
    if (i < n && text[i] == '.') {
        ++i;
        mantissa += digits();
    }
    if (mantissa == 0) return false;
    if (i < n && (text[i] == 'E' || text[i] == 'e' || text[i] == 'D' || text[i] == 'd')) {
        ++i;
        if (i < n && (text[i] == '+' || text[i] == '-')) ++i;
        // An exponent letter needs digits after it: "1E" is refused.
        if (digits() == 0) return false;
    }
    while (i < n && text[i] == ' ') ++i;
    // Text left over after the closing blanks fails the test, so "12 3" is not a number.
    return i == n;
}

// The entries of the file as a rewrite takes them: every entry whole, its
// number, amount tendered and balance due each empty or a number. A file
// that ends inside an entry, or an entry with another value there (an old
// name holding an unquoted comma puts the rest of the name in value 4),
// throws core::RuntimeError naming the file and the entry; nothing may
// then be written from it.
std::vector<PendingInvoice> entriesToRewrite(const core::Bytes& bytes, const std::string& fileName) {
    // This first pass only checks. The decoder takes the leading number of a value, so a piece of
    // a name in value 4 would read as 0 and the rewrite would then store that 0 over the original
    // text.
    core::SeqReader r(bytes, fileName);
    while (!r.atEnd()) {
        const int entry = r.beginEntry(kPendingInvoiceValues);
        for (int v = 1; v <= kPendingInvoiceValues; ++v) {
            const std::string value = r.readText();
            // Values 1, 4 and 5 are the invoice number, amount tendered and balance due. The date
            // and the customer name may hold any text.
            const bool number = v == 1 || v == 4 || v == 5;
            if (number && !value.empty() && !isDecimalNumber(value))
                throw core::RuntimeError(core::ErrorKind::BadRecord, fileName,
                                         "entry " + std::to_string(entry) + ", value " + std::to_string(v) +
                                             " is not a number");
        }
    }
    // With no damage argument the decoder throws instead of returning the entries before the
    // fault; a rewrite from such a partial list would lose the rest.
    return decodePendingInvoices(bytes, fileName, nullptr);
}

} // namespace

// Rebuilds the list without the given invoice and returns how many entries went. All entries are
// checked before the rewrite is added, so a damaged list throws and adds none.
int removePendingInvoices(core::WriteStep& step, const core::Session& s, float number) {
    const core::fs::path p = pendingInvoicesPath(s);
    const std::optional<core::Bytes> held = step.planned(p);
    // No file, or one of at most a single byte, holds no entry to drop, and no rewrite is added.
    if (!held || held->size() <= 1) return 0;
    core::SeqWriter w;
    int dropped = 0;
    for (const PendingInvoice& e : entriesToRewrite(*held, core::messageName(p))) {
        // Entries numbered 0, which includes those with an empty number, go as well and are
        // counted. Removing 1050 from 1050, 0 and 1051 returns 2 and keeps 1051.
        if (e.InvoiceNumber == number || e.InvoiceNumber == 0) {
            ++dropped;
            continue;
        }
        // Kept entries stay in their order, but are written from their decoded values, so the name
        // comes out 25 characters wide.
        w.number(e.InvoiceNumber).text(e.InvoiceDate).text(e.CustomerName).number(e.AmountTendered);
        w.number(e.BalanceDue);
    }
    step.rewrite(p, w.bytes());
    return dropped;
}

int removePendingInvoices(const core::Session& s, float number) {
    int dropped = 0;
    // ownStep returns nothing, so the count comes out through the captured variable. It reaches
    // the caller only if the commit succeeds.
    ownStep(s, "Saved-invoice delete",
            [&](core::WriteStep& step) { dropped = removePendingInvoices(step, s, number); });
    return dropped;
}

} // namespace invoicing
