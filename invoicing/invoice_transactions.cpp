#include "invoicing/invoice_transactions.h"

#include <system_error>

#include "core/errors.h"
#include "core/files.h"
#include "core/fixedtext.h"
#include "core/seqfile.h"

namespace invoicing {

core::fs::path invoiceTransactionsPath(const core::Session& s) { return s.dataPath("INVOICE.DAT"); }

std::string encodeInvoiceTransaction(const InvoiceTransactionTexts& t) {
    core::SeqWriter w;
    w.text(t.InvoiceNumber).text(t.InvoiceDate).text(t.CustomerName).text(t.BalanceDue).text(t.Salesperson);
    return w.bytes();
}

namespace {

constexpr int kValues = 5;

// The one decoding of the file: each entry into `t`, then f(t). A damaged
// file throws the entry's error; with `damage`, the entries before it are
// handed on and the message kept there.
std::size_t decodeEach(core::SeqReader& r, const std::function<void(InvoiceTransaction&)>& f, std::string* damage) {
    std::size_t count = 0;
    InvoiceTransaction t;
    try {
        while (!r.atEnd()) {
            r.beginEntry(kValues);
            // Each value copied into the entry's own storage, kept from entry to entry.
            t.InvoiceNumber = r.readTextView();
            core::assignPadCut(t.InvoiceDate, r.readTextView(), 10);
            core::assignPadCut(t.CustomerName, r.readTextView(), 25);
            t.BalanceDue = r.readNumber();
            core::assignPadCut(t.Salesperson, r.readTextView(), 2);
            f(t);
            ++count;
        }
    } catch (const core::RuntimeError& err) {
        if (!damage || err.kind() != core::ErrorKind::BadRecord) throw;
        *damage = err.message();
    }
    return count;
}

} // namespace

std::vector<InvoiceTransaction> decodeInvoiceTransactions(std::string_view bytes, const std::string& fileName,
                                                          std::string* damage) {
    core::SeqReader r = core::SeqReader::viewing(bytes, fileName);
    std::vector<InvoiceTransaction> out;
    decodeEach(r, [&out](InvoiceTransaction& t) { out.push_back(std::move(t)); }, damage);
    return out;
}

std::vector<InvoiceTransaction> readInvoiceTransactions(const core::Session& s, std::string* damage) {
    std::vector<InvoiceTransaction> out;
    forEachInvoiceTransaction(s, [&out](InvoiceTransaction& t) { out.push_back(std::move(t)); }, damage);
    return out;
}

std::size_t forEachInvoiceTransaction(const core::Session& s, const std::function<void(InvoiceTransaction&)>& f,
                                      std::string* damage) {
    const core::fs::path p = invoiceTransactionsPath(s);
    if (!core::fileExists(p)) return 0;
    core::SeqReader r{core::readFile(p), core::messageName(p)};
    return decodeEach(r, f, damage);
}

void appendInvoiceTransaction(core::WriteStep& step, const core::Session& s, const InvoiceTransactionTexts& t) {
    core::appendEntry(step, invoiceTransactionsPath(s), kValues, encodeInvoiceTransaction(t));
}

void appendInvoiceTransaction(const core::Session& s, const InvoiceTransactionTexts& t) {
    core::WriteStep step(s.root(), "Save");
    appendInvoiceTransaction(step, s, t);
    step.commit();
}

void emptyInvoiceTransactions(const core::Session& s) {
    core::WriteStep step(s.root(), "Zeroing of the transaction list");
    step.empty(s.dataPath("Invoice.dat"));
    step.commit();
}

} // namespace invoicing
