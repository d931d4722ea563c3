#pragma once
// Accounts for the ledger's tests, built in memory and laid down as bytes.
#include <string>
#include <vector>

#include "core/recordcodec.h"
#include "core/records.h"

namespace ledgertest {

inline core::GlAccountRecord account(const std::string& number, const std::string& description,
                                     const std::string& type, float month = 0, float year = 0,
                                     const std::string& flag = " ") {
    core::GlAccountRecord r{};
    r.AccountNumber = number;
    r.Description = description;
    r.AccountType = type;
    r.MonthBalance = month;
    r.YearBalance = year;
    r.SpecialFlag = flag;
    return r;
}

// The records as the account file holds them.
inline std::string bytesOf(const std::vector<core::GlAccountRecord>& records) {
    std::string out;
    for (const auto& r : records) out += core::encodeRecord(r);
    return out;
}

} // namespace ledgertest
