#pragma once
// The reports area's forms, registered by name with a program.
namespace plat { class Program; }

namespace reports {
// The sales-history close and the 24-month histories of the company's
// items and the vendors' purchases, in the USA and the World program.
void registerForms(plat::Program& p);
} // namespace reports
