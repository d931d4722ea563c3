#pragma once
// The World program's own screens, registered by name with the program.
namespace plat { class Program; }

namespace world {
// In the World program only, after the areas whose screens it takes the
// names of: the customer screen on the World record (Form75), the run
// options with five item tax rates (Form34), and the USA screens the World
// program shows with its own design values (world/design_values.h).
void registerForms(plat::Program& p);
} // namespace world
