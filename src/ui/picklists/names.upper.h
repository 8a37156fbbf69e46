// Written by cmake/declared_classes.py from src/ui/picklists: Classes of the libraries above this one, named here (created, checked) where the layer cannot include their headers.
// The build writes it again: change the declarations or the names list, not this file.
#pragma once

#include "platform/runtime/symbol.h"

namespace names::ui_picklists::upper {

inline const rt::Symbol& CHANGEPDCODEWINDOW() { return "CHANGEPDCODEWINDOW"_sym; }
inline const rt::Symbol& QZPRODUCTINFO() { return "QZPRODUCTINFO"_sym; }

}  // namespace names::ui_picklists::upper
