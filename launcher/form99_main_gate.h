#pragma once
// The Main Gate of the USA and World programs: the picture launcher beside
// the main menu, with its nine groups, entry list, opening animation and way
// back; the World program's gate runs on worldGateDesign().
#include "launcher/gate_engine.h"

namespace launcher {

class Form99MainGate : public GateForm {
public:
    explicit Form99MainGate(plat::Program& p);
    Form99MainGate(plat::Program& p, const GateDesign& design);
};

} // namespace launcher
