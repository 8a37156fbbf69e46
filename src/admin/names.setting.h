// Written by cmake/declared_classes.py from src/admin: Settings read or written by name.
// The build writes it again: change the declarations or the names list, not this file.
#pragma once

#include "platform/runtime/symbol.h"

namespace names::admin::setting {

inline const rt::Symbol& FREIGHT_AC() { return "FREIGHT_AC"_sym; }
inline const rt::Symbol& OCT_AC() { return "OCT_AC"_sym; }
inline const rt::Symbol& OTH_AC() { return "OTH_AC"_sym; }
inline const rt::Symbol& ROUND_AC() { return "ROUND_AC"_sym; }
inline const rt::Symbol& TXDIFAC() { return "TXDIFAC"_sym; }

}  // namespace names::admin::setting
