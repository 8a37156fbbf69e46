// Written by cmake/declared_classes.py from src/core: Controls of windows named from this folder.
// The build writes it again: change the declarations or the names list, not this file.
#pragma once

#include "platform/runtime/symbol.h"

namespace names::core::control {

inline const rt::Symbol& ODCBROWSER() { return "ODCBROWSER"_sym; }
inline const rt::Symbol& MDATEFROM() { return "MDATEFROM"_sym; }
inline const rt::Symbol& MDATEUPTO() { return "MDATEUPTO"_sym; }

}  // namespace names::core::control
