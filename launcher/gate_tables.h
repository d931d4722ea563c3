#pragma once
// The data of the USA Main Gate: captions, the nine groups with their rows,
// and the entry table that a click on a row walks. Other programs' gates
// start from this design and change what differs.
#include "launcher/gate_engine.h"

namespace launcher {

// The path by which the launchers start the payroll program.
inline constexpr const char* kPayrollProgram = "c:\\Corvex8\\kelvarin.exe";

const GateDesign& usaGateDesign();
// The World program's gate: the USA design without the payroll rows and
// entry, with the World caption and help page.
const GateDesign& worldGateDesign();

} // namespace launcher
