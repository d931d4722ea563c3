#pragma once
// The invoicing area's forms, registered by name with a program.
namespace plat { class Program; }

namespace invoicing {
// Order entry (the USA program; the World edition's order entry is its own).
void registerForms(plat::Program& p);
} // namespace invoicing
