#include "invoicing/invoice_transactions.h"

#include "core/fixedtext.h"
#include "core/seqfile.h"

namespace invoicing {

core::fs::path invoiceTransactionsPath(const core::Session& s) { return s.dataPath("INVOICE.DAT"); }

std::string encodeInvoiceTransaction(const InvoiceTransactionTexts& t) {
    core::SeqWriter w;
    w.text(t.InvoiceNumber).text(t.InvoiceDate).text(t.CustomerName).text(t.BalanceDue).text(t.Salesperson);
    return w.bytes();
}

std::vector<InvoiceTransaction> decodeInvoiceTransactions(std::string_view bytes, const std::string& fileName) {
    core::SeqReader r{core::Bytes(bytes), fileName};
    r.setMissingValuesEmpty();
    std::vector<InvoiceTransaction> out;
    while (!r.atEnd()) {
        InvoiceTransaction t;
        t.InvoiceNumber = r.readText();
        t.InvoiceDate = core::padCut(r.readText(), 10);
        t.CustomerName = core::padCut(r.readText(), 25);
        t.BalanceDue = r.readNumber();
        t.Salesperson = core::padCut(r.readText(), 2);
        out.push_back(std::move(t));
    }
    return out;
}

std::vector<InvoiceTransaction> readInvoiceTransactions(const core::Session& s) {
    core::fs::path p = invoiceTransactionsPath(s);
    if (!core::fileExists(p)) return {};
    return decodeInvoiceTransactions(core::readFile(p), p.filename().string());
}

void appendInvoiceTransaction(const core::Session& s, const InvoiceTransactionTexts& t) {
    core::appendFile(invoiceTransactionsPath(s), encodeInvoiceTransaction(t));
}

void emptyInvoiceTransactions(const core::Session& s) { core::writeFileAtomic(s.dataPath("Invoice.dat"), ""); }

} // namespace invoicing
