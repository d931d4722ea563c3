#pragma once
// Form7, "Integration of the General ledger": shows the ledger accounts that
// the posting screens use by fixed number, by account class. It reads and
// writes no file; a number typed over is gone at the next opening.
#include <string>
#include <vector>

#include "platform/form.h"

namespace launcher {

struct IntegrationAccount {
    std::string number;  // as shown in its box
    std::string role;    // the label under it
};

struct IntegrationColumn {
    std::string heading;  // the class and its number range
    std::vector<IntegrationAccount> accounts;
};

// The five columns, left to right.
const std::vector<IntegrationColumn>& integrationColumns();

class Form7LedgerIntegration : public plat::Form {
public:
    explicit Form7LedgerIntegration(plat::Program& p) : Form(p, "Form7") {}
    void build() override;
    void Load() override;
};

} // namespace launcher
