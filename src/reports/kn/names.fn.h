// Written by cmake/declared_classes.py from src/reports/kn: Functions called by name (those the folder registers, register_function("NAME", ...), and those listed).
// The build writes it again: change the declarations or the names list, not this file.
#pragma once

#include "platform/runtime/symbol.h"

namespace names::reports_kn::fn {

inline const rt::Symbol& GETSCACCU() { return "GETSCACCU"_sym; }
inline const rt::Symbol& GETSCACSUP() { return "GETSCACSUP"_sym; }
inline const rt::Symbol& GETADVPDLIST() { return "GETADVPDLIST"_sym; }
inline const rt::Symbol& GETRMDMMRLIST() { return "GETRMDMMRLIST"_sym; }
inline const rt::Symbol& GETPDLIST() { return "GETPDLIST"_sym; }
inline const rt::Symbol& POPSCHEDULE() { return "POPSCHEDULE"_sym; }
inline const rt::Symbol& SCHEDULENAME() { return "SCHEDULENAME"_sym; }

}  // namespace names::reports_kn::fn
