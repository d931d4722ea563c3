#pragma once
// The masters area's forms, registered by name with a program.
namespace plat { class Program; }

namespace masters {
// Customer screen, label view, vendor screen.
void registerCustomerForms(plat::Program& p);
// Customer and vendor lists, customer sorts.
void registerListForms(plat::Program& p);
// Item screen.
void registerItemForms(plat::Program& p);
// Inventory centre.
void registerInventoryCentreForms(plat::Program& p);
// Customer price exceptions and their report, the item lists and price lists.
void registerPriceForms(plat::Program& p);
} // namespace masters
