#pragma once
// The ledger area's forms, registered by name with a program.
namespace plat { class Program; }

namespace ledger {
// Ledger accounts, chart of accounts, account display, the general and
// cash journals and the transaction register.
void registerForms(plat::Program& p);
} // namespace ledger
