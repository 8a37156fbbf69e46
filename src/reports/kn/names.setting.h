// Written by cmake/declared_classes.py from src/reports/kn: Settings read or written by name.
// The build writes it again: change the declarations or the names list, not this file.
#pragma once

#include "platform/runtime/symbol.h"

namespace names::reports_kn::setting {

inline const rt::Symbol& REPPRODLISTOPT() { return "REPPRODLISTOPT"_sym; }
inline const rt::Symbol& REPCUSTLISTOPT() { return "REPCUSTLISTOPT"_sym; }
inline const rt::Symbol& REPSUPLISTOPT() { return "REPSUPLISTOPT"_sym; }
inline const rt::Symbol& TRADEPRMPT() { return "TRADEPRMPT"_sym; }
inline const rt::Symbol& MSRRT() { return "MSRRT"_sym; }
inline const rt::Symbol& REPUSERRATEPROMPT() { return "REPUSERRATEPROMPT"_sym; }

}  // namespace names::reports_kn::setting
