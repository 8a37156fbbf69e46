// Written by cmake/declared_classes.py from src/ui/lookups: Classes of the libraries above this one, named here (created, checked) where the layer cannot include their headers.
// The build writes it again: change the declarations or the names list, not this file.
#pragma once

#include "platform/runtime/symbol.h"

namespace names::ui_lookups::upper {

inline const rt::Symbol& C_UNIT() { return "C_UNIT"_sym; }
inline const rt::Symbol& GRLEDGER() { return "GRLEDGER"_sym; }
inline const rt::Symbol& GROUP() { return "GROUP"_sym; }
inline const rt::Symbol& MSGROUP() { return "MSGROUP"_sym; }
inline const rt::Symbol& NARRATIONBROWSER() { return "NARRATIONBROWSER"_sym; }

}  // namespace names::ui_lookups::upper
