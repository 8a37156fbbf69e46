// Written by cmake/declared_classes.py from src/exchange/windows: Classes the program makes or opens by name when it carries them (it asks whether the class is there first) that none of its libraries declares.
// The build writes it again: change the declarations or the names list, not this file.
#pragma once

#include "platform/runtime/symbol.h"

namespace names::exchange_windows::absent {

inline const rt::Symbol& CSUPPLIERBROWSER() { return "CSUPPLIERBROWSER"_sym; }
inline const rt::Symbol& PATIENTBROWSER() { return "PATIENTBROWSER"_sym; }

}  // namespace names::exchange_windows::absent
