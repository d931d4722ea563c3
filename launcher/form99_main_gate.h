#pragma once
// The Main Gate of the USA program: the picture launcher beside the main
// menu, with its nine groups, entry list, opening animation and way back.
#include "launcher/gate_engine.h"

namespace launcher {

class Form99MainGate : public GateForm {
public:
    explicit Form99MainGate(plat::Program& p);
};

} // namespace launcher
