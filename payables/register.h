#pragma once
// The payables area's forms, registered by name with a program.
namespace plat { class Program; }

namespace payables {
// The payments to vendors, the monthly processing of their open items,
// and the payables reports: vendor balances, the A/P ledger and its
// totals, the vendor statements and due dates.
void registerForms(plat::Program& p);
} // namespace payables
