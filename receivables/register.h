#pragma once
// The receivables area's forms, registered by name with a program.
namespace plat { class Program; }

namespace receivables {
// Payments, the payment log and its emptying, the statements, the
// correction of open items and the purge of paid invoices.
void registerForms(plat::Program& p);
} // namespace receivables
