#pragma once
// The purchasing area's forms, registered by name with a program.
namespace plat { class Program; }

namespace purchasing {
// The purchase-order screens and the purchase worksheet, in both editions
// (the World program's on its own files).
void registerForms(plat::Program& p);
} // namespace purchasing
