// Written by cmake/declared_classes.py from src/settings: the classes' names.
// The build writes it again: change the declarations or the names list, not this file.
#pragma once

#include "platform/runtime/symbol.h"

namespace names::settings::cls {

inline const rt::Symbol& EXFORMAT() { return "EXFORMAT"_sym; }
inline const rt::Symbol& FORMAT() { return "FORMAT"_sym; }
inline const rt::Symbol& INIFILESPEC() { return "INIFILESPEC"_sym; }
inline const rt::Symbol& KNCONSTCLASS() { return "KNCONSTCLASS"_sym; }
inline const rt::Symbol& KNPARAM() { return "KNPARAM"_sym; }
inline const rt::Symbol& QXCONSTCLASS() { return "QXCONSTCLASS"_sym; }
inline const rt::Symbol& SYSCONSTCLASS() { return "SYSCONSTCLASS"_sym; }

}  // namespace names::settings::cls
