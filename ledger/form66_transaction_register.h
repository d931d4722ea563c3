#pragma once
// The transaction register "G/L Monthly Transaction Journal": the postings
// of the transaction file, one line each, with the debit and credit totals,
// printed or appended to the screen's list. It changes no file.
#include <string>
#include <vector>

#include "ledger/gl_transactions.h"
#include "platform/form.h"

namespace plat { class Printer; }

namespace ledger {

enum class RegisterCopy { Printed, Screen };

// The register's lines for the transactions given: for each posting slot
// a line (slot 1 leads with the date, 6 blanks, the description and 7
// blanks, 8 on screen; other slots with 49 blanks, 50 on screen; then the
// account through "##000", 8 blanks for a debit or 22 for a credit, and the
// amount through "000000.00"), and after each transaction a rule of 86
// dashes. The totals of the debits and credits, in single precision.
struct RegisterListing {
    std::vector<std::string> lines;
    float debitTotal = 0;
    float creditTotal = 0;
};
RegisterListing registerListing(const std::vector<GlTransaction>& transactions, RegisterCopy copy);

// Reads the transaction file (the last transaction read stays in GlEntry)
// and prints the register under a title dated today; an empty file prints
// the heading alone.
void printRegister(core::Session& s, plat::Printer& pr);
// Reads the transaction file and returns the screen rows: the lines, then
// the totals (61 blanks, the debit total, 4 blanks, the credit total); none
// at all for an empty file. A damaged file (ledger::readTransactions) gives
// the rows of the transactions before the damage, and its message in
// `damage`; the printout of a damaged file prints nothing (the error is
// thrown before the job starts).
std::vector<std::string> registerScreenRows(core::Session& s, std::string* damage = nullptr);

class Form66TransactionRegister : public plat::Form {
public:
    explicit Form66TransactionRegister(plat::Program& p) : Form(p, "Form66") {}
    void build() override;
};

} // namespace ledger
