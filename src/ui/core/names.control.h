// Written by cmake/declared_classes.py from src/ui/core: Controls of windows named from this folder.
// The build writes it again: change the declarations or the names list, not this file.
#pragma once

#include "platform/runtime/symbol.h"

namespace names::ui_core::control {

inline const rt::Symbol& IDATE() { return "IDATE"_sym; }
inline const rt::Symbol& MDATEFROM() { return "MDATEFROM"_sym; }
inline const rt::Symbol& MDATEUPTO() { return "MDATEUPTO"_sym; }
inline const rt::Symbol& LVARIFIED() { return "LVARIFIED"_sym; }
inline const rt::Symbol& LALLRECCURSR() { return "LALLRECCURSR"_sym; }
inline const rt::Symbol& LALLRECALLSR() { return "LALLRECALLSR"_sym; }

}  // namespace names::ui_core::control
