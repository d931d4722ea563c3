#pragma once
// The payables area's forms, registered by name with a program.
namespace plat { class Program; }

namespace payables {
// The payments to vendors and the monthly processing of their open items.
void registerForms(plat::Program& p);
} // namespace payables
