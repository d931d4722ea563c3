#pragma once
// The manual balance adjustment "Manually Adjust G/L Balances": an account
// is looked up by its typed number, shown with its description, type
// ("category") and both balances, and its two balances are overwritten by
// hand. Only the balances are stored; no journal transaction is written.
#include <string_view>

#include "platform/form.h"

namespace core { class Session; }

namespace ledger {

// A balance as typed: its leading number rounded to two decimals through
// "######.00", as a Single ("12.346" 12.35, "1,000" 1, "" 0).
float typedBalance(std::string_view text);

// Sets the month and the year balance of the first account found by typed
// number and writes the record back in place, a step of its own ("Balance
// adjustment", the file read under its lock); every other member stays.
// Returns whether an account was found (none: nothing is written).
bool setBalances(const core::Session& s, std::string_view typed, float month, float year);

class Form42ManualBalanceAdjustment : public plat::Form {
public:
    explicit Form42ManualBalanceAdjustment(plat::Program& p) : Form(p, "Form42") {}
    void build() override;

private:
    void lookUp();
    void save();
    void emptyBoxes();
};

} // namespace ledger
