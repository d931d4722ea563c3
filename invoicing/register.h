#pragma once
// The invoicing area's forms, registered by name with a program.
namespace plat { class Program; }

namespace invoicing {
// The invoice screens of the USA program (the World edition's are its own).
void registerForms(plat::Program& p);
} // namespace invoicing
