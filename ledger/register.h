#pragma once
// The ledger area's forms, registered by name with a program.
namespace plat { class Program; }

namespace ledger {
// Ledger accounts, chart of accounts, account display, the general and
// cash journals, the transaction register, the profit and loss statement,
// the balance sheet, the period close and the manual balance adjustment.
void registerForms(plat::Program& p);
} // namespace ledger
