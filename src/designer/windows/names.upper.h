// Written by cmake/declared_classes.py from src/designer/windows: Classes of the libraries above this one, named here (created, checked) where the layer cannot include their headers.
// The build writes it again: change the declarations or the names list, not this file.
#pragma once

#include "platform/runtime/symbol.h"

namespace names::designer_windows::upper {

inline const rt::Symbol& ACTCLASSSLE() { return "ACTCLASSSLE"_sym; }
inline const rt::Symbol& FIELDSPECSLE() { return "FIELDSPECSLE"_sym; }
inline const rt::Symbol& FILESLE() { return "FILESLE"_sym; }
inline const rt::Symbol& TBCOLSLE() { return "TBCOLSLE"_sym; }

}  // namespace names::designer_windows::upper
