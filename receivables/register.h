#pragma once
// The receivables area's forms, registered by name with a program.
namespace plat { class Program; }

namespace receivables {
// Payments, the payment log and its emptying.
void registerForms(plat::Program& p);
} // namespace receivables
