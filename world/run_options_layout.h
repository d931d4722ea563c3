#pragma once
// The rows of the World run options screen (Form34): the USA rows one row
// (480 twips) higher, the company city line, and five item tax rate boxes
// (Text12 to Text16) whose rates go to "STATETAX2I01.DAT".
#include "launcher/form34_run_options.h"

namespace world {

const launcher::RunOptionsLayout& worldRunOptionsLayout();

} // namespace world
